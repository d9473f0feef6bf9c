// Archive::add: one audit file into the archive, in one transaction under the write lock.

#include "archive/archive.h"

#include "archive/archivechain.h"
#include "archive/archiveconnection.h"
#include "archive/archivetrail.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {

constexpr int kEventColumns = 12;
// Records of a device's history with the same time and bytes as an audit's newest record that are
// tried as the place where the audit lies inside the history.
constexpr int kInsideCandidates = 64;

using ArchiveTrail::Run;

// Where one trail of the audit goes.
struct Placement
{
    // Points into the audit's parts, so the audit must outlive the placement.
    const TrailPart *part = nullptr;
    // The number of events.first() in the device's history; event i lies at newestSeq - i.
    qint64 newestSeq = 0;
    // A copy with the bounds the run had before this trail was placed, which storeRun still needs
    // when it widens the stored row.
    Run run;                  // the run the records go into; id 0 for a new one
    bool joined = false;
    QVector<int> newRecords;  // indices into part->events, oldest first
};

// One event row to store.
struct NewEvent
{
    // The place in the device's history. All trails of a device share one range of numbers, so a
    // seq alone orders events across trails.
    qint64 seq;
    int trail;
    const TrailEvent *event;
};

// Does the work of one Archive::add. Everything is placed in memory first (m_runs, m_placements,
// m_newEvents) and only then written, because the audit's row holds the count and digest of its
// new events. The steps pass their results on through the members, so an object serves for a
// single run().
class Importer
{
public:
    // Keeps references only: the connection, audit, bytes and details must live until run()
    // returns. A null progress means no reports and no way to cancel.
    Importer(const ArchiveConnection &connection, const AuditForArchive &audit, const QByteArray &bytes,
             const ArchiveAddDetails &details, ArchiveProgress *progress)
        : c(connection), m_audit(audit), m_bytes(bytes), m_details(details), m_progress(progress)
    {
    }

    ArchiveAddResult run();

private:
    // The steps return false on a database error, with the text in m_error, or on a cancel, with
    // m_cancelled set; run() then hands over to failed(). Finding nothing is not a failure and is
    // told through the out parameter.
    bool findArchived(bool *found);
    bool storeDevice();
    bool loadRuns();
    bool placeParts();
    bool placePart(const TrailPart &part);
    bool tryTop(const TrailPart &part, const Run &run, Placement *placement);
    bool tryInside(const TrailPart &part, Placement *placement);
    bool readRecords(const TrailPart &part, qint64 high, qint64 low, QByteArray *records);
    bool nextId(const char *table, qint64 *id);
    bool storeAudit();
    bool storeEvents(qint64 auditId);
    bool storeRun(const Placement &placement);
    bool proceed(qint64 done);

    ArchiveAddResult failed(const QString &error);

    const ArchiveConnection &c;
    const AuditForArchive &m_audit;
    const QByteArray &m_bytes;
    const ArchiveAddDetails &m_details;
    ArchiveProgress *m_progress;

    ArchiveAddResult m_result;
    QString m_error;
    // Tells failed() that a false return came from the user and not from the database.
    bool m_cancelled = false;
    // The device's site as it stands after storeDevice, written into the audit's row and its hash.
    QString m_site;
    // The device's runs on all trails, widened and added to in memory as the parts are placed.
    QVector<Run> m_runs;
    QVector<Placement> m_placements;
    QVector<NewEvent> m_newEvents; // in order of seq
};

// Ends the transaction without a trace, including a device row that storeDevice may have added. A
// cancel is reported without an error text.
ArchiveAddResult Importer::failed(const QString &error)
{
    c.rollback();
    m_result.status = m_cancelled ? ArchiveAddResult::Status::Cancelled : ArchiveAddResult::Status::Failed;
    m_result.error = m_cancelled ? QString() : error;
    return m_result;
}

// Reports done out of the new events to store. The total is right only after placeParts has filled
// m_newEvents.
bool Importer::proceed(qint64 done)
{
    if (m_progress && !m_progress->proceed(done, m_newEvents.size())) {
        m_cancelled = true;
        return false;
    }
    return true;
}

ArchiveAddResult Importer::run()
{
    m_result.deviceLabel = m_audit.device.label();
    m_result.eventCount = m_audit.eventCount();
    // The write lock comes before the first read: otherwise two writers could both miss the same
    // file, or take the same next id or place in a history.
    if (!c.beginWrite(&m_error))
        return failed(m_error);
    bool archived = false;
    if (!findArchived(&archived))
        return failed(m_error);
    if (archived) {
        // Nothing was written, so the lock is simply given back. The result names the audit and
        // device already in the archive.
        c.rollback();
        m_result.status = ArchiveAddResult::Status::AlreadyArchived;
        return m_result;
    }
    // The order matters: placeParts looks up runs by the device id storeDevice sets, and
    // storeAudit writes what placeParts worked out. The call with 0 announces the total and lets
    // the user stop before the long part.
    if (!storeDevice() || !placeParts() || !proceed(0) || !storeAudit())
        return failed(m_error);
    if (!c.commit(&m_error))
        return failed(m_error);
    m_result.status = ArchiveAddResult::Status::Added;
    return m_result;
}

// Two files count as the same audit when their SHA-256 is equal; the device plays no part in it.
bool Importer::findArchived(bool *found)
{
    QSqlQuery query = c.query();
    if (!c.run(query, QStringLiteral("SELECT id, device_id FROM audits WHERE sha256 = ?"), {m_audit.sha256}, &m_error))
        return false;
    *found = query.next();
    if (*found) {
        m_result.auditId = query.value(0).toLongLong();
        m_result.deviceId = query.value(1).toLongLong();
    }
    return true;
}

// Gives 1 for an empty table, and 8 when the highest id is 7. Nothing is reserved: the number
// holds only under the write lock, and a second call returns the same one until a row with it is
// inserted.
bool Importer::nextId(const char *table, qint64 *id)
{
    QSqlQuery query = c.query();
    // The table name is one of this file's constants.
    if (!c.run(query, QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM %1").arg(QLatin1String(table)), {},
               &m_error))
        return false;
    query.next();
    *id = query.value(0).toLongLong();
    return true;
}

bool Importer::storeDevice()
{
    const ArchiveDevice &device = m_audit.device;
    // What the audit itself tells goes before what the caller gave along with it.
    const QString family = device.family.isEmpty() ? m_details.family : device.family;
    const int address = device.address >= 0 ? device.address : m_details.address;
    // Unknown values must be stored as NULL, not as an empty text or -1, or the COALESCE below
    // would take them as known and never fill them in. Address 0 counts as known.
    const QVariant familyValue = family.isEmpty() ? QVariant(QVariant::String) : QVariant(family);
    const QVariant addressValue = address >= 0 ? QVariant(address) : QVariant(QVariant::Int);
    const QVariant siteValue = m_details.site ? textValue(*m_details.site) : QVariant(QVariant::String);

    QSqlQuery query = c.query();
    if (!c.run(query, QStringLiteral("SELECT id, site FROM devices WHERE identity = ?"), {device.identity()},
               &m_error))
        return false;
    if (query.next()) {
        m_result.deviceId = query.value(0).toLongLong();
        const QVariant site = query.value(1);
        // What an earlier audit could not tell is filled in; nothing known is ever overwritten.
        if (!c.run(QStringLiteral("UPDATE devices SET family = COALESCE(family, ?), address = COALESCE(address, ?),"
                                  " site = COALESCE(site, ?) WHERE id = ?"),
                   {familyValue, addressValue, siteValue, m_result.deviceId}, &m_error))
            return false;
        // Follows the COALESCE above: the stored site wins, and the one given with this audit
        // counts only where none was stored.
        m_site = site.isNull() ? m_details.site.value_or(QString()) : site.toString();
        return true;
    }
    if (!nextId("devices", &m_result.deviceId))
        return false;
    m_site = m_details.site.value_or(QString());
    // A text the device does not have, such as a keypad's serial number, becomes NULL.
    const auto text = [](const QString &value) { return value.isEmpty() ? QVariant(QVariant::String) : QVariant(value); };
    return c.run(QStringLiteral("INSERT INTO devices (id, identity, kind, family, serial, name, keypad_identification,"
                                " address, site, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {m_result.deviceId, device.identity(), int(device.kind), familyValue, text(device.serial),
                  text(device.name), text(device.keypadIdentification), addressValue, siteValue,
                  QDateTime::currentMSecsSinceEpoch()},
                 &m_error);
}

// Loads the runs of every trail, not just those in this audit, since a new run needs room among
// all of them. It appends, so it may be called only once.
bool Importer::loadRuns()
{
    QSqlQuery query = c.query();
    if (!c.run(query, QStringLiteral("SELECT id, trail, low_seq, high_seq, newest_time FROM trail_runs"
                                     " WHERE device_id = ?"),
               {m_result.deviceId}, &m_error))
        return false;
    while (query.next()) {
        // The columns of the SELECT stand in the order of Run's members.
        m_runs.append(Run{query.value(0).toLongLong(), query.value(1).toInt(), query.value(2).toLongLong(),
                          query.value(3).toLongLong(), query.value(4).toLongLong()});
    }
    return true;
}

// Reads the records from high down to low, newest first as in TrailPart, so the two can be
// compared byte for byte. The result may hold fewer records than asked for; callers take the count
// from its size.
bool Importer::readRecords(const TrailPart &part, qint64 high, qint64 low, QByteArray *records)
{
    QSqlQuery query = c.query();
    if (!c.run(query, QStringLiteral("SELECT record FROM events WHERE device_id = ? AND seq BETWEEN ? AND ?"
                                     " ORDER BY seq DESC"),
               {m_result.deviceId, low, high}, &m_error))
        return false;
    records->clear();
    records->reserve(int(high - low + 1) * part.recordSize);
    while (query.next()) {
        const QByteArray record = query.value(0).toByteArray();
        // A record of another size cannot be part of this trail; it ends the comparison.
        if (record.size() != part.recordSize)
            break;
        *records += record;
    }
    return true;
}

// Makes a view without copying. The byte array must stay alive and unchanged while the view is
// used, which is why the callers keep theirs in local variables.
audit::RecordRun recordRun(const QByteArray &records, int recordSize)
{
    return {reinterpret_cast<const quint8 *>(records.constData()), records.size() / recordSize, recordSize};
}

// Tries to lay the audit over the newest end of a run, the usual case of a device read again after
// some new events. With no match it still returns true and leaves joined false; false means a
// database error.
bool Importer::tryTop(const TrailPart &part, const Run &run, Placement *placement)
{
    // One record more than the audit holds: a run longer than the audit shows it by that record.
    const int count = int(std::min<qint64>(run.length(), part.events.size() + 1));
    QByteArray top;
    // With 5 records in the audit and a run of 1 to 100, count is 6 and the records 95 to 100 are
    // read.
    if (!readRecords(part, run.high, run.high - count + 1, &top))
        return false;
    const QByteArray records = part.records();
    const std::optional<qint64> newest =
        ArchiveTrail::alignAtTop(recordRun(records, part.recordSize), recordRun(top, part.recordSize), run.high);
    // Matching bytes are not enough: the whole audit, with its records beyond the run, must also
    // pass the check against the device's other runs.
    if (newest && ArchiveTrail::fits(*newest, part.events.size(), run, m_runs)) {
        placement->newestSeq = *newest;
        placement->run = run;
        placement->joined = true;
    }
    return true;
}

// Looks for an audit whose newest record is already in the history, such as an older file added
// after a newer one. Each stored copy of that record is a candidate, the newest first, and the
// records below it decide. The part must hold at least one event.
bool Importer::tryInside(const TrailPart &part, Placement *placement)
{
    const TrailEvent &newest = part.events.first();
    QSqlQuery query = c.query();
    if (!c.run(query, QStringLiteral("SELECT seq FROM events WHERE device_id = ? AND event_time = ? AND trail = ?"
                                     " AND record = ? ORDER BY seq DESC"),
               {m_result.deviceId, newest.time, int(part.trail), newest.record}, &m_error))
        return false;
    QVector<qint64> candidates;
    while (query.next() && candidates.size() < kInsideCandidates)
        candidates.append(query.value(0).toLongLong());
    // Closes the result set before readRecords runs further queries on the same connection.
    query.finish();

    const QByteArray records = part.records();
    const audit::RecordRun auditRun = recordRun(records, part.recordSize);
    for (const qint64 seq : candidates) {
        const auto run = std::find_if(m_runs.begin(), m_runs.end(), [seq](const Run &r) { return r.holds(seq); });
        if (run == m_runs.end())
            continue;
        QByteArray window;
        // The window stops at the low end of the run, as the audit may reach further back. With 50
        // records, a candidate at 30 and a run starting at 10, 30 - 50 + 1 is -19, so 10 to 30 are
        // read; the audit's older records can then extend the run downwards.
        if (!readRecords(part, seq, std::max(run->low, seq - auditRun.count + 1), &window))
            return false;
        const std::optional<qint64> at =
            ArchiveTrail::alignInside(auditRun, recordRun(window, part.recordSize), seq);
        if (at && ArchiveTrail::fits(*at, auditRun.count, *run, m_runs)) {
            placement->newestSeq = *at;
            placement->run = *run;
            placement->joined = true;
            return true;
        }
    }
    return true;
}

// Finds the place of one trail: at the top of a run, else inside the history, else as a run of its
// own. It then notes which records are new and updates m_runs, but writes nothing to the database.
bool Importer::placePart(const TrailPart &part)
{
    QVector<Run> sameTrail;
    for (const Run &run : qAsConst(m_runs)) {
        if (run.trail == int(part.trail))
            sameTrail.append(run);
    }
    // The newest run first: most audits continue where the last visit ended.
    std::sort(sameTrail.begin(), sameTrail.end(), [](const Run &a, const Run &b) { return a.high > b.high; });
    Placement placement;
    placement.part = &part;
    for (const Run &run : qAsConst(sameTrail)) {
        if (!tryTop(part, run, &placement))
            return false;
        if (placement.joined)
            break;
    }
    // Without a run of this trail there is nothing the audit could lie inside, so the search is
    // skipped.
    if (!placement.joined && !sameTrail.isEmpty() && !tryInside(part, &placement))
        return false;
    const int count = part.events.size();
    if (!placement.joined) {
        // A trail without any event time is placed by the device's clock at the download, and by 0
        // when that is missing too.
        const qint64 newestTime = part.newestTime() != 0 ? part.newestTime() : m_audit.downloadTime.value_or(0);
        placement.newestSeq = ArchiveTrail::placeNewRun(count, newestTime, m_runs);
        // Id 0 marks a run without a row; storeRun gives it its real id.
        placement.run = Run{0, int(part.trail), placement.newestSeq - count + 1, placement.newestSeq, newestTime};
    }
    // Goes from the oldest record to the newest and skips those the run already holds. With
    // newestSeq 105, 5 records and a run up to 103, the records lie at 101 to 105 and only 104 and
    // 105 (i = 1 and 0) are new.
    for (int i = count - 1; i >= 0; --i) {
        const qint64 seq = placement.newestSeq - i;
        if (!placement.joined || !placement.run.holds(seq))
            placement.newRecords.append(i);
    }

    // The next trail of this audit must find its room around this one.
    const qint64 low = std::min(placement.run.low, placement.newestSeq - count + 1);
    const qint64 high = std::max(placement.run.high, placement.newestSeq);
    // Only the copy in m_runs is widened; placement.run keeps the old bounds.
    if (placement.joined) {
        for (Run &run : m_runs) {
            if (run.id == placement.run.id) {
                run.low = low;
                run.high = high;
            }
        }
    } else {
        m_runs.append(placement.run);
    }
    m_placements.append(placement);
    return true;
}

bool Importer::placeParts()
{
    // An audit without records is still archived, with a row of its own but no events or runs.
    if (m_audit.parts.isEmpty())
        return true;
    if (!loadRuns())
        return false;
    // Stays true only if every trail of the audit joined a run; one new run is enough to clear it.
    m_result.joined = true;
    for (const TrailPart &part : m_audit.parts) {
        if (!placePart(part))
            return false;
        m_result.joined = m_result.joined && m_placements.last().joined;
        for (const int index : qAsConst(m_placements.last().newRecords))
            m_newEvents.append({m_placements.last().newestSeq - index, int(part.trail), &part.events.at(index)});
    }
    // The trails were appended one after another, but their numbers can interleave. The digest is
    // taken in this order and the rows are stored in it, so both must follow seq.
    std::sort(m_newEvents.begin(), m_newEvents.end(), [](const NewEvent &a, const NewEvent &b) { return a.seq < b.seq; });
    m_result.newEvents = m_newEvents.size();
    return true;
}

// Writes the audit as the next link of the chain: its row holds the hash of the row before it, and
// its own hash becomes the new head. Row, events, runs and head go into one transaction, so the
// head never points to an audit that is only partly there.
bool Importer::storeAudit()
{
    QSqlQuery state = c.query();
    if (!c.run(state, QStringLiteral("SELECT last_audit, head_hash FROM archive_state WHERE id = 1"), {}, &m_error))
        return false;
    state.next();
    // The number follows the chain's own counter and not the highest id in audits, so it always
    // goes with the head hash read beside it.
    const qint64 auditId = state.value(0).toLongLong() + 1;
    const QByteArray previous = state.value(1).toByteArray();
    state.finish();

    ArchiveChain::EventsDigest digest;
    // Only the events this audit adds are digested; those it shares with the history belong to the
    // audits that brought them.
    for (const NewEvent &row : qAsConst(m_newEvents)) {
        const TrailEvent &event = *row.event;
        digest.add({row.seq, row.trail, event.record, event.time, event.code, event.value, event.userNumber,
                    event.source, event.shown});
    }
    ArchiveChain::AuditRow row;
    row.id = auditId;
    row.previousHash = previous;
    row.deviceIdentity = m_audit.device.identity();
    row.sha256 = m_audit.sha256;
    row.sourceKind = int(m_details.source);
    row.downloadTime = m_audit.downloadTime;
    row.technician = m_details.technician;
    row.site = m_site;
    // Read once and kept in the row, so that the hashed time and the stored time are the same.
    row.archivedAt = QDateTime::currentMSecsSinceEpoch();
    row.eventCount = m_audit.eventCount();
    row.newEvents = m_newEvents.size();
    row.eventsDigest = digest.result();
    // The INSERT below takes its values from the same row. A value changed for only one of the two
    // would leave a stored hash that does not match its columns.
    const QByteArray hash = ArchiveChain::rowHash(row);

    if (!c.run(QStringLiteral("INSERT INTO audits (id, device_id, content, sha256, source_kind, download_time,"
                              " technician, site, archived_at, event_count, new_events, events_digest,"
                              " previous_hash, row_hash) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {auditId, m_result.deviceId, m_bytes, row.sha256, row.sourceKind, optionalValue(row.downloadTime),
                textValue(row.technician), textValue(row.site), row.archivedAt, row.eventCount, row.newEvents,
                row.eventsDigest, previous, hash},
               &m_error))
        return false;
    if (!storeEvents(auditId))
        return false;
    for (const Placement &placement : qAsConst(m_placements)) {
        if (!storeRun(placement))
            return false;
    }
    m_result.auditId = auditId;
    // Moves the head on to this audit, so the next one takes auditId + 1 and links to this hash.
    return c.run(QStringLiteral("UPDATE archive_state SET last_audit = ?, head_hash = ? WHERE id = 1"),
                 {auditId, hash}, &m_error);
}

// Stores the new events in batches of one INSERT each. With 250 events and 100 rows per INSERT,
// the full statement runs twice and a shorter one stores the last 50.
bool Importer::storeEvents(qint64 auditId)
{
    // Read once and counted up from there; the write lock keeps other writers from taking the
    // numbers in between.
    qint64 nextEventId = 0;
    if (!nextId("events", &nextEventId))
        return false;
    const int rowsPerInsert = c.dialect->rowsPerInsert();
    const QString rowPlaceholders = QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const QString head = QStringLiteral("INSERT INTO events (id, device_id, seq, trail, record, event_time, code,"
                                        " value, user_number, source, shown, audit_id) VALUES ");
    QSqlQuery full = c.query();
    bool fullPrepared = false;
    for (int start = 0; start < m_newEvents.size(); start += rowsPerInsert) {
        const int rows = std::min(rowsPerInsert, int(m_newEvents.size()) - start);
        QStringList placeholders;
        for (int k = 0; k < rows; ++k)
            placeholders << rowPlaceholders;
        // The statement of a whole batch is prepared once and run again for each batch.
        QSqlQuery partial = c.query();
        QSqlQuery &query = rows == rowsPerInsert ? full : partial;
        // Prepares on the first full batch and on a shorter last one; later full batches only bind
        // new values.
        if ((rows != rowsPerInsert || !fullPrepared)
            && !query.prepare(head + placeholders.join(QStringLiteral(", ")))) {
            m_error = c.errorText(query.lastError());
            return false;
        }
        fullPrepared = fullPrepared || rows == rowsPerInsert;
        // Counts the placeholders through all rows of the statement, not per row.
        int value = 0;
        for (int k = start; k < start + rows; ++k) {
            const NewEvent &row = m_newEvents.at(k);
            const TrailEvent &event = *row.event;
            // The order must be that of the columns in head, as the values are bound by position
            // alone.
            for (const QVariant &column :
                 {QVariant(nextEventId++), QVariant(m_result.deviceId), QVariant(row.seq), QVariant(row.trail),
                  QVariant(event.record), QVariant(event.time), QVariant(event.code), QVariant(event.value),
                  event.userNumber >= 0 ? QVariant(event.userNumber) : QVariant(QVariant::Int),
                  QVariant(event.source), QVariant(event.shown ? 1 : 0), QVariant(auditId)})
                query.bindValue(value++, column);
        }
        if (!query.exec()) {
            m_error = c.errorText(query.lastError());
            return false;
        }
        // A cancel here also takes back the batches already stored, since the caller rolls back
        // the whole transaction.
        if (!proceed(start + rows))
            return false;
    }
    return true;
}

bool Importer::storeRun(const Placement &placement)
{
    const int count = placement.part->events.size();
    const qint64 low = placement.newestSeq - count + 1;
    const qint64 newestTime = placement.part->newestTime();
    if (placement.joined) {
        // The CASE compares with high_seq as it was before this UPDATE, so newest_time changes
        // only when the audit goes past the old end. For a run 10 to 100, an audit at 96 to 105
        // gives 10 to 105 and a new time; one at 5 to 30 gives 5 to 100 and keeps the time.
        return c.run(QStringLiteral("UPDATE trail_runs SET low_seq = ?, high_seq = ?,"
                                    " newest_time = CASE WHEN ? > high_seq THEN ? ELSE newest_time END WHERE id = ?"),
                     {std::min(low, placement.run.low), std::max(placement.newestSeq, placement.run.high),
                      placement.newestSeq, newestTime, placement.run.id},
                     &m_error);
    }
    qint64 runId = 0;
    if (!nextId("trail_runs", &runId))
        return false;
    // Takes the time from the placement, as that includes the fallback to the download time.
    return c.run(QStringLiteral("INSERT INTO trail_runs (id, device_id, trail, low_seq, high_seq, newest_time)"
                                " VALUES (?, ?, ?, ?, ?, ?)"),
                 {runId, m_result.deviceId, int(placement.part->trail), low, placement.newestSeq,
                  placement.run.newestTime},
                 &m_error);
}

} // namespace

ArchiveAddResult Archive::add(const QByteArray &fileBytes, const ArchiveAddDetails &details, ArchiveProgress *progress)
{
    ArchiveAddResult result;
    if (!isOpen()) {
        result.error = unavailableText();
        return result;
    }
    // Checked before decoding, so an oversized file costs no further work.
    if (fileBytes.size() > kMaxFileSize) {
        result.status = ArchiveAddResult::Status::Rejected;
        result.error = auditProblemText(AuditForArchive::Problem::NotValid);
        return result;
    }
    // Decoding needs no database and is done before the Importer takes the write lock, so other
    // writers do not wait for it.
    const AuditForArchive audit = decodeAuditForArchive(fileBytes);
    if (audit.problem != AuditForArchive::Problem::None) {
        result.status = ArchiveAddResult::Status::Rejected;
        result.error = auditProblemText(audit.problem);
        return result;
    }
    return Importer(*d, audit, fileBytes, details, progress).run();
}
