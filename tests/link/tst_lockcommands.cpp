#include "fakeusbbridge.h"

#include "link/crc8.h"
#include "link/linktransport.h"
#include "link/lockbus.h"
#include "link/lockcommands.h"

#include <QtTest>

#include <memory>

namespace {
constexpr int kReplySize = 256;

// Answers the attempts numbered in answers (from 1) with their bytes, and is silent otherwise.
FakeUsbBridge::Responder answerAttempts(QHash<int, QByteArray> answers)
{
    auto attempt = std::make_shared<int>(0);
    return [answers, attempt](const FakeFrame &) {
        ++*attempt;
        if (!answers.contains(*attempt))
            return QVector<FakePiece>{};
        return QVector<FakePiece>{{0, answers.value(*attempt)}};
    };
}

using Command = std::function<int(DeviceLink &link, quint8 *reply, int capacity, int retries)>;

struct Fixture
{
    FakeUsbBridge bridge;
    std::unique_ptr<BridgeInUse> inUse;
    DeviceLink link;

    explicit Fixture(FakeUsbBridge::Responder respond)
    {
        bridge.addDevice("Interface", std::move(respond));
        inUse = std::make_unique<BridgeInUse>(&bridge);
        QVERIFY(openLink(link, LinkSpeed::Bus9600));
    }
    ~Fixture() { closeLink(link); }
};
}

Q_DECLARE_METATYPE(Command)

class TestLockCommands : public QObject
{
    Q_OBJECT

private slots:
    void plainCommandsRetryUntilAReply_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<int>("retries");
        QTest::addColumn<int>("answeredAttempt");
        QTest::addColumn<int>("expectedFrames");
        QTest::addColumn<int>("expectedResult");

        const Command identify = [](DeviceLink &l, quint8 *r, int c, int n) {
            return identifyDevice(l, r, c, KEYPAD_ADDRESS, FamilyPavora, n);
        };
        const Command nextEvent = [](DeviceLink &l, quint8 *r, int c, int n) {
            return readNextEvent7E(l, r, c, 3, FamilyKelvra, n);
        };
        const Command keyBlock = [](DeviceLink &l, quint8 *r, int c, int n) { return readKeyBlock(l, r, c, 0, 0x20, n); };
        QTest::newRow("identify, silent bus, 8 attempts") << identify << 8 << 0 << 8 << int(UsbLinkError::NoReply);
        QTest::newRow("identify answered on the third") << identify << 8 << 3 << 3 << 5;
        QTest::newRow("identify, one attempt") << identify << 1 << 0 << 1 << int(UsbLinkError::NoReply);
        QTest::newRow("next event answered first") << nextEvent << 8 << 1 << 1 << 5;
        QTest::newRow("key block answered on the second") << keyBlock << 2 << 2 << 2 << 5;
        QTest::newRow("no attempts at all") << identify << 0 << 1 << 0 << 0;
    }

    void plainCommandsRetryUntilAReply()
    {
        QFETCH(Command, command);
        QFETCH(int, retries);
        QFETCH(int, answeredAttempt);
        QFETCH(int, expectedFrames);
        QFETCH(int, expectedResult);

        Fixture fixture(answerAttempts({{answeredAttempt, QByteArray::fromHex("FE00A40102")}}));
        quint8 reply[kReplySize];
        QCOMPARE(command(fixture.link, reply, kReplySize, retries), expectedResult);
        QCOMPARE(fixture.bridge.frames.size(), expectedFrames);
        for (const FakeFrame &frame : fixture.bridge.frames)
            QCOMPARE(frame.bytes, fixture.bridge.frames.first().bytes);
    }

    // The result of the last attempt is returned, not the first: here the first seven attempts
    // meet silence and the eighth a reply too long for the buffer.
    void failedAttemptsReturnTheLastCode()
    {
        Fixture fixture(answerAttempts({{8, QByteArray(40, '\x01')}}));
        quint8 reply[16];
        QCOMPARE(identifyDevice(fixture.link, reply, int(sizeof reply), 2, FamilyOstrel, 8),
                 int(UsbLinkError::ReplyTooLong));
        QCOMPARE(fixture.bridge.frames.size(), 8);
    }

    void readMemoryTakesOnlyTheKeypadsEcho_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<int>("expectedFrames");
        QTest::addColumn<int>("expectedResult");
        QTest::addColumn<int>("expectedFirstByte");

        const QByteArray good = QByteArray::fromHex("FE00BC") + QByteArray(32, '\x5A') + QByteArray(1, '\x00');
        QByteArray fromLock = good;
        fromLock[0] = char(0x81);
        QByteArray otherCommand = good;
        otherCommand[2] = char(0xA4);
        QTest::newRow("good at once") << good << QByteArray() << 1 << good.size() << 0xFE;
        QTest::newRow("long reply from a lock, then good") << fromLock << good << 2 << good.size() << 0xFE;
        QTest::newRow("other command echoed, then good") << otherCommand << good << 2 << good.size() << 0xFE;
        QTest::newRow("too short to hold the echo, then good") << QByteArray::fromHex("FE00") << good << 2
                                                                << good.size() << 0xFE;
        QTest::newRow("wrong both times: last reply returned as it is")
            << otherCommand << fromLock << 2 << fromLock.size() << 0x81;
    }

    void readMemoryTakesOnlyTheKeypadsEcho()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(int, expectedFrames);
        QFETCH(int, expectedResult);
        QFETCH(int, expectedFirstByte);

        QHash<int, QByteArray> answers{{1, first}};
        if (!second.isEmpty())
            answers.insert(2, second);
        Fixture fixture(answerAttempts(answers));
        quint8 reply[kReplySize] = {};
        QCOMPARE(readMemory(fixture.link, reply, kReplySize, 0xF0, 0, 32, FamilyPavora, 2), expectedResult);
        QCOMPARE(fixture.bridge.frames.size(), expectedFrames);
        QCOMPARE(int(reply[0]), expectedFirstByte);
    }

    void wakeUpSendsOneByteAndReadsNothing()
    {
        Fixture fixture(answerWith(QByteArray::fromHex("FE")));
        QCOMPARE(sendWakeUp(fixture.link), 0);
        QCOMPARE(fixture.bridge.frames.size(), 1);
        QCOMPARE(fixture.bridge.frames.first().bytes, QByteArray::fromHex("FF"));
        QVERIFY(!fixture.bridge.calls.contains(QStringLiteral("read")));
    }

    void tooLongWriteIsNotSent()
    {
        Fixture fixture(answerWith(QByteArray::fromHex("030500")));
        quint8 data[250] = {};
        quint8 reply[kReplySize];
        QCOMPARE(writeKeyBlock(fixture.link, reply, kReplySize, 0, 0, data, int(sizeof data), 2), 0);
        QVERIFY(fixture.bridge.frames.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLockCommands)
#include "tst_lockcommands.moc"
