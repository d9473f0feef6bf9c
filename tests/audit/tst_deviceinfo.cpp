/*
 * Checks how a device's identification block is read: six bytes of download time, then a text,
 * then status characters at fixed places in the block. Small helpers build such blocks and load
 * them into an AuditDocument, and decodeDeviceInfo fills either the keypad or the lock fields
 * depending on the source. The text parsers are also called directly, without a block. Much of the
 * data concerns padding and non-ASCII bytes, because lock fields are found by character position
 * and keypad fields by splitting at blanks.
 */
#include "audit/auditdocument.h"
#include "audit/deviceinfo.h"

#include <QtTest>

#include <memory>

using namespace audit;

namespace {

constexpr int kTextOffset = 6;
// Counted in bytes from the start of the block, not of the text; the character of user n lies at
// 85 + n.
constexpr int kStatusOffset = 85;

// An identification block: download moment in bytes 0..5, then the text bytes, zero padded.
QByteArray block(const QByteArray &text, const QByteArray &moment = QByteArray::fromHex("15030E0E0509"))
{
    QByteArray bytes = moment + text;
    // Text that is too long is cut here. Added bytes are not guaranteed to be zero, so they are
    // filled by hand; qMin keeps the start of the fill inside the block when there is nothing to
    // pad.
    bytes.resize(AuditDocument::kDeviceInfoSize);
    std::fill(bytes.begin() + qMin(moment.size() + text.size(), int(bytes.size())), bytes.end(), '\0');
    return bytes;
}

// The bytes must not be more than deviceInfo holds; block() always returns exactly that size.
void load(AuditDocument &doc, const QByteArray &bytes)
{
    std::copy(bytes.begin(), bytes.end(), doc.deviceInfo.begin());
}

// A lock text with the five fields at their places, filled with dots in between; `prefix` goes in
// front and pushes everything behind it.
QByteArray lockText(const QByteArray &prefix)
{
    QByteArray text(80, '.');
    // Positions count from the start of the text and lie six higher in the block, so the serial
    // begins at byte 38. Each replacement is as long as what it replaces, so later fields do not
    // move.
    text.replace(32, 9, "SN1234567");
    text.replace(43, 5, "OST50");
    text.replace(51, 4, "2.07");
    text.replace(57, 2, "15");
    text.replace(60, 2, "03");
    return prefix + text;
}

} // namespace

class TestDeviceInfo : public QObject
{
    Q_OBJECT

private slots:
    // In the older form, four characters after the 'v' are the version and up to eight more the
    // description; the date is cut to eight. In the newer form the version has up to eight
    // characters, there is no description, and the date is given as year, month and day without
    // separators.
    void keypadText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("date");

        QTest::newRow("older form") << "KP500 v1.23STANDARD 12/03/15" << "KP500" << "1.23"
                                    << "STANDARD" << "12/03/15";
        QTest::newRow("older form, long tokens cut") << "KP500 v1.23STANDARDXX 12/03/2015"
                                                     << "KP500" << "1.23" << "STANDARD"
                                                     << "12/03/20";
        QTest::newRow("older form, short tokens give what exists") << "KP500 v1.2 1203"
                                                                    << "KP500" << "1.2" << ""
                                                                    << "1203";
        QTest::newRow("four tokens: two-word name") << "KP 500 v1.23STANDARD 12/03/15"
                                                    << "KP 500" << "1.23" << "STANDARD"
                                                    << "12/03/15";
        QTest::newRow("runs of blanks") << "  KP   500   v1.23STD     12/03/15  " << "KP 500"
                                        << "1.23" << "STD" << "12/03/15";
        // With five tokens the first alone is the name. The second is then read as the version
        // token, where "500" loses its first character, and the third as the date, cut to eight
        // characters.
        QTest::newRow("five tokens: one-word name") << "KP 500 v1.23STANDARD 12/03/15 X"
                                                    << "KP" << "00" << "" << "v1.23STA";
        QTest::newRow("newer form") << "KP500 v3.01.002 230415" << "KP500" << "3.01.002" << ""
                                    << "2023-04-15";
        QTest::newRow("newer form, four tokens") << "KP 500 v3.01.002 230415extra" << "KP 500"
                                                 << "3.01.002" << "" << "2023-04-15";
        // A date of four digits yields year and month only, with no dangling separator.
        QTest::newRow("newer form, short date") << "KP500 v3.01.002 2304" << "KP500" << "3.01.002"
                                                << "" << "2023-04";
        QTest::newRow("two tokens: no date") << "KP500 v1.23STANDARD" << "KP500" << "1.23"
                                             << "STANDARD" << "";
        QTest::newRow("two tokens newer: no date") << "KP500 v3.01.002" << "KP500" << "3.01.002"
                                                   << "" << "";
        // The capital V does not count, and without a small one even the name stays empty although
        // the tokens are there.
        QTest::newRow("no v: all empty") << "KP500 V1.23STANDARD 12/03/15" << "" << "" << ""
                                         << "";
        QTest::newRow("empty text") << "" << "" << "" << "" << "";
        // The 'v' inside the name is found first, so the older form is used: the version is cut
        // after "3.01", ".002" becomes the description and the date stays as written.
        QTest::newRow("first v decides the form") << "Pavora v3.01.002 230415" << "Pavora"
                                                  << "3.01" << ".002" << "230415";
        QTest::newRow("v as last character") << "KP500 v" << "KP500" << "" << "" << "";
    }

    void keypadText()
    {
        QFETCH(QString, text);
        const KeypadIdentification keypad = parseKeypadIdentification(text);
        QTEST(keypad.name, "name");
        QTEST(keypad.version, "version");
        QTEST(keypad.description, "description");
        QTEST(keypad.date, "date");
    }

    void keypadBlockDropsPaddingAndNonAscii()
    {
        auto doc = std::make_unique<AuditDocument>();
        // Values set beforehand show that decoding a keypad block leaves the lock's fields and the
        // user status alone.
        doc->lockName = QStringLiteral("kept");
        doc->userStatus[3] = 0x55;
        // The two bytes C3 89 form one non-ASCII character, which vanishes without leaving a gap
        // or a replacement character: "KYPAD".
        load(*doc, block(QByteArray("K\xC3\x89YPAD v1.23STD 12/03/15")));

        decodeDeviceInfo(*doc, KEYPAD_ADDRESS);

        QCOMPARE(doc->keypadName, QStringLiteral("KYPAD"));
        QCOMPARE(doc->keypadVersion, QStringLiteral("1.23"));
        QCOMPARE(doc->keypadDescription, QStringLiteral("STD"));
        QCOMPARE(doc->keypadDate, QStringLiteral("12/03/15"));
        QCOMPARE(doc->lockName, QStringLiteral("kept"));
        QCOMPARE(int(doc->userStatus[3]), 0x55);
        // The default moment of block() is 15 03 0E 0E 05 09, plain binary numbers: year 21, month
        // 3, day 14, then 14:05:09, taken as UTC.
        QCOMPARE(doc->downloadTime, QDateTime(QDate(2021, 3, 14), QTime(14, 5, 9), Qt::UTC));
    }

    // The keypad writes its text and pads the rest of the block with zero bytes, so the last
    // token carries the padding; none of it may reach the shown texts.
    void keypadBlockWithPadding_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("date");

        QTest::newRow("older form, short date") << QByteArray("KP500 v1.2 1203") << "KP500"
                                                << "1.2" << "" << "1203";
        QTest::newRow("older form, short description") << QByteArray("KP500 v1.23ST") << "KP500"
                                                       << "1.23" << "ST" << "";
        QTest::newRow("newer form") << QByteArray("KP 500 v3.01.002 230415") << "KP 500"
                                    << "3.01.002" << "" << "2023-04-15";
        QTest::newRow("newer form, short date") << QByteArray("KP500 v3.01.002 2304") << "KP500"
                                                << "3.01.002" << "" << "2023-04";
        QTest::newRow("newer form, short version") << QByteArray("KP500 v3.01") << "KP500"
                                                   << "3.01" << "" << "";
        // Some keypads fill their 32-byte text with blanks; the zero bytes of the block after it
        // then stand alone and must not count as a fourth token.
        QTest::newRow("older form, 32 bytes padded with blanks")
            << QByteArray("OSTREL v2.20STANDARD 15/03/25").leftJustified(32, ' ') << "OSTREL" << "2.20"
            << "STANDARD" << "15/03/25";
        QTest::newRow("newer form, 32 bytes padded with blanks")
            << QByteArray("PAVORA v3.02.004 250315").leftJustified(32, ' ') << "PAVORA" << "3.02.004" << ""
            << "2025-03-15";
        QTest::newRow("older form, 32 bytes padded with zeros")
            << QByteArray("OSTREL v2.20STANDARD 15/03/25").leftJustified(32, '\0') << "OSTREL" << "2.20"
            << "STANDARD" << "15/03/25";
        // The length is given because the literal would otherwise end at its first zero byte. The
        // two zero bytes stand between blanks and must not become a token, or the name would be
        // taken as two words.
        QTest::newRow("zero bytes between blanks") << QByteArray("KP500 \0\0 v1.23STD 12/03/15", 27) << "KP500"
                                                   << "1.23" << "STD" << "12/03/15";
        QTest::newRow("two-word name, blank padded") << QByteArray("KP 500 v1.23STD 12/03/15").leftJustified(32, ' ')
                                                     << "KP 500" << "1.23" << "STD" << "12/03/15";
    }

    void keypadBlockWithPadding()
    {
        QFETCH(QByteArray, text);
        auto doc = std::make_unique<AuditDocument>();
        load(*doc, block(text));

        decodeDeviceInfo(*doc, KEYPAD_ADDRESS);

        QTEST(doc->keypadName, "name");
        QTEST(doc->keypadVersion, "version");
        QTEST(doc->keypadDescription, "description");
        QTEST(doc->keypadDate, "date");
    }

    // The border lies between 16 and 17: higher sources are read as a keypad, and 16 and below,
    // including zero and negative numbers, as a lock.
    void sourceChoosesKeypadOrLock_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("keypad");
        QTest::newRow("keypad address") << 0x7E << true;
        QTest::newRow("17") << 17 << true;
        QTest::newRow("16") << 16 << false;
        QTest::newRow("lock 1") << 1 << false;
        QTest::newRow("no source") << 0 << false;
        QTest::newRow("negative file byte") << -2 << false;
    }

    void sourceChoosesKeypadOrLock()
    {
        QFETCH(int, source);
        QFETCH(bool, keypad);
        auto doc = std::make_unique<AuditDocument>();
        // The block suits both parsers: it holds the lock fields and also a token with 'v'.
        // Whichever parser runs finds something, so the two checks show that exactly one did.
        load(*doc, block(lockText("") + QByteArray(" v1.23")));
        decodeDeviceInfo(*doc, source);
        QCOMPARE(doc->keypadName.isEmpty(), !keypad);
        QCOMPARE(doc->lockSerial.isEmpty(), keypad);
    }

    void lockFields_data()
    {
        // With the three-byte character, for example, the serial starts at byte 6 + 3 + 32 = 41 of
        // the block but still at character 32 of the text.
        QTest::addColumn<QByteArray>("prefix");
        QTest::newRow("plain ASCII") << QByteArray();
        QTest::newRow("two-byte character") << QByteArray("\xC3\xA9");
        QTest::newRow("three-byte character") << QByteArray("\xE2\x82\xAC");
        QTest::newRow("four-byte character") << QByteArray("\xF0\x9F\x94\x92");
        QTest::newRow("stray byte") << QByteArray("\xFF");
        QTest::newRow("two characters") << QByteArray("\xC3\xA9\xC3\xA9");
    }

    void lockFields()
    {
        // Whatever lies before the fields that is not ASCII drops out of the text, so every field
        // is read that many bytes further into the block.
        QFETCH(QByteArray, prefix);
        auto doc = std::make_unique<AuditDocument>();
        doc->keypadName = QStringLiteral("kept");
        load(*doc, block(lockText(prefix)));

        decodeDeviceInfo(*doc, 1);

        QCOMPARE(doc->lockSerial, QStringLiteral("SN1234567"));
        QCOMPARE(doc->lockName, QStringLiteral("OST50"));
        QCOMPARE(doc->lockVersion, QStringLiteral("2.07"));
        QCOMPARE(doc->timeDelay, QStringLiteral("15"));
        QCOMPARE(doc->openWindow, QStringLiteral("03"));
        QCOMPARE(doc->keypadName, QStringLiteral("kept"));
    }

    void lockFieldsShiftByOneCharacter()
    {
        // The same block with one byte 'x' turned into a two-byte character in front of the
        // serial: every field is now read one character later than in the plain text.
        QByteArray text = lockText("");
        // Two bytes take the place of one and both drop out of the text. The serial now starts at
        // character 31, while the parser still reads from 32.
        text.replace(10, 1, "\xC3\xA9");
        // The replacement made the text 81 bytes long; this brings it back to 80.
        text.resize(80);
        // The temporary block lives until the end of this full expression, so the pointer is valid
        // for as long as both calls need it. The result must hold its own strings.
        const LockIdentification shifted =
            parseLockIdentification(identificationText(reinterpret_cast<const quint8 *>(
                block(text).constData())));
        QCOMPARE(shifted.serial, QStringLiteral("N1234567."));
        QCOMPARE(shifted.openWindow, QStringLiteral("3."));
    }

    void lockFieldsOfShortTextAreEmptyOrCut()
    {
        QCOMPARE(parseLockIdentification(QStringLiteral("short")).serial, QString());
        const LockIdentification cut = parseLockIdentification(QString(32, '.') + "SN12");
        QCOMPARE(cut.serial, QStringLiteral("SN12"));
        QCOMPARE(cut.name, QString());
        // Zero padding holds places but is not shown.
        const LockIdentification padded =
            parseLockIdentification(QString(32, '.') + QStringLiteral("SN12") + QString(5, QChar(0))
                                    + QStringLiteral("..OST50"));
        QCOMPARE(padded.serial, QStringLiteral("SN12"));
        QCOMPARE(padded.name, QStringLiteral("OST50"));
    }

    void identificationTextKeepsZeroBytes()
    {
        const QByteArray bytes = block(QByteArray("AB\0\0CD", 6));
        const QString text = identificationText(reinterpret_cast<const quint8 *>(bytes.constData()));
        // The block has 256 bytes and the first six are the time. Zero bytes must stay in the text
        // at this stage, since removing them would shift the lock fields behind them.
        QCOMPARE(text.size(), 250);
        QCOMPARE(text.left(6), QString::fromLatin1("AB\0\0CD", 6));
    }

    void statusClass_data()
    {
        QTest::addColumn<int>("character");
        QTest::addColumn<int>("statusClass");
        for (char c : {'5', '7'})
            QTest::newRow(qPrintable(QString(QLatin1Char(c)))) << int(c) << 0;
        for (char c : {'4', '6'})
            QTest::newRow(qPrintable(QString(QLatin1Char(c)))) << int(c) << 1;
        for (char c : {'C', 'D', 'E', 'F'})
            QTest::newRow(qPrintable(QString(QLatin1Char(c)))) << int(c) << 2;
        // These include the direct neighbours of the accepted ranges, such as '3', '8', 'B' and
        // 'G', and a small 'c' to show that case counts. The row names use the number because a
        // blank or a zero byte would not be readable.
        for (char c : {'x', '3', '8', 'c', 'B', 'G', ' ', '\0'})
            QTest::newRow(qPrintable(QStringLiteral("other %1").arg(int(c)))) << int(c) << 3;
        // This is 'E' with the top bit set, which must not be taken for 'E'.
        QTest::newRow("0xC5") << 0xC5 << 3;
    }

    void statusClass()
    {
        QFETCH(int, character);
        QTEST(int(userStatusClass(quint8(character))), "statusClass");
    }

    void statusCodesAtTheirBitPositions()
    {
        auto doc = std::make_unique<AuditDocument>();
        QByteArray bytes = block(QByteArray());
        // 'x' gives code 3, so users not set below have both bits on and a wrong offset shows up.
        for (int user = 0; user < AuditDocument::kUserCount; ++user)
            bytes[kStatusOffset + user] = 'x';
        bytes[kStatusOffset + 0] = '7';
        bytes[kStatusOffset + 5] = '6';
        bytes[kStatusOffset + 6] = 'E';
        bytes[kStatusOffset + 87] = '4';
        bytes[kStatusOffset + 88] = '5';
        bytes[kStatusOffset + 89] = 'E';
        bytes[kStatusOffset + 90] = '6';
        load(*doc, bytes);

        decodeDeviceInfo(*doc, 2);

        QCOMPARE(int(doc->userStatus[0]), 0);
        QCOMPARE(int(doc->userStatus[5]), 1 << 2);   // bits 2..3
        // Code 2 for 'E', moved to the user's bit offset 4, gives 32.
        QCOMPARE(int(doc->userStatus[6]), 2 << 4);   // bits 4..5
        QCOMPARE(int(doc->userStatus[87]), 1 << 6);  // bits 6..7
        QCOMPARE(int(doc->userStatus[88]), 0);
        // Users 89 and 90 break the pattern of twice the position modulo four, which would give
        // offsets 2 and 4. Both use offset 6, so the offset must come from userStatusBitOffset and
        // not from a formula written elsewhere.
        QCOMPARE(int(doc->userStatus[89]), 2 << 6);  // bits 6..7
        QCOMPARE(int(doc->userStatus[90]), 1 << 6);
        QCOMPARE(int(doc->userStatus[1]), 3 << 2);
        QCOMPARE(int(doc->userStatus[4]), 3);
    }

    // The invalid moments fail in different ways: month and day zero, hour 0x18 = 24, and a day
    // that April does not have. An invalid QDateTime is expected for them, not a corrected date.
    void downloadTime_data()
    {
        QTest::addColumn<QByteArray>("moment");
        QTest::addColumn<QDateTime>("time");
        QTest::newRow("valid") << QByteArray::fromHex("15030E0E0509")
                               << QDateTime(QDate(2021, 3, 14), QTime(14, 5, 9), Qt::UTC);
        QTest::newRow("all zero") << QByteArray(6, '\0') << QDateTime();
        QTest::newRow("hour 24") << QByteArray::fromHex("15030E180000") << QDateTime();
        QTest::newRow("31 April") << QByteArray::fromHex("1504 1F 000000") << QDateTime();
    }

    void downloadTime()
    {
        QFETCH(QByteArray, moment);
        QFETCH(QDateTime, time);
        auto doc = std::make_unique<AuditDocument>();
        load(*doc, block("KP v1", moment));
        decodeDeviceInfo(*doc, KEYPAD_ADDRESS);
        // Validity is compared for each row, the moment itself only where a valid one is expected.
        QCOMPARE(doc->downloadTime.isValid(), time.isValid());
        if (time.isValid())
            QCOMPARE(doc->downloadTime, time);
    }
};

QTEST_GUILESS_MAIN(TestDeviceInfo)
#include "tst_deviceinfo.moc"
