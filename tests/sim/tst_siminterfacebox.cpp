// The interface box's own commands, spoken in raw frames over the simulated bridge.

#include "link/crc8.h"
#include "sim/simbuilder.h"
#include "sim/wrapcipher.h"
#include "sim/simtesthost.h"

#include <QtTest>

using namespace SimProtocol;

// Sends raw frames to the simulated interface box and checks the replies to its version, key, page
// and wrap commands, as well as the cases it refuses or leaves unanswered. init gives each test a
// fresh box with known firmware numbers and access code, opened by a RawRig host. A test changes
// the box or its key directly through m_installation, talks to it through m_rig, and then compares
// the reply with the installation's own state. Refusals are frames of 4 bytes that begin 04 45;
// silence shows as a read timeout and can be told apart by the frame log.
class TestSimInterfaceBox : public QObject
{
    Q_OBJECT

private:
    std::shared_ptr<SimInstallation> m_installation;
    std::unique_ptr<RawRig> m_rig;
    // Shared by both sides: init copies the access code from here into the box, and the wrap
    // requests are built from the same value.
    SimSecrets m_secrets;

    // Lays out the body as command, access code, key, one byte for the data length, then the data.
    // The length byte limits the data to 255 bytes.
    static QByteArray wrapRequest(quint8 command, const QByteArray &access, const QByteArray &key, const QByteArray &data)
    {
        QByteArray body;
        body.append(char(command)).append(access).append(key).append(char(data.size())).append(data);
        return interfaceFrame(body);
    }

private slots:
    void init()
    {
        m_installation = instantInstallation();
        // The version test expects these two numbers back, so they have to be changed together.
        m_installation->interfaceBox().firmwareMajor = 1;
        m_installation->interfaceBox().firmwareMinor = 7;
        m_installation->interfaceBox().accessCode = m_secrets.accessCode;
        m_rig = std::make_unique<RawRig>(m_installation);
        QVERIFY(m_rig->host.openInterface());
    }

    void cleanup()
    {
        m_rig.reset();
    }

    void versionQueryGivesEightBytesWithMajorAndMinor()
    {
        const QByteArray reply = m_rig->host.exchange(QByteArray::fromHex("030884"));
        QCOMPARE(reply.size(), 8);
        // The first byte of a frame is its whole length, itself and the CRC included: 8 here, and
        // 03 in the query.
        QCOMPARE(int(quint8(reply.at(0))), 8);
        QCOMPARE(int(reply.at(5)), 1);
        QCOMPARE(int(reply.at(6)), 7);
        QVERIFY(frameCrcValid(reply, kInterfaceCrcSeed));
    }

    void keyQueryWithoutAndWithKey()
    {
        QCOMPARE(m_rig->host.exchange(QByteArray::fromHex("03069b")).size(), 4);

        m_installation->insertKey(SimDallasKey::make(kDallasKeyFamily, 0x1234567));
        const QByteArray reply = m_rig->host.exchange(QByteArray::fromHex("03069b"));
        QCOMPARE(reply.size(), 11);
        QCOMPARE(int(quint8(reply.at(2))), int(kDallasKeyFamily));
        // The identifier ends with the 1-Wire CRC of its first seven bytes.
        const auto *id = reinterpret_cast<const quint8 *>(reply.constData()) + 2;
        // The reply is 2 leading bytes, 8 of identifier and a CRC. The range 0 to 6 includes its
        // end, so it takes in the family and the six serial bytes and leaves out id[7], the value
        // it is compared with.
        QCOMPARE(computeCrc8(id, 0, 6, 0), id[7]);
    }

    void keyOfAnotherFamilyShowsItsFamily()
    {
        // The box reports a key of a foreign family just as it does one of its own, so it is for
        // the host to look at the family byte.
        m_installation->insertKey(SimDallasKey::make(0x01, 42));
        const QByteArray reply = m_rig->host.exchange(QByteArray::fromHex("03069b"));
        QCOMPARE(reply.size(), 11);
        QCOMPARE(int(reply.at(2)), 0x01);
    }

    void keyChangesWhileTheHostAsks()
    {
        const QByteArray query = QByteArray::fromHex("03069b");
        // A change set for n takes effect once n queries have been answered: queries 1 and 2 still
        // find no key and query 3 is the first to see this one.
        m_installation->changeKeyAfterQueries(2, SimDallasKey::make(0x01, 9));
        m_installation->changeKeyAfterQueries(3, SimDallasKey::make(kDallasKeyFamily, 10));
        m_installation->changeKeyAfterQueries(5, std::nullopt);
        QVector<int> families;
        for (int i = 0; i < 6; ++i) {
            const QByteArray reply = m_rig->host.exchange(query);
            // An 11-byte reply holds a key and its family is noted; -1 stands for the short reply
            // without a key and cannot clash with a family, which is 0 to 255.
            families << (reply.size() == 11 ? quint8(reply.at(2)) : -1);
        }
        // Changes after 2, 3 and 5 queries: none for two, family 0x01 for one, kDallasKeyFamily
        // for two, then none again.
        QCOMPARE(families, (QVector<int>{-1, -1, 0x01, kDallasKeyFamily, kDallasKeyFamily, -1}));
        QCOMPARE(m_installation->keyQueries(), 6);
    }

    void writtenMemoryIsHandedOn()
    {
        m_installation->insertKey(SimDallasKey::make(kDallasKeyFamily, 1));
        QByteArray handedOn;
        // Captures a local variable by reference, so no page may be written to this box once the
        // test has returned. init builds a new installation for the next test.
        m_installation->interfaceBox().keyWritten = [&handedOn](const QByteArray &memory) { handedOn = memory; };
        const QByteArray page(32, 'w');
        QCOMPARE(m_rig->host.exchange(interfaceFrame(QByteArray::fromHex("05004020") + page)).size(), 3);
        // The callback receives the key's whole memory after the write, not just the page that was
        // sent.
        QCOMPARE(handedOn, m_installation->key()->memory);
        QCOMPARE(handedOn.mid(0x40, 32), page);
    }

    void pageReadAndWrite()
    {
        SimDallasKey key = SimDallasKey::make(kDallasKeyFamily, 1);
        // Since 7 is odd, the pattern repeats only after 256 bytes, so neighbouring pages differ
        // and a read at a slightly wrong address would show.
        for (int i = 0; i < key.memory.size(); ++i)
            key.memory[i] = char(i * 7);
        m_installation->insertKey(key);

        // 0x1FE0 is the last 32-byte page, as the memory ends at 0x1FFF.
        const QByteArray read = m_rig->host.exchange(interfaceFrame(QByteArray::fromHex("041fe020")));
        QCOMPARE(read.size(), 35);
        QCOMPARE(read.mid(2, 32), key.memory.mid(0x1FE0, 32));

        const QByteArray page(32, char(0xA5));
        QByteArray write = QByteArray::fromHex("05004020");
        write.append(page);
        QCOMPARE(m_rig->host.exchange(interfaceFrame(write)).size(), 3);
        QCOMPARE(m_installation->key()->memory.mid(0x40, 32), page);
        // The page just before the written one must still match the test's own key.
        QCOMPARE(m_installation->key()->memory.mid(0x20, 32), key.memory.mid(0x20, 32));
    }

    void pageAccessOutsideTheKeyOrWithoutKeyIsRefused_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("withKey");
        QTest::newRow("read without key") << QByteArray::fromHex("04000020") << false;
        // 0x2000 is the first address behind the memory.
        QTest::newRow("read past the end") << QByteArray::fromHex("04200020") << true;
        // Starts in the middle of a page: 0x10 + 0x20 = 0x30, which runs over the page end at
        // 0x20.
        QTest::newRow("read across a page") << QByteArray::fromHex("04001020") << true;
        // Count and data agree here, so that the absent key is what gets the write refused.
        QTest::newRow("write without key") << (QByteArray::fromHex("05000001") + QByteArray(1, 'x')) << false;
        // Announces 4 bytes and brings 2.
        QTest::newRow("write count mismatch") << (QByteArray::fromHex("05000004") + QByteArray(2, 'x')) << true;
        QTest::newRow("unknown command") << QByteArray::fromHex("09") << true;
    }

    void pageAccessOutsideTheKeyOrWithoutKeyIsRefused()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, withKey);
        if (withKey)
            m_installation->insertKey(SimDallasKey::make(kDallasKeyFamily, 1));
        const QByteArray reply = m_rig->host.exchange(interfaceFrame(body));
        QCOMPARE(reply.size(), 4);
        QCOMPARE(int(reply.at(0)), int(kRefusalLength));
        QCOMPARE(int(reply.at(1)), int(kRefusalMarker));
    }

    void wrapAndUnwrapAreInverse()
    {
        const QByteArray key = QByteArray::fromHex("01020304");
        const QByteArray clear = QByteArray::fromHex("11223344556677");
        const QByteArray wrapped = m_rig->host.exchange(wrapRequest(CommandWrap, m_secrets.accessCode, key, clear));
        QCOMPARE(wrapped.size(), 10);
        // The box must give the same bytes as wrapBytes computed directly. The 7 bytes come back
        // at the same length, between two leading bytes and a CRC.
        QCOMPARE(wrapped.mid(2, 7), wrapBytes(key, clear));
        QVERIFY(wrapped.mid(2, 7) != clear);

        const QByteArray back = m_rig->host.exchange(wrapRequest(CommandUnwrap, m_secrets.accessCode, key, wrapped.mid(2, 7)));
        QCOMPARE(back.size(), 10);
        QCOMPARE(back.mid(2, back.size() - 3), clear);
    }

    void wrapDependsOnEveryByteBeforeIt()
    {
        const QByteArray key = QByteArray::fromHex("0a0b0c0d");
        const QByteArray a = wrapBytes(key, QByteArray::fromHex("00aabbccddeeff"));
        const QByteArray b = wrapBytes(key, QByteArray::fromHex("01aabbccddeeff"));
        // The inputs differ in their first byte alone, so a difference at each of the 7 positions
        // shows that the change is carried through to the end.
        for (int i = 0; i < a.size(); ++i)
            QVERIFY2(a.at(i) != b.at(i), qPrintable(QString::number(i)));
        QVERIFY(wrapBytes(QByteArray::fromHex("0a0b0c0e"), QByteArray::fromHex("00aabbccddeeff")) != a);
    }

    void wrongAccessCodeOrRefusingBoxGivesRefusal()
    {
        const QByteArray key = QByteArray::fromHex("01020304");
        const QByteArray clear(7, 'x');
        QByteArray wrong = m_secrets.accessCode;
        // Flipping one bit makes the code differ whatever its value is.
        wrong[0] = char(wrong.at(0) ^ 1);
        QCOMPARE(m_rig->host.exchange(wrapRequest(CommandWrap, wrong, key, clear)).left(2), QByteArray("\x04\x45"));
        QCOMPARE(m_rig->host.exchange(wrapRequest(CommandUnwrap, wrong, key, clear)).left(2), QByteArray("\x04\x45"));

        // From here the access code is the right one again, so the refusal comes from the box's
        // own setting.
        m_installation->interfaceBox().refuseWrap = true;
        QCOMPARE(m_rig->host.exchange(wrapRequest(CommandWrap, m_secrets.accessCode, key, clear)).left(2),
                 QByteArray("\x04\x45"));
    }

    void silenceForWrongCrcOrLine_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("baud");
        QTest::addColumn<bool>("dtr");
        QTest::addColumn<int>("outcome");
        QTest::newRow("wrong CRC") << QByteArray::fromHex("030885") << 19200 << true << int(SimFrameOutcome::BadCrc);
        // A well-formed frame, but its CRC starts from 0x00 instead of the seed the box uses, so
        // the box counts it as a bad CRC.
        QTest::newRow("bus CRC seed") << SimProtocol::sealFrame(QByteArray::fromHex("0308"), 0x00) << 19200 << true
                                      << int(SimFrameOutcome::BadCrc);
        // The frame itself is correct in this row and the next. The line is at fault, hence
        // another outcome than for a bad CRC.
        QTest::newRow("DTR released") << QByteArray::fromHex("030884") << 19200 << false
                                      << int(SimFrameOutcome::NobodyListening);
        QTest::newRow("9600 baud") << QByteArray::fromHex("030884") << 9600 << true
                                   << int(SimFrameOutcome::NobodyListening);
    }

    void silenceForWrongCrcOrLine()
    {
        QFETCH(QByteArray, frame);
        QFETCH(int, baud);
        QFETCH(bool, dtr);
        QFETCH(int, outcome);
        // Replaces the line settings made by init with those of the row.
        QVERIFY(m_rig->host.open(quint32(baud), dtr));
        QVERIFY(m_rig->host.exchange(frame, 50).isEmpty());
        QCOMPARE(m_rig->host.lastStatus, int(UsbBridgeApi::kReadTimedOut));
        // The host sees the same timeout in all the rows. The log, which records unanswered frames
        // too, tells the reasons apart.
        QCOMPARE(int(m_installation->frameLog().last().outcome), outcome);
    }

    void framesSplitOverWritesAreJoined()
    {
        // The length byte alone tells the box that two more bytes belong to the frame, so it waits
        // for them.
        m_rig->host.send(QByteArray::fromHex("03"));
        const QByteArray reply = m_rig->host.exchange(QByteArray::fromHex("0884"));
        QCOMPARE(reply.size(), 8);
    }

    void bridgeChecksItsArguments()
    {
        UsbBridgeApi::Handle second = nullptr;
        // The host opened device 0 in init and still holds it, so a second opening fails.
        QCOMPARE(m_rig->bridge.open(0, &second), int(SimulatedBridge::kDeviceIoFailed));
        QCOMPARE(m_rig->bridge.setBaudRate(m_rig->host.handle(), 100), int(SimulatedBridge::kInvalidBaudRate));
        // Its address is a valid pointer that was never handed out by open, so the bridge has to
        // compare handles and not just test for null.
        int bogus = 0;
        QCOMPARE(m_rig->bridge.setBaudRate(&bogus, 9600), int(SimulatedBridge::kInvalidHandle));
        char text[UsbBridgeApi::kProductStringSize] = {};
        QCOMPARE(m_rig->bridge.getProductString(0, text, SimulatedBridge::kSerialNumberOption), 0);
        QCOMPARE(QByteArray(text), QByteArray("HX000001"));
        QCOMPARE(m_rig->bridge.getProductString(0, text, 9), int(SimulatedBridge::kInvalidParameter));
        QCOMPARE(m_rig->bridge.getProductString(1, text, SimulatedBridge::kDescriptionOption),
                 int(SimulatedBridge::kDeviceNotFound));
        // A line that is not 8N1 is heard by nobody.
        QCOMPARE(m_rig->bridge.setLineControl(m_rig->host.handle(), 0x0700), 0);
        QVERIFY(m_rig->host.exchange(QByteArray::fromHex("030884"), 50).isEmpty());
    }

    void aFrameLeftUnfinishedIsGivenUp()
    {
        m_rig->host.send(QByteArray::fromHex("0308"));
        // Long enough for the box to drop the two bytes. Otherwise the 03 of the next frame would
        // complete them to 03 08 03, which fails its CRC.
        QTest::qWait(150);
        QCOMPARE(m_rig->host.exchange(QByteArray::fromHex("030884")).size(), 8);
    }
};

QTEST_GUILESS_MAIN(TestSimInterfaceBox)
#include "tst_siminterfacebox.moc"
