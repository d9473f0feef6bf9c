/*
 * Collects the distinct days, users and events of table rows, and tests rows against chosen ones.
 * Gathering and matching cut the day out of a date text with the same helper, so a listed day
 * matches the rows it came from.
 */
#include "view/eventfilter.h"

namespace {

// The result points into dateText and is valid only while that string lives.
QStringRef dayOfDate(const QString &dateText)
{
    const QChar blank(QLatin1Char(' '));
    const int length = dateText.size();
    int start = 0;
    while (start < length && dateText.at(start) == blank)
        ++start;
    if (start == length)
        return QStringRef(&dateText);
    int end = start;
    while (end < length && dateText.at(end) != blank)
        ++end;
    // For " 03/04/2024 10:15" start is 1 and end is 11, which gives the ten characters
    // "03/04/2024".
    return dateText.midRef(start, end - start);
}

} // namespace

QString dayOfDateText(const QString &dateText)
{
    return dayOfDate(dateText).toString();
}

void DistinctTexts::add(const QString &text)
{
    // Equal texts often come in runs; the last one is the quickest to compare.
    if (!m_texts.isEmpty() && m_texts.constLast() == text)
        return;
    if (m_seen.contains(text))
        return;
    m_seen.insert(text);
    m_texts.append(text);
}

void FilterListTexts::addRow(const QString &dateText, const QString &user, const QString &event)
{
    const QStringRef day = dayOfDate(dateText);
    // Without the emptiness test, a first row with an empty date would equal the initial m_lastDay
    // and its day would not be listed.
    if (m_days.texts().isEmpty() || day != m_lastDay) {
        m_lastDay = day.toString();
        m_days.add(m_lastDay);
    }
    m_users.add(user);
    m_events.add(event);
}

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
    // The day is cut out last, and only when days are chosen, since that builds a new string for
    // the row.
    return m_days.isEmpty() || m_days.contains(dayOfDateText(dateText));
}
