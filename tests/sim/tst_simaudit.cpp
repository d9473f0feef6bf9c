// What the simulated devices send, read by the project's own decoders: the formats on both sides
// must meet.

#include "audit/deviceevents.h"
#include "audit/deviceinfo.h"
#include "sim/simbuilder.h"

#include <QtTest>

namespace {
// The block that the identification parsers read: the keypad's 32 characters fill bytes 6 to 37,
// and the lock's part follows at once at 38, since 6 + 32 = 38. In a lock's reply that part starts
// at byte 8, so a reply byte lands 30 places further on in the block.
constexpr int kInfoBlockSize = 256;
constexpr int kKeypadTextAt = 6;
constexpr int kLockInfoAt = 38;
constexpr int kLockReplyFrom = 8;
}

class TestSimAudit : public QObject
{
    Q_OBJECT

private slots:
    void lockTrailDecodesWithEveryEventDated()
    {
        const auto demo = demoInstallation();
        const QByteArray records = demo->lock(1)->events().records();
        const AuditEventList events =
            audit::decodeDeviceEvents(reinterpret_cast<const quint8 *>(records.constData()), records.size(), 1);
        // The count is checked first because a failed QCOMPARE leaves the test, so first() below
        // never runs on an empty list.
        QCOMPARE(events.size(), 2000);
        QCOMPARE(events.first().time, secondsSince2000(simNewestEvent()));
        // Starting from the first event's own time lets the loop treat it like the others; equal
        // times pass, a later time after an earlier one does not.
        qint64 previous = events.first().time;
        int dynamicMarkers = 0;
        for (const AuditEvent &event : events) {
            QVERIFY(event.time > 0);
            QVERIFY(event.time <= previous);
            previous = event.time;
            dynamicMarkers += event.value == 93 ? 1 : 0;
        }
        QVERIFY(dynamicMarkers > 0);
    }

    void lockInformationDecodes()
    {
        const auto demo = demoInstallation();
        const QByteArray reply = demo->lock(2)->infoReply();
        QByteArray block(kInfoBlockSize, '\0');
        block.replace(kKeypadTextAt, 32, demo->keypad()->identificationText());
        // The reply's first 8 bytes are left out, so the serial number at reply byte 8 lands at
        // block byte 38.
        block.replace(kLockInfoAt, kInfoBlockSize - kLockInfoAt, reply.mid(kLockReplyFrom, kInfoBlockSize - kLockInfoAt));
        const audit::LockIdentification lock =
            audit::parseLockIdentification(audit::identificationText(reinterpret_cast<const quint8 *>(block.constData())));
        QCOMPARE(lock.serial, QStringLiteral("OS0004102"));
        QCOMPARE(lock.name, QStringLiteral("OSTRL"));
        QCOMPARE(lock.version, QStringLiteral("1.07"));
        QCOMPARE(lock.timeDelay, QStringLiteral("10"));
        // Delay and window are compared as text, so the leading zero of "05" counts.
        QCOMPARE(lock.openWindow, QStringLiteral("05"));
    }

    void keypadTextsInBothForms_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("blankPadded");
        // The older form carries a description and a two-digit year; the newer has an empty
        // description and a four-digit year. In both the minor number takes two digits, so 3 and 2
        // begin "3.02".
        QTest::newRow("older form") << 2 << 20 << "2.20" << "STANDARD" << "15/03/25" << false;
        QTest::newRow("newer form") << 3 << 2 << "3.02.004" << "" << "2025-03-15" << false;
        // Some keypads fill their text with blanks instead.
        QTest::newRow("older form, blank padded") << 2 << 20 << "2.20" << "STANDARD" << "15/03/25" << true;
        QTest::newRow("newer form, blank padded") << 3 << 2 << "3.02.004" << "" << "2025-03-15" << true;
    }

    void keypadTextsInBothForms()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(QString, version);
        QFETCH(QString, description);
        QFETCH(QString, date);
        QFETCH(bool, blankPadded);
        SimInstallation installation;
        SimKeypadSetup setup;
        setup.major = major;
        setup.minor = minor;
        setup.family = SimProtocol::kFamilyPavora;
        SimKeypad &simulated = addKeypad(installation, setup, SimSecrets());
        // The unpadded text is the reference for both fillings: the blank rows store it padded,
        // the others leave the keypad's own text, which must come back filled with zero bytes.
        const QByteArray plain = SimKeypad::defaultIdentificationText(QStringLiteral("PAVORA"), major, minor);
        if (blankPadded)
            simulated.setIdentificationText(plain.leftJustified(32, ' '));
        const QByteArray text = simulated.identificationText();
        // Exactly 32 bytes are needed, or the replace below would change the block's size and
        // shift what follows the text.
        QCOMPARE(text.size(), 32);
        QCOMPARE(text, plain.leftJustified(32, blankPadded ? ' ' : '\0'));
        // As a keypad download stores it: the 32 bytes, and zero bytes after them.
        QByteArray block(kInfoBlockSize, '\0');
        block.replace(kKeypadTextAt, 32, text);
        const audit::KeypadIdentification keypad = audit::parseKeypadIdentification(
            audit::identificationText(reinterpret_cast<const quint8 *>(block.constData())));
        QCOMPARE(keypad.name, QStringLiteral("PAVORA"));
        QCOMPARE(keypad.version, version);
        QCOMPARE(keypad.description, description);
        QCOMPARE(keypad.date, date);
    }
};

QTEST_GUILESS_MAIN(TestSimAudit)
#include "tst_simaudit.moc"
