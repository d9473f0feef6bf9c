#pragma once

// Small audit trails written as text, for the summary's tests: one event per line,
// "yyyy-MM-dd HH:mm:ss code value" (or "- code value" for an event without a time), newest first
// as the event list holds them.

#include "audit/auditevent.h"
#include "audit/displayformat.h"

#include <QDateTime>
#include <QStringList>
#include <QVector>

namespace TrailFixture {

inline qint64 secondsOf(const QString &dateTime)
{
    const QDateTime parsed = QDateTime::fromString(dateTime, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    qint64 seconds = 0;
    audit::deviceClockSeconds(parsed.date().year(), parsed.date().month(), parsed.date().day(),
                              parsed.time().hour(), parsed.time().minute(), parsed.time().second(), &seconds);
    return seconds;
}

inline AuditEventList trail(const QString &lines, quint8 source = 1)
{
    AuditEventList events;
    for (const QString &line : lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList parts = line.simplified().split(QLatin1Char(' '));
        if (parts.isEmpty() || parts.first().isEmpty())
            continue;
        AuditEvent event;
        event.source = source;
        if (parts.first() == QLatin1String("-")) {
            event.code = parts.value(1).toInt();
            event.value = parts.value(2).toInt();
        } else {
            event.time = secondsOf(parts.value(0) + QLatin1Char(' ') + parts.value(1));
            event.code = parts.value(2).toInt();
            event.value = parts.value(3).toInt();
        }
        event.text = QString::number(events.size() + 1);
        events.append(event);
    }
    return events;
}

// "0 2 5" for the indices 0, 2 and 5.
inline QString indexList(const QVector<int> &indices)
{
    QStringList texts;
    for (int index : indices)
        texts << QString::number(index);
    return texts.join(QLatin1Char(' '));
}

} // namespace TrailFixture
