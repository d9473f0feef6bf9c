/*
 * Keeps the audit trail of a simulated device with its read cursor, and builds the replies that
 * keypads and locks have in common. The trail is one byte array of fixed-size records, newest
 * first, so new events are put in front and old ones are cut off the end. An event request goes
 * through eventReply(), which finds the set the command belongs to, moves the log's cursor and
 * wraps the record behind address and status.
 */
#include "sim/simbusdevice.h"

using namespace SimProtocol;

namespace {
constexpr quint8 kKeypadKind = 'K';
constexpr quint8 kLockKind = 'L';
constexpr quint8 kHardwareRevision = 1;
}

void SimEventLog::setRecords(const QByteArray &records)
{
    m_records = records;
    m_cursor = -1;
    dropBeyondCapacity();
}

void SimEventLog::setCapacity(int events)
{
    m_capacity = qMax(0, events);
    dropBeyondCapacity();
}

void SimEventLog::record(const QByteArray &newestFirst)
{
    // An incomplete record at the end of the input is cut off, because it would push every older
    // record off its boundary.
    m_records.prepend(newestFirst.left(newestFirst.size() - newestFirst.size() % kEventRecordSize));
    // The old index would now point at another record, so the read ends; next() answers a cursor
    // of -1 with the sequence error.
    m_cursor = -1;
    dropBeyondCapacity();
}

void SimEventLog::dropBeyondCapacity()
{
    if (m_capacity > 0 && count() > m_capacity)
        m_records.truncate(m_capacity * kEventRecordSize);
}

QByteArray SimEventLog::first(SimEventSet set)
{
    m_set = set;
    // On an empty trail the cursor stays at 0, so a following next() reports the end and not a
    // sequence error.
    m_cursor = 0;
    return next(set, nullptr);
}

QByteArray SimEventLog::next(SimEventSet set, bool *sequenceError)
{
    if (m_cursor < 0 || set != m_set) {
        if (sequenceError)
            *sequenceError = true;
        return QByteArray();
    }
    if (sequenceError)
        *sequenceError = false;
    // The cursor rests at count(), so asking again after the last record gives the same empty
    // result.
    if (m_cursor >= count())
        return QByteArray();
    return m_records.mid(kEventRecordSize * m_cursor++, kEventRecordSize);
}

SimBusDevice::SimBusDevice(quint8 address, quint8 familyCode) : m_address(address), m_familyCodes{familyCode} {}

void SimBusDevice::setFamilyCodes(const QVector<quint8> &codes)
{
    // familyCode() takes the first element, so the list must not become empty.
    if (!codes.isEmpty())
        m_familyCodes = codes;
}

void SimBusDevice::setFirmware(int major, int minor)
{
    m_major = major;
    m_minor = minor;
}

QByteArray SimBusDevice::reply(quint8 status, const QByteArray &payload) const
{
    QByteArray r;
    r.append(char(m_address | kReplyAddressFlag)).append(char(status)).append(payload);
    return r;
}

QByteArray SimBusDevice::echoReply(quint8 command, const QByteArray &payload) const
{
    return reply(StatusOk, QByteArray(1, char(command)) + payload);
}

QByteArray SimBusDevice::errorReply(quint8 error) const
{
    return reply(StatusError, QByteArray(1, char(error)));
}

QByteArray SimBusDevice::identifyReply() const
{
    if (!m_identifySupported)
        return errorReply(ErrorUnsupported);
    QByteArray payload;
    payload.append(char(familyCode()))
        .append(char(m_address == kKeypadAddress ? kKeypadKind : kLockKind))
        .append(char(kHardwareRevision))
        .append(char(m_major))
        .append(char(m_minor));
    return echoReply(BusIdentify, payload);
}

QByteArray SimBusDevice::eventReply(quint8 command, const QVector<SimEventSet> &sets)
{
    struct Pair
    {
        SimEventSet set;
        quint8 first;
        quint8 next;
        quint8 firstStatus;
    };
    static const Pair kPairs[] = {
        {SimEventSet::Set2D8D, BusFirstEvent2D, BusNextEvent8D, StatusOk},
        {SimEventSet::Set6D7D, BusFirstEvent6D, BusNextEvent7D, StatusFirstEvent6D},
        {SimEventSet::Set6E7E, BusFirstEvent6E, BusNextEvent7E, StatusFirstEvent6E},
    };
    for (const Pair &pair : kPairs) {
        if (command != pair.first && command != pair.next)
            continue;
        if (!sets.contains(pair.set))
            return errorReply(ErrorUnsupported);
        if (command == pair.first) {
            const QByteArray record = m_events.first(pair.set);
            return record.isEmpty() ? reply(StatusNoData) : reply(pair.firstStatus, record);
        }
        bool sequenceError = false;
        const QByteArray record = m_events.next(pair.set, &sequenceError);
        if (sequenceError)
            return errorReply(ErrorSequence);
        return record.isEmpty() ? reply(StatusNoData) : reply(StatusOk, record);
    }
    // Empty means no event command at all; one whose set is not in sets has already been answered
    // with ErrorUnsupported.
    return QByteArray();
}
