/*
 * Converts between device seconds, day numbers and dates by plain arithmetic around 2000-01-01,
 * also for times before it.
 */
#include "audit/clockreading.h"

namespace audit {

namespace {

constexpr qint64 kJulianDayOf2000 = 2451545;
// 2000-01-01 was a Saturday: weekday 5 when Monday is 0.
constexpr int kWeekdayOfDay0 = 5;

// Rounds down where C++ rounds towards zero, which keeps secondOfDay from going negative: -1
// second gives day -1 and second 86399.
qint64 floorDivide(qint64 numerator, qint64 denominator)
{
    const qint64 quotient = numerator / denominator;
    return (numerator % denominator < 0) ? quotient - 1 : quotient;
}

} // namespace

ClockReading clockReading(qint64 secondsFrom2000)
{
    ClockReading reading;
    reading.day = floorDivide(secondsFrom2000, kSecondsPerDay);
    reading.secondOfDay = int(secondsFrom2000 - reading.day * kSecondsPerDay);
    // The second remainder lifts a negative first one: day -6 gives -1, then 6, a Sunday.
    reading.weekday = int(((reading.day + kWeekdayOfDay0) % kDaysPerWeek + kDaysPerWeek) % kDaysPerWeek);
    return reading;
}

QDate clockDate(qint64 day)
{
    return QDate::fromJulianDay(kJulianDayOf2000 + day);
}

qint64 clockDay(const QDate &date)
{
    return date.toJulianDay() - kJulianDayOf2000;
}

} // namespace audit
