/*
 * Builds the archive's tables and brings an older archive up to date from a list of numbered
 * steps. The version is first read without a lock, and an archive already at the newest one is
 * left alone; otherwise it is read again inside a write transaction, where the later steps run in
 * ascending order. Each step ends by recording its version in the archive_state row, so the tables
 * and the recorded version change together. A step that fails rolls back the whole transaction,
 * earlier steps included.
 */
#include "archive/archiveschema.h"

#include "archive/archiveconnection.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace {

// The table whose presence tells an archive that has been set up from an empty database.
constexpr char kStateTable[] = "archive_state";

// One step of the upgrade. Its statements assume the tables as the step before left them.
struct Migration
{
    // The version reached once the statements have run. Versions start above 0, because 0 stands
    // for a database without the tables.
    int version;
    QStringList statements;
};

// The hash an audit links to when it is the first one: 32 zero bytes.
const char kFirstLinkHex[] = "0000000000000000000000000000000000000000000000000000000000000000";

// Must stay in ascending order of version: migrate walks it front to back and latestVersion takes
// the last entry. An archive skips the steps up to its recorded version, so an edit to an existing
// step does not reach archives that have already run it; a change to the tables needs a new step
// at the end. The words in braces, such as {int} and {blob}, are not SQL: apply passes each
// statement through the dialect's schemaStatement first. Within a step, a table comes before those
// that refer to it: devices, then audits, then events.
const Migration kMigrations[] = {
    {1,
     {
         // One row: the schema's version, the newest audit and its link in the chain.
         QStringLiteral("CREATE TABLE archive_state ("
                        " id {int} PRIMARY KEY CHECK (id = 1),"
                        " schema_version {int} NOT NULL,"
                        " last_audit {bigint} NOT NULL,"
                        " head_hash {blob} NOT NULL)"),
         QStringLiteral("CREATE TABLE devices ("
                        " id {id} PRIMARY KEY,"
                        " identity TEXT NOT NULL UNIQUE,"
                        " kind {int} NOT NULL,"
                        " family TEXT,"
                        " serial TEXT,"
                        " name TEXT,"
                        " keypad_identification TEXT,"
                        " address {int},"
                        " site TEXT,"
                        " created_at {bigint} NOT NULL)"),
         QStringLiteral("CREATE INDEX devices_serial ON devices (serial)"),
         QStringLiteral("CREATE TABLE audits ("
                        " id {id} PRIMARY KEY,"
                        " device_id {bigint} NOT NULL REFERENCES devices (id),"
                        " content {blob} NOT NULL,"
                        " sha256 {blob} NOT NULL UNIQUE,"
                        " source_kind {int} NOT NULL,"
                        " download_time {bigint},"
                        " technician TEXT NOT NULL,"
                        " site TEXT NOT NULL,"
                        " archived_at {bigint} NOT NULL,"
                        " event_count {int} NOT NULL,"
                        " new_events {int} NOT NULL,"
                        " events_digest {blob} NOT NULL,"
                        " previous_hash {blob} NOT NULL,"
                        " row_hash {blob} NOT NULL)"),
         QStringLiteral("CREATE INDEX audits_device ON audits (device_id, id)"),
         // The stretches of a device's history that are known to follow on from each other.
         QStringLiteral("CREATE TABLE trail_runs ("
                        " id {id} PRIMARY KEY,"
                        " device_id {bigint} NOT NULL REFERENCES devices (id),"
                        " trail {int} NOT NULL,"
                        " low_seq {bigint} NOT NULL,"
                        " high_seq {bigint} NOT NULL,"
                        " newest_time {bigint} NOT NULL)"),
         QStringLiteral("CREATE INDEX trail_runs_device ON trail_runs (device_id, low_seq)"),
         // seq orders each trail of a device's history, newest highest.
         QStringLiteral("CREATE TABLE events ("
                        " id {id} PRIMARY KEY,"
                        " device_id {bigint} NOT NULL REFERENCES devices (id),"
                        " seq {bigint} NOT NULL,"
                        " trail {int} NOT NULL,"
                        " record {blob} NOT NULL,"
                        " event_time {bigint} NOT NULL,"
                        " code {int} NOT NULL,"
                        " value {int} NOT NULL,"
                        " user_number {int},"
                        " source {int} NOT NULL,"
                        " shown {int} NOT NULL,"
                        " audit_id {bigint} NOT NULL REFERENCES audits (id))"),
         QStringLiteral("CREATE UNIQUE INDEX events_device_seq ON events (device_id, seq)"),
         QStringLiteral("CREATE INDEX events_device_time ON events (device_id, event_time)"),
         QStringLiteral("CREATE INDEX events_user_time ON events (user_number, event_time)"),
         QStringLiteral("CREATE INDEX events_audit ON events (audit_id)"),
     }},
};

// The context must be the "Archive" that the QT_TRANSLATE_NOOP marks name, or the lookup finds no
// translation and the English text is shown.
QString translatedSchemaText(const char *source)
{
    return QCoreApplication::translate("Archive", source);
}

// Reports a database without the state table as version 0 and as a success, since that is how a
// new archive starts; false means that the query itself failed.
bool readVersion(const ArchiveConnection &connection, int *version, QString *error)
{
    *version = 0;
    // Selecting from a missing table would be an error, so its existence is checked first.
    if (!connection.db().tables().contains(QLatin1String(kStateTable)))
        return true;
    QSqlQuery query = connection.query();
    if (!connection.run(query, QStringLiteral("SELECT schema_version FROM archive_state WHERE id = 1"), {}, error))
        return false;
    if (query.next())
        *version = query.value(0).toInt();
    return true;
}

// Runs one step and records its version. It neither begins nor commits: the caller must hold the
// write transaction and roll it back on false, because statements before the failing one have
// already run. from is the version reached before this step.
bool apply(const ArchiveConnection &connection, const Migration &migration, int from, QString *error)
{
    for (const QString &statement : migration.statements) {
        if (!connection.run(connection.dialect->schemaStatement(statement), {}, error))
            return false;
    }
    // From version 0 the state table has just been created by the statements above and has no row,
    // so one is inserted, with 0 as the newest audit and the first link's hash as the head. Later
    // steps update that row. With two steps to run on an empty database, the first would get from
    // 0 and insert, the second from 1 and update.
    if (from == 0) {
        return connection.run(QStringLiteral("INSERT INTO archive_state (id, schema_version, last_audit, head_hash)"
                                             " VALUES (1, ?, 0, ?)"),
                              {migration.version, QByteArray::fromHex(kFirstLinkHex)}, error);
    }
    return connection.run(QStringLiteral("UPDATE archive_state SET schema_version = ? WHERE id = 1"),
                          {migration.version}, error);
}

} // namespace

int ArchiveSchema::latestVersion()
{
    return std::end(kMigrations)[-1].version;
}

bool ArchiveSchema::migrate(const ArchiveConnection &connection, int *version, QString *error)
{
    // Most openings find the archive up to date and need no lock.
    if (!readVersion(connection, version, error))
        return false;
    // Equality only: an archive of a later version goes on to the refusal below, which is decided
    // on the version read under the lock.
    if (*version == latestVersion())
        return true;
    if (!connection.beginWrite(error))
        return false;
    // Another program may have brought it up to date while this one waited for the lock.
    if (!readVersion(connection, version, error)) {
        connection.rollback();
        return false;
    }
    if (*version > latestVersion()) {
        // Nothing has been changed yet; this ends the transaction that beginWrite opened.
        connection.rollback();
        *error = translatedSchemaText(QT_TRANSLATE_NOOP("Archive", "The archive was made by a newer version of the "
                                                                   "program (schema %1; this one knows up to %2): "
                                                                   "update the program to use it."))
                     .arg(*version)
                     .arg(latestVersion());
        return false;
    }
    for (const Migration &migration : kMigrations) {
        // When another program has finished the upgrade in the meantime, this skips every step and
        // the commit below ends a transaction without changes.
        if (migration.version <= *version)
            continue;
        if (!apply(connection, migration, *version, error)) {
            // Takes back the steps before this one too, so the archive stays at the version it had
            // when the lock was taken.
            connection.rollback();
            return false;
        }
        *version = migration.version;
    }
    return connection.commit(error);
}
