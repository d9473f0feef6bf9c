#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// The day of a Date cell: its first blank-separated word, or the whole text when it has no word.
QString dayOfDateText(const QString &dateText);

// Texts in the order of their first appearance, each once; texts are compared exactly, so texts
// differing only in letter case are different texts.
class DistinctTexts
{
public:
    void add(const QString &text);
    const QStringList &texts() const { return m_texts; }

private:
    QSet<QString> m_seen;
    QStringList m_texts;
};

// The texts of the three filter lists gathered from the rows of the table: the days of the Date
// cells, the users and the events, each once in the order of its first row.
class FilterListTexts
{
public:
    void addRow(const QString &dateText, const QString &user, const QString &event);
    const QStringList &days() const { return m_days.texts(); }
    const QStringList &users() const { return m_users.texts(); }
    const QStringList &events() const { return m_events.texts(); }

private:
    DistinctTexts m_days;
    DistinctTexts m_users;
    DistinctTexts m_events;
    QString m_lastDay; // the rows of one day follow each other: the day is taken out once
};

// The ticks of the three filter lists. A row passes when it matches every column that has ticks;
// a column without ticks restricts nothing.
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
