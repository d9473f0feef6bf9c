/*
 * Feeds the fields of event rows and audit rows into SHA-256, one after the other. The events of
 * one audit go through EventsDigest; its result is put into AuditRow::eventsDigest, and rowHash()
 * then covers it with the rest of the row. The order and width of the fields are part of every
 * stored hash, so changing either would make existing archives fail to match.
 */
#include "archive/archivechain.h"

#include <QtEndian>

namespace ArchiveChain {

namespace {

// Tells this form of a row apart from any other bytes that might be hashed.
constexpr char kRowTag[] = "halvex-archive-audit-1";
constexpr char kEventsTag[] = "halvex-archive-events-1";

// Smaller integers are widened to 64 bits first, so each number takes eight bytes; -1 becomes
// eight 0xFF bytes.
void addNumber(QCryptographicHash &hash, qint64 value)
{
    const qint64 bigEndian = qToBigEndian(value);
    hash.addData(reinterpret_cast<const char *>(&bigEndian), sizeof bigEndian);
}

void addBytes(QCryptographicHash &hash, const QByteArray &bytes)
{
    // Without the length, "ab" followed by "c" would hash like "a" followed by "bc".
    addNumber(hash, bytes.size());
    hash.addData(bytes);
}

void addText(QCryptographicHash &hash, const QString &text)
{
    addBytes(hash, text.toUtf8());
}

void addOptional(QCryptographicHash &hash, const std::optional<qint64> &value)
{
    // The flag tells a missing value (0, 0) from a stored zero (1, 0).
    addNumber(hash, value.has_value() ? 1 : 0);
    addNumber(hash, value.value_or(0));
}

} // namespace

QByteArray firstLink()
{
    return QByteArray(kHashSize, '\0');
}

EventsDigest::EventsDigest() : m_hash(QCryptographicHash::Sha256)
{
    // The 1 taken off leaves out the terminating zero of the literal.
    m_hash.addData(kEventsTag, int(sizeof kEventsTag) - 1);
}

void EventsDigest::add(const EventRow &row)
{
    addNumber(m_hash, row.seq);
    addNumber(m_hash, row.trail);
    addBytes(m_hash, row.record);
    addNumber(m_hash, row.time);
    addNumber(m_hash, row.code);
    addNumber(m_hash, row.value);
    addNumber(m_hash, row.userNumber);
    addNumber(m_hash, row.source);
    addNumber(m_hash, row.shown ? 1 : 0);
}

QByteArray EventsDigest::result()
{
    return m_hash.result();
}

QByteArray rowHash(const AuditRow &row)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(kRowTag, int(sizeof kRowTag) - 1);
    addNumber(hash, row.id);
    addBytes(hash, row.previousHash);
    addText(hash, row.deviceIdentity);
    addBytes(hash, row.sha256);
    addNumber(hash, row.sourceKind);
    addOptional(hash, row.downloadTime);
    addText(hash, row.technician);
    addText(hash, row.site);
    addNumber(hash, row.archivedAt);
    addNumber(hash, row.eventCount);
    addNumber(hash, row.newEvents);
    addBytes(hash, row.eventsDigest);
    return hash.result();
}

} // namespace ArchiveChain
