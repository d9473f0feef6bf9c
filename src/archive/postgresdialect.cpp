#include "archive/archivedialect.h"

#include <QSqlDatabase>

namespace {

// The advisory lock that writers of one database take in turn: "HALV".
constexpr qint64 kWriterLockKey = 0x48414C56;

} // namespace

QString PostgresDialect::driverName() const
{
    return QStringLiteral("QPSQL");
}

bool PostgresDialect::configure(QSqlDatabase &db, const ArchiveLocation &location, const QString &password,
                                QString *) const
{
    // Qt quotes each of these values into the connection string itself.
    db.setHostName(location.host);
    db.setPort(location.port);
    db.setDatabaseName(location.database);
    db.setUserName(location.user);
    // Without a password from the credential store libpq looks for one itself (PGPASSWORD,
    // ~/.pgpass), as every PostgreSQL client does.
    if (!password.isEmpty())
        db.setPassword(password);
    db.setConnectOptions(QStringLiteral("sslmode=%1;connect_timeout=%2;application_name=halvex-audit")
                             .arg(ArchiveLocation::tlsModeName(location.tlsMode))
                             .arg(kConnectTimeoutSeconds));
    return true;
}

QStringList PostgresDialect::sessionStatements() const
{
    // The server's notices ("relation already exists, skipping") are of no use to the technician.
    return {QStringLiteral("SET client_min_messages TO warning")};
}

QStringList PostgresDialect::beginWriteStatements() const
{
    // The lock lasts until the transaction ends and needs no table, so it also guards the first
    // creation of the schema.
    return {QStringLiteral("BEGIN"), QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(kWriterLockKey)};
}

QString PostgresDialect::schemaStatement(QString statement) const
{
    return statement.replace(QLatin1String("{id}"), QLatin1String("BIGINT"))
        .replace(QLatin1String("{bigint}"), QLatin1String("BIGINT"))
        .replace(QLatin1String("{int}"), QLatin1String("INTEGER"))
        .replace(QLatin1String("{blob}"), QLatin1String("BYTEA"));
}

int PostgresDialect::rowsPerInsert() const
{
    // Each statement is a round trip to the server; the protocol allows 65535 values in one.
    return 500;
}
