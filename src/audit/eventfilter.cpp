/*
 * Collects the distinct days, users and events of a trail's rows for the filter lists, pairing
 * each list, which keeps the order, with a set that detects repeats.
 */
#include "audit/eventfilter.h"

namespace audit {

QString filterDay(const QString &dateText)
{
    const QChar blank = QLatin1Char(' ');
    int start = 0;
    while (start < dateText.size() && dateText.at(start) == blank)
        ++start;
    if (start == dateText.size())
        return dateText;
    // In "  05/03/2024 14.07.09" start is 2 and end is 12, which leaves "05/03/2024".
    int end = dateText.indexOf(blank, start);
    if (end < 0)
        end = dateText.size();
    return dateText.mid(start, end - start);
}

void EventFilterCollector::addDistinct(const QString &text, QStringList &list,
                                       QSet<QString> &seen)
{
    // A set grows only for a new text, so comparing sizes needs one lookup instead of a search
    // followed by an insert.
    const int before = seen.size();
    seen.insert(text);
    if (seen.size() != before)
        list.append(text);
}

void EventFilterCollector::add(const QString &dateText, const QString &userText,
                               const QString &eventText)
{
    addDistinct(filterDay(dateText), m_texts.days, m_seenDays);
    addDistinct(userText, m_texts.users, m_seenUsers);
    addDistinct(eventText, m_texts.events, m_seenEvents);
}

EventFilterTexts eventFilterTexts(const QVector<EventRowTexts> &rows)
{
    EventFilterCollector collector;
    for (const EventRowTexts &row : rows)
        collector.add(row.date, row.user, row.event);
    return collector.texts();
}

} // namespace audit
