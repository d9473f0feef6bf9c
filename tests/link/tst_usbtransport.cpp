/*
 * Tests the link functions against a FakeUsbBridge, which plays the USB interface and records what
 * is asked of it. A test adds devices with reply functions, opens a DeviceLink and checks the
 * results along with the recorded calls, the frames written and the handles still open. Settings
 * such as forcedStatus, shortWrite and staleInput make the fake misbehave on purpose. Each test
 * gets a new fake, so these settings end with it.
 */
#include "fakeserialports.h"
#include "fakeusbbridge.h"

#include "link/linktransport.h"

#include <QtTest>

Q_DECLARE_METATYPE(QVector<FakePiece>)

namespace {
// Each pair is a pause in ms and a number of bytes. The values run on from one piece to the next:
// {{0, 10}, {20, 6}} gives 1 to 10 and then 11 to 16, so pieces joined in the wrong order would
// show.
QVector<FakePiece> pieces(std::initializer_list<std::pair<int, int>> pauseAndSize)
{
    QVector<FakePiece> result;
    char next = 1;
    for (const auto &[pause, size] : pauseAndSize) {
        QByteArray bytes;
        for (int i = 0; i < size; ++i)
            bytes.append(next++);
        result.append({pause, bytes});
    }
    return result;
}

// With count below the total, this is the part a cut reply should hold: pieces of 10 and 6 bytes
// with count 10 give the first piece alone.
QByteArray joined(const QVector<FakePiece> &parts, int count)
{
    QByteArray all;
    for (const FakePiece &part : parts)
        all += part.bytes;
    return all.left(count);
}

const quint8 kRequest[] = {0x7E, 0x04, 0xA4, 0x82};
}

class TestUsbTransport : public QObject
{
    Q_OBJECT

    FakeUsbBridge *m_bridge = nullptr;
    FakeSerialPorts m_noSerialPorts;

private slots:
    void init()
    {
        m_bridge = new FakeUsbBridge;
        setUsbBridge(m_bridge);
        setSerialPortProvider(&m_noSerialPorts);
    }

    void cleanup()
    {
        // The transport is given a plain pointer, so the fake is withdrawn before it is deleted.
        setUsbBridge(nullptr);
        setSerialPortProvider(nullptr);
        delete m_bridge;
    }

    void collectsTheReply_data()
    {
        QTest::addColumn<QVector<FakePiece>>("answer");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("expected");

        QTest::newRow("no byte within 500 ms") << QVector<FakePiece>{} << 256 << int(UsbLinkError::NoReply);
        // Here and in the next row only the delay differs: 600 and 450 ms lie on either side of
        // the 500 ms allowed for the first byte.
        QTest::newRow("first byte after 600 ms") << pieces({{600, 8}}) << 256 << int(UsbLinkError::NoReply);
        QTest::newRow("first byte after 450 ms") << pieces({{450, 8}}) << 256 << 8;
        QTest::newRow("300 bytes for a 256-byte buffer") << pieces({{0, 300}}) << 256 << int(UsbLinkError::ReplyTooLong);
        QTest::newRow("exactly the buffer") << pieces({{0, 256}}) << 256 << 256;
        QTest::newRow("longer than one piece") << pieces({{0, 200}}) << 256 << 200;
        // The silence that ends a reply lies between 20 and 30 ms, so this row gives 10 + 6 = 16
        // bytes and the next one only the first 10.
        QTest::newRow("pause of 20 ms joined") << pieces({{0, 10}, {20, 6}}) << 256 << 16;
        QTest::newRow("pause of 30 ms cuts the reply") << pieces({{0, 10}, {30, 6}}) << 256 << 10;
    }

    void collectsTheReply()
    {
        QFETCH(QVector<FakePiece>, answer);
        QFETCH(int, capacity);
        QFETCH(int, expected);
        m_bridge->addDevice("Box", [answer](const FakeFrame &) { return answer; });
        // A record left at its defaults stands for USB device 0, so nothing needs to be filled in.
        DeviceLink link;
        QVERIFY(openLink(link, LinkSpeed::Bus9600));

        // These extra bytes lie beyond the capacity passed to transceive; a changed 0xCC would
        // mean a write past the end.
        constexpr int kGuard = 64;
        QByteArray buffer(capacity + kGuard, char(0xCC));
        const int result = transceive(link, kRequest, int(sizeof kRequest),
                                      reinterpret_cast<quint8 *>(buffer.data()), capacity, false);
        QCOMPARE(result, expected);
        QCOMPARE(buffer.mid(capacity), QByteArray(kGuard, char(0xCC)));
        if (result > 0)
            QCOMPARE(buffer.left(result), joined(answer, result));
        // The request goes out once, with no second try when the reply is missing or too long.
        QCOMPARE(m_bridge->frames.size(), 1);
        QCOMPARE(m_bridge->frames.first().bytes, QByteArray(reinterpret_cast<const char *>(kRequest), 4));
    }

    void failuresGiveTheirCodes_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("expected");
        QTest::newRow("time-outs refused") << "timeouts" << int(UsbLinkError::SetTimeouts);
        QTest::newRow("purge refused") << "flush" << int(UsbLinkError::Purge);
        QTest::newRow("write failed") << "write" << int(UsbLinkError::Write);
        // A write that takes fewer bytes than it was given gets the same code as one that fails
        // outright.
        QTest::newRow("short write") << "short" << int(UsbLinkError::Write);
        QTest::newRow("read error") << "read" << int(UsbLinkError::Read);
    }

    void failuresGiveTheirCodes()
    {
        QFETCH(QString, operation);
        QFETCH(int, expected);
        m_bridge->addDevice("Box", answerWith("\xFE\x01"));
        DeviceLink link;
        QVERIFY(openLink(link, LinkSpeed::Bus9600));
        // The failure is set only after openLink, which also purges and sets time-outs and would
        // otherwise fail before transceive is reached.
        if (operation == "short")
            m_bridge->shortWrite = true;
        else
            m_bridge->forcedStatus.insert(operation, 4);
        quint8 reply[16];
        QCOMPARE(transceive(link, kRequest, int(sizeof kRequest), reply, int(sizeof reply), false), expected);
    }

    void bytesFromBeforeTheRequestAreDropped()
    {
        m_bridge->addDevice("Box", answerWith("\xFE\x01"));
        DeviceLink link;
        QVERIFY(openLink(link, LinkSpeed::Bus9600));
        // Set after opening, because openLink purges too. The purge inside transceive must drop
        // these bytes, or the reply would begin with 0x81 instead of 0xFE.
        m_bridge->staleInput = "\x81\x16\x8A";
        quint8 reply[16];
        QCOMPARE(transceive(link, kRequest, int(sizeof kRequest), reply, int(sizeof reply), false), 2);
        QCOMPARE(int(reply[0]), 0xFE);
    }

    void readsThatTimeOutWithBytesStillCount()
    {
        const QVector<FakePiece> answer = pieces({{0, 10}, {10, 6}});
        m_bridge->addDevice("Box", [answer](const FakeFrame &) { return answer; });
        // Reads now report a time-out although they deliver bytes. The bytes must still be kept,
        // so that both pieces add up to 16.
        m_bridge->timeoutWithData = true;
        DeviceLink link;
        QVERIFY(openLink(link, LinkSpeed::Bus9600));
        quint8 reply[64];
        QCOMPARE(transceive(link, kRequest, int(sizeof kRequest), reply, int(sizeof reply), false), 16);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(reply), 16), joined(answer, 16));
    }

    void noReplyReturnsOnceWritten()
    {
        m_bridge->addDevice("Box", answerWith("\xFE\x01"));
        DeviceLink link;
        QVERIFY(openLink(link, LinkSpeed::Bus9600));
        // When no reply is wanted, a null buffer with capacity 0 is allowed and 0 means that the
        // request was written.
        QCOMPARE(transceive(link, kRequest, int(sizeof kRequest), nullptr, 0, true), 0);
        QCOMPARE(m_bridge->frames.size(), 1);
        // The device would answer here, so a missing read shows that the call did not wait for it.
        QVERIFY(!m_bridge->calls.contains(QStringLiteral("read")));
    }

    void opensAtEachSpeed_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("baud");
        QTest::addColumn<int>("dtr");
        QTest::newRow("2400, DTR released") << int(LinkSpeed::Bus2400) << 2400 << 0;
        QTest::newRow("9600, DTR released") << int(LinkSpeed::Bus9600) << 9600 << 0;
        QTest::newRow("19200, DTR asserted") << int(LinkSpeed::Interface19200) << 19200 << 1;
    }

    void opensAtEachSpeed()
    {
        QFETCH(int, speed);
        QFETCH(int, baud);
        QFETCH(int, dtr);
        m_bridge->addDevice("Box", {});
        m_bridge->addDevice("Other box", {});
        DeviceLink link;
        // Index 1 selects the second device, which appears below as "open 1".
        link.index = 1;
        QVERIFY(openLink(link, LinkSpeed(speed)));
        QVERIFY(link.usbHandle);
        QCOMPARE(int(m_bridge->baudOf(link.usbHandle)), baud);
        QCOMPARE(int(m_bridge->dtrOf(link.usbHandle)), dtr);
        QCOMPARE(int(m_bridge->rtsOf(link.usbHandle)), 0);
        // The order counts as well as the values: line format, flow control and baud rate are set
        // first, then the buffers are purged and the time-outs set. Only the baud rate and the
        // third flow number change with the speed; the latter is 1 at 19200 and 0 otherwise.
        const QStringList expected{QStringLiteral("open 1"), QStringLiteral("line 0800"),
                                   QStringLiteral("flow 0 0 %1 0 0 0").arg(dtr), QStringLiteral("baud %1").arg(baud),
                                   QStringLiteral("flush 1 1"), QStringLiteral("timeouts 2000 2000")};
        QCOMPARE(m_bridge->calls, expected);
    }

    void failedSetupClosesTheDevice_data()
    {
        QTest::addColumn<QString>("operation");
        // These are the steps of openLink in their order, so each one fails once, including the
        // open itself, which leaves no handle to close.
        for (const char *operation : {"open", "line", "flow", "baud", "flush", "timeouts"})
            QTest::newRow(operation) << QString::fromLatin1(operation);
    }

    void failedSetupClosesTheDevice()
    {
        QFETCH(QString, operation);
        m_bridge->addDevice("Box", {});
        m_bridge->forcedStatus.insert(operation, 2);
        DeviceLink link;
        QVERIFY(!openLink(link, LinkSpeed::Bus9600));
        QVERIFY(!link.usbHandle);
        // The record forgetting its handle is not enough; the bridge must have it closed, too.
        QCOMPARE(m_bridge->openHandles(), 0);
    }

    void reopeningClosesTheOldHandleFirst()
    {
        m_bridge->addDevice("Box", {});
        DeviceLink link;
        QVERIFY(openLink(link, LinkSpeed::Interface19200));
        // Read before reopening, because openLink replaces the handle in the record.
        const int first = FakeUsbBridge::handleNumber(link.usbHandle);
        m_bridge->calls.clear();
        QVERIFY(openLink(link, LinkSpeed::Bus9600));
        // The old handle is closed before the same device is opened again.
        QCOMPARE(m_bridge->calls.mid(0, 2), (QStringList{QStringLiteral("close %1").arg(first), QStringLiteral("open 0")}));
        QCOMPARE(m_bridge->openHandles(), 1);
        QCOMPARE(int(m_bridge->baudOf(link.usbHandle)), 9600);
    }

    void closingKeepsTheHandleWhenRefused()
    {
        m_bridge->addDevice("Box", {});
        DeviceLink link;
        QVERIFY(openLink(link, LinkSpeed::Bus9600));
        // A refused close leaves the handle in the record, so that a later closeLink can try
        // again; without it the device could no longer be closed.
        m_bridge->forcedStatus.insert("close", 1);
        QVERIFY(!closeLink(link));
        QVERIFY(link.usbHandle);
        m_bridge->forcedStatus.clear();
        QVERIFY(closeLink(link));
        QVERIFY(!link.usbHandle);
        QCOMPARE(m_bridge->openHandles(), 0);
    }

    void purgeSetsTheFlagsOfEachSide()
    {
        m_bridge->addDevice("Box", {});
        DeviceLink link;
        QVERIFY(openLink(link, LinkSpeed::Bus9600));
        m_bridge->calls.clear();
        QVERIFY(purgeLink(link, true, false));
        QVERIFY(purgeLink(link, false, true));
        // The bridge takes the two flags in the opposite order: true, false becomes "flush 0 1"
        // and false, true becomes "flush 1 0".
        QCOMPARE(m_bridge->calls, (QStringList{QStringLiteral("flush 0 1"), QStringLiteral("flush 1 0")}));
    }

    void enumerationListsDevicesThatAnswerWithEightBytes()
    {
        const QByteArray eight = QByteArray::fromHex("0803000000010700");
        m_bridge->addDevice("Box A", answerWith(eight));
        m_bridge->addDevice("Seven", answerWith(eight.left(7)));
        // Nine bytes are refused just as seven are; only a reply of exactly eight counts.
        m_bridge->addDevice("Nine", answerWith(eight + '\x00'));
        m_bridge->addDevice("Silent", {});
        m_bridge->addDevice("Box B", answerWith(QByteArray::fromHex("08030000008AC800")));

        DeviceLinkList list;
        // The list is filled beforehand to show that enumeration replaces its content and does not
        // append.
        list.emplace_back();
        list.back().name = QStringLiteral("stale entry");
        enumerateInterfaces(list);

        QCOMPARE(int(list.size()), 2);
        QCOMPARE(list[0].name, QStringLiteral("Box A"));
        QCOMPARE(list[0].index, 0);
        QCOMPARE(list[0].kind, LinkKind::UsbBridge);
        // Bytes 5 and 6 are 01 and 07, so 100 * 1 + 7 = 107, which is shown as v1.7 without a zero
        // before the 7.
        QCOMPARE(list[0].version, 107);
        QCOMPARE(linkItemText(list[0]), QStringLiteral("Box A - v1.7"));
        QCOMPARE(list[1].name, QStringLiteral("Box B"));
        // The index is the device's number on the bridge, not its place in this list: Box B is
        // second here but was added fifth.
        QCOMPARE(list[1].index, 4);
        // 0x8A is 138 and 0xC8 is 200, so 13800 + 200 = 14000. The second byte exceeds 99 and
        // carries over, hence v140.0 and not v138.200.
        QCOMPARE(list[1].version, 100 * 0x8A + 0xC8);
        QCOMPARE(linkItemText(list[1]), QStringLiteral("Box B - v140.0"));
        for (const DeviceLink &link : list)
            QVERIFY(!link.usbHandle);
        QCOMPARE(m_bridge->openHandles(), 0);

        // All five devices are asked once, at 19200 baud, whether or not they answer.
        QCOMPARE(m_bridge->framesAt(19200).size(), 5);
        for (const QByteArray &frame : m_bridge->framesAt(19200))
            QCOMPARE(frame, QByteArray::fromHex("030884"));
    }

    void noDevicesWhenTheCountFails()
    {
        // This device would answer with eight bytes, so the empty list can only come from the
        // refused count.
        m_bridge->addDevice("Box", answerWith(QByteArray(8, '\x01')));
        m_bridge->forcedStatus.insert("count", 3);
        DeviceLinkList list;
        enumerateInterfaces(list);
        QVERIFY(list.empty());
    }
};

QTEST_GUILESS_MAIN(TestUsbTransport)
#include "tst_usbtransport.moc"
