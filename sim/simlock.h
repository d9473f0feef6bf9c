#pragma once

#include "sim/simbusdevice.h"

#include <QString>
#include <QVector>

// What a lock tells about itself in its information block.
struct SimLockIdentity
{
    QString serial = QStringLiteral("000000001");   // 9 characters
    QString name = QStringLiteral("LOCK ");         // 5 characters
    QString version = QStringLiteral("1.00");       // 4 characters
    int timeDelay = 0;                               // minutes, 0..99
    int openWindow = 0;                              // minutes, 0..99
    QByteArray statusCharacters = QByteArray(104, '0');  // one of "0".."9", "A".."F" per user slot
};

// One entry of the users log: who installed the user of a slot and when.
struct SimUserLogEntry
{
    bool logged = false;        // false: the lock answers "no data"
    QByteArray date;            // 6 bytes: year - 2000, month, day, hour, minute, second
    quint8 status = 0x01;
    quint8 installer = 0;
};

// A lock at address 1..5: information block, audit trail under one or more command sets, ping,
// users log.
class SimLock : public SimBusDevice
{
public:
    static constexpr int kUserSlots = 104;
    // Reply positions of the information block.
    static constexpr int kSerialAt = 8;
    static constexpr int kNameAt = 19;
    static constexpr int kVersionAt = 27;
    static constexpr int kTimeDelayAt = 33;
    static constexpr int kOpenWindowAt = 36;
    static constexpr int kStatusAt = 55;
    static constexpr int kInfoReplySize = kStatusAt + kUserSlots + 1;   // CRC included

    SimLock(quint8 address, quint8 familyCode);

    SimLockIdentity &identity() { return m_identity; }
    const SimLockIdentity &identity() const { return m_identity; }

    // The command sets the lock answers, 6E/7E, 6D/7D and 2D/8D by default.
    void setEventSets(const QVector<SimEventSet> &sets) { m_sets = sets; }
    const QVector<SimEventSet> &eventSets() const { return m_sets; }

    // Without a users log the entry command gets the unsupported-command reply.
    void setUsersLogSupported(bool supported) { m_usersLogSupported = supported; }
    bool usersLogSupported() const { return m_usersLogSupported; }
    QVector<SimUserLogEntry> &usersLog() { return m_usersLog; }

    // The information block reply without its CRC. A lock may answer with a shorter block than
    // the full one (an older model, or a block cut on the line): 0 restores the full length.
    QByteArray infoReply() const;
    void setInfoReplyLength(int length) { m_infoReplyLength = length; }

    QByteArray handle(const QByteArray &frame, quint8 seed) override;

private:
    SimLockIdentity m_identity;
    QVector<SimEventSet> m_sets{SimEventSet::Set6E7E, SimEventSet::Set6D7D, SimEventSet::Set2D8D};
    bool m_usersLogSupported = true;
    QVector<SimUserLogEntry> m_usersLog;
    int m_infoReplyLength = 0;
};
