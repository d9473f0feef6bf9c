// How the link takes one whole frame as the answer to a request: late replies, frames cut by a
// pause, damaged and foreign replies, and what it learns about a device's CRC.

#include "fakeusbbridge.h"

#include "link/crc8.h"
#include "link/linkexchange.h"
#include "link/linktrace.h"
#include "link/linktransport.h"
#include "link/lockbus.h"
#include "link/lockcommands.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr int kReplySize = 256;
constexpr quint8 kLock = 2;

QByteArray sealed(const QByteArray &bytes, quint8 seed)
{
    return bytes + char(computeCrc8(reinterpret_cast<const quint8 *>(bytes.constData()), 0, bytes.size() - 1, seed));
}

// Lock 2's answer to an identification with the Ostrel code: firmware 1.07.
const QByteArray kIdentity = QByteArray::fromHex("8206A4154C010107");

// Answers attempt n (from 1) with answers[n - 1]; silent once they run out.
FakeUsbBridge::Responder answerInTurn(QVector<QVector<FakePiece>> answers)
{
    auto attempt = std::make_shared<int>(0);
    return [answers, attempt](const FakeFrame &) {
        const int index = (*attempt)++;
        return index < answers.size() ? answers.at(index) : QVector<FakePiece>{};
    };
}

QVector<FakePiece> whole(const QByteArray &bytes, int pauseMs = 0)
{
    return {{pauseMs, bytes}};
}

struct Fixture
{
    FakeUsbBridge bridge;
    std::unique_ptr<BridgeInUse> inUse;
    DeviceLink link;
    std::atomic<bool> stop{false};
    std::unique_ptr<LinkRunScope> run;

    explicit Fixture(FakeUsbBridge::Responder respond, LinkTrace *trace = nullptr)
    {
        bridge.addDevice("Interface", std::move(respond));
        inUse = std::make_unique<BridgeInUse>(&bridge);
        run = std::make_unique<LinkRunScope>(&link, &stop, trace);
        QVERIFY(openLink(link, LinkSpeed::Bus9600));
    }
    ~Fixture() { closeLink(link); }

    ReplyCrc lockCrc() const { return link.replyCrcs[kLock]; }
};

int identifyLock(DeviceLink &link, quint8 *reply, int retries = 2)
{
    return identifyDevice(link, reply, kReplySize, kLock, FamilyOstrel, retries);
}

} // namespace

Q_DECLARE_METATYPE(QVector<FakePiece>)

class TestLinkExchange : public QObject
{
    Q_OBJECT

private slots:
    // A reply is the answer to the attempt it belongs to, if it comes within the bound: whole and
    // late, or in pieces; later than that, the attempt has failed and the request goes again.
    void lateAndCutRepliesWithinTheBound_data()
    {
        QTest::addColumn<QVector<FakePiece>>("pieces");
        QTest::addColumn<int>("expectedFrames");

        const QByteArray reply = sealed(kIdentity, FamilyOstrel);
        const int bound = lateReplyBoundMs(LinkSpeed::Bus9600, 9);
        QTest::newRow("on time") << whole(reply) << 1;
        QTest::newRow("first byte late, within the bound") << whole(reply, kReplyFirstByteWaitMs + bound - 50) << 1;
        QTest::newRow("cut after byte 0 within the bound") << QVector<FakePiece>{{0, reply.left(1)}, {bound - 50, reply.mid(1)}}
                                                           << 1;
        QTest::newRow("cut after byte 5 within the bound") << QVector<FakePiece>{{0, reply.left(6)}, {bound - 50, reply.mid(6)}}
                                                           << 1;
        QTest::newRow("cut beyond the bound") << QVector<FakePiece>{{0, reply.left(6)}, {bound + 200, reply.mid(6)}}
                                              << 2;
        QTest::newRow("later than the first-byte wait and the bound")
            << whole(reply, kReplyFirstByteWaitMs + bound + 200) << 2;
    }

    void lateAndCutRepliesWithinTheBound()
    {
        QFETCH(QVector<FakePiece>, pieces);
        QFETCH(int, expectedFrames);

        const QByteArray reply = sealed(kIdentity, FamilyOstrel);
        Fixture fixture(answerInTurn({pieces, whole(reply)}));
        quint8 buffer[kReplySize] = {};
        QCOMPARE(identifyLock(fixture.link, buffer), reply.size());
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(buffer), reply.size()), reply);
        QCOMPARE(fixture.bridge.frames.size(), expectedFrames);
    }

    // Bytes that are no whole frame of the device addressed are never the answer.
    void partsAndStrangersAreNoAnswer_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray reply = sealed(kIdentity, FamilyOstrel);
        QTest::newRow("cut for good") << reply.left(6);
        QTest::newRow("from lock 3") << sealed(QByteArray::fromHex("8306A4154C010107"), FamilyOstrel);
        QTest::newRow("one byte") << QByteArray::fromHex("82");
        QTest::newRow("too short for the firmware") << sealed(QByteArray::fromHex("8206A4154C"), FamilyOstrel);
    }

    void partsAndStrangersAreNoAnswer()
    {
        QFETCH(QByteArray, bytes);
        Fixture fixture(answerWith(bytes));
        quint8 buffer[kReplySize] = {};
        QVERIFY(identifyLock(fixture.link, buffer, 3) < 1);
        QCOMPARE(fixture.bridge.frames.size(), 3);
    }

    // The first whole frame of a device tells whether its replies end with a CRC. One that does
    // not check is asked for once more: two alike mean the device sends none; a second that checks
    // means the first was damaged.
    void learnsWhetherADeviceSealsItsReplies_data()
    {
        QTest::addColumn<QVector<QByteArray>>("replies");
        QTest::addColumn<int>("expectedResult");
        QTest::addColumn<QByteArray>("expectedFrame");
        QTest::addColumn<int>("expectedFrames");
        QTest::addColumn<int>("expectedCrc");

        const QByteArray good = sealed(kIdentity, FamilyOstrel);
        QByteArray damaged = good;
        damaged[6] = char(0x05);
        QByteArray otherPlain = kIdentity;
        otherPlain[7] = char(0x09);
        const int checked = int(ReplyCrc::Checked);
        const int absent = int(ReplyCrc::Absent);
        const int unknown = int(ReplyCrc::Unknown);
        QTest::newRow("sealed at once") << QVector<QByteArray>{good} << good.size() << good << 1 << checked;
        QTest::newRow("damaged, then sealed") << QVector<QByteArray>{damaged, good} << good.size() << good << 2 << checked;
        QTest::newRow("no CRC, twice alike") << QVector<QByteArray>{kIdentity, kIdentity} << kIdentity.size() << kIdentity
                                            << 2 << absent;
        QTest::newRow("no CRC, two different: the next attempt decides")
            << QVector<QByteArray>{kIdentity, otherPlain, otherPlain, otherPlain} << otherPlain.size() << otherPlain << 4
            << absent;
        QTest::newRow("no CRC, then silence") << QVector<QByteArray>{kIdentity} << int(UsbLinkError::NoReply)
                                              << QByteArray() << 3 << unknown;
    }

    void learnsWhetherADeviceSealsItsReplies()
    {
        QFETCH(QVector<QByteArray>, replies);
        QFETCH(int, expectedResult);
        QFETCH(QByteArray, expectedFrame);
        QFETCH(int, expectedFrames);
        QFETCH(int, expectedCrc);

        QVector<QVector<FakePiece>> answers;
        for (const QByteArray &reply : replies)
            answers << whole(reply);
        Fixture fixture(answerInTurn(answers));
        quint8 buffer[kReplySize] = {};
        QCOMPARE(identifyLock(fixture.link, buffer), expectedResult);
        if (expectedResult > 0)
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(buffer), expectedResult), expectedFrame);
        QCOMPARE(fixture.bridge.frames.size(), expectedFrames);
        QCOMPARE(int(fixture.lockCrc()), expectedCrc);
    }

    // Once a device is known to seal its replies, one that does not check is a failed attempt;
    // a device known to send none has its replies taken as they come.
    void laterRepliesAreHeldToWhatWasLearned()
    {
        const QByteArray good = sealed(kIdentity, FamilyOstrel);
        QByteArray damaged = good;
        damaged[7] = char(0x01);
        {
            Fixture fixture(answerInTurn({whole(good), whole(damaged), whole(good)}));
            quint8 buffer[kReplySize] = {};
            QCOMPARE(identifyLock(fixture.link, buffer), good.size());
            QCOMPARE(identifyLock(fixture.link, buffer), good.size());
            QCOMPARE(fixture.bridge.frames.size(), 3);
            QCOMPARE(int(buffer[7]), 0x07);
        }
        {
            QByteArray plainDamaged = kIdentity;
            plainDamaged[7] = char(0x01);
            Fixture fixture(answerInTurn({whole(kIdentity), whole(kIdentity), whole(plainDamaged)}));
            quint8 buffer[kReplySize] = {};
            QCOMPARE(identifyLock(fixture.link, buffer), kIdentity.size());
            QCOMPARE(identifyLock(fixture.link, buffer), plainDamaged.size());
            QCOMPARE(int(buffer[7]), 0x01);
        }
    }

    // A request that moves the device (a next-event request) is never asked for again to learn:
    // its first whole frame decides.
    void aRequestThatMovesTheDeviceIsSentOnce()
    {
        const QByteArray event = QByteArray::fromHex("8206150C1B0E05090503");
        Fixture fixture(answerInTurn({whole(event), whole(event)}));
        quint8 buffer[kReplySize] = {};
        QCOMPARE(readNextEvent7E(fixture.link, buffer, kReplySize, kLock, FamilyOstrel), event.size());
        QCOMPARE(fixture.bridge.frames.size(), 1);
        QCOMPARE(int(fixture.lockCrc()), int(ReplyCrc::Absent));
    }

    // With one family code after another, an answer sealed with an earlier code that comes while a
    // later one is tried belongs to the earlier code.
    void identificationAnswersAreCreditedToTheirCode()
    {
        const quint8 codes[] = {FamilyOstrel, FamilyKelvra, FamilyPavora};
        const QByteArray answerToOstrel = sealed(QByteArray::fromHex("FE06A4154B010220"), FamilyOstrel);
        // Silent to the first code, then the late answer to it while the second is tried.
        Fixture fixture(answerInTurn({{}, whole(answerToOstrel)}));
        quint8 buffer[kReplySize] = {};
        int length = 0;
        QCOMPARE(int(identifyWithCodes(fixture.link, buffer, kReplySize, KEYPAD_ADDRESS, codes, 3, &length)),
                 int(FamilyOstrel));
        QCOMPARE(length, answerToOstrel.size());
        QCOMPARE(fixture.bridge.frames.size(), 2);
    }

    // The trace says what became of each reply and never shows the wrap key.
    void traceRecordsTheVerdicts()
    {
        QTemporaryDir folder;
        LinkTrace trace;
        QVERIFY(trace.open(folder.filePath(QStringLiteral("trace.txt"))));
        const QByteArray reply = sealed(kIdentity, FamilyOstrel);
        const QByteArray wrapKey = sealed(QByteArray::fromHex("FE06A2C0FFEE11"), FamilyOstrel);
        Fixture fixture(answerInTurn({{{0, reply.left(3)}, {100, reply.mid(3)}}, whole(reply, 650), whole(wrapKey)}),
                        &trace);
        quint8 buffer[kReplySize] = {};
        QVERIFY(identifyLock(fixture.link, buffer) > 0);
        QVERIFY(identifyLock(fixture.link, buffer) > 0);
        QVERIFY(readWrapKey(fixture.link, buffer, kReplySize, FamilyOstrel, 2) > 0);
        QFile file(folder.filePath(QStringLiteral("trace.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY2(text.contains(QLatin1String("joined crc=checked")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("late crc=checked")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("FE 06 A2 ** ** ** ** **  taken")), qPrintable(text));
        QVERIFY(!text.contains(QLatin1String("C0 FF EE 11")));
    }
};

QTEST_GUILESS_MAIN(TestLinkExchange)
#include "tst_linkexchange.moc"
