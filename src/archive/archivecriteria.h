#pragma once

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

// How the criteria of a search are written by the technician, in the window and on the command
// line alike.
namespace ArchiveCriteria {

// A user as the search takes it: "12" user 12 (0 the Master, 1 the Manager), "d1029" dynamic
// user 1029 (audit::eventUserNumber's numbering).
std::optional<int> userNumber(const QString &text);
// Several of them, separated by commas or blanks; an empty text gives an empty list.
std::optional<QVector<int>> userNumbers(const QString &text);

// The first and the last second of a day of the device's clock, in seconds from 2000-01-01.
qint64 dayStart(const QDate &day);
qint64 dayEnd(const QDate &day);

// "yyyy-MM-dd" (the day's first second, or its last one when endOfDay) or "yyyy-MM-ddTHH:mm:ss".
std::optional<qint64> deviceMoment(const QString &text, bool endOfDay);

} // namespace ArchiveCriteria
