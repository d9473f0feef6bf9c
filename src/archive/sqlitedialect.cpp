#include "archive/archivedialect.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>

QString SqliteDialect::driverName() const
{
    return QStringLiteral("QSQLITE");
}

bool SqliteDialect::configure(QSqlDatabase &db, const ArchiveLocation &location, const QString &,
                              QString *error) const
{
    // The default archive lives in the program's folder, which a first run has not made yet.
    const QString folder = QFileInfo(location.path).absolutePath();
    if (!QDir().mkpath(folder)) {
        *error = QCoreApplication::translate("Archive", "The folder %1 cannot be made.").arg(folder);
        return false;
    }
    db.setDatabaseName(location.path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    return true;
}

QStringList SqliteDialect::sessionStatements() const
{
    // Write-ahead logging lets searches go on while an import writes; a commit is on the disk
    // before it is reported, so an import said to be done survives a power cut.
    return {QStringLiteral("PRAGMA journal_mode = WAL"), QStringLiteral("PRAGMA synchronous = FULL"),
            QStringLiteral("PRAGMA foreign_keys = ON")};
}

QStringList SqliteDialect::beginWriteStatements() const
{
    // The write lock is taken at once, not at the first write, so that two writers never both
    // read the chain's head before either has written.
    return {QStringLiteral("BEGIN IMMEDIATE")};
}

QString SqliteDialect::schemaStatement(QString statement) const
{
    return statement.replace(QLatin1String("{id}"), QLatin1String("INTEGER"))
        .replace(QLatin1String("{bigint}"), QLatin1String("INTEGER"))
        .replace(QLatin1String("{int}"), QLatin1String("INTEGER"))
        .replace(QLatin1String("{blob}"), QLatin1String("BLOB"));
}

int SqliteDialect::rowsPerInsert() const
{
    // Qt looks each bound value's name up in a list as long as the statement's values, so a long
    // statement costs the square of its length; a few dozen rows save the calls and stay cheap.
    return 32;
}
