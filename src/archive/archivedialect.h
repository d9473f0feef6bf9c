#pragma once

#include "archive/archivelocation.h"

#include <QString>
#include <QStringList>

#include <memory>

class QSqlDatabase;

// What differs between the two back ends: how a connection is made and set up, how a writer gets
// the archive to itself, and a few type names. Everything else is the same SQL on both.
class ArchiveDialect
{
public:
    virtual ~ArchiveDialect() = default;

    static std::unique_ptr<ArchiveDialect> forLocation(const ArchiveLocation &location);

    // The Qt SQL driver.
    virtual QString driverName() const = 0;
    // Sets up db for the location before it is opened.
    virtual bool configure(QSqlDatabase &db, const ArchiveLocation &location, const QString &password,
                           QString *error) const = 0;
    // Statements run once after the connection is open.
    virtual QStringList sessionStatements() const = 0;
    // The statements that start a transaction in which this connection alone may write (and
    // change the schema); others wait until it ends.
    virtual QStringList beginWriteStatements() const = 0;
    // Replaces the type placeholders of a schema statement: {id} a key column of 64 bits (on
    // SQLite the row's own number), {bigint}, {int}, {blob}.
    virtual QString schemaStatement(QString statement) const = 0;
    // The rows of one INSERT of many rows: as many as pay off on the back end.
    virtual int rowsPerInsert() const = 0;
};

class SqliteDialect : public ArchiveDialect
{
public:
    // How long a writer waits for another one to finish its transaction.
    static constexpr int kBusyTimeoutMs = 60000;

    QString driverName() const override;
    bool configure(QSqlDatabase &db, const ArchiveLocation &location, const QString &password,
                   QString *error) const override;
    QStringList sessionStatements() const override;
    QStringList beginWriteStatements() const override;
    QString schemaStatement(QString statement) const override;
    int rowsPerInsert() const override;
};

class PostgresDialect : public ArchiveDialect
{
public:
    // How long a connection attempt to the server may take.
    static constexpr int kConnectTimeoutSeconds = 10;

    QString driverName() const override;
    bool configure(QSqlDatabase &db, const ArchiveLocation &location, const QString &password,
                   QString *error) const override;
    QStringList sessionStatements() const override;
    QStringList beginWriteStatements() const override;
    QString schemaStatement(QString statement) const override;
    int rowsPerInsert() const override;
};
