/*
 * Turns each tick list into a set once, so that testing a row costs one hash lookup per restricted
 * column.
 */
#include "view/eventrowfilter.h"

#include "audit/eventfilter.h"

static QSet<QString> toSet(const QStringList &texts)
{
    return QSet<QString>(texts.cbegin(), texts.cend());
}

EventRowFilter::EventRowFilter(const QStringList &days, const QStringList &users,
                               const QStringList &events)
    : m_days(toSet(days)), m_users(toSet(users)), m_events(toSet(events))
{
}

bool EventRowFilter::restrictsNothing() const
{
    return m_days.isEmpty() && m_users.isEmpty() && m_events.isEmpty();
}

bool EventRowFilter::matches(const QString &dateText, const QString &user,
                             const QString &event) const
{
    if (!m_users.isEmpty() && !m_users.contains(user))
        return false;
    if (!m_events.isEmpty() && !m_events.contains(event))
        return false;
    // The day is worked out last, so only rows that pass the user and event sets pay for it.
    return m_days.isEmpty() || m_days.contains(audit::filterDay(dateText));
}
