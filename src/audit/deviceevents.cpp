#include "audit/deviceevents.h"

#include "audit/auditdocument.h"
#include "audit/clockreading.h"
#include "audit/displayformat.h"
#include "audit/eventtexts.h"

namespace audit {

namespace {

// Layout of one device audit record. All numbers are plain bytes, not BCD.
constexpr int kRecordSize = 8;
constexpr int kRecordYearByte = 0; // year - 2000
constexpr int kRecordMonthByte = 1;
constexpr int kRecordDayByte = 2;
constexpr int kRecordHourByte = 3;
constexpr int kRecordMinuteByte = 4;
constexpr int kRecordSecondByte = 5;
constexpr int kCodeByte = 6;
constexpr int kValueByte = 7;

// Codes 75 and 76 store a 32-bit big-endian seconds counter in bytes 0..3 instead of a date and
// the high byte of their value in byte 5.
constexpr int kCounterCodes[] = {75, 76};
constexpr int kCounterValueHighByte = 5;

// End records: a code of '!' or '&', or a record of zeros.
constexpr quint8 kEndCodeExclamation = 0x21;
constexpr quint8 kEndCodeAmpersand = 0x26;

constexpr int kMasterValidCode = 2;

bool isEndRecord(const quint8 *record)
{
    if (record[kCodeByte] == kEndCodeExclamation || record[kCodeByte] == kEndCodeAmpersand)
        return true;
    for (int i = 0; i < kRecordSize; ++i) {
        if (record[i] != 0)
            return false;
    }
    return true;
}

bool isCounterCode(int code)
{
    return code == kCounterCodes[0] || code == kCounterCodes[1];
}

AuditEvent decodeRecord(const quint8 *record, quint8 source)
{
    AuditEvent event;
    event.code = record[kCodeByte];
    event.source = source;
    if (isCounterCode(event.code)) {
        const quint32 counter = (quint32(record[0]) << 24) | (quint32(record[1]) << 16)
                                | (quint32(record[2]) << 8) | quint32(record[3]);
        event.time = qint32(counter);
        event.value = record[kCounterValueHighByte] * 256 + record[kValueByte];
    } else {
        qint64 seconds = 0;
        if (deviceClockSeconds(kDeviceBaseYear + record[kRecordYearByte], record[kRecordMonthByte],
                               record[kRecordDayByte], record[kRecordHourByte], record[kRecordMinuteByte],
                               record[kRecordSecondByte], &seconds))
            event.time = seconds;
        event.value = record[kValueByte];
    }
    return event;
}

// The user number a dynamic-open event carries: its code's low five bits above its value.
int dynamicUserValue(const AuditEvent &carrier)
{
    return (carrier.code % 32) * 256 + carrier.value + kDynamicUserNumberBase;
}

} // namespace

AuditEventList decodeDeviceEvents(const quint8 *audit, int size, quint8 source)
{
    AuditEventList events;
    const int recordCount = size / kRecordSize;
    for (int i = 0; i < recordCount; ++i) {
        const quint8 *record = audit + i * kRecordSize;
        if (isEndRecord(record))
            break;
        events.append(decodeRecord(record, source));
    }
    return events;
}

void decodeDeviceEvents(AuditDocument &document, quint8 source)
{
    document.keypadEvents.clear();
    document.lockEvents = decodeDeviceEvents(document.deviceAudit.data(),
                                             int(document.deviceAudit.size()), source);
}

AuditEventList mergeEvents(const AuditEventList &lockEvents, const AuditEventList &keypadEvents)
{
    // Each keypad event goes before the first not yet passed lock event that has a time and is
    // older; lock events passed once are never looked at again, so this is one forward walk.
    AuditEventList merged;
    merged.reserve(lockEvents.size() + keypadEvents.size());
    int lock = 0;
    for (const AuditEvent &keypadEvent : keypadEvents) {
        if (keypadEvent.time != 0) {
            int older = lock;
            while (older < lockEvents.size()
                   && !(lockEvents.at(older).time != 0
                        && lockEvents.at(older).time < keypadEvent.time))
                ++older;
            if (older == lockEvents.size()) {
                // No older lock event is left: the keypad event comes after all of them.
                for (; lock < lockEvents.size(); ++lock)
                    merged.append(lockEvents.at(lock));
            } else {
                for (; lock < older; ++lock)
                    merged.append(lockEvents.at(lock));
            }
        }
        merged.append(keypadEvent);
    }
    for (; lock < lockEvents.size(); ++lock)
        merged.append(lockEvents.at(lock));
    return merged;
}

void mergeEvents(AuditDocument &document)
{
    document.events = mergeEvents(document.lockEvents, document.keypadEvents);
    for (int k = 0; k < document.events.size(); ++k)
        document.events[k].origin = k;
}

void refineEvents(AuditEventList &events)
{
    // Built into a new list: entry i - 1 of the list being rewritten is the last one kept, and
    // entry i + 1 the next one not yet looked at, which no earlier step has changed.
    AuditEventList refined;
    refined.reserve(events.size());
    int i = 0;
    while (i < events.size()) {
        AuditEvent current = events.at(i);
        const bool hasNext = i + 1 < events.size();
        if (current.value == kDynamicUserMarker && hasNext) {
            const AuditEvent &next = events.at(i + 1);
            if (isDynamicOpenCode(next.code))
                current.value = dynamicUserValue(next);
            else if (!refined.isEmpty() && isDynamicOpenCode(refined.last().code))
                current.value = dynamicUserValue(refined.last());
        }
        const bool swallowsNext = current.value == kDynamicUserMarker
                                  && current.code == kDynamicCodesCode && hasNext
                                  && events.at(i + 1).code == kMasterValidCode
                                  && events.at(i + 1).value == kMasterValue;
        refined.append(std::move(current));
        i += swallowsNext ? 2 : 1;
    }
    numberEvents(refined);
    events = std::move(refined);
}

void refineEvents(AuditDocument &document)
{
    refineEvents(document.events);
}

void numberEvents(AuditEventList &events)
{
    for (int k = 0; k < events.size(); ++k)
        events[k].text = QString::number(k + 1);
}

} // namespace audit
