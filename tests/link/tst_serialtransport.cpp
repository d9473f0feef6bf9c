/*
 * Runs the link functions over pseudo-terminals that play the device, so that opening, exchanging
 * bytes and enumerating work without hardware. A test gives a PtyDevice a reply function through
 * serve, puts its slave path into a DeviceLink and calls the transport, then checks both the
 * result and the bytes the device received. The port provider and the USB bridge are replaced by
 * fresh fakes before each test, so what one test lists or creates does not reach the next.
 */
#include "fakeserialports.h"
#include "fakeusbbridge.h"
#include "ptydevice.h"

#include "link/linktransport.h"
#include "link/lockcommands.h"

#include <QPointer>
#include <QtTest>

// The data tables keep their values as QVariant, which needs this type to be known to the
// meta-type system.
Q_DECLARE_METATYPE(QVector<FakePiece>)

namespace {
const quint8 kRequest[] = {0x7E, 0x04, 0xA4, 0x82};

// The values count up so that a lost, repeated or swapped byte shows in a comparison: counting(5)
// gives 1 to 5, counting(6, 20) gives 20 to 25. Longer runs wrap round within a byte.
QByteArray counting(int size, char first = 1)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(char(first + i));
    return bytes;
}

// The record only names the port; openLink is what has the QSerialPort created.
DeviceLink serialRecord(const QString &portName)
{
    DeviceLink link;
    link.name = portName;
    link.kind = LinkKind::SerialPort;
    return link;
}
}

class TestSerialTransport : public QObject
{
    Q_OBJECT

    FakeSerialPorts m_ports;
    FakeUsbBridge m_bridge;

private slots:
    void init()
    {
        m_ports = FakeSerialPorts();
        m_bridge = FakeUsbBridge();
        setSerialPortProvider(&m_ports);
        setUsbBridge(&m_bridge);
    }

    void cleanup()
    {
        setSerialPortProvider(nullptr);
        setUsbBridge(nullptr);
    }

    void collectsTheReply_data()
    {
        QTest::addColumn<QVector<FakePiece>>("answer");
        QTest::addColumn<int>("capacity");
        // Holds a reply length or an error code, since transceive returns both through the same
        // int.
        QTest::addColumn<int>("expected");

        const QByteArray first = counting(5);
        const QByteArray second = counting(6, 20);
        QTest::newRow("no byte within 500 ms") << QVector<FakePiece>{} << 256 << int(SerialLinkError::NoReply);
        QTest::newRow("one piece") << QVector<FakePiece>{{0, first}} << 256 << 5;
        QTest::newRow("pieces 10 ms apart joined")
            << QVector<FakePiece>{{0, first}, {10, second}, {10, second}} << 256 << 17;
        // Far beyond the 40 ms that end a reply, so that a reader held up by a busy machine still
        // meets the pause.
        QTest::newRow("a pause of 1000 ms cuts the reply") << QVector<FakePiece>{{0, first}, {1000, second}} << 256 << 5;
        // A reply that does not fit gives an error code, not a count cut down to 256.
        QTest::newRow("longer than the buffer") << QVector<FakePiece>{{0, counting(300)}} << 256
                                                << int(SerialLinkError::ReplyTooLong);
        // Sixteen bytes for sixteen places is still a good reply; only a longer one is too long.
        QTest::newRow("exactly the buffer") << QVector<FakePiece>{{0, counting(16)}} << 16 << 16;
    }

    void collectsTheReply()
    {
        QFETCH(QVector<FakePiece>, answer);
        QFETCH(int, capacity);
        QFETCH(int, expected);
        PtyDevice device;
        QVERIFY(device.isValid());
        device.serve([answer](const QByteArray &) { return answer; });
        DeviceLink link = serialRecord(device.slavePath());
        QVERIFY(openLink(link, LinkSpeed::Bus9600));

        // The buffer is longer than the capacity transceive is told of. The 0xCC bytes behind it
        // must survive the call, also when the device sends more than fits.
        constexpr int kGuard = 32;
        QByteArray buffer(capacity + kGuard, char(0xCC));
        const int result = transceive(link, kRequest, int(sizeof kRequest),
                                      reinterpret_cast<quint8 *>(buffer.data()), capacity, false);
        QCOMPARE(result, expected);
        QCOMPARE(buffer.mid(capacity), QByteArray(kGuard, char(0xCC)));
        QByteArray sent;
        for (const FakePiece &piece : answer)
            sent += piece.bytes;
        // For the reply cut by a pause, this compares the 5 bytes returned with the first 5 of the
        // 11 sent.
        if (result > 0)
            QCOMPARE(buffer.left(result), sent.left(result));
        QCOMPARE(device.received(), QByteArray(reinterpret_cast<const char *>(kRequest), 4));
        QVERIFY(closeLink(link));
    }

    // Nothing runs the worker's event loop while it pauses after the wake-up, so the byte must be
    // on the line when the call returns.
    void wakeUpIsSentBeforeReturning()
    {
        PtyDevice device;
        QVERIFY(device.isValid());
        device.serve({});
        DeviceLink link = serialRecord(device.slavePath());
        QVERIFY(openLink(link, LinkSpeed::Bus2400));
        QCOMPARE(sendWakeUp(link), 0);
        QVERIFY(device.waitForReceived(1, 1000));
        QCOMPARE(device.received(), QByteArray::fromHex("FF"));
        QVERIFY(closeLink(link));
    }

    void reopeningReleasesTheOldPortFirst()
    {
        PtyDevice device;
        QVERIFY(device.isValid());
        DeviceLink link = serialRecord(device.slavePath());
        QVERIFY(openLink(link, LinkSpeed::Interface19200));
        // A QPointer turns null when its object is destroyed, so it shows below that reopening
        // deletes the first port and does not merely close it.
        QPointer<QSerialPort> first = link.serialPort.get();
        QCOMPARE(first->baudRate(), 19200);
        QVERIFY(openLink(link, LinkSpeed::Bus2400));
        QVERIFY(first.isNull());
        QVERIFY(link.serialPort && link.serialPort->isOpen());
        QCOMPARE(link.serialPort->baudRate(), 2400);
        // Each openLink asks the provider for a new port, so two calls leave two entries.
        QCOMPARE(m_ports.created.size(), 2);

        QVERIFY(closeLink(link));
        QVERIFY(!link.serialPort);
    }

    void failedOpenLeavesThePortClosed()
    {
        DeviceLink link = serialRecord(QStringLiteral("/nonexistent/ttyHalvex"));
        QVERIFY(!openLink(link, LinkSpeed::Bus9600));
        // A failed open may leave no port object or a closed one; callers must be ready for both.
        QVERIFY(!link.serialPort || !link.serialPort->isOpen());
        quint8 reply[8];
        // Without an open port the request cannot go out, so the code is Write and not NoReply.
        QCOMPARE(transceive(link, kRequest, int(sizeof kRequest), reply, int(sizeof reply), false),
                 int(SerialLinkError::Write));
        // Closing a link that never opened counts as success and leaves no port object behind.
        QVERIFY(closeLink(link));
        QVERIFY(!link.serialPort);
    }

    void enumerationWaitsForABoxHeldUp_data()
    {
        QTest::addColumn<QVector<FakePiece>>("answer");
        const QByteArray versionReply = QByteArray::fromHex("0803000000020500");
        // The box answers within milliseconds, but a busy computer may run its own side late.
        QTest::newRow("answer 100 ms late") << QVector<FakePiece>{{100, versionReply}};
        // This pause is longer than the 40 ms that end an ordinary reply, so the version query
        // must not settle for the first three bytes.
        QTest::newRow("answer paused 100 ms in the middle")
            << QVector<FakePiece>{{0, versionReply.left(3)}, {100, versionReply.mid(3)}};
    }

    void enumerationWaitsForABoxHeldUp()
    {
        QFETCH(QVector<FakePiece>, answer);
        PtyDevice box;
        QVERIFY(box.isValid());
        box.serve([answer](const QByteArray &) { return answer; });
        m_ports.entries = {{box.slavePath(), true, kInterfaceProductId}};

        DeviceLinkList list;
        enumerateInterfaces(list);
        QCOMPARE(int(list.size()), 1);
        QCOMPARE(list[0].name, box.slavePath());
        // The version is made of bytes 5 and 6 of the reply, counted from 0: 02 and 05 give 205.
        QCOMPARE(list[0].version, 100 * 2 + 5);
    }

    void enumerationListsUsbDevicesThenMatchingPorts()
    {
        const QByteArray versionReply = QByteArray::fromHex("0803000000020500");
        m_bridge.addDevice("Box A", answerWith(versionReply));
        m_bridge.addDevice("Box B", answerWith(versionReply));

        // Of these five ports only answering may be listed: two are ruled out by their product,
        // silent sends nothing and sevenBytes sends one byte too few.
        PtyDevice otherProduct, noProduct, answering, silent, sevenBytes;
        for (PtyDevice *device : {&otherProduct, &noProduct, &answering, &silent, &sevenBytes})
            QVERIFY(device->isValid());
        // Version bytes with the high bit set must count as 129 and 144, not as negatives.
        answering.serve([](const QByteArray &request) {
            // Only the version query gets an answer. 0x81 and 0x90 give 100 * 129 + 144 = 13044;
            // as signed bytes they would be -127 and -112.
            return request == QByteArray::fromHex("030884") ? QVector<FakePiece>{{0, QByteArray::fromHex("0803000000819000")}}
                                                            : QVector<FakePiece>{};
        });
        sevenBytes.serve([](const QByteArray &) { return QVector<FakePiece>{{0, QByteArray(7, '\x01')}}; });
        silent.serve({});
        // This port and the next would send a full eight bytes if asked, so their absence from the
        // list comes from the product check alone.
        otherProduct.serve([](const QByteArray &) { return QVector<FakePiece>{{0, QByteArray(8, '\x01')}}; });
        noProduct.serve([](const QByteArray &) { return QVector<FakePiece>{{0, QByteArray(8, '\x01')}}; });

        m_ports.entries = {{otherProduct.slavePath(), true, 0x1234},
                           {noProduct.slavePath(), false, 0},
                           {answering.slavePath(), true, kInterfaceProductId},
                           {silent.slavePath(), true, kInterfaceProductId},
                           {sevenBytes.slavePath(), true, kInterfaceProductId}};

        DeviceLinkList list;
        enumerateInterfaces(list);

        QCOMPARE(int(list.size()), 3);
        QCOMPARE(list[0].name, QStringLiteral("Box A"));
        QCOMPARE(list[1].name, QStringLiteral("Box B"));
        QCOMPARE(list[1].index, 1);
        QCOMPARE(list[2].name, answering.slavePath());
        QCOMPARE(list[2].kind, LinkKind::SerialPort);
        QCOMPARE(list[2].index, 2);
        QCOMPARE(list[2].version, 100 * 129 + 144);
        // The port used for the version query is not kept in the record.
        QVERIFY(!list[2].serialPort);
        // Ports of other products must not even be created, and the matching ones are tried in the
        // order of the entries.
        QCOMPARE(m_ports.created,
                 (QStringList{answering.slavePath(), silent.slavePath(), sevenBytes.slavePath()}));
        QVERIFY(otherProduct.received().isEmpty());
        QVERIFY(noProduct.received().isEmpty());
        QCOMPARE(answering.received(), QByteArray::fromHex("030884"));
    }
};

QTEST_GUILESS_MAIN(TestSerialTransport)
#include "tst_serialtransport.moc"
