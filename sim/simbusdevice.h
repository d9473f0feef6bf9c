#pragma once

#include "sim/simprotocol.h"

#include <QByteArray>
#include <QVector>

// The three first-event/next-event command pairs. A read started with one pair goes on only with
// the same pair.
enum class SimEventSet { Set2D8D, Set6D7D, Set6E7E };

// A device's audit trail and the cursor of the read in progress.
class SimEventLog
{
public:
    // Records newest first; beyond the capacity the oldest are lost.
    void setRecords(const QByteArray &records);
    const QByteArray &records() const { return m_records; }
    int count() const { return m_records.size() / SimProtocol::kEventRecordSize; }

    // The most events the device keeps; 0 (the default) for no limit. The oldest go first.
    void setCapacity(int events);
    int capacity() const { return m_capacity; }
    // Events the device records from now on, newest first: they go in front of the trail, and a
    // read in progress is over (its next request gets the sequence error).
    void record(const QByteArray &newestFirst);

    // Starts a read: the newest record, or an empty result when there is none.
    QByteArray first(SimEventSet set);
    // The next record of the read in progress; empty at the end. sequenceError is set when no read
    // of this set is in progress.
    QByteArray next(SimEventSet set, bool *sequenceError);

private:
    void dropBeyondCapacity();

    QByteArray m_records;
    int m_capacity = 0;
    int m_cursor = -1;
    SimEventSet m_set = SimEventSet::Set2D8D;
};

// A keypad or a lock on the bus. It answers only frames with its address whose CRC is valid for
// one of its family codes, at its speeds, once the bus has been woken up (checked by the
// installation); handle() gives the reply without its CRC, or an empty array for silence.
class SimBusDevice
{
public:
    SimBusDevice(quint8 address, quint8 familyCode);
    virtual ~SimBusDevice() = default;

    quint8 address() const { return m_address; }
    quint8 familyCode() const { return m_familyCodes.first(); }
    // Every CRC seed the device accepts; the first is its own family.
    const QVector<quint8> &familyCodes() const { return m_familyCodes; }
    void setFamilyCodes(const QVector<quint8> &codes);
    bool acceptsSeed(quint8 seed) const { return m_familyCodes.contains(seed); }

    int firmwareMajor() const { return m_major; }
    int firmwareMinor() const { return m_minor; }
    void setFirmware(int major, int minor);

    // The line speeds the device answers at (2400 and 9600 by default).
    const QVector<quint32> &speeds() const { return m_speeds; }
    void setSpeeds(const QVector<quint32> &speeds) { m_speeds = speeds; }
    bool answersAt(quint32 baud) const { return m_speeds.contains(baud); }

    // An older device answers identification with the unsupported-command reply.
    void setIdentifySupported(bool supported) { m_identifySupported = supported; }

    // Whether the device ends its replies with the CRC of their bytes, seeded like the request it
    // answers (the default), or sends them without one.
    bool sealsReplies() const { return m_sealsReplies; }
    void setSealsReplies(bool sealed) { m_sealsReplies = sealed; }

    // Bytes the device sends after every reply frame (none by default): a device that says more
    // than its frame.
    const QByteArray &bytesAfterReplies() const { return m_bytesAfterReplies; }
    void setBytesAfterReplies(const QByteArray &bytes) { m_bytesAfterReplies = bytes; }

    SimEventLog &events() { return m_events; }
    const SimEventLog &events() const { return m_events; }

    // frame: the whole request, CRC included; seed: the CRC seed it was valid with.
    virtual QByteArray handle(const QByteArray &frame, quint8 seed) = 0;

protected:
    QByteArray reply(quint8 status, const QByteArray &payload = QByteArray()) const;
    QByteArray echoReply(quint8 command, const QByteArray &payload = QByteArray()) const;
    QByteArray errorReply(quint8 error) const;
    QByteArray identifyReply() const;
    // The first/next event commands; empty when the command is not an event command of a set
    // the device supports.
    QByteArray eventReply(quint8 command, const QVector<SimEventSet> &sets);

private:
    quint8 m_address;
    QVector<quint8> m_familyCodes;
    int m_major = 1;
    int m_minor = 0;
    QVector<quint32> m_speeds{2400, 9600};
    bool m_identifySupported = true;
    bool m_sealsReplies = true;
    QByteArray m_bytesAfterReplies;
    SimEventLog m_events;
};
