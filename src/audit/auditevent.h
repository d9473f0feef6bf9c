#pragma once

#include <QString>
#include <QVector>

// The bus address of the keypad; locks use 1 to 5.
constexpr quint8 KEYPAD_ADDRESS = 0x7E;

// One decoded event of an audit.
struct AuditEvent
{
    qint64 time = 0;   // seconds from 2000-01-01 00:00:00, 0 for an event without time
    int code = 0;      // event code 0..255
    int value = 0;     // user or code slot, option number; 10000 + n for dynamic user n
    quint8 source = 0; // KEYPAD_ADDRESS for the keypad, 1..5 for a lock
    QString text;      // row number in the merged list, "1" for the newest
};

using AuditEventList = QVector<AuditEvent>;
