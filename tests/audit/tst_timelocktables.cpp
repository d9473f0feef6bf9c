/*
 * Checks how a lock's weekly, yearly and summer-time tables are decoded from raw bytes into the
 * texts shown for them. A block is usually filled with its empty marker first, then hand-made
 * bytes are copied to a known place and the decoded rows compared. Qt Test runs a slot once for
 * each row of the slot with the same name ending in _data, and QFETCH reads the columns by name.
 * The expected texts share one rule: an impossible date or time becomes an empty text, while the
 * row it belongs to stays.
 */
#include "audit/timelocktables.h"

#include <QtTest>

#include <memory>

using namespace audit;

namespace {

// 0xFF in the first byte of a period marks it empty, so this block decodes to no rows. A zero fill
// would not do: minute 0, hour 0 is midnight, a time that weeklyPeriod_data() expects to see.
WeeklyTimeLock emptyWeek()
{
    WeeklyTimeLock block;
    block.fill(0xFF);
    return block;
}

// A day takes 16 bytes and holds four periods of 4 bytes: day 1, slot 1 starts at 1 * 16 + 1 * 4 =
// 20. The copy does not check the block's end, so callers keep day within 0 to 6 and slot within 0
// to 3.
void putWeeklyPeriod(WeeklyTimeLock &block, int day, int slot, const QByteArray &bytes)
{
    std::copy(bytes.begin(), bytes.end(), block.begin() + day * 16 + slot * 4);
}

// Records are 8 bytes long, so index 29 starts at byte 232. Callers pass whole records that fit
// the block.
void putRecord(PeriodBlock &block, int index, const QByteArray &bytes)
{
    std::copy(bytes.begin(), bytes.end(), block.begin() + index * 8);
}

// The empty marker is 0 here, not 0xFF as in the weekly block: a record whose first byte, the
// start day, is 0 gives no row.
PeriodBlock emptyPeriods()
{
    PeriodBlock block;
    block.fill(0);
    return block;
}

} // namespace

class TestTimeLockTables : public QObject
{
    Q_OBJECT

private slots:
    void emptyWeekHasNoRows()
    {
        QVERIFY(decodeWeeklyTimeLock(emptyWeek(), DisplayOptions()).isEmpty());
    }

    void weeklyPeriod_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("hourFormat");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("closing");
        // A period is opening minute, opening hour, closing minute, closing hour: 00 08 1E 0C is
        // 08.00 to 12.30, as 0x1E is 30 and 0x0C is 12.
        const QByteArray monday = QByteArray::fromHex("00081E0C");
        QTest::newRow("24 hours") << monday << 0 << "08.00" << "12.30";
        QTest::newRow("12 hours") << monday << 1 << "08.00 AM" << "12.30 PM";
        QTest::newRow("other hour format is 12 hours") << monday << 2 << "08.00 AM" << "12.30 PM";
        // 0x13 is hour 19, shown as 07.00 PM, and 0x17 is hour 23, shown as 11.00 PM.
        QTest::newRow("evening in 12 hours") << QByteArray::fromHex("00130017") << 1
                                             << "07.00 PM" << "11.00 PM";
        // Hours 0 and 12 both leave remainder 0 when divided by 12, yet must read 12; only AM and
        // PM tell them apart.
        QTest::newRow("midnight in 12 hours") << QByteArray::fromHex("0000000C") << 1
                                              << "12.00 AM" << "12.00 PM";
        // Hour 24 (0x18) here and minute 60 (0x3C) in the next row are one past their ranges. Only
        // the time they belong to goes empty; the other end of the period is still shown.
        QTest::newRow("end hour 24") << QByteArray::fromHex("00080018") << 0 << "08.00" << "";
        QTest::newRow("minute 60") << QByteArray::fromHex("3C08000C") << 0 << "" << "12.00";
    }

    void weeklyPeriod()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, hourFormat);
        QFETCH(QString, opening);
        QFETCH(QString, closing);
        WeeklyTimeLock block = emptyWeek();
        putWeeklyPeriod(block, 1, 1, bytes);
        // Weekly rows hold times and no dates, so the date format stays 0 and only the hour format
        // varies.
        const auto rows = decodeWeeklyTimeLock(block, DisplayOptions{0, hourFormat});
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].day, 1);
        // The day number of a row is an index into kDayNames, where 1 is Monday.
        QCOMPARE(QString::fromLatin1(kDayNames[rows[0].day]), QStringLiteral("Monday"));
        QCOMPARE(rows[0].opening, opening);
        QCOMPARE(rows[0].closing, closing);
    }

    void weeklyRowsFollowTheBytes()
    {
        // Only byte 0 of a period marks it empty: a period with 0xFF elsewhere still shows.
        WeeklyTimeLock block = emptyWeek();
        // The periods are written at offsets 96, 12, 4 and 56, but the rows must come in block
        // order: 4, 12, 96. The one at 56 starts with 0xFF and is left out.
        putWeeklyPeriod(block, 6, 0, QByteArray::fromHex("00100011"));
        putWeeklyPeriod(block, 0, 3, QByteArray::fromHex("00090010"));
        putWeeklyPeriod(block, 0, 1, QByteArray::fromHex("000700FF"));
        putWeeklyPeriod(block, 3, 2, QByteArray::fromHex("FF0800FF"));
        const auto rows = decodeWeeklyTimeLock(block, DisplayOptions());
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].day, 0);
        QCOMPARE(rows[0].opening, QStringLiteral("07.00"));
        // The closing hour 0xFF is out of range, so the closing text is empty.
        QCOMPARE(rows[0].closing, QString());
        QCOMPARE(rows[1].day, 0);
        QCOMPARE(rows[1].opening, QStringLiteral("09.00"));
        QCOMPARE(rows[2].day, 6);
        QCOMPARE(QString::fromLatin1(kDayNames[6]), QStringLiteral("Saturday"));
    }

    void fullWeekGivesTwentyEightRows()
    {
        // No fill is needed: the 28 periods of 4 bytes cover offsets 0 to 111 without a gap.
        // Period 27, for example, is day 27 / 4 = 6, slot 27 % 4 = 3.
        WeeklyTimeLock block;
        for (int period = 0; period < 28; ++period)
            putWeeklyPeriod(block, period / 4, period % 4, QByteArray::fromHex("00080010"));
        QCOMPARE(decodeWeeklyTimeLock(block, DisplayOptions()).size(), 28);
    }

    void firstLayoutRecord_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("dateFormat");
        QTest::addColumn<int>("hourFormat");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        // Bytes 0 to 3 are the start's day, month, minute and hour, bytes 4 to 7 the same for the
        // end. The month is the low half of its byte. The two high halves together give the years
        // after 2000, the start's half first, for both dates. Here 0x14 and 0x94 both mean April,
        // and 1 and 9 make 0x19, 25, so the year is 2025.
        const QByteArray of2025 = QByteArray::fromHex("191400081A940012");
        // High halves 0 and 0 give the year 2000, which is shown without a year. fromHex() skips
        // the space.
        const QByteArray of2000 = QByteArray::fromHex("19040008 1A040012");
        QTest::newRow("2025, both 0") << of2025 << 0 << 0 << "25/04/2025 08.00.00"
                                      << "26/04/2025 18.00.00";
        QTest::newRow("2025, 12 hours") << of2025 << 0 << 1 << "25/04/2025 08.00.00 AM"
                                        << "26/04/2025 06.00.00 PM";
        QTest::newRow("2025, month first") << of2025 << 1 << 0 << "04/25/2025 08.00.00"
                                           << "04/26/2025 18.00.00";
        QTest::newRow("2025, month first, 12 hours") << of2025 << 1 << 1
                                                     << "04/25/2025 08.00.00 AM"
                                                     << "04/26/2025 06.00.00 PM";
        // The two formats count as a pair: 0 with 2 is none of the four pairs above, so the date
        // too switches to month first.
        QTest::newRow("2025, other combination") << of2025 << 0 << 2 << "04/25/2025 08.00.00 AM"
                                                 << "04/26/2025 06.00.00 PM";
        QTest::newRow("year 2000, both 0") << of2000 << 0 << 0 << "25/04 08.00.00"
                                           << "26/04 18.00.00";
        QTest::newRow("year 2000, month first, 12 hours") << of2000 << 1 << 1
                                                          << "04/25 08.00.00 AM"
                                                          << "04/26 06.00.00 PM";
        // The day is checked against 2000, a leap year, even though no year is shown.
        QTest::newRow("year 2000 keeps 29 February") << QByteArray::fromHex("1D020000 01030000")
                                                     << 0 << 0 << "29/02 00.00.00"
                                                     << "01/03 00.00.00";
        // The halves 0xF and 0xF make 0xFF, 255, the highest offset two halves can hold.
        QTest::newRow("largest year offset") << QByteArray::fromHex("01F10000 01F10000") << 0
                                             << 0 << "01/01/2255 00.00.00"
                                             << "01/01/2255 00.00.00";
        // Only day 0 marks a record empty, so 0xFF keeps its row and just the start goes blank.
        // The high half of the start's month byte still serves the year of the end.
        QTest::newRow("day 0xFF has no start") << QByteArray::fromHex("FF140008 1A940012") << 0
                                               << 0 << "" << "26/04/2025 18.00.00";
        QTest::newRow("end hour 24") << QByteArray::fromHex("19140008 1A940018") << 0 << 0
                                     << "25/04/2025 08.00.00" << "";
        // In 0x1D the low half is month 13, while the high half 1 still helps to make the end's
        // year 2025.
        QTest::newRow("month 13") << QByteArray::fromHex("191D0008 1A940012") << 0 << 0 << ""
                                  << "26/04/2025 18.00.00";
        QTest::newRow("31 April") << QByteArray::fromHex("1F140008 1A940012") << 0 << 0 << ""
                                  << "26/04/2025 18.00.00";
        QTest::newRow("minute 60") << QByteArray::fromHex("19143C08 1A940012") << 0 << 0 << ""
                                   << "26/04/2025 18.00.00";
    }

    void firstLayoutRecord()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, dateFormat);
        QFETCH(int, hourFormat);
        QFETCH(QString, start);
        QFETCH(QString, end);
        PeriodBlock block = emptyPeriods();
        // Index 29 takes bytes 232 to 239. The other records stay zero, so this is the only row.
        putRecord(block, 29, record);
        const auto rows = decodePeriods(block, DisplayOptions{dateFormat, hourFormat});
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].start, start);
        QCOMPARE(rows[0].end, end);
    }

    void firstLayoutSkipsOnlyDayZero()
    {
        PeriodBlock block = emptyPeriods();
        // Both month bytes have the high half 1 here, so the offset is 0x11, 17, and the dates
        // fall in 2017.
        putRecord(block, 0, QByteArray::fromHex("0114000801140012"));
        putRecord(block, 1, QByteArray::fromHex("0014000801140012")); // empty: day 0
        putRecord(block, 2, QByteArray::fromHex("0214000802140012"));
        const auto rows = decodePeriods(block, DisplayOptions());
        // The empty record is stepped over and does not end the table: record 2 still follows.
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].start, QStringLiteral("01/04/2017 08.00.00"));
        QCOMPARE(rows[1].start, QStringLiteral("02/04/2017 08.00.00"));
    }

    void layoutsOfTheSameBlocks_data()
    {
        // In the first layout each block is a table of its own and the day byte is used whole, so
        // 0xFF and 0x85 keep their rows without a valid start.
        QTest::addColumn<int>("layout");
        QTest::addColumn<QStringList>("closingStarts");
        QTest::addColumn<QStringList>("openingStarts");
        // closingPeriods: a plain record, a 0xFF record and a 0x85 record; openingPeriods: a
        // record with the flag clear and one with it set.
        QTest::newRow("first layout")
            << 0 << QStringList{"25/04/2025 08.00.00", "", ""}
            << QStringList{"03/04/2025 08.00.00", ""};
        // In the second layout the top bit of the start day picks the table, whichever block holds
        // the record. 0x19 and 0x03 are closing periods; 0x85 and 0x87, less 0x80, are days 5 and
        // 7 of opening periods; 0xFF is empty. In both tables the record from the closing block
        // comes first.
        QTest::newRow("second layout")
            << 1 << QStringList{"25/04/2025 08.00.00", "03/04/2025 08.00.00"}
            << QStringList{"05/04/2025 08.00.00", "07/04/2025 08.00.00"};
    }

    void layoutsOfTheSameBlocks()
    {
        QFETCH(int, layout);
        QFETCH(QStringList, closingStarts);
        QFETCH(QStringList, openingStarts);
        auto doc = std::make_unique<AuditDocument>();
        putRecord(doc->closingPeriods, 0, QByteArray::fromHex("191400081A940012"));
        putRecord(doc->closingPeriods, 4, QByteArray::fromHex("FF1400081A940012"));
        putRecord(doc->closingPeriods, 7, QByteArray::fromHex("851400081A940012"));
        putRecord(doc->openingPeriods, 2, QByteArray::fromHex("031400081A940012"));
        putRecord(doc->openingPeriods, 3, QByteArray::fromHex("871400081A940012"));
        const auto closingBefore = doc->closingPeriods;
        const auto openingBefore = doc->openingPeriods;
        const auto decode = [&] {
            // Both branches give the same pair of tables, so the checks below need not know which
            // layout ran.
            if (layout == 1)
                return decodePeriodsSecondLayout(doc->closingPeriods, doc->openingPeriods,
                                                 DisplayOptions());
            return PeriodTables{decodePeriods(doc->closingPeriods, DisplayOptions()),
                                decodePeriods(doc->openingPeriods, DisplayOptions())};
        };

        const PeriodTables tables = decode();
        QStringList closing, opening;
        for (const auto &row : tables.closing)
            closing << row.start;
        for (const auto &row : tables.opening)
            opening << row.start;
        QCOMPARE(closing, closingStarts);
        QCOMPARE(opening, openingStarts);
        // All five records end in 1A940012 and have the start half 1, so the ends read alike even
        // where the start is blank.
        for (const auto &row : tables.closing + tables.opening)
            QCOMPARE(row.end, QStringLiteral("26/04/2025 18.00.00"));

        // Decoding leaves the bytes alone, so a second run (a language change) gives the same.
        QVERIFY(doc->closingPeriods == closingBefore);
        QVERIFY(doc->openingPeriods == openingBefore);
        const PeriodTables again = decode();
        QCOMPARE(again.closing.size(), tables.closing.size());
        QCOMPARE(again.opening.size(), tables.opening.size());
        // value(0) gives a default row if the table is empty, where an index would be out of
        // range.
        QCOMPARE(again.opening.value(0).start, tables.opening.value(0).start);
    }

    void secondLayoutSkipsZeroAndErased()
    {
        PeriodBlock closing = emptyPeriods();
        PeriodBlock opening = emptyPeriods();
        putRecord(closing, 0, QByteArray::fromHex("FF1400081A940012"));
        putRecord(opening, 0, QByteArray::fromHex("001400081A940012"));
        putRecord(opening, 1, QByteArray::fromHex("801400081A940012")); // flag, day 0: no date
        const PeriodTables tables = decodePeriodsSecondLayout(closing, opening, DisplayOptions());
        QCOMPARE(tables.closing.size(), 0);
        // 0x80 is neither 0 nor 0xFF, so the record counts. Its flag puts it among the opening
        // periods, and the day left over is 0, which is no date.
        QCOMPARE(tables.opening.size(), 1);
        QCOMPARE(tables.opening[0].start, QString());
    }

    void dstRecord_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("dateFormat");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        // A record is start day, start month, end day, end month and years after 2000: 1C 03 1F 0A
        // 12 is 28/03 to 31/10 of 2018, as 0x12 is 18.
        const QByteArray of2018 = QByteArray::fromHex("1C031F0A12");
        QTest::newRow("day first") << of2018 << 0 << "28/03/2018" << "31/10/2018";
        QTest::newRow("month first") << of2018 << 1 << "03/28/2018" << "10/31/2018";
        QTest::newRow("other date format") << of2018 << 3 << "03/28/2018" << "10/31/2018";
        QTest::newRow("31 October but 31 November") << QByteArray::fromHex("1F0A1F0B12") << 0
                                                     << "31/10/2018" << "";
        // 0x1A is 2026, no leap year, so 29/02 is blank while 01/03 stands.
        QTest::newRow("29 February of a common year") << QByteArray::fromHex("1D0201031A") << 0
                                                      << "" << "01/03/2026";
        QTest::newRow("end month 0") << QByteArray::fromHex("1C03010012") << 0 << "28/03/2018"
                                     << "";
    }

    void dstRecord()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, dateFormat);
        QFETCH(QString, start);
        QFETCH(QString, end);
        DstBlock block;
        block.fill(0);
        // Records are 5 bytes long, so record 30 starts at byte 150.
        std::copy(record.begin(), record.end(), block.begin() + 30 * 5);
        const auto rows = decodeDstTable(block, DisplayOptions{dateFormat, 0});
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].start, start);
        QCOMPARE(rows[0].end, end);
    }

    void dstSkipsDayZero()
    {
        DstBlock block;
        block.fill(0);
        // The other four bytes are those of a good record, so the start day 0 alone has to
        // suppress the row.
        const QByteArray skipped = QByteArray::fromHex("00031F0A12");
        std::copy(skipped.begin(), skipped.end(), block.begin());
        QVERIFY(decodeDstTable(block, DisplayOptions()).isEmpty());
    }
};

// Builds main() around a QCoreApplication, so no display is needed. The .moc include must follow
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestTimeLockTables)
#include "tst_timelocktables.moc"
