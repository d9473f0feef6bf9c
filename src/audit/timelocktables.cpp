/*
 * Decodes the raw byte blocks of time locks, dated periods and daylight-saving records.
 * weeklyPeriods and datePeriods yield plain numbers, as a schedule needs them; the decode
 * functions turn records into display texts, for weekly and dated periods by way of those same
 * numbers. Dated periods come in two layouts, which differ in how the first byte of a record is
 * read. The numbers are passed on without a range check, so whoever uses them has to test them.
 */
#include "audit/timelocktables.h"

#include "audit/clockreading.h"

#include <QtGlobal>

namespace audit {

// The index is the day number of a weekly period, Sunday = 0. The names are only marked for
// translation here.
const char *const kDayNames[kDaysPerWeek] = {
    QT_TRANSLATE_NOOP("MainWindow", "Sunday"),    QT_TRANSLATE_NOOP("MainWindow", "Monday"),
    QT_TRANSLATE_NOOP("MainWindow", "Tuesday"),   QT_TRANSLATE_NOOP("MainWindow", "Wednesday"),
    QT_TRANSLATE_NOOP("MainWindow", "Thursday"),  QT_TRANSLATE_NOOP("MainWindow", "Friday"),
    QT_TRANSLATE_NOOP("MainWindow", "Saturday"),
};

namespace {

// Weekly time lock: kDaysPerWeek days of kPeriodsPerDay periods of kWeeklyPeriodSize bytes.
constexpr int kWeeklyOpeningMinute = 0;
constexpr int kWeeklyOpeningHour = 1;
constexpr int kWeeklyClosingMinute = 2;
constexpr int kWeeklyClosingHour = 3;
// Looked for in the opening minute alone; no real minute reaches 255, so it cannot be mistaken for
// a time.
constexpr quint8 kEmptyWeeklyPeriod = 0xFF;

// Closing and opening periods: records of kPeriodRecordSize bytes; the year offset is split over
// two nibbles.
constexpr int kPeriodStartDay = 0;
// The low nibble holds the start month and the high nibble the upper half of the year offset; the
// end month byte carries the lower half in the same way.
constexpr int kPeriodStartMonthAndHighYear = 1;
constexpr int kPeriodStartMinute = 2;
constexpr int kPeriodStartHour = 3;
constexpr int kPeriodEndDay = 4;
constexpr int kPeriodEndMonthAndLowYear = 5;
constexpr int kPeriodEndMinute = 6;
constexpr int kPeriodEndHour = 7;
constexpr quint8 kEmptyPeriodRecord = 0x00;
constexpr quint8 kErasedPeriodRecord = 0xFF; // also empty, in the second layout only
constexpr quint8 kOpeningPeriodFlag = 0x80;  // second layout: set on an opening period

// Daylight-saving-time table: records of kDstRecordSize bytes.
constexpr int kDstStartDay = 0;
constexpr int kDstStartMonth = 1;
constexpr int kDstEndDay = 2;
constexpr int kDstEndMonth = 3;
constexpr int kDstYear = 4;

// Gives an empty text when the fields form no date or time, so a damaged record still gets a row,
// with that side blank.
QString periodDateText(int year, int month, int day, int hour, int minute,
                       const DisplayOptions &options)
{
    if (!QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, 0))
        return QString();
    // Dates of year 2000 stand for every year.
    const bool repeatsEveryYear = year <= kDeviceBaseYear;
    // UTC has no daylight-saving gaps, so each valid date and time is shown just as it was
    // recorded; in local time an hour skipped in spring would not exist.
    return formatDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC),
                          repeatsEveryYear ? dateTimeWithoutYearPattern(options)
                                           : dateTimePattern(options));
}

// The caller passes the start day because the first byte also carries a flag in the second layout.
// Nothing is validated here; periodDateText and the TimeLockSchedule constructor do that.
DatePeriod datePeriod(const quint8 *record, bool opening, int startDay)
{
    const quint8 startMonthByte = record[kPeriodStartMonthAndHighYear];
    const quint8 endMonthByte = record[kPeriodEndMonthAndLowYear];
    DatePeriod period;
    period.opening = opening;
    // Start month byte 0x1C and end month byte 0x81 give months 12 and 1 and an offset of 16 * 1 +
    // 8 = 24 years. The two nibbles reach up to 255.
    period.year = kDeviceBaseYear + 16 * (startMonthByte >> 4) + (endMonthByte >> 4);
    period.startMonth = startMonthByte & 0x0F;
    period.startDay = startDay;
    period.startHour = record[kPeriodStartHour];
    period.startMinute = record[kPeriodStartMinute];
    period.endMonth = endMonthByte & 0x0F;
    period.endDay = record[kPeriodEndDay];
    period.endHour = record[kPeriodEndHour];
    period.endMinute = record[kPeriodEndMinute];
    return period;
}

// The first layout: every record of the block whose first byte is not 0 is of the block's kind.
void appendFirstLayoutPeriods(const PeriodBlock &block, bool opening, QVector<DatePeriod> &periods)
{
    // The condition asks for a whole record, so leftover bytes at the end of a block are not read.
    for (int offset = 0; offset + kPeriodRecordSize <= int(block.size());
         offset += kPeriodRecordSize) {
        const quint8 *record = block.data() + offset;
        if (record[kPeriodStartDay] != kEmptyPeriodRecord)
            periods.append(datePeriod(record, opening, record[kPeriodStartDay]));
    }
}

// The second layout: each record carries its own kind in the first byte.
void appendSecondLayoutPeriods(const PeriodBlock &block, QVector<DatePeriod> &periods)
{
    for (int offset = 0; offset + kPeriodRecordSize <= int(block.size());
         offset += kPeriodRecordSize) {
        const quint8 *record = block.data() + offset;
        const quint8 first = record[kPeriodStartDay];
        // Erased records have to go before the flag is looked at: 0xFF has the 0x80 bit set and
        // would pass for an opening period on day 127.
        if (first == kEmptyPeriodRecord || first == kErasedPeriodRecord)
            continue;
        // A first byte of 0x8F is an opening period starting on day 15, 0x0F a closing period
        // starting on the same day.
        periods.append(datePeriod(record, first & kOpeningPeriodFlag, first & ~kOpeningPeriodFlag));
    }
}

DatePeriodRow periodRow(const DatePeriod &period, const DisplayOptions &options)
{
    DatePeriodRow row;
    row.start = periodDateText(period.year, period.startMonth, period.startDay, period.startHour,
                               period.startMinute, options);
    row.end = periodDateText(period.year, period.endMonth, period.endDay, period.endHour,
                             period.endMinute, options);
    return row;
}

} // namespace

// Walks the days from Sunday and the slots of each day in order, so the periods come out sorted by
// day and slot. Hours and minutes are handed on as stored.
QVector<WeeklyPeriod> weeklyPeriods(const WeeklyTimeLock &block)
{
    QVector<WeeklyPeriod> periods;
    for (int day = 0; day < kDaysPerWeek; ++day) {
        for (int slot = 0; slot < kPeriodsPerDay; ++slot) {
            // The slots of a day lie side by side and the days follow one another, so day and slot
            // together number the period before it is scaled to bytes.
            const quint8 *period =
                block.data() + (day * kPeriodsPerDay + slot) * kWeeklyPeriodSize;
            if (period[kWeeklyOpeningMinute] == kEmptyWeeklyPeriod)
                continue;
            periods.append({day, period[kWeeklyOpeningHour], period[kWeeklyOpeningMinute],
                            period[kWeeklyClosingHour], period[kWeeklyClosingMinute]});
        }
    }
    return periods;
}

QVector<DatePeriod> datePeriods(const PeriodBlock &closingBlock, const PeriodBlock &openingBlock,
                                int timeLockFormat)
{
    QVector<DatePeriod> periods;
    // Any format other than 1 is read as the first layout. In the second layout the block says
    // nothing about the kind, so both blocks are read alike and either may hold both kinds.
    if (timeLockFormat == 1) {
        appendSecondLayoutPeriods(closingBlock, periods);
        appendSecondLayoutPeriods(openingBlock, periods);
    } else {
        appendFirstLayoutPeriods(closingBlock, false, periods);
        appendFirstLayoutPeriods(openingBlock, true, periods);
    }
    return periods;
}

QVector<WeeklyPeriodRow> decodeWeeklyTimeLock(const WeeklyTimeLock &block,
                                              const DisplayOptions &options)
{
    const QString pattern = timeOfDayPattern(options);
    QVector<WeeklyPeriodRow> rows;
    for (const WeeklyPeriod &period : weeklyPeriods(block)) {
        WeeklyPeriodRow row;
        row.day = period.day;
        // Hours or minutes out of range make an invalid QTime; the row is added all the same.
        row.opening = formatTime(QTime(period.openingHour, period.openingMinute), pattern);
        row.closing = formatTime(QTime(period.closingHour, period.closingMinute), pattern);
        rows.append(row);
    }
    return rows;
}

QVector<DatePeriodRow> decodePeriods(const PeriodBlock &block, const DisplayOptions &options)
{
    QVector<DatePeriod> periods;
    // The kind passed here has no effect, because periodRow does not look at it; the function
    // therefore serves a closing and an opening block alike.
    appendFirstLayoutPeriods(block, false, periods);
    QVector<DatePeriodRow> rows;
    for (const DatePeriod &period : periods)
        rows.append(periodRow(period, options));
    return rows;
}

PeriodTables decodePeriodsSecondLayout(const PeriodBlock &closingBlock,
                                       const PeriodBlock &openingBlock,
                                       const DisplayOptions &options)
{
    PeriodTables tables;
    // The fixed format 1 selects the second layout. Each row goes to the table of its record's own
    // kind, whichever block it came from.
    for (const DatePeriod &period : datePeriods(closingBlock, openingBlock, 1))
        (period.opening ? tables.opening : tables.closing).append(periodRow(period, options));
    return tables;
}

// These records hold dates without times. A start day of 0 marks an empty record.
QVector<DatePeriodRow> decodeDstTable(const DstBlock &block, const DisplayOptions &options)
{
    const QString pattern = dateOnlyPattern(options);
    QVector<DatePeriodRow> rows;
    for (int offset = 0; offset + kDstRecordSize <= int(block.size()); offset += kDstRecordSize) {
        const quint8 *record = block.data() + offset;
        if (record[kDstStartDay] == 0)
            continue;
        // The year offset fills a byte of its own here, not two nibbles, and applies to both the
        // start and the end.
        const int year = kDeviceBaseYear + record[kDstYear];
        DatePeriodRow row;
        row.start = formatDate(QDate(year, record[kDstStartMonth], record[kDstStartDay]), pattern);
        row.end = formatDate(QDate(year, record[kDstEndMonth], record[kDstEndDay]), pattern);
        rows.append(row);
    }
    return rows;
}

} // namespace audit
