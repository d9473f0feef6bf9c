#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QVector>

// Plausible audit trails for the simulated devices: openings with time delay and open window,
// wrong tries, user changes, dynamic users, configuration changes. Deterministic for a seed.
struct SimEvent
{
    QDateTime time;   // UTC wall-clock reading of the device
    quint8 code = 0;
    quint16 value = 0;
};

enum class SimEventSource { Keypad, Lock };

// count events, newest first, the newest at newest.
QVector<SimEvent> generateEvents(int count, const QDateTime &newest, quint32 seed, SimEventSource source);

// count events, newest first, all of them later than after: what a device records after its
// newest event. The oldest follows after by an hour at least.
QVector<SimEvent> generateEventsAfter(int count, const QDateTime &after, quint32 seed, SimEventSource source);

// The 8-byte records a device sends, newest first (codes 75 and 76 in their 32-bit time layout).
QByteArray deviceEventRecords(const QVector<SimEvent> &events);
// The 6-byte entries of a Dallas key events record: 32-bit time, code, value.
QByteArray dallasEventEntries(const QVector<SimEvent> &events);

// The moment one 8-byte record of deviceEventRecords stands for; invalid for a short record.
QDateTime deviceRecordTime(const QByteArray &record);

// Seconds from 2000-01-01 00:00:00 UTC.
qint64 secondsSince2000(const QDateTime &time);
