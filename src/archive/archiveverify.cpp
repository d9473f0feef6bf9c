// Archive::verify: the chain of hashes recomputed from the rows as they are now.

#include "archive/archive.h"

#include "archive/archivechain.h"
#include "archive/archiveconnection.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QSqlQuery>

namespace {

// The context must equal the one in the QT_TRANSLATE_NOOP marks below. They only register a text
// for translation; the lookup happens here, and under another context it would find nothing.
QString translatedVerifyText(const char *source)
{
    return QCoreApplication::translate("Archive", source);
}

// Keeps the stored hash apart from the values it is recomputed from, so that checkAudit can
// compare the two.
struct StoredAudit
{
    ArchiveChain::AuditRow row;
    QByteArray rowHash;
};

// Good for one run: m_audits and m_result only accumulate. A check that could not be carried out
// ends in failed(), one that found a mismatch in broken().
class Verifier
{
public:
    Verifier(const ArchiveConnection &connection, ArchiveProgress *progress) : c(connection), m_progress(progress) {}

    ArchiveVerifyResult run();

private:
    bool readRows();
    // An empty text when the audit is as it was archived; else what is wrong with it.
    bool checkAudit(const StoredAudit &audit, QString *problem);
    ArchiveVerifyResult broken(qint64 audit, const QString &problem);
    ArchiveVerifyResult failed(const QString &error);

    const ArchiveConnection &c;
    ArchiveProgress *m_progress;
    QVector<StoredAudit> m_audits;
    ArchiveVerifyResult m_result;
    QString m_error;
};

ArchiveVerifyResult Verifier::failed(const QString &error)
{
    m_result.status = ArchiveStatus::failed(error);
    return m_result;
}

// Leaves the status alone, since the check itself worked. The counts stay as they were, so the
// result still tells how far the chain held.
ArchiveVerifyResult Verifier::broken(qint64 audit, const QString &problem)
{
    m_result.intact = false;
    m_result.brokenAudit = audit;
    m_result.problem = problem;
    m_result.head.clear();
    return m_result;
}

bool Verifier::readRows()
{
    QSqlQuery query = c.query();
    // The order by id is what lets run() walk the chain with a simple counter. The LEFT JOIN keeps
    // an audit whose device row is gone; an inner join would drop it and make it look like a
    // missing audit.
    if (!c.run(query, QStringLiteral("SELECT a.id, a.previous_hash, d.identity, a.sha256, a.source_kind,"
                                     " a.download_time, a.technician, a.site, a.archived_at, a.event_count, a.new_events,"
                                     " a.events_digest, a.row_hash"
                                     " FROM audits a LEFT JOIN devices d ON d.id = a.device_id ORDER BY a.id"),
               {}, &m_error))
        return false;
    while (query.next()) {
        StoredAudit audit;
        ArchiveChain::AuditRow &row = audit.row;
        row.id = query.value(0).toLongLong();
        row.previousHash = query.value(1).toByteArray();
        row.deviceIdentity = query.value(2).toString();
        row.sha256 = query.value(3).toByteArray();
        row.sourceKind = query.value(4).toInt();
        row.downloadTime = optionalOf(query.value(5));
        row.technician = query.value(6).toString();
        row.site = query.value(7).toString();
        row.archivedAt = query.value(8).toLongLong();
        row.eventCount = query.value(9).toInt();
        row.newEvents = query.value(10).toInt();
        row.eventsDigest = query.value(11).toByteArray();
        audit.rowHash = query.value(12).toByteArray();
        m_audits.append(audit);
    }
    return true;
}

// Returns false only when a query fails. A mismatch returns true with `problem` filled, so the
// caller must look at both.
bool Verifier::checkAudit(const StoredAudit &audit, QString *problem)
{
    const qint64 id = audit.row.id;
    // The file bytes are fetched here one audit at a time, because readRows() holds all rows in
    // memory at once.
    QSqlQuery content = c.query();
    if (!c.run(content, QStringLiteral("SELECT content FROM audits WHERE id = ?"), {id}, &m_error))
        return false;
    content.next();
    if (QCryptographicHash::hash(content.value(0).toByteArray(), QCryptographicHash::Sha256) != audit.row.sha256) {
        *problem = translatedVerifyText(
                       QT_TRANSLATE_NOOP("Archive", "Audit %1: its file bytes do not match their SHA-256."))
                       .arg(id);
        return true;
    }
    content.finish();

    QSqlQuery events = c.query();
    if (!c.run(events, QStringLiteral("SELECT seq, trail, record, event_time, code, value, user_number, source, shown"
                                      " FROM events WHERE audit_id = ? ORDER BY seq"),
               {id}, &m_error))
        return false;
    ArchiveChain::EventsDigest digest;
    int count = 0;
    while (events.next()) {
        // A NULL user number becomes -1, since toInt() would turn it into 0 and make it look like
        // user 0.
        digest.add({events.value(0).toLongLong(), events.value(1).toInt(), events.value(2).toByteArray(),
                    events.value(3).toLongLong(), events.value(4).toInt(), events.value(5).toInt(),
                    events.value(6).isNull() ? -1 : events.value(6).toInt(), events.value(7).toInt(),
                    events.value(8).toInt() != 0});
        ++count;
    }
    // Added before the comparison, so the total includes the events of an audit that then fails.
    // run() later holds this sum against the whole events table.
    m_result.events += count;
    if (count != audit.row.newEvents || digest.result() != audit.row.eventsDigest) {
        *problem = translatedVerifyText(QT_TRANSLATE_NOOP("Archive", "Audit %1: the events it added do not match "
                                                                     "their digest (an event was changed, added or "
                                                                     "removed)."))
                       .arg(id);
        return true;
    }
    // The row carries sha256 and eventsDigest, which the steps above matched against the content
    // and the events.
    if (ArchiveChain::rowHash(audit.row) != audit.rowHash) {
        *problem = translatedVerifyText(QT_TRANSLATE_NOOP("Archive", "Audit %1: its row does not match its hash "
                                                                     "(a value of it was changed)."))
                       .arg(id);
    }
    return true;
}

// Walks the audits from the oldest, then compares the end of the chain with the recorded state,
// and last looks for events outside it. The first problem found ends the run.
ArchiveVerifyResult Verifier::run()
{
    QSqlQuery state = c.query();
    if (!c.run(state, QStringLiteral("SELECT last_audit, head_hash FROM archive_state WHERE id = 1"), {}, &m_error))
        return failed(m_error);
    state.next();
    const qint64 lastAudit = state.value(0).toLongLong();
    const QByteArray head = state.value(1).toByteArray();
    state.finish();
    if (!readRows())
        return failed(m_error);

    QByteArray link = ArchiveChain::firstLink();
    qint64 expected = 1;
    for (const StoredAudit &audit : qAsConst(m_audits)) {
        // Asked before each audit with the number done and the total. Cancelling returns the
        // counts so far without a verdict.
        if (m_progress && !m_progress->proceed(m_result.audits, m_audits.size())) {
            m_result.status = ArchiveStatus::cancelled();
            return m_result;
        }
        const qint64 id = audit.row.id;
        // Ids must run 1, 2, 3 without a gap. With rows 1, 2 and 4, the third pass expects 3,
        // finds 4 and reports audit 3 as missing.
        if (id != expected)
            return broken(expected,
                          translatedVerifyText(QT_TRANSLATE_NOOP("Archive", "Audit %1 is missing from the chain."))
                              .arg(expected));
        if (audit.row.previousHash != link) {
            return broken(id, translatedVerifyText(
                                  QT_TRANSLATE_NOOP("Archive", "Audit %1: its link to audit %2 is broken."))
                                  .arg(id)
                                  .arg(id - 1));
        }
        QString problem;
        if (!checkAudit(audit, &problem))
            return failed(m_error);
        if (!problem.isEmpty())
            return broken(id, problem);
        // checkAudit() has just found this stored hash equal to the recomputed one, so the next
        // audit's previousHash can be held against it.
        link = audit.rowHash;
        ++m_result.audits;
        ++expected;
    }
    // Catches what the loop cannot see: audits removed from the end. If the newest of five is
    // gone, the loop ends cleanly with expected at 5, but lastAudit is 5 instead of 4. An empty
    // archive passes only with lastAudit 0 and the first link as head.
    if (lastAudit != expected - 1 || head != link) {
        return broken(expected,
                      translatedVerifyText(QT_TRANSLATE_NOOP("Archive", "The chain ends at audit %1, but the archive "
                                                                        "records audit %2 as its newest (audits were "
                                                                        "removed, or the record was changed)."))
                          .arg(expected - 1)
                          .arg(lastAudit));
    }
    QSqlQuery total = c.query();
    if (!c.run(total, QStringLiteral("SELECT COUNT(*) FROM events"), {}, &m_error))
        return failed(m_error);
    total.next();
    const qint64 stored = total.value(0).toLongLong();
    // Events whose audit_id matches no audit were never visited above. With 120 stored and 117
    // counted, 3 are reported, under audit 0 because they belong to none.
    if (stored != m_result.events) {
        return broken(0, translatedVerifyText(
                             QT_TRANSLATE_NOOP("Archive", "The archive holds %1 events that no audit added."))
                             .arg(stored - m_result.events));
    }
    // Reached only after every check has passed; no other path sets this to true.
    m_result.intact = true;
    m_result.head = link;
    return m_result;
}

} // namespace

ArchiveVerifyResult Archive::verify(ArchiveProgress *progress)
{
    // Must come before *d is used below. Each call builds a new Verifier, so no counts carry over.
    if (!isOpen()) {
        ArchiveVerifyResult result;
        result.status = ArchiveStatus::failed(unavailableText());
        return result;
    }
    return Verifier(*d, progress).run();
}
