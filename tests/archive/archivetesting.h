#pragma once

// The two back ends every archive test runs against: a SQLite file in a temporary folder, and a
// database of its own on the throwaway server of the CTest fixture (tests/archive/CMakeLists.txt).

#include "postgrescluster.h"

#include "archive/archive.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace ArchiveTesting {

// One statement, its values bound; a statement without values runs as it is (the server does not
// prepare statements such as CREATE DATABASE).
inline bool runStatement(QSqlDatabase &db, const QString &statement, const QVariantList &values, bool quiet = false)
{
    QSqlQuery query(db);
    bool done = false;
    if (values.isEmpty()) {
        done = query.exec(statement);
    } else {
        query.prepare(statement);
        for (int i = 0; i < values.size(); ++i)
            query.bindValue(i, values.at(i));
        done = query.exec();
    }
    if (!done && !quiet)
        qWarning("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
    return done;
}

enum Backend { Sqlite, Postgres };

inline const char *backendName(int backend)
{
    return backend == Postgres ? "postgresql" : "sqlite";
}

// Adds the column "backend"; then newRow(name, backend) makes "name (sqlite)" and so on.
inline void addBackendColumn()
{
    QTest::addColumn<int>("backend");
}

inline QTestData &newRow(const QString &name, int backend)
{
    return QTest::newRow(qPrintable(QStringLiteral("%1 (%2)").arg(name, QLatin1String(backendName(backend)))))
           << backend;
}

// Fresh, empty archives on either back end.
class TestArchives
{
public:
    ~TestArchives()
    {
        if (!m_database.isEmpty())
            runAdmin(QStringLiteral("postgres"), QStringLiteral("DROP DATABASE IF EXISTS %1").arg(m_database));
    }

    // Where a fresh archive is: a new file, or the test's database emptied.
    ArchiveLocation fresh(int backend)
    {
        if (backend == Sqlite) {
            ArchiveLocation location;
            location.path = m_folder.filePath(QStringLiteral("archive-%1.sqlite").arg(++m_files));
            return location;
        }
        if (!cluster())
            return ArchiveLocation();
        if (m_database.isEmpty()) {
            m_database = QStringLiteral("t_%1_%2")
                             .arg(QCoreApplication::applicationName().remove(QLatin1Char('-')))
                             .arg(QCoreApplication::applicationPid());
            runAdmin(QStringLiteral("postgres"), QStringLiteral("DROP DATABASE IF EXISTS %1").arg(m_database));
            m_cluster->createDatabase(m_database);
        } else {
            runAdmin(m_database, QStringLiteral("DROP TABLE IF EXISTS events, trail_runs, audits, devices, "
                                                "archive_state CASCADE"));
        }
        return location(m_database);
    }

    // The same archive again (after fresh()).
    ArchiveLocation location(const QString &database) const
    {
        ArchiveLocation location;
        location.kind = ArchiveLocation::Kind::Postgres;
        location.host = QStringLiteral("127.0.0.1");
        location.port = m_cluster->port;
        location.user = m_cluster->user;
        location.database = database;
        location.tlsMode = ArchiveLocation::TlsMode::Disable;
        return location;
    }

    QString password(int backend) const { return backend == Postgres && m_cluster ? m_cluster->password : QString(); }

    // Opens a fresh archive of the back end into archive; fails the test when it cannot.
    bool openFresh(Archive &archive, int backend, ArchiveLocation *opened = nullptr)
    {
        const ArchiveLocation location = fresh(backend);
        QString error;
        if (!archive.open(location, password(backend), &error)) {
            qWarning("cannot open the %s archive: %s", backendName(backend), qPrintable(error));
            return false;
        }
        if (opened)
            *opened = location;
        return true;
    }

    QString folder() const { return m_folder.path(); }

    // Writes bytes as a file of the test's folder and returns its path (empty when it cannot).
    QString writeFile(const QString &name, const QByteArray &bytes) const
    {
        const QString path = m_folder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }

    // The test server, from the fixture's file; none when the fixture did not run.
    const PostgresCluster *cluster()
    {
        if (!m_cluster)
            m_cluster = PostgresCluster::load(QStringLiteral(HALVEX_TEST_POSTGRES_FILE));
        if (!m_cluster)
            qWarning("the PostgreSQL fixture did not run (ctest runs it: archive/postgres-start)");
        return m_cluster ? &*m_cluster : nullptr;
    }

    // Runs one statement as the server's user on a database; for the tests' own set-up and for
    // changing rows behind the archive's back.
    // quiet: a failure is an answer, not a fault to report.
    bool runAdmin(const QString &database, const QString &statement, const QVariantList &values = {},
                  bool quiet = false)
    {
        if (!cluster())
            return false;
        bool done = false;
        const QString name = QStringLiteral("halvex-test-admin");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
            db.setHostName(QStringLiteral("127.0.0.1"));
            db.setPort(m_cluster->port);
            db.setUserName(m_cluster->user);
            db.setPassword(m_cluster->password);
            db.setDatabaseName(database);
            if (db.open()) {
                runStatement(db, QStringLiteral("SET client_min_messages TO warning"), {});
                done = runStatement(db, statement, values, quiet);
            } else {
                qWarning("cannot reach the test server: %s", qPrintable(db.lastError().text()));
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return done;
    }

private:
    QTemporaryDir m_folder;
    int m_files = 0;
    std::optional<PostgresCluster> m_cluster;
    QString m_database;
};

// Runs one statement on an archive's database behind the archive's back: the way someone with
// access to the database (not through the program) would change it.
inline bool tamper(TestArchives &archives, const ArchiveLocation &location, const QString &statement,
                   const QVariantList &values = {})
{
    if (location.kind == ArchiveLocation::Kind::Postgres)
        return archives.runAdmin(location.database, statement, values);
    bool done = false;
    const QString name = QStringLiteral("halvex-test-tamper");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(location.path);
        if (db.open())
            done = runStatement(db, statement, values);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return done;
}

} // namespace ArchiveTesting
