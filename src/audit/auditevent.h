#pragma once

#include "link/lockbus.h"

#include <QString>
#include <QVector>

// One decoded event of an audit.
struct AuditEvent
{
    qint64 time = 0;   // seconds from 2000-01-01 00:00:00, 0 for an event without time
    int code = 0;      // event code 0..255
    int value = 0;     // user or code slot, option number; 10000 + n for dynamic user n
    quint8 source = 0; // KEYPAD_ADDRESS for the keypad, 1..5 for a lock
    QString text;      // row number in the merged list, "1" for the newest
    // Position in the merged list before refineEvents, which drops and rewrites events: what a
    // refined event was decoded from can be traced back through it. -1 before the merge.
    int origin = -1;
    // The device column's text for an event gathered from several devices (an archive search),
    // where the source alone does not say which device it was; empty for the events of one audit.
    QString deviceLabel;
};

using AuditEventList = QVector<AuditEvent>;
