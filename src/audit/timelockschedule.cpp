/*
 * Works out whether a safe could be opened at a given moment. The constructor decodes a
 * configuration once into windows of the week and two lists of dated periods, dropping records
 * that form no valid time; the object does not change afterwards. shutReasons then gathers the
 * reasons for being shut and lets an opening period cancel them. Windows and periods alike include
 * their start and exclude their end.
 */
#include "audit/timelockschedule.h"

#include "audit/clockreading.h"
#include "audit/displayformat.h"

namespace audit {

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerWeek = kDaysPerWeek * kSecondsPerDay;
// A period record of this year holds for every year.
constexpr int kEveryYear = 2000;

bool isTimeOfDay(int hour, int minute)
{
    return hour >= 0 && hour < kHoursPerDay && minute >= 0 && minute < kMinutesPerHour;
}

int secondOfDay(int hour, int minute)
{
    return (hour * kMinutesPerHour + minute) * kSecondsPerMinute;
}

// Gives false when the fields form no date and time in `year`; `seconds` is then not to be used.
bool periodStart(const DatePeriod &period, int year, qint64 *seconds)
{
    return deviceClockSeconds(year, period.startMonth, period.startDay, period.startHour,
                              period.startMinute, 0, seconds);
}

bool periodEnd(const DatePeriod &period, int year, qint64 *seconds)
{
    return deviceClockSeconds(year, period.endMonth, period.endDay, period.endHour,
                              period.endMinute, 0, seconds);
}

// The period of `year` (a record of one year has only its own) holds the moment; a period of
// every year that ends before it starts runs into the next year.
bool insideInYear(const DatePeriod &period, int year, qint64 moment)
{
    qint64 start = 0;
    qint64 end = 0;
    if (!periodStart(period, year, &start) || !periodEnd(period, year, &end))
        return false;
    // A yearly record from 24 December to 2 January, asked for 2024, first gets an end in January
    // 2024, before its start; the end is then taken from 2025. A record of a single year gets no
    // such second end and holds no moment.
    if (end <= start) {
        if (period.year != kEveryYear || !periodEnd(period, year + 1, &end))
            return false;
    }
    return start <= moment && moment < end;
}

} // namespace

TimeLockSchedule::TimeLockSchedule(const TimeLockConfiguration &configuration)
{
    for (const WeeklyTimeLock *block :
         {&configuration.timeLock1, &configuration.timeLock2, &configuration.timeLock3}) {
        for (const WeeklyPeriod &period : weeklyPeriods(*block)) {
            if (!isTimeOfDay(period.openingHour, period.openingMinute)
                || !isTimeOfDay(period.closingHour, period.closingMinute))
                continue;
            const int opening = secondOfDay(period.openingHour, period.openingMinute);
            const int closing = secondOfDay(period.closingHour, period.closingMinute);
            // As an empty window it would hold no moment, yet m_weekly would no longer be empty
            // and shutReasons would find the safe outside weekly hours.
            if (opening == closing)
                continue;
            const int dayStart = period.day * kSecondsPerDay;
            const int start = dayStart + opening;
            // A closing time before the opening time belongs to the next day.
            const int end = dayStart + closing + (closing < opening ? kSecondsPerDay : 0);
            // Saturday's period past midnight goes on into Sunday, the start of the week.
            if (end > kSecondsPerWeek) {
                // Saturday (day 6) 22:00 to 02:00 runs from second 597600 to 612000 and is split
                // at 604800 into 597600-604800 and 0-7200. Closing at 00:00 ends exactly at 604800
                // and needs no split.
                m_weekly.append({start, kSecondsPerWeek});
                m_weekly.append({0, end - kSecondsPerWeek});
            } else {
                m_weekly.append({start, end});
            }
        }
    }
    for (const DatePeriod &period : datePeriods(configuration.closingPeriods,
                                                configuration.openingPeriods,
                                                configuration.timeLockFormat)) {
        // A record whose ends form no date and time cannot be placed in any year.
        qint64 start = 0;
        qint64 end = 0;
        // Only the success of both conversions matters here; insideInYear works out the seconds
        // again for the year it is asked about.
        if (periodStart(period, period.year, &start) && periodEnd(period, period.year, &end))
            (period.opening ? m_opening : m_closing).append(period);
    }
}

int TimeLockSchedule::shutReasons(qint64 secondsFrom2000) const
{
    int reasons = 0;
    // Without weekly windows there are no weekly hours to be outside of; the test for empty keeps
    // such a configuration from shutting every moment.
    if (!m_weekly.isEmpty() && !insideWeeklyHours(secondsFrom2000))
        reasons |= OutsideWeeklyHours;
    if (inside(m_closing, secondsFrom2000))
        reasons |= InsideClosingPeriod;
    // An opening period outweighs both reasons, so it is looked up only when there is one to
    // cancel.
    if (reasons != 0 && inside(m_opening, secondsFrom2000))
        return 0;
    return reasons;
}

bool TimeLockSchedule::insideWeeklyHours(qint64 secondsFrom2000) const
{
    const ClockReading reading = clockReading(secondsFrom2000);
    // Clock readings count weekdays from Monday = 0, the windows from Sunday = 0. Sunday: (6 + 1)
    // % 7 = 0; Monday 08:00 becomes second 86400 + 28800 = 115200.
    const int sundayFirstDay = (reading.weekday + 1) % kDaysPerWeek;
    const int secondOfWeek = sundayFirstDay * kSecondsPerDay + reading.secondOfDay;
    for (const Window &window : m_weekly) {
        if (window.start <= secondOfWeek && secondOfWeek < window.end)
            return true;
    }
    return false;
}

bool TimeLockSchedule::inside(const QVector<DatePeriod> &periods, qint64 secondsFrom2000)
{
    if (periods.isEmpty())
        return false;
    const int year = clockDate(clockReading(secondsFrom2000).day).year();
    for (const DatePeriod &period : periods) {
        if (period.year != kEveryYear) {
            if (insideInYear(period, period.year, secondsFrom2000))
                return true;
            continue;
        }
        // On 1 January 2025 a yearly period from 24 December to 2 January is the one that began in
        // 2024, so the year before has to be tried too.
        if (insideInYear(period, year, secondsFrom2000) || insideInYear(period, year - 1, secondsFrom2000))
            return true;
    }
    return false;
}

} // namespace audit
