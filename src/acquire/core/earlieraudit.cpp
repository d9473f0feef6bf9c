/*
 * Keeps the used part of an earlier audit and its identification, and compares a new download with
 * them. A download first checks isSameDevice, then calls anchorMatched as records arrive until it
 * reaches anchorLength, and finally has joinBehind append the kept records behind the new ones.
 * Everything rests on records being stored newest first, in steps of kRecordSize.
 */
#include "earlieraudit.h"

#include "audit/auditdocument.h"
#include "audit/deviceinfo.h"

#include <algorithm>
#include <cstring>

namespace {

bool isZeroRecord(const quint8 *record, int size)
{
    return std::all_of(record, record + size, [](quint8 byte) { return byte == 0; });
}

// What a text says once the zero bytes that pad it and the blanks around it are gone.
QString shownText(QString text)
{
    return text.remove(QChar(0)).trimmed();
}

} // namespace

EarlierAudit::EarlierAudit(const AuditDocument &document, quint8 device)
    : m_identification(document.deviceInfo.begin(), document.deviceInfo.end())
    , m_device(device)
{
    // Counts records up to the first all-zero one, or to the full table when there is none. With
    // record 3 all zero, count ends at 3 and records 0 to 2 are kept, whatever follows.
    int count = 0;
    const int limit = AuditDocument::kDeviceAuditSize / kRecordSize;
    while (count < limit && !isZeroRecord(document.deviceAudit.data() + count * kRecordSize, kRecordSize))
        ++count;
    m_records.assign(document.deviceAudit.begin(), document.deviceAudit.begin() + count * kRecordSize);
}

quint8 EarlierAudit::deviceOfFileSource(quint8 source)
{
    // The byte is compared as signed: 0x80 to 0xFF become -128 to -1 and so count as a lock, not
    // as the keypad.
    return int(qint8(source)) > audit::kHighestLockSource ? quint8(KEYPAD_ADDRESS) : kUnknownLock;
}

bool EarlierAudit::isSameDevice(const quint8 *identification, quint8 target) const
{
    const bool keypad = target == KEYPAD_ADDRESS;
    if (keypad != (m_device == KEYPAD_ADDRESS))
        return false;
    // An unknown lock address matches any lock target here; the serial number and name below then
    // have to decide.
    if (!keypad && m_device != kUnknownLock && m_device != target)
        return false;
    const QString earlierText = audit::identificationText(m_identification.data());
    const QString currentText = audit::identificationText(identification);
    // The emptiness test comes first because two unreadable identifications would otherwise be
    // equal and pass for the same keypad.
    if (keypad)
        return !shownText(currentText).isEmpty() && earlierText == currentText;
    const audit::LockIdentification earlier = audit::parseLockIdentification(earlierText);
    const audit::LockIdentification current = audit::parseLockIdentification(currentText);
    return !shownText(current.serial).isEmpty() && current.serial == earlier.serial && current.name == earlier.name;
}

int EarlierAudit::anchorLength() const
{
    return audit::anchorLength(eventCount());
}

int EarlierAudit::anchorMatched(const quint8 *records, int count) const
{
    // The end of the new records is compared with the start of the earlier ones, since the newest
    // earlier event follows directly after the oldest new one.
    return audit::anchorMatchedAtEnd({records, count, kRecordSize}, {m_records.data(), eventCount(), kRecordSize});
}

int EarlierAudit::joinBehind(quint8 *audit, int capacity, int newCount, int maximum) const
{
    // The new records take precedence and the earlier ones fill what is left. With 10 new, 30
    // earlier and a limit of 35, fresh is 10 and total is 35: 25 earlier records are copied and
    // the 5 oldest are dropped.
    const int limit = std::max(0, std::min(maximum, capacity / kRecordSize));
    const int fresh = std::min(std::max(newCount, 0), limit);
    const int total = std::min(fresh + eventCount(), limit);
    if (total > fresh)
        std::memcpy(audit + fresh * kRecordSize, m_records.data(), size_t((total - fresh) * kRecordSize));
    // The zeroes also mark the end of the audit, as the constructor stops at the first zero record
    // when this audit is later used as the earlier one.
    std::memset(audit + total * kRecordSize, 0, size_t(capacity - total * kRecordSize));
    return total;
}
