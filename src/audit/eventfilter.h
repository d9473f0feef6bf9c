#pragma once

#include "audit/eventtexts.h"

#include <QSet>
#include <QStringList>

namespace audit {

// The day of a date cell, as the date filter lists and matches it: the first blank-separated
// part, or the whole text when it has no part (an empty or all-blank cell).
QString filterDay(const QString &dateText);

// The entries of the three filter lists, each distinct and in order of first appearance.
struct EventFilterTexts
{
    QStringList days;
    QStringList users;
    QStringList events;
};

// Collects the filter entries of the given rows in one pass; comparisons are exact.
EventFilterTexts eventFilterTexts(const QVector<EventRowTexts> &rows);

// Adds one row's date, user and event cells to the lists being collected, keeping them distinct.
class EventFilterCollector
{
public:
    void add(const QString &dateText, const QString &userText, const QString &eventText);
    const EventFilterTexts &texts() const { return m_texts; }

private:
    static void addDistinct(const QString &text, QStringList &list, QSet<QString> &seen);

    EventFilterTexts m_texts;
    QSet<QString> m_seenDays;
    QSet<QString> m_seenUsers;
    QSet<QString> m_seenEvents;
};

} // namespace audit
