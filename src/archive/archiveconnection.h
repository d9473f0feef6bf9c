#pragma once

#include "archive/archivedialect.h"
#include "archive/archivelocation.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <memory>

class QSqlError;

// The archive's one connection and what every part of it needs to talk through it. Internal to
// the archive library.
struct ArchiveConnection
{
    QString name; // of the QSqlDatabase connection, unique per Archive
    ArchiveLocation location;
    std::unique_ptr<ArchiveDialect> dialect;

    QSqlDatabase db() const { return QSqlDatabase::database(name, false); }

    // A query of this connection, forward only (rows are read once, in order).
    QSqlQuery query() const;

    // Prepares sql, binds values in order and runs it; false with error set on failure.
    bool run(QSqlQuery &query, const QString &sql, const QVariantList &values, QString *error) const;
    bool run(const QString &sql, const QVariantList &values, QString *error) const;

    // A transaction in which this connection alone writes (dialect's beginWriteStatements).
    bool beginWrite(QString *error) const;
    bool commit(QString *error) const;
    void rollback() const;

    // What the technician is told about a failure of the database.
    QString errorText(const QSqlError &error) const;
    // ... and about a connection that is gone.
    static QString lostText(const QString &reason);
};

// A text that is stored as a text even when empty (never as NULL).
QVariant textValue(const QString &text);

// A NULL of the given type for an optional value.
QVariant optionalValue(const std::optional<qint64> &value);
std::optional<qint64> optionalOf(const QVariant &value);
