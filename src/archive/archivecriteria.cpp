/*
 * Turns typed search criteria into user numbers and into seconds from 2000-01-01 00:00. Text that
 * cannot be read gives nullopt, which differs from an empty list or a zero. Both ends of each time
 * difference are in UTC, so the computer's time zone and daylight saving do not shift the device's
 * clock.
 */
#include "archive/archivecriteria.h"

#include "audit/eventtexts.h"

#include <QDateTime>
#include <QRegularExpression>

namespace ArchiveCriteria {

namespace {

constexpr int kLastSecondOfDay = 24 * 3600 - 1;
constexpr int kDateLength = 10; // yyyy-MM-dd

const QDateTime &base()
{
    static const QDateTime moment(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    return moment;
}

} // namespace

std::optional<int> userNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    const bool dynamic = trimmed.startsWith(QLatin1Char('d'), Qt::CaseInsensitive);
    bool ok = false;
    const int number = (dynamic ? trimmed.mid(1) : trimmed).toInt(&ok);
    // A typed number must stay below the base, or a plain number would run into the dynamic range;
    // "d5" gives the base plus 5.
    if (!ok || number < 0 || number >= audit::kDynamicUserNumberBase)
        return std::nullopt;
    return dynamic ? audit::kDynamicUserNumberBase + number : number;
}

std::optional<QVector<int>> userNumbers(const QString &text)
{
    QVector<int> numbers;
    // One unreadable part rejects the whole text.
    for (const QString &part : text.split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts)) {
        const std::optional<int> number = userNumber(part);
        if (!number)
            return std::nullopt;
        numbers.append(*number);
    }
    return numbers;
}

qint64 dayStart(const QDate &day)
{
    return base().secsTo(QDateTime(day, QTime(0, 0), Qt::UTC));
}

qint64 dayEnd(const QDate &day)
{
    // For 2000-01-02 the day starts at 86400 and ends at 172799.
    return dayStart(day) + kLastSecondOfDay;
}

std::optional<qint64> deviceMoment(const QString &text, bool endOfDay)
{
    const QDate day = QDate::fromString(text, Qt::ISODate);
    // The date parser can accept a text that goes on with a time, so the length check sends such
    // texts to the parser below.
    if (day.isValid() && text.size() == kDateLength)
        return endOfDay ? dayEnd(day) : dayStart(day);
    QDateTime moment = QDateTime::fromString(text, Qt::ISODate);
    if (!moment.isValid())
        return std::nullopt;
    // This keeps the clock reading and only relabels it as UTC; a conversion would shift the
    // hours.
    moment.setTimeSpec(Qt::UTC);
    return base().secsTo(moment);
}

} // namespace ArchiveCriteria
