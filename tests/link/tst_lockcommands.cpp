/*
 * Runs the lock, keypad and interface commands against a fake USB bridge and checks two things:
 * what a command returns and how many frames it sent. A test builds a responder that scripts the
 * answer to each attempt, hands it to a Fixture that opens a link over the bridge, calls the
 * command and then reads the frames the bridge recorded. The frame count is what shows a retry,
 * since a result alone cannot tell a first answer from a later one. Commands with different
 * parameters are wrapped in one Command signature so that they can share a table.
 */
#include "fakeusbbridge.h"

#include "link/crc8.h"
#include "link/linkexchange.h"
#include "link/linktransport.h"
#include "link/lockbus.h"
#include "link/lockcommands.h"

#include <QtTest>

#include <memory>

namespace {
// Larger than any reply scripted here, so a too-long result cannot arise except in the test that
// brings its own 16-byte buffer.
constexpr int kReplySize = 256;

// Appends the CRC made with the given seed, a family's or another. The function is handed the
// first and last index, so 82 16 8B passes 0 and 2; bytes must not be empty.
QByteArray sealed(const QByteArray &bytes, quint8 seed)
{
    return bytes + char(computeCrc8(reinterpret_cast<const quint8 *>(bytes.constData()), 0, bytes.size() - 1, seed));
}

// Answers attempt n (from 1) with replies[n - 1], and every later attempt with the last of them.
FakeUsbBridge::Responder answerInTurn(QVector<QByteArray> replies)
{
    // The counter is shared because the lambda is not mutable and may be copied along with its
    // std::function; every copy then goes on with the same count. With two replies the attempts
    // take index 0, 1, 1, 1 and so on, so replies needs at least one entry.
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
    // Counting happens before the lookup, so the first attempt is number 1. An answer filed under
    // 0 is never reached, which is how a row asks for silence throughout.
    auto attempt = std::make_shared<int>(0);
    return [answers, attempt](const FakeFrame &) {
        ++*attempt;
        if (!answers.contains(*attempt))
            return QVector<FakePiece>{};
        return QVector<FakePiece>{{0, answers.value(*attempt)}};
    };
}

using Command = std::function<int(DeviceLink &link, quint8 *reply, int capacity, int retries)>;

// Holds an open link over a fake bridge with one device for the length of a test. Member order
// matters: inUse points at bridge and is declared after it, so it is destroyed first.
struct Fixture
{
    FakeUsbBridge bridge;
    std::unique_ptr<BridgeInUse> inUse;
    DeviceLink link;

    explicit Fixture(FakeUsbBridge::Responder respond)
    {
        // The device is added and the bridge put in use before openLink, which has to find the
        // device there.
        bridge.addDevice("Interface", std::move(respond));
        inUse = std::make_unique<BridgeInUse>(&bridge);
        QVERIFY(openLink(link, LinkSpeed::Bus9600));
    }
    // The destructor's body runs before the members go, so the link is closed while the bridge
    // still exists.
    ~Fixture() { closeLink(link); }
};
}

// Qt Test keeps column values in its table by metatype, which these declarations provide for
// addColumn and QFETCH.
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(QVector<QByteArray>)

class TestLockCommands : public QObject
{
    Q_OBJECT

private slots:
    void plainCommandsRetryUntilAReply_data()
    {
        // The answeredAttempt column is the attempt that gets the answer, with 0 for none. The
        // expectedResult column is the reply's size with its CRC on success, otherwise an error
        // code.
        QTest::addColumn<Command>("command");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("retries");
        QTest::addColumn<int>("answeredAttempt");
        QTest::addColumn<int>("expectedFrames");
        QTest::addColumn<int>("expectedResult");

        // The wrappers fix the address and family and leave only the number of attempts to the
        // row.
        const Command identify = [](DeviceLink &l, quint8 *r, int c, int n) {
            return identifyDevice(l, r, c, KEYPAD_ADDRESS, FamilyPavora, n);
        };
        const Command lockInfo = [](DeviceLink &l, quint8 *r, int c, int n) {
            return readLockInfo(l, r, c, 3, FamilyKelvra, n);
        };
        const Command keyBlock = [](DeviceLink &l, quint8 *r, int c, int n) { return readKeyBlock(l, r, c, 0, 0x20, n); };
        const QByteArray identity = sealed(QByteArray::fromHex("FE06A4E14B010220"), FamilyPavora);
        const QByteArray information = sealed(QByteArray::fromHex("830623") + QByteArray(40, ' '), FamilyKelvra);
        // An interface frame, whose first byte is its whole length: 0x23 is 35, made of 2 leading
        // bytes, 32 of data and the CRC.
        const QByteArray page = sealed(QByteArray::fromHex("2304") + QByteArray(32, '\x5A'), 0x15);
        QTest::newRow("identify, silent bus, 8 attempts") << identify << identity << 8 << 0 << 8
                                                          << int(UsbLinkError::NoReply);
        QTest::newRow("identify answered on the third") << identify << identity << 8 << 3 << 3 << identity.size();
        QTest::newRow("identify, one attempt") << identify << identity << 1 << 0 << 1 << int(UsbLinkError::NoReply);
        QTest::newRow("lock information answered first") << lockInfo << information << 2 << 1 << 1 << information.size();
        QTest::newRow("key block answered on the second") << keyBlock << page << 2 << 2 << 2 << page.size();
        // An answer stands ready for attempt 1, yet nothing is sent. The result is 0 and not
        // NoReply, because no attempt failed.
        QTest::newRow("no attempts at all") << identify << identity << 0 << 1 << 0 << 0;
    }

    void plainCommandsRetryUntilAReply()
    {
        QFETCH(Command, command);
        QFETCH(QByteArray, answer);
        QFETCH(int, retries);
        QFETCH(int, answeredAttempt);
        QFETCH(int, expectedFrames);
        QFETCH(int, expectedResult);

        // A one-entry table: the bridge stays silent before and after the chosen attempt.
        Fixture fixture(answerAttempts({{answeredAttempt, answer}}));
        quint8 reply[kReplySize];
        QCOMPARE(command(fixture.link, reply, kReplySize, retries), expectedResult);
        QCOMPARE(fixture.bridge.frames.size(), expectedFrames);
        // A retry must repeat the request byte for byte. With no frames the loop does not run, so
        // first() is not called on an empty list.
        for (const FakeFrame &frame : fixture.bridge.frames)
            QCOMPARE(frame.bytes, fixture.bridge.frames.first().bytes);
    }

    // The result of the last attempt is returned, not the first: here the first seven attempts
    // meet silence and the eighth a reply too long for the buffer.
    void failedAttemptsReturnTheLastCode()
    {
        Fixture fixture(answerAttempts({{8, QByteArray(40, '\x01')}}));
        quint8 reply[16];
        // The 40 bytes cannot fit the 16 given as capacity. Had the command kept its first code,
        // NoReply would come back here.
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

        // The echo is the first and third byte: FE for the keypad and BC for the memory read. The
        // 32 data bytes match the count the test asks for.
        const QByteArray clear = QByteArray::fromHex("FE06BC") + QByteArray(32, '\x5A');
        const QByteArray good = sealed(clear, FamilyPavora);
        // Sealed again after the change, so the CRC is right and the sender's address is the only
        // reason to turn the reply down.
        QByteArray fromLock = clear;
        fromLock[0] = char(0x81);
        fromLock = sealed(fromLock, FamilyPavora);
        // Likewise sealed again, leaving the wrong command byte as the only difference from the
        // good reply.
        QByteArray otherCommand = clear;
        otherCommand[2] = char(0xA4);
        otherCommand = sealed(otherCommand, FamilyPavora);
        const QByteArray refused = sealed(QByteArray::fromHex("FE168A"), FamilyPavora);
        QTest::newRow("good at once") << good << QByteArray() << 1 << good.size() << 0xFE;
        QTest::newRow("long reply from a lock, then good") << fromLock << good << 2 << good.size() << 0xFE;
        QTest::newRow("other command echoed, then good") << otherCommand << good << 2 << good.size() << 0xFE;
        // Two bytes have no third one to compare, so the length must be checked before the command
        // byte is looked at.
        QTest::newRow("too short to hold the echo, then good") << QByteArray::fromHex("FE00") << good << 2
                                                                << good.size() << 0xFE;
        // After the last attempt a frame from the keypad is handed back even with the wrong
        // command, so a positive result does not prove that the data was read; the caller has to
        // look at the frame.
        QTest::newRow("other command both times: the last frame returned as it is")
            << otherCommand << otherCommand << 2 << otherCommand.size() << 0xFE;
        QTest::newRow("refused both times: the refusal returned as it is")
            << refused << refused << 2 << refused.size() << 0xFE;
        // The result is an error although the buffer holds the lock's bytes, hence the 0x81
        // expected there. A caller must go by the result and not by what the buffer contains.
        QTest::newRow("a lock's reply last: no frame at all")
            << otherCommand << fromLock << 2 << int(FrameError::NoWholeFrame) << 0x81;
    }

    void readMemoryTakesOnlyTheKeypadsEcho()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(int, expectedFrames);
        QFETCH(int, expectedResult);
        QFETCH(int, expectedFirstByte);

        // An empty second leaves attempt 2 silent; if a good first reply were retried, the frame
        // count would show it.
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
    // requests take any other answer at once, and the reply that they are not known: it tells the
    // lock speaks another pair. A next-event request is sent once, whatever came back.
    void eventCommandsTakeOnlyEvents_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QVector<QByteArray>>("replies");
        QTest::addColumn<int>("expectedFrames");
        QTest::addColumn<int>("expectedResult");

        // The next-event wrappers ignore the attempts they are given, as these commands take no
        // such number.
        const Command next8D = [](DeviceLink &l, quint8 *r, int c, int) { return readNextEvent8D(l, r, c, 2, FamilyOstrel); };
        const Command next7D = [](DeviceLink &l, quint8 *r, int c, int) { return readNextEvent7D(l, r, c, 2, FamilyOstrel); };
        const Command first2D = [](DeviceLink &l, quint8 *r, int c, int n) { return readFirstEvent2D(l, r, c, 2, FamilyOstrel, n); };
        const Command first6D = [](DeviceLink &l, quint8 *r, int c, int n) { return readFirstEvent6D(l, r, c, 2, FamilyOstrel, n); };
        const Command first6E = [](DeviceLink &l, quint8 *r, int c, int n) { return readFirstEvent6E(l, r, c, 2, FamilyOstrel, n); };

        // Ten bytes, eleven with the CRC. The variants below change one property at a time, so
        // each row has a single reason to be taken or refused.
        const QByteArray record = QByteArray::fromHex("8206150C1B0E05090503");
        const QByteArray event = sealed(record, FamilyOstrel);
        const QByteArray error = sealed(QByteArray::fromHex("82168B"), FamilyOstrel);
        // Padded to the same eleven bytes as an event, so length cannot tell them apart and the 16
        // in the second byte has to.
        const QByteArray longError = sealed(QByteArray::fromHex("82168B00000000000000"), FamilyOstrel);
        // Loses the record's last byte as well as the CRC.
        const QByteArray nineBytes = event.left(9);
        const QByteArray endOfAudit = sealed(QByteArray::fromHex("8280"), FamilyOstrel);
        QByteArray confirmed6E = record;
        confirmed6E[1] = char(0xAD);
        confirmed6E = sealed(confirmed6E, FamilyOstrel);
        // Differs from the error above in its code, 8A instead of 8B. That code is the one a 6E
        // first-event request accepts at once.
        const QByteArray unsupported = sealed(QByteArray::fromHex("82168A"), FamilyOstrel);

        QTest::newRow("event at once") << next8D << QVector<QByteArray>{event} << 1 << event.size();
        // The event waits as second reply: a wrong retry would show as two frames and a result of
        // 11 instead of one frame and 0.
        QTest::newRow("next event: an error reply is no event") << next8D << QVector<QByteArray>{error, event} << 1 << 0;
        QTest::newRow("next event: a long error reply is no event") << next7D << QVector<QByteArray>{longError, event}
                                                                    << 1 << 0;
        // A cut frame is reported as NoWholeFrame, whereas a whole error reply gives 0; the two
        // failures stay distinct for the caller.
        QTest::newRow("next event: nine bytes are no event") << next7D << QVector<QByteArray>{nineBytes, event} << 1
                                                             << int(FrameError::NoWholeFrame);
        QTest::newRow("first event: error reply, then the event") << first2D << QVector<QByteArray>{error, event} << 2
                                                                  << event.size();
        QTest::newRow("first event: nine bytes, then the event") << first2D << QVector<QByteArray>{nineBytes, event}
                                                                 << 2 << event.size();
        QTest::newRow("error replies to the end") << first2D << QVector<QByteArray>{error} << 8 << 0;
        QTest::newRow("short replies to the end") << first2D << QVector<QByteArray>{nineBytes} << 8
                                                  << int(FrameError::NoWholeFrame);
        // Three bytes are fewer than any event has, so the end of the audit must be recognised
        // before a length check can refuse it.
        QTest::newRow("end of audit, short as it is") << next8D << QVector<QByteArray>{endOfAudit} << 1
                                                      << endOfAudit.size();
        QTest::newRow("no events at the first request") << first2D << QVector<QByteArray>{error, endOfAudit} << 2
                                                        << endOfAudit.size();
        QTest::newRow("6E not spoken") << first6E << QVector<QByteArray>{unsupported} << 1 << unsupported.size();
        // Code 8B says nothing about which pair the lock speaks, so unlike 8A it costs another
        // attempt.
        QTest::newRow("6E refused for another reason, then confirmed")
            << first6E << QVector<QByteArray>{error, confirmed6E} << 2 << confirmed6E.size();
        // The second byte is 06 and not AD. The reply is still taken at once, and the caller can
        // see from that byte that the pair was not confirmed.
        QTest::newRow("6D answered without its confirmation") << first6D << QVector<QByteArray>{event} << 1
                                                              << event.size();
        // The first six bytes already include the AD, but the confirmation does not count until
        // the whole event is there.
        QTest::newRow("6E confirmation cut short, then whole") << first6E
                                                               << QVector<QByteArray>{confirmed6E.left(6), confirmed6E}
                                                               << 2 << confirmed6E.size();
        QTest::newRow("6E confirmation always cut short") << first6E << QVector<QByteArray>{confirmed6E.left(6)} << 8
                                                          << int(FrameError::NoWholeFrame);
    }

    void eventCommandsTakeOnlyEvents()
    {
        QFETCH(Command, command);
        QFETCH(QVector<QByteArray>, replies);
        QFETCH(int, expectedFrames);
        QFETCH(int, expectedResult);

        Fixture fixture(answerInTurn(replies));
        quint8 reply[kReplySize] = {};
        // Eight attempts are offered to every command; rows that expect a single frame show that
        // the command stopped by itself.
        QCOMPARE(command(fixture.link, reply, kReplySize, 8), expectedResult);
        QCOMPARE(fixture.bridge.frames.size(), expectedFrames);
    }

    // The stop flag of the operation ends a command between two attempts, not after all of them.
    void stopFlagEndsTheAttempts_data()
    {
        QTest::addColumn<int>("stopAtAttempt");
        QTest::addColumn<int>("expectedFrames");
        QTest::addColumn<int>("expectedResult");
        // No attempt was made, so the result is 0, as with zero retries. Once an attempt has
        // failed, its code is returned instead.
        QTest::newRow("set before the first") << 0 << 0 << 0;
        QTest::newRow("set during the second") << 2 << 2 << int(UsbLinkError::NoReply);
        // Attempts count from 1, so -1 never matches and all eight run.
        QTest::newRow("never set") << -1 << 8 << int(UsbLinkError::NoReply);
    }

    void stopFlagEndsTheAttempts()
    {
        QFETCH(int, stopAtAttempt);
        QFETCH(int, expectedFrames);
        QFETCH(int, expectedResult);

        // The flag and the counter are declared before the fixture because the responder refers to
        // both and the link points at the flag; they must outlive it.
        std::atomic<bool> stop{stopAtAttempt == 0};
        int attempts = 0;
        // Sets the flag while a frame is being answered, so the attempt under way still ends in
        // silence and the next one is not sent.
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
        // A byte is ready to be read, so the absence of a read call is the command's own doing and
        // not the result of an empty line.
        Fixture fixture(answerWith(QByteArray::fromHex("FE")));
        QCOMPARE(sendWakeUp(fixture.link), 0);
        QCOMPARE(fixture.bridge.frames.size(), 1);
        QCOMPARE(fixture.bridge.frames.first().bytes, QByteArray::fromHex("FF"));
        QVERIFY(!fixture.bridge.calls.contains(QStringLiteral("read")));
    }

    void tooLongWriteIsNotSent()
    {
        // An answer is scripted here too, so the 0 below does not come from a silent bridge.
        Fixture fixture(answerWith(QByteArray::fromHex("030500")));
        quint8 data[250] = {};
        quint8 reply[kReplySize];
        // The 250 bytes are turned down before the first attempt. The empty frame list matters as
        // much as the 0, since a write cut to fit would have reached the bridge.
        QCOMPARE(writeKeyBlock(fixture.link, reply, kReplySize, 0, 0, data, int(sizeof data), 2), 0);
        QVERIFY(fixture.bridge.frames.isEmpty());
    }
};

// Runs the tests under a QCoreApplication, without a display. The moc include has to follow
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestLockCommands)
#include "tst_lockcommands.moc"
