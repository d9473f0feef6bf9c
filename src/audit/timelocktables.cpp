#include "audit/timelocktables.h"

#include <QDateTime>
#include <QLocale>
#include <QtGlobal>

const char *const kDayNames[kDaysPerWeek] = {
    QT_TRANSLATE_NOOP("MainWindow", "Sunday"),    QT_TRANSLATE_NOOP("MainWindow", "Monday"),
    QT_TRANSLATE_NOOP("MainWindow", "Tuesday"),   QT_TRANSLATE_NOOP("MainWindow", "Wednesday"),
    QT_TRANSLATE_NOOP("MainWindow", "Thursday"),  QT_TRANSLATE_NOOP("MainWindow", "Friday"),
    QT_TRANSLATE_NOOP("MainWindow", "Saturday"),
};

namespace {

// Weekly time lock: 7 days of 4 periods of 4 bytes.
constexpr int kPeriodsPerDay = 4;
constexpr int kWeeklyPeriodSize = 4;
constexpr int kWeeklyOpeningMinute = 0;
constexpr int kWeeklyOpeningHour = 1;
constexpr int kWeeklyClosingMinute = 2;
constexpr int kWeeklyClosingHour = 3;
constexpr quint8 kEmptyWeeklyPeriod = 0xFF;

// Closing and opening periods: 30 records of 8 bytes; the year offset is split over two nibbles.
constexpr int kPeriodRecordSize = 8;
constexpr int kPeriodStartDay = 0;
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
constexpr int kBaseYear = 2000;

// Daylight-saving-time table: 31 records of 5 bytes.
constexpr int kDstRecordSize = 5;
constexpr int kDstStartDay = 0;
constexpr int kDstStartMonth = 1;
constexpr int kDstEndDay = 2;
constexpr int kDstEndMonth = 3;
constexpr int kDstYear = 4;

QLocale displayLocale()
{
    return QLocale(QStringLiteral("en_EN"));
}

QString timePattern(int hourFormat)
{
    return hourFormat == 0 ? QStringLiteral("HH.mm") : QStringLiteral("hh.mm AP");
}

QString datePattern(int dateFormat)
{
    return dateFormat == 0 ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("MM/dd/yyyy");
}

QString dateTimePattern(int dateFormat, int hourFormat, bool withYear)
{
    QString date;
    QString time;
    if (dateFormat == 0 && hourFormat == 0) {
        date = QStringLiteral("dd/MM/yyyy");
        time = QStringLiteral("HH.mm.ss");
    } else if (dateFormat == 0 && hourFormat == 1) {
        date = QStringLiteral("dd/MM/yyyy");
        time = QStringLiteral("hh.mm.ss AP");
    } else if (dateFormat == 1 && hourFormat == 0) {
        date = QStringLiteral("MM/dd/yyyy");
        time = QStringLiteral("HH.mm.ss");
    } else {
        date = QStringLiteral("MM/dd/yyyy");
        time = QStringLiteral("hh.mm.ss AP");
    }
    if (!withYear)
        date.chop(5);
    return date + QLatin1Char(' ') + time;
}

QString timeText(int hour, int minute, int hourFormat)
{
    const QTime time(hour, minute);
    return time.isValid() ? displayLocale().toString(time, timePattern(hourFormat)) : QString();
}

QString periodDateText(int year, int month, int day, int hour, int minute, int dateFormat,
                       int hourFormat)
{
    const QDate date(year, month, day);
    const QTime time(hour, minute);
    if (!date.isValid() || !time.isValid())
        return QString();
    const bool repeatsEveryYear = year <= kBaseYear;
    return displayLocale().toString(QDateTime(date, time, Qt::UTC),
                                    dateTimePattern(dateFormat, hourFormat, !repeatsEveryYear));
}

DatePeriodRow periodRow(const quint8 *record, int startDay, int dateFormat, int hourFormat)
{
    const quint8 startMonthByte = record[kPeriodStartMonthAndHighYear];
    const quint8 endMonthByte = record[kPeriodEndMonthAndLowYear];
    const int year = kBaseYear + 16 * (startMonthByte >> 4) + (endMonthByte >> 4);
    DatePeriodRow row;
    row.start = periodDateText(year, startMonthByte & 0x0F, startDay, record[kPeriodStartHour],
                               record[kPeriodStartMinute], dateFormat, hourFormat);
    row.end = periodDateText(year, endMonthByte & 0x0F, record[kPeriodEndDay],
                             record[kPeriodEndHour], record[kPeriodEndMinute], dateFormat,
                             hourFormat);
    return row;
}

void appendSecondLayoutRows(const PeriodBlock &block, PeriodTables &tables, int dateFormat,
                            int hourFormat)
{
    for (int offset = 0; offset + kPeriodRecordSize <= int(block.size());
         offset += kPeriodRecordSize) {
        const quint8 *record = block.data() + offset;
        const quint8 first = record[kPeriodStartDay];
        if (first == kEmptyPeriodRecord || first == kErasedPeriodRecord)
            continue;
        const int day = first & ~kOpeningPeriodFlag;
        auto &target = (first & kOpeningPeriodFlag) ? tables.opening : tables.closing;
        target.append(periodRow(record, day, dateFormat, hourFormat));
    }
}

} // namespace

QVector<WeeklyPeriodRow> decodeWeeklyTimeLock(const WeeklyTimeLock &block, int hourFormat)
{
    QVector<WeeklyPeriodRow> rows;
    for (int day = 0; day < kDaysPerWeek; ++day) {
        for (int slot = 0; slot < kPeriodsPerDay; ++slot) {
            const quint8 *period =
                block.data() + (day * kPeriodsPerDay + slot) * kWeeklyPeriodSize;
            if (period[kWeeklyOpeningMinute] == kEmptyWeeklyPeriod)
                continue;
            WeeklyPeriodRow row;
            row.day = day;
            row.opening = timeText(period[kWeeklyOpeningHour], period[kWeeklyOpeningMinute],
                                   hourFormat);
            row.closing = timeText(period[kWeeklyClosingHour], period[kWeeklyClosingMinute],
                                   hourFormat);
            rows.append(row);
        }
    }
    return rows;
}

QVector<DatePeriodRow> decodePeriods(const PeriodBlock &block, int dateFormat, int hourFormat)
{
    QVector<DatePeriodRow> rows;
    for (int offset = 0; offset + kPeriodRecordSize <= int(block.size());
         offset += kPeriodRecordSize) {
        const quint8 *record = block.data() + offset;
        if (record[kPeriodStartDay] == kEmptyPeriodRecord)
            continue;
        rows.append(periodRow(record, record[kPeriodStartDay], dateFormat, hourFormat));
    }
    return rows;
}

PeriodTables decodePeriodsSecondLayout(const PeriodBlock &closingBlock,
                                       const PeriodBlock &openingBlock, int dateFormat,
                                       int hourFormat)
{
    PeriodTables tables;
    appendSecondLayoutRows(closingBlock, tables, dateFormat, hourFormat);
    appendSecondLayoutRows(openingBlock, tables, dateFormat, hourFormat);
    return tables;
}

PeriodTables decodePeriodTables(const AuditDocument &doc, int dateFormat, int hourFormat)
{
    if (doc.timeLockFormat == 1)
        return decodePeriodsSecondLayout(doc.closingPeriods, doc.openingPeriods, dateFormat,
                                         hourFormat);
    PeriodTables tables;
    tables.closing = decodePeriods(doc.closingPeriods, dateFormat, hourFormat);
    tables.opening = decodePeriods(doc.openingPeriods, dateFormat, hourFormat);
    return tables;
}

QVector<DatePeriodRow> decodeDstTable(const DstBlock &block, int dateFormat)
{
    const QLocale locale = displayLocale();
    const QString pattern = datePattern(dateFormat);
    QVector<DatePeriodRow> rows;
    for (int offset = 0; offset + kDstRecordSize <= int(block.size()); offset += kDstRecordSize) {
        const quint8 *record = block.data() + offset;
        if (record[kDstStartDay] == 0)
            continue;
        const int year = kBaseYear + record[kDstYear];
        const QDate start(year, record[kDstStartMonth], record[kDstStartDay]);
        const QDate end(year, record[kDstEndMonth], record[kDstEndDay]);
        DatePeriodRow row;
        row.start = start.isValid() ? locale.toString(start, pattern) : QString();
        row.end = end.isValid() ? locale.toString(end, pattern) : QString();
        rows.append(row);
    }
    return rows;
}
