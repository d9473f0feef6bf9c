/*
 * Runs SQL on the named connection and words its failures for the technician. Both forms of run()
 * end in the same code, and a successful beginWrite() has to be followed by commit() or
 * rollback(). Functions that can report a failure return false with *error set.
 */
#include "archive/archiveconnection.h"

#include <QCoreApplication>
#include <QSqlError>

QSqlQuery ArchiveConnection::query() const
{
    QSqlQuery query(db());
    // This has to be set before the query is executed; rows can then be read with next() but not
    // revisited.
    query.setForwardOnly(true);
    return query;
}

bool ArchiveConnection::run(QSqlQuery &query, const QString &sql, const QVariantList &values, QString *error) const
{
    // A statement without values runs as it is: the server prepares no SET or BEGIN.
    if (values.isEmpty()) {
        if (query.exec(sql))
            return true;
        *error = errorText(query.lastError());
        return false;
    }
    if (!query.prepare(sql)) {
        *error = errorText(query.lastError());
        return false;
    }
    // Positions count from 0, so values must stand in the order of the placeholders.
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    if (!query.exec()) {
        *error = errorText(query.lastError());
        return false;
    }
    return true;
}

bool ArchiveConnection::run(const QString &sql, const QVariantList &values, QString *error) const
{
    QSqlQuery statement = query();
    return run(statement, sql, values, error);
}

// When a later statement fails, the transaction an earlier one may have begun is rolled back here,
// so the caller has nothing to undo after false.
bool ArchiveConnection::beginWrite(QString *error) const
{
    for (const QString &statement : dialect->beginWriteStatements()) {
        QSqlQuery query = this->query();
        if (!query.exec(statement)) {
            *error = errorText(query.lastError());
            rollback();
            return false;
        }
    }
    return true;
}

bool ArchiveConnection::commit(QString *error) const
{
    QSqlQuery query = this->query();
    if (query.exec(QStringLiteral("COMMIT")))
        return true;
    *error = errorText(query.lastError());
    // A failed commit is rolled back so that the connection is not left inside a transaction.
    rollback();
    return false;
}

// The result is ignored: after a failure the first error is the one to report, and where no
// transaction is open the database merely refuses this.
void ArchiveConnection::rollback() const
{
    QSqlQuery query = this->query();
    query.exec(QStringLiteral("ROLLBACK"));
}

QString ArchiveConnection::errorText(const QSqlError &error) const
{
    const QString reason = error.text().trimmed();
    // A connection that cannot answer the simplest question is gone, whatever the driver said;
    // inside a transaction that a failed statement has ended, the server refuses it for that
    // reason alone (SQLSTATE 25P02).
    QSqlQuery probe(db());
    // A closed connection is lost without asking. Otherwise the probe decides: if it fails with
    // 25P02 the server did answer, so the connection lives and the failure is reported as the
    // database's own.
    const bool lost = !db().isOpen()
                      || (!probe.exec(QStringLiteral("SELECT 1"))
                          && probe.lastError().nativeErrorCode() != QLatin1String("25P02"));
    if (lost)
        return lostText(reason);
    return QCoreApplication::translate("Archive", "The archive database failed: %1").arg(reason);
}

QString ArchiveConnection::lostText(const QString &reason)
{
    return QCoreApplication::translate("Archive", "The connection to the archive database was lost (%1). "
                                                  "Nothing was changed by what failed; try again once the "
                                                  "database can be reached.")
        .arg(reason);
}

QVariant textValue(const QString &text)
{
    // Qt binds a null QString as NULL, so it is replaced by an empty text that is not null.
    return text.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(text);
}

// optionalOf() is the way back: NULL gives an empty optional, while a stored 0 stays 0.
QVariant optionalValue(const std::optional<qint64> &value)
{
    return value ? QVariant(qlonglong(*value)) : QVariant(QVariant::LongLong);
}

std::optional<qint64> optionalOf(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toLongLong();
}
