#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// The ticks of the three filter lists. A row passes when it matches every column that has ticks;
// a column without ticks restricts nothing. Comparisons are exact and case-sensitive; the date
// column is compared by its day (audit::filterDay).
class EventRowFilter
{
public:
    EventRowFilter(const QStringList &days, const QStringList &users, const QStringList &events);

    bool restrictsNothing() const;
    bool matches(const QString &dateText, const QString &user, const QString &event) const;

private:
    QSet<QString> m_days;
    QSet<QString> m_users;
    QSet<QString> m_events;
};
