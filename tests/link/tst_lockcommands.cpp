#include "fakeusbbridge.h"

#include "link/crc8.h"
#include "link/linktransport.h"
#include "link/lockbus.h"
#include "link/lockcommands.h"

#include <QtTest>

#include <memory>

namespace {
constexpr int kReplySize = 256;
const QByteArray kAnyCommandReply = QByteArray::fromHex("FE06A4010203040506070800");

// Answers attempt n (from 1) with replies[n - 1], and every later attempt with the last of them.
FakeUsbBridge::Responder answerInTurn(QVector<QByteArray> replies)
{
    auto attempt = std::make_shared<int>(0);
    return [replies, attempt](const FakeFrame &) {
        const QByteArray bytes = replies.at(std::min(*attempt, int(replies.size()) - 1));
        ++*attempt;
        return QVector<FakePiece>{{0, bytes}};
    };
}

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
Q_DECLARE_METATYPE(QVector<QByteArray>)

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
        // Long enough to be taken by every command, the event commands included.
        const int replyLength = kAnyCommandReply.size();
        QTest::newRow("identify, silent bus, 8 attempts") << identify << 8 << 0 << 8 << int(UsbLinkError::NoReply);
        QTest::newRow("identify answered on the third") << identify << 8 << 3 << 3 << replyLength;
        QTest::newRow("identify, one attempt") << identify << 1 << 0 << 1 << int(UsbLinkError::NoReply);
        QTest::newRow("next event answered first") << nextEvent << 8 << 1 << 1 << replyLength;
        QTest::newRow("key block answered on the second") << keyBlock << 2 << 2 << 2 << replyLength;
        QTest::newRow("no attempts at all") << identify << 0 << 1 << 0 << 0;
    }

    void plainCommandsRetryUntilAReply()
    {
        QFETCH(Command, command);
        QFETCH(int, retries);
        QFETCH(int, answeredAttempt);
        QFETCH(int, expectedFrames);
        QFETCH(int, expectedResult);

        Fixture fixture(answerAttempts({{answeredAttempt, kAnyCommandReply}}));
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

    // A reply that carries no event is a failed attempt: retried, and when every attempt brings one,
    // the command reports no reply rather than hand it back as data. The 6D and 6E first-event
    // requests take any other answer at once: it tells the lock speaks another pair.
    void eventCommandsTakeOnlyEvents_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QVector<QByteArray>>("replies");
        QTest::addColumn<int>("expectedFrames");
        QTest::addColumn<int>("expectedResult");

        const Command next8D = [](DeviceLink &l, quint8 *r, int c, int n) { return readNextEvent8D(l, r, c, 2, FamilyOstrel, n); };
        const Command next7D = [](DeviceLink &l, quint8 *r, int c, int n) { return readNextEvent7D(l, r, c, 2, FamilyOstrel, n); };
        const Command first2D = [](DeviceLink &l, quint8 *r, int c, int n) { return readFirstEvent2D(l, r, c, 2, FamilyOstrel, n); };
        const Command first6D = [](DeviceLink &l, quint8 *r, int c, int n) { return readFirstEvent6D(l, r, c, 2, FamilyOstrel, n); };
        const Command first6E = [](DeviceLink &l, quint8 *r, int c, int n) { return readFirstEvent6E(l, r, c, 2, FamilyOstrel, n); };

        const QByteArray event = QByteArray::fromHex("8206150C1B0E0509050377");
        const QByteArray error = QByteArray::fromHex("82168B40");
        const QByteArray longError = QByteArray::fromHex("82168B0000000000000000");
        const QByteArray nineBytes = event.left(9);
        const QByteArray endOfAudit = QByteArray::fromHex("8280A1");
        QByteArray confirmed6E = event;
        confirmed6E[1] = char(0xAD);
        const QByteArray unsupported = QByteArray::fromHex("82168A11");

        QTest::newRow("event at once") << next8D << QVector<QByteArray>{event} << 1 << event.size();
        QTest::newRow("error reply, then the event") << next8D << QVector<QByteArray>{error, event} << 2 << event.size();
        QTest::newRow("long error reply, then the event") << next7D << QVector<QByteArray>{longError, event} << 2
                                                          << event.size();
        QTest::newRow("nine bytes, then the event") << next7D << QVector<QByteArray>{nineBytes, event} << 2
                                                    << event.size();
        QTest::newRow("error replies to the end") << next8D << QVector<QByteArray>{error} << 8 << 0;
        QTest::newRow("short replies to the end") << first2D << QVector<QByteArray>{nineBytes} << 8 << 0;
        QTest::newRow("end of audit, short as it is") << next8D << QVector<QByteArray>{endOfAudit} << 1
                                                      << endOfAudit.size();
        QTest::newRow("no events at the first request") << first2D << QVector<QByteArray>{error, endOfAudit} << 2
                                                        << endOfAudit.size();
        QTest::newRow("6E not spoken") << first6E << QVector<QByteArray>{unsupported} << 1 << unsupported.size();
        QTest::newRow("6D answered without its confirmation") << first6D << QVector<QByteArray>{event} << 1
                                                              << event.size();
        QTest::newRow("6E confirmation cut short, then whole") << first6E
                                                               << QVector<QByteArray>{confirmed6E.left(6), confirmed6E}
                                                               << 2 << confirmed6E.size();
        QTest::newRow("6E confirmation always cut short") << first6E << QVector<QByteArray>{confirmed6E.left(6)} << 8
                                                          << 0;
    }

    void eventCommandsTakeOnlyEvents()
    {
        QFETCH(Command, command);
        QFETCH(QVector<QByteArray>, replies);
        QFETCH(int, expectedFrames);
        QFETCH(int, expectedResult);

        Fixture fixture(answerInTurn(replies));
        quint8 reply[kReplySize] = {};
        QCOMPARE(command(fixture.link, reply, kReplySize, 8), expectedResult);
        QCOMPARE(fixture.bridge.frames.size(), expectedFrames);
    }

    // The stop flag of the operation ends a command between two attempts, not after all of them.
    void stopFlagEndsTheAttempts_data()
    {
        QTest::addColumn<int>("stopAtAttempt");
        QTest::addColumn<int>("expectedFrames");
        QTest::addColumn<int>("expectedResult");
        QTest::newRow("set before the first") << 0 << 0 << 0;
        QTest::newRow("set during the second") << 2 << 2 << int(UsbLinkError::NoReply);
        QTest::newRow("never set") << -1 << 8 << int(UsbLinkError::NoReply);
    }

    void stopFlagEndsTheAttempts()
    {
        QFETCH(int, stopAtAttempt);
        QFETCH(int, expectedFrames);
        QFETCH(int, expectedResult);

        std::atomic<bool> stop{stopAtAttempt == 0};
        int attempts = 0;
        Fixture fixture([&](const FakeFrame &) {
            if (++attempts == stopAtAttempt)
                stop = true;
            return QVector<FakePiece>{};
        });
        fixture.link.stop = &stop;
        quint8 reply[kReplySize] = {};
        QCOMPARE(identifyDevice(fixture.link, reply, kReplySize, 2, FamilyOstrel, 8), expectedResult);
        QCOMPARE(fixture.bridge.frames.size(), expectedFrames);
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
