#pragma once

#include "audit/recordruns.h"
#include "link/lockbus.h"

#include <QtGlobal>

#include <vector>

class AuditDocument;

// An audit taken earlier from the device a download goes to. A download given one reads only
// the events recorded since and puts them in front of the earlier events: the device sends its
// events newest first, so the read can stop where the earlier audit begins.
class EarlierAudit
{
public:
    // Where an opened file leaves the address of its lock unknown: the file says only "a lock".
    static constexpr quint8 kUnknownLock = 0;
    // The earlier newest records that must come in a row before the read stops, so that one
    // record that happens to repeat cannot end it early.
    static constexpr int kAnchorRecords = audit::kAnchorRecords;

    // The device audit of document (its deviceAudit and deviceInfo), read from device:
    // KEYPAD_ADDRESS, a lock address 1..5 or kUnknownLock.
    EarlierAudit(const AuditDocument &document, quint8 device);

    // The device of a device-kind file with this source byte: the keypad, or a lock whose
    // address is unknown (the byte is 0 for a file saved with an empty table).
    static quint8 deviceOfFileSource(quint8 source);

    quint8 device() const { return m_device; }
    // The records stored, newest first: up to the first record of eight zero bytes, which is
    // where a download stopped writing.
    int eventCount() const { return int(m_records.size()) / kRecordSize; }
    const quint8 *record(int index) const { return m_records.data() + index * kRecordSize; }

    // True when identification (the deviceInfo a download has just read from target) names the
    // device of this audit: for the keypad the same identification text, for a lock the same
    // serial number and name and, when known, the same address. An identification that could
    // not be read names no device.
    bool isSameDevice(const quint8 *identification, quint8 target) const;

    // How many of the earlier newest records the read must meet: kAnchorRecords, or all of them
    // when the audit holds fewer.
    int anchorLength() const;
    // The length of the longest run at the end of records (count records of 8 bytes, newest
    // first) that equals the start of the anchor; anchorLength() when the read has met it.
    int anchorMatched(const quint8 *records, int count) const;

    // Puts this audit's records behind the newCount new records at the start of audit (a buffer
    // of capacity bytes) and zeroes the rest; at most maximum events in all, the oldest dropped.
    // Returns the number of events the audit then holds.
    int joinBehind(quint8 *audit, int capacity, int newCount, int maximum) const;

private:
    static constexpr int kRecordSize = kEventRecordLength;

    std::vector<quint8> m_records;
    std::vector<quint8> m_identification;
    quint8 m_device;
};
