#pragma once

#include "sim/simevents.h"

#include <QByteArray>
#include <QDateTime>

// A 1-Wire memory key in the interface's reader: its 8-byte identifier (family code, 48-bit
// serial number, CRC-8) and its memory.
struct SimDallasKey
{
    QByteArray romId;     // 8 bytes, family code first
    QByteArray memory;    // 8,192 bytes for an audit key

    quint8 family() const { return romId.isEmpty() ? 0 : quint8(romId.at(0)); }

    // A key of the given 1-Wire family with serial number serial, its memory unwritten (0x55).
    static SimDallasKey make(quint8 family, quint64 serial);
};

// What a lock writes onto an audit key.
struct DallasAuditContent
{
    quint8 lockFamily = 0x01;       // 0x01 Pavora, 0x21 Kelvra
    quint8 lockNumber = 1;
    QDateTime written;              // the date record
    QByteArray lockText;            // 58 bytes: serial at 3..11, name at 13..17, version at 21..24
    quint8 timeDelay = 0;
    quint8 openWindow = 0;
    QByteArray userStates;          // 15 bytes of four 2-bit states
    QByteArray keypadText;          // 32 bytes; empty: no keypad information record
    QVector<SimEvent> keypadEvents; // newest first
    QVector<SimEvent> lockEvents;   // newest first
};

// The 8,192-byte image of a key prepared for a lock and not yet written by it.
QByteArray blankDallasImage(quint8 lockFamily, quint8 lockNumber);
// The image of a key onto which a lock has written its audit. Events that do not fit are dropped,
// oldest first.
QByteArray dallasAuditImage(const DallasAuditContent &content);
// The 32-byte keypad text of an information record: "NAME vX.YZ", a blank and a 7-character
// description (the 8 characters that follow the version), then the 8-character date.
QByteArray dallasKeypadText(const QString &name, int major, int minor, const QString &description,
                            const QString &date);
// The 58-byte lock text of an information record.
QByteArray dallasLockText(const QString &serial, const QString &name, const QString &version);
