#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

#include <optional>

// The chain of hashes that makes changes to the archive evident. Each audit row holds the
// SHA-256 of its file bytes, a digest of the events it added to its device's history, and the hash
// of the row archived before it; its own hash covers all of these, so a row, an event or the
// order of rows changed afterwards no longer matches when the chain is recomputed. Values are
// hashed in a fixed binary form (big-endian numbers, length-prefixed texts), never as the
// database shows them.
namespace ArchiveChain {

constexpr int kHashSize = 32;

// What the first audit links to.
QByteArray firstLink();

// One event row as it is hashed.
struct EventRow
{
    qint64 seq = 0;
    int trail = 0;
    QByteArray record;
    qint64 time = 0;
    int code = 0;
    int value = 0;
    int userNumber = -1; // -1 for NULL
    int source = 0;
    bool shown = true;
};

// The digest of the events one audit added, taken in order of seq.
class EventsDigest
{
public:
    EventsDigest();
    void add(const EventRow &row);
    QByteArray result();

private:
    QCryptographicHash m_hash;
};

// One audit row as it is hashed: every column but the bytes themselves (their SHA-256 stands for
// them) and its own hash.
struct AuditRow
{
    qint64 id = 0;
    QByteArray previousHash;
    QString deviceIdentity;
    QByteArray sha256;
    int sourceKind = 0;
    std::optional<qint64> downloadTime;
    QString technician;
    QString site;
    qint64 archivedAt = 0;
    int eventCount = 0;
    int newEvents = 0;
    QByteArray eventsDigest;
};

QByteArray rowHash(const AuditRow &row);

} // namespace ArchiveChain
