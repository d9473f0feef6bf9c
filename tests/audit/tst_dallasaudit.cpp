/*
 * Checks how the audit decoder turns a key image into events, information fields and a status. A
 * test builds a chain of records with DallasTestImage and passes the finished image to decode(),
 * which puts it in the current AuditDocument and runs decodeDallasAudit. The outcome is spread
 * over two places: the returned result holds the status, the failed blocks and the information
 * flag, while events, texts and the download time land in the document. Two tests call the record
 * decoders directly on an extracted data area, to pin their return values and length limits.
 */
#include "audit/dallasaudit.h"
#include "audit/dallastestimage.h"

#include <QtTest>

#include <memory>

// The malformedChain table stores whole images in a column, and QtTest keeps column values by
// metatype, so the type must be declared here, at global scope and before its first use.
Q_DECLARE_METATYPE(audit::DallasImage)

using namespace audit;

namespace {

using Entry = DallasTestImage;

const QByteArray kKeypadText = DallasTestImage::keypadText();

// Builds count six-byte entries with rising times, codes and values. Times start at 1000, so no
// entry is six zero bytes, which would end the run. Code and value wrap at 256: with the default
// first code, entry 246 has code 0 and is still an event.
QByteArray entries(int count, quint8 firstCode = 10)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += Entry::entry(1000 + i, quint8(firstCode + i), quint8(i));
    return bytes;
}

} // namespace

class TestDallasAudit : public QObject
{
    Q_OBJECT

    std::unique_ptr<AuditDocument> doc;

    // The decoder takes its input from the document and zeroes that image when it rejects it, so
    // the caller's image is copied in and stays intact. The events and fields are read from doc
    // afterwards.
    DallasAuditResult decode(const DallasImage &image)
    {
        doc->dallasImage = image;
        return decodeDallasAudit(*doc);
    }

private slots:
    // QtTest calls this before every test function and before every row of a table, so nothing
    // decoded for one row can satisfy the checks of the next.
    void init()
    {
        doc = std::make_unique<AuditDocument>();
    }

    // A prepared key has a valid header followed by zeros, so the chain ends before its first
    // record. That is a status of its own, not an error.
    void blankKeyIsEmpty()
    {
        const DallasAuditResult result = decode(buildDallasKeyImage(0x01, 3).bytes);
        QCOMPARE(result.status, DallasAuditStatus::Empty);
        QVERIFY(result.crcErrorBlocks.isEmpty());
        QVERIFY(!result.infoDecoded);
        QCOMPARE(QString::fromLatin1(dallasStatusText(result.status)),
                 QStringLiteral("The Dallas audit key is empty"));
    }

    // With 0x55 in every byte, block 0 is already a fill block and the data area has length 0.
    // There is no header to accept, so the status is a data error and not Empty.
    void keyNeverPrepared()
    {
        DallasImage image;
        image.fill(0x55);
        const DallasAuditResult result = decode(image);
        QCOMPARE(result.status, DallasAuditStatus::DataError);
        QCOMPARE(QString::fromLatin1(dallasStatusText(result.status)),
                 QStringLiteral("Dallas key data error"));
    }

    // Every rejected value is one bit away from an accepted one, for example 0x11 from 0x01 and
    // 0x20 from 0x21. A decoder that masked bits or tested a range instead of comparing the whole
    // byte would fail here.
    void family_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("0x21") << 0x21 << true;
        QTest::newRow("0x01") << 0x01 << true;
        QTest::newRow("0x11") << 0x11 << false;
        QTest::newRow("0x00") << 0x00 << false;
        QTest::newRow("0x20") << 0x20 << false;
        QTest::newRow("0x03") << 0x03 << false;
        QTest::newRow("0x81") << 0x81 << false;
    }

    void family()
    {
        QFETCH(int, family);
        QFETCH(bool, accepted);
        DallasTestImage writer{quint8(family)};
        writer.record(0x41, 1, entries(1)).end();
        const DallasAuditResult result = decode(writer.image());
        QCOMPARE(result.status,
                 accepted ? DallasAuditStatus::Decoded : DallasAuditStatus::DataError);
        QCOMPARE(doc->lockEvents.size(), accepted ? 1 : 0);
    }

    // The six bytes are year since 2000, month, day, hour, minute and second in plain binary: 18
    // 03 05 0E 07 09 gives 2024-03-05 14:07:09.
    void dateRecord_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<QDateTime>("expected");
        QTest::newRow("year byte 24")
            << QByteArray::fromHex("1803050E0709")
            << QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC);
        QTest::newRow("year byte 0")
            << QByteArray::fromHex("000101000000")
            << QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0), Qt::UTC);
        // An impossible date or time does not reject the chain. The status stays Decoded and the
        // download time is left null.
        QTest::newRow("month 13 is no date") << QByteArray::fromHex("180D050E0709") << QDateTime();
        QTest::newRow("hour 24 is no time") << QByteArray::fromHex("180305180709") << QDateTime();
    }

    void dateRecord()
    {
        QFETCH(QByteArray, fields);
        QFETCH(QDateTime, expected);
        DallasTestImage writer;
        writer.date(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]).end();
        QCOMPARE(decode(writer.image()).status, DallasAuditStatus::Decoded);
        QCOMPARE(doc->downloadTime, expected);
        // QDateTime compares points in time, so equality alone would not show a wrong time spec.
        // In the other branch isNull is stricter than being invalid: a value with a good time but
        // no date is invalid, yet not null.
        if (expected.isValid())
            QCOMPARE(doc->downloadTime.timeSpec(), Qt::UTC);
        else
            QVERIFY(doc->downloadTime.isNull());
    }

    // Source 0x7E selects the keypad list and other sources the lock list, both in chain order.
    // The lock list therefore joins the records of sources 1 and 3, and the source kept in the
    // event is what tells them apart.
    void sourcesGoToTheirLists()
    {
        DallasTestImage writer;
        writer.record(0x41, 0x7E, Entry::entry(-1, 75, 200) + Entry::entry(0x12345678, 3, 4))
            .record(0x41, 1, Entry::entry(500, 9, 7))
            .record(0x41, 3, Entry::entry(600, 8, 6))
            .end();
        QCOMPARE(decode(writer.image()).status, DallasAuditStatus::Decoded);

        QCOMPARE(doc->keypadEvents.size(), 2);
        // The time field is a signed 32-bit number and must keep its sign when widened to 64 bits;
        // read as unsigned it would be 4294967295.
        QCOMPARE(doc->keypadEvents[0].time, qint64(-1));
        QCOMPARE(doc->keypadEvents[0].code, 75);
        QCOMPARE(doc->keypadEvents[0].value, 200);
        QCOMPARE(int(doc->keypadEvents[0].source), 0x7E);
        QCOMPARE(doc->keypadEvents[1].time, qint64(0x12345678));
        QVERIFY(doc->keypadEvents[1].text.isEmpty());

        QCOMPARE(doc->lockEvents.size(), 2);
        QCOMPARE(doc->lockEvents[0].time, qint64(500));
        QCOMPARE(int(doc->lockEvents[0].source), 1);
        QCOMPARE(doc->lockEvents[1].code, 8);
        QCOMPARE(int(doc->lockEvents[1].source), 3);
    }

    // Events left from an earlier decode must go even when the new key holds none, or they would
    // be shown as belonging to it.
    void decodingStartsWithEmptyLists()
    {
        doc->keypadEvents.append(AuditEvent());
        doc->lockEvents.append(AuditEvent());
        QCOMPARE(decode(buildDallasKeyImage(0x21, 1).bytes).status, DallasAuditStatus::Empty);
        QVERIFY(doc->keypadEvents.isEmpty());
        QVERIFY(doc->lockEvents.isEmpty());
    }

    // L counts the source byte and the body, so five entries give L = 1 + 30 = 31. A run of
    // entries ends at L or at an entry of six zero bytes, whichever comes first.
    void eventsRecordLength_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("events");
        QTest::newRow("exactly filled, no zero entry") << entries(5) << 5;
        QTest::newRow("zero entry ends the run")
            << entries(2) + QByteArray(6, '\0') + entries(3) << 2;
        QTest::newRow("zero entry first") << QByteArray(6, '\0') + entries(3) << 0;
        QTest::newRow("no entries") << QByteArray() << 0;
        // Fifteen bytes are two entries and three left over. The rest is skipped without making
        // the record malformed.
        QTest::newRow("trailing piece of an entry") << entries(2) + QByteArray("\x01\x02\x03", 3)
                                                    << 2;
        // All six bytes must be zero to end the run; a zero time with code 1 is still an event.
        QTest::newRow("entry zero only in its time") << Entry::entry(0, 1, 0) << 1;
    }

    void eventsRecordLength()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, events);
        // The date record after it would read as an event if the decoder ran past L.
        DallasTestImage writer;
        // The date record is found only if the walk steps on by L, not from the place where the
        // entries stopped. The rows with a zero entry and with a trailing piece depend on this.
        writer.record(0x41, 2, body).date(24, 1, 2, 3, 4, 5).end();
        QCOMPARE(decode(writer.image()).status, DallasAuditStatus::Decoded);
        QCOMPARE(doc->lockEvents.size(), events);
        // An entry is four bytes of time, then code, then value, so the code of entry i is at 6 *
        // i + 4 of the body.
        for (int i = 0; i < events; ++i)
            QCOMPARE(doc->lockEvents[i].code, int(quint8(body[6 * i + 4])));
        QCOMPARE(doc->downloadTime, QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC));
    }

    // The header fills 0 to 31, so the first record has its lead byte at 32, its type at 33, L at
    // 34 and 35, and its source at 36. Four entries give L = 25, and 33 + 28 = 61 is the lead byte
    // of the next record. The return value is thus the step from a type byte to the next lead
    // byte.
    void eventsDecoderReturnsLPlusThree()
    {
        DallasTestImage writer;
        writer.record(0x41, 0x7E, entries(4)).end();
        const DallasDataArea area = extractDallasDataArea(writer.image());
        QCOMPARE(decodeDallasEvents(area, 33, 25, *doc), 28);
        QCOMPARE(doc->keypadEvents.size(), 4);
        QCOMPARE(decodeDallasEvents(area, 33, 0, *doc), kDallasRecordMalformed);
        // A record may end exactly with the data area but not one byte later: the area is 126
        // long, 33 + 90 + 3 = 126 fits, and L = 91 would reach 127.
        QCOMPARE(decodeDallasEvents(area, 33, 126 - 35, *doc), kDallasRecordMalformed);
        QCOMPARE(decodeDallasEvents(area, 33, 126 - 36, *doc), 126 - 33);
    }

    // The name runs to the first blank. The version is the four characters after the first
    // lower-case v, the description the eight characters from the first blank after that v, and
    // the date the eight after those.
    void keypadInformation_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("fields"); // name, version, description, date
        QTest::newRow("usual") << kKeypadText
                               << QStringList{"KP-100", "2.05", " Premium", "15/03/24"};
        // The first v is at index 3, inside the name. The version is then taken from index 4, and
        // the next blank, at index 6, starts the description.
        QTest::newRow("the first v may lie in the name")
            << QByteArray("Kelvra v3.10 Standard 01/02/25  ")
            << QStringList{"Kelvra", "ra v", " v3.10 S", "tandard "};
        QTest::newRow("text longer than L needs") << kKeypadText + "ignored"
                                                  << QStringList{"KP-100", "2.05", " Premium",
                                                                 "15/03/24"};
        // The v is at index 29 of 32 characters, so two are left for the version, one for the
        // description and none for the date. Short fields are cut, not rejected.
        QTest::newRow("fields cut short at the text end")
            << QByteArray("A B C D E F G H I J K L M N Ov1 ")
            << QStringList{"A", "1 ", " ", ""};
    }

    void keypadInformation()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, fields);
        // A keypad record must leave the lock fields alone; the lock test makes the same check the
        // other way round.
        doc->lockName = QStringLiteral("kept");
        DallasTestImage writer;
        writer.record(0x42, 0x7E, text).end();
        const DallasAuditResult result = decode(writer.image());
        QCOMPARE(result.status, DallasAuditStatus::Decoded);
        QVERIFY(result.infoDecoded);
        QCOMPARE(QStringList({doc->keypadName, doc->keypadVersion, doc->keypadDescription,
                              doc->keypadDate}),
                 fields);
        QCOMPARE(doc->lockName, QStringLiteral("kept"));
    }

    // The length is 32 for the header, 10 for the date record, 4 + 59 for the information record
    // and 2 for the end: 107.
    void lockInformationAfterDateRecord()
    {
        doc->userStatus[60] = 0x77;
        doc->keypadName = QStringLiteral("kept");
        DallasTestImage writer;
        writer.date(25, 6, 30, 23, 59, 58).record(0x42, 1, DallasTestImage::lockText()).end();
        QCOMPARE(writer.area.size(), 107); // the values below lie outside every record
        // Fifteen bytes hold 60 positions of two bits, lowest bits first. 0xE4 is 11 10 01 00 in
        // binary, and the bits are kept where they stand: position 1 yields 0x04 and not 1,
        // position 3 yields 0xC0 and not 3.
        QByteArray states(15, '\0');
        states[0] = char(0xE4);  // positions 0-3: 0, 1, 2, 3 under their masks
        states[14] = char(0x1B); // positions 56-59: 3, 2, 1, 0
        // The states run from 116 to 130 while the first block ends at 125, so the last five bytes
        // come from the second block. They read correctly only from the joined data area, without
        // the check word between the blocks.
        writer.put(109, QByteArray("\x1E\x05", 2)).put(116, states);

        const DallasAuditResult result = decode(writer.image());
        QCOMPARE(result.status, DallasAuditStatus::Decoded);
        QVERIFY(result.infoDecoded);
        QCOMPARE(doc->lockSerial, QStringLiteral("123456789"));
        QCOMPARE(doc->lockName, QStringLiteral("PAV10"));
        QCOMPARE(doc->lockVersion, QStringLiteral("1.07"));
        QCOMPARE(doc->timeDelay, QStringLiteral("30"));
        QCOMPARE(doc->openWindow, QStringLiteral("5"));
        QCOMPARE(doc->downloadTime, QDateTime(QDate(2025, 6, 30), QTime(23, 59, 58), Qt::UTC));
        const QVector<int> expected{0x00, 0x04, 0x20, 0xC0};
        for (int position = 0; position < 4; ++position)
            QCOMPARE(int(doc->userStatus[position]), expected[position]);
        const QVector<int> last{0x03, 0x08, 0x10, 0x00};
        for (int position = 56; position < 60; ++position)
            QCOMPARE(int(doc->userStatus[position]), last[position - 56]);
        for (int position = 4; position < 56; ++position)
            QCOMPARE(int(doc->userStatus[position]), 0);
        // Entry 60 lies past the 60 positions in the image and must keep its value.
        QCOMPARE(int(doc->userStatus[60]), 0x77);
        QCOMPARE(doc->keypadName, QStringLiteral("kept"));
    }

    void malformedChain_data()
    {
        QTest::addColumn<DallasImage>("image");
        // Two good keypad events come before the fault in the rows built on this, so the test can
        // tell a rejected chain from one that simply held nothing.
        auto start = [] {
            DallasTestImage writer;
            writer.record(0x41, 0x7E, entries(2));
            return writer;
        };
        auto add = [&](const char *name, DallasTestImage writer) {
            QTest::newRow(name) << writer.image();
        };
        {
            DallasTestImage writer = start();
            // The type is a known one, 0x40, so the lead byte alone must cause the rejection.
            writer.area.append(QByteArray::fromHex("01400000"));
            add("lead byte not zero", writer);
        }
        // 0x3F and 0x43 are the direct neighbours of the known types 0x40 to 0x42.
        for (int type : {0x01, 0x3F, 0x43, 0xFF}) {
            DallasTestImage writer = start();
            writer.rawRecord(quint8(type), 7, entries(1)).end();
            QTest::newRow(qPrintable(QString("type 0x%1").arg(type, 2, 16, QChar('0'))))
                << writer.image();
        }
        // L includes the source byte, so even a record without data needs L = 1. rawRecord writes
        // L as given, which lets it disagree with the body.
        add("events record with L 0", start().rawRecord(0x41, 0, QByteArray()).end().end());
        add("information record with L 0", start().rawRecord(0x42, 0, QByteArray()).end().end());
        // The text needs 32 bytes for a keypad and 58 for a lock, so L must reach 33 and 59.
        add("keypad text one byte short", start().record(0x42, 0x7E, kKeypadText.left(31)).end());
        add("lock text one byte short",
            start().record(0x42, 2, DallasTestImage::lockText().left(57)).end());
        add("keypad text without a blank",
            start().record(0x42, 0x7E, QByteArray(31, 'v') + "x").end());
        add("keypad text without a v",
            start().record(0x42, 0x7E, QByteArray("KP-100 V2.05 Premium15/03/24    ")).end());
        add("keypad text without a blank after the v",
            start().record(0x42, 0x7E, QByteArray("KP-100 v2.05_Premium15/03/24____")).end());
        add("L past the data area",
            start().rawRecord(0x41, 200, QByteArray(1, '\x01') + entries(3)).end());
        add("L of 0xFFFF", start().rawRecord(0x41, 0xFFFF, QByteArray(1, '\x01')).end());
        {
            // One block: the date record starts at 120 and is cut at 126.
            DallasTestImage writer;
            // 32 + 4 + 1 + 78 + 5 = 120, and the ten bytes of the date record would end at 130.
            // Turning block 1 into fill leaves an area of 126.
            writer.record(0x41, 1, entries(13) + QByteArray(5, '\x01')).date(24, 1, 1, 0, 0, 0);
            QVERIFY(writer.area.size() == 130);
            DallasImage image = writer.image();
            DallasTestImage::fillFrom(image, 1);
            QTest::newRow("date record cut by the end of the area") << image;
        }
        {
            // The record header starts at 124: its L would lie past the area.
            DallasTestImage writer;
            writer.record(0x41, 1, entries(14) + QByteArray(3, '\x01'));
            writer.area.append(QByteArray::fromHex("0041"));
            QVERIFY(writer.area.size() == 126);
            DallasImage image = writer.image();
            QTest::newRow("record header cut by the end of the area") << image;
        }
        {
            DallasTestImage writer = start();
            // The record starts in block 0 and needs L = 181, so the area of 126 bytes left after
            // the fill cannot hold it.
            writer.record(0x41, 1, entries(30)).end();
            DallasImage image = writer.image();
            DallasTestImage::fillFrom(image, 1);
            QTest::newRow("events record cut by a fill block") << image;
        }
    }

    void malformedChain()
    {
        QFETCH(DallasImage, image);
        // These stand for an earlier decode of the same document. A rejected key must not leave
        // them behind, or old data would pass for the new key's.
        doc->keypadName = QStringLiteral("earlier");
        doc->downloadTime = QDateTime(QDate(2024, 1, 1), QTime(1, 1), Qt::UTC);
        const DallasAuditResult result = decode(image);
        QCOMPARE(result.status, DallasAuditStatus::DataError);
        QVERIFY(!result.infoDecoded);
        // Cleared, so the two keypad events decoded before the fault are lost.
        QVERIFY(doc->keypadEvents.isEmpty());
        QVERIFY(doc->keypadName.isEmpty());
        QVERIFY(doc->downloadTime.isNull());
        QVERIFY(std::all_of(doc->dallasImage.begin(), doc->dallasImage.end(),
                            [](quint8 byte) { return byte == 0; }));
    }

    void failedBlocksAreReportedAndKept()
    {
        DallasTestImage writer;
        writer.record(0x41, 1, entries(40)).end();
        DallasImage image = writer.image();
        // The damage hits the last byte of blocks 1 and 2, which belongs to their check words. The
        // data is untouched, so all 40 events still decode.
        image[128 + 127] ^= 0x10;
        // The flip uses bit 1 because totals of 0xFFFF and 0x0000 both pass: a change of one could
        // turn one into the other and go unnoticed, a change of two cannot.
        image[3 * 128 - 1] ^= 0x02;
        const DallasAuditResult result = decode(image);
        QCOMPARE(result.crcErrorBlocks, (QVector<int>{1, 2}));
        QCOMPARE(result.status, DallasAuditStatus::Decoded);
        QCOMPARE(doc->lockEvents.size(), 40);
    }

    // Check failures are gathered before the header is judged, so they are reported even when the
    // chain is then rejected.
    void failedBlockBeforeARejectedChain()
    {
        DallasImage image = buildDallasKeyImage(0x11, 1).bytes;
        image[127] ^= 0x02;
        const DallasAuditResult result = decode(image);
        QCOMPARE(result.crcErrorBlocks, QVector<int>{0});
        QCOMPARE(result.status, DallasAuditStatus::DataError);
    }

    void chainEndingAtTheEndOfTheArea_data()
    {
        QTest::addColumn<int>("blocks");
        QTest::addColumn<int>("dateRecords");
        QTest::addColumn<int>("entriesPerRecord");
        // 126 - 32 = 94 = two events records of 7 entries (6 * 7 + 5 bytes each).
        QTest::newRow("one block") << 1 << 0 << 7;
        // 8064 - 32 = 3 date records + two events records of 666 entries.
        QTest::newRow("every block") << 64 << 3 << 666;
    }

    void chainEndingAtTheEndOfTheArea()
    {
        QFETCH(int, blocks);
        QFETCH(int, dateRecords);
        QFETCH(int, entriesPerRecord);
        DallasTestImage writer;
        for (int i = 0; i < dateRecords; ++i)
            writer.date(20 + i, 1, 1, 0, 0, 0);
        // No end record is written. The second events record stops on the last byte of the area,
        // and the walk must take that as a regular end without reading a further header.
        writer.record(0x41, 0x7E, entries(entriesPerRecord))
            .record(0x41, 4, entries(entriesPerRecord));
        QCOMPARE(writer.area.size(), blocks * 126);
        const DallasAuditResult result = decode(writer.image());
        QCOMPARE(result.status, DallasAuditStatus::Decoded);
        QCOMPARE(doc->keypadEvents.size(), entriesPerRecord);
        QCOMPARE(doc->lockEvents.size(), entriesPerRecord);
    }

    // A lock record needs the source byte and 58 bytes of text, L = 59. The next smaller L is
    // malformed although the bytes after it are there.
    void infoDecoderReturnsLPlusThree()
    {
        DallasTestImage writer;
        writer.record(0x42, 5, DallasTestImage::lockText()).end();
        const DallasDataArea area = extractDallasDataArea(writer.image());
        QCOMPARE(decodeDallasInfo(area, 33, 59, *doc), 62);
        QCOMPARE(doc->lockName, QStringLiteral("PAV10"));
        QCOMPARE(decodeDallasInfo(area, 33, 58, *doc), kDallasRecordMalformed);
    }
};

QTEST_GUILESS_MAIN(TestDallasAudit)
#include "tst_dallasaudit.moc"
