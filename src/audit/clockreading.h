#pragma once

#include <QDate>
#include <QtGlobal>

namespace audit {

constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr int kHoursPerDay = 24;
constexpr int kDaysPerWeek = 7;
// The devices keep a year as its distance from this one.
constexpr int kDeviceBaseYear = 2000;

// An event time (seconds from 2000-01-01 00:00:00 on the device's own clock) taken apart without
// a date object: the summary does this for every event of a trail.
struct ClockReading
{
    qint64 day = 0;      // days from 2000-01-01
    int weekday = 0;     // 0 Monday ... 6 Sunday
    int secondOfDay = 0; // 0 ... 86399
};

ClockReading clockReading(qint64 secondsFrom2000);

// The date of a day counted from 2000-01-01, and the day of a date.
QDate clockDate(qint64 day);
qint64 clockDay(const QDate &date);

} // namespace audit
