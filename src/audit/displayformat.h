#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>

class QSettings;

namespace audit {

// The user's choice of date order and clock, as stored under "DateFormat" and "HourFormat".
// 0/0 is day first with a 24-hour clock; the settings dialog writes only 0 and 1, but any other
// stored value is kept as it is and selects the month-first 12-hour patterns.
struct DisplayOptions
{
    int dateFormat = 0; // 0 day/month/year, 1 month/day/year
    int hourFormat = 0; // 0 24-hour clock, 1 12-hour clock with AM/PM

    // Reads both keys from the top level of the settings; a missing or non-numeric key counts as 0.
    static DisplayOptions fromSettings(const QSettings &settings);
};

// Patterns of the four kinds of shown dates and times.
QString dateTimePattern(const DisplayOptions &options);          // "dd/MM/yyyy HH.mm.ss" ...
QString dateTimeWithoutYearPattern(const DisplayOptions &options); // "dd/MM HH.mm.ss" ...
QString timeOfDayPattern(const DisplayOptions &options);         // "HH.mm" or "hh.mm AP"
QString dateOnlyPattern(const DisplayOptions &options);          // "dd/MM/yyyy" or "MM/dd/yyyy"

// The locale every date and time is formatted with: English, so that digits are ASCII and the
// markers read AM and PM whatever the interface language or the default locale.
const QLocale &displayLocale();

// Format the value as it reads (date and time fields taken as they are, never converted to or
// from the computer's time zone). An invalid value gives an empty text.
QString formatDateTime(const QDateTime &dateTime, const QString &pattern);
QString formatDate(const QDate &date, const QString &pattern);
QString formatTime(const QTime &time, const QString &pattern);

// Device clock readings are counted in seconds from 2000-01-01 00:00:00 on the device's own
// clock. The result is that reading as a date-time marked as UTC, so nothing shifts it.
QDateTime deviceClockDateTime(qint64 secondsFrom2000);

// Seconds from 2000-01-01 00:00:00 to the given reading, or nothing when the fields do not form
// a valid date and time.
bool deviceClockSeconds(int year, int month, int day, int hour, int minute, int second,
                        qint64 *secondsFrom2000);

// The date text of an event: empty for time 0 (no time), else its reading in the date-and-time
// pattern of the options. For the events of a whole trail, keep one ClockPattern instead.
QString eventDateText(qint64 secondsFrom2000, const QString &dateTimePattern);

} // namespace audit
