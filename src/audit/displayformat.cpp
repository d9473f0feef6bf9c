/*
 * Turns the stored date and clock options into Qt format patterns, formats values with one fixed
 * locale, and converts between calendar fields and the seconds a device counts from 2000. A caller
 * picks a pattern from its options, then passes it with a value to a format function. The patterns
 * that hold both date and time share one choice of column, while the date-only and time-only
 * patterns test a single option each.
 */
#include "audit/displayformat.h"

#include "audit/clockpattern.h"
#include "audit/clockreading.h"

#include <QSettings>

namespace audit {

namespace {

constexpr int kDayFirst = 0;
constexpr int kMonthFirst = 1;
constexpr int kClock24 = 0;
constexpr int kClock12 = 1;


// Which column of the pattern tables a pair of options selects. Only the three known pairs have
// columns of their own; every other pair, stored values outside 0 and 1 included, takes the last.
enum class PatternColumn { DayFirst24, DayFirst12, MonthFirst24, MonthFirst12 };

// The known pairs are tested exactly and the rest falls through: 0/1 gives DayFirst12, while 1/1,
// 0/2 and 7/0 all end at MonthFirst12.
PatternColumn columnOf(const DisplayOptions &options)
{
    if (options.dateFormat == kDayFirst && options.hourFormat == kClock24)
        return PatternColumn::DayFirst24;
    if (options.dateFormat == kDayFirst && options.hourFormat == kClock12)
        return PatternColumn::DayFirst12;
    if (options.dateFormat == kMonthFirst && options.hourFormat == kClock24)
        return PatternColumn::MonthFirst24;
    return PatternColumn::MonthFirst12;
}

} // namespace

DisplayOptions DisplayOptions::fromSettings(const QSettings &settings)
{
    DisplayOptions options;
    options.dateFormat = settings.value(QStringLiteral("DateFormat"), 0).toInt();
    options.hourFormat = settings.value(QStringLiteral("HourFormat"), 0).toInt();
    return options;
}

QString dateTimePattern(const DisplayOptions &options)
{
    // MonthFirst12 breaks out to the return below, so every path returns. With no default label, a
    // compiler can warn when a new column is left out.
    switch (columnOf(options)) {
    case PatternColumn::DayFirst24: return QStringLiteral("dd/MM/yyyy HH.mm.ss");
    // In Qt patterns AP makes hh run from 01 to 12, so 13:05:09 ends as "01.05.09 PM".
    case PatternColumn::DayFirst12: return QStringLiteral("dd/MM/yyyy hh.mm.ss AP");
    case PatternColumn::MonthFirst24: return QStringLiteral("MM/dd/yyyy HH.mm.ss");
    case PatternColumn::MonthFirst12: break;
    }
    return QStringLiteral("MM/dd/yyyy hh.mm.ss AP");
}

QString dateTimeWithoutYearPattern(const DisplayOptions &options)
{
    switch (columnOf(options)) {
    case PatternColumn::DayFirst24: return QStringLiteral("dd/MM HH.mm.ss");
    case PatternColumn::DayFirst12: return QStringLiteral("dd/MM hh.mm.ss AP");
    case PatternColumn::MonthFirst24: return QStringLiteral("MM/dd HH.mm.ss");
    case PatternColumn::MonthFirst12: break;
    }
    return QStringLiteral("MM/dd hh.mm.ss AP");
}

QString timeOfDayPattern(const DisplayOptions &options)
{
    // The date option plays no part here: 7/0 still gives "HH.mm".
    return options.hourFormat == kClock24 ? QStringLiteral("HH.mm") : QStringLiteral("hh.mm AP");
}

QString dateOnlyPattern(const DisplayOptions &options)
{
    return options.dateFormat == kDayFirst ? QStringLiteral("dd/MM/yyyy")
                                           : QStringLiteral("MM/dd/yyyy");
}

const QLocale &displayLocale()
{
    // English as spoken in the United States: Latin digits and the markers "AM"/"PM". Named
    // explicitly rather than by a locale name, so no fallback of the name lookup can change it.
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

QString formatDateTime(const QDateTime &dateTime, const QString &pattern)
{
    if (!dateTime.isValid())
        return QString();
    return displayLocale().toString(dateTime, pattern);
}

QString formatDate(const QDate &date, const QString &pattern)
{
    if (!date.isValid())
        return QString();
    return displayLocale().toString(date, pattern);
}

QString formatTime(const QTime &time, const QString &pattern)
{
    if (!time.isValid())
        return QString();
    return displayLocale().toString(time, pattern);
}

QDateTime deviceClockDateTime(qint64 secondsFrom2000)
{
    const ClockReading reading = clockReading(secondsFrom2000);
    // A local time zone may skip an hour when its clocks go forward; UTC has every reading.
    return QDateTime(clockDate(reading.day),
                     QTime::fromMSecsSinceStartOfDay(reading.secondOfDay * 1000), Qt::UTC);
}

bool deviceClockSeconds(int year, int month, int day, int hour, int minute, int second,
                        qint64 *secondsFrom2000)
{
    // Checked before anything is written, so on false the output keeps the caller's value. 30
    // February and second 60 are refused.
    if (!QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, second))
        return false;
    // For 2000-01-02 01:00:05 this is day 1, and the sum is 86400 + 3600 + 0 + 5 = 90005.
    const qint64 days = clockDay(QDate(year, month, day));
    *secondsFrom2000 = days * kSecondsPerDay + hour * 3600 + minute * 60 + second;
    return true;
}

QString eventDateText(qint64 secondsFrom2000, const QString &dateTimePattern)
{
    return ClockPattern(dateTimePattern).text(secondsFrom2000);
}

} // namespace audit
