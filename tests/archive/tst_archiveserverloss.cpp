// A server that goes away in the middle of a search or an import: a clear error, and once it is
// back, nothing lost and nothing half stored. This test stops its server, so it has a cluster of
// its own rather than the one the other tests share. A SQLite archive is a file, with no server
// to lose.

#include "archiveaudits.h"
#include "archivetesting.h"

#include "archive/archive.h"

#include <QtTest>

#include <functional>

using namespace ArchiveTesting;

namespace {

// Runs `action` at the first report of progress after `after` rows or events.
class Interrupt : public ArchiveProgress
{
public:
    Interrupt(qint64 after, std::function<void()> action) : m_after(after), m_action(std::move(action)) {}

    bool proceed(qint64 done, qint64) override
    {
        if (m_action && done >= m_after) {
            m_action();
            m_action = nullptr;
        }
        return true;
    }

private:
    qint64 m_after;
    std::function<void()> m_action;
};

} // namespace

class TestArchiveServerLoss : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void serverGoesAwayDuringASearch_data();
    void serverGoesAwayDuringASearch();
    void serverGoesAwayDuringAnImport_data();
    void serverGoesAwayDuringAnImport();

private:
    ArchiveLocation freshLocation(int backend);
    bool fill(Archive &archive);
    void loseServer();
    bool restartServer();

    PostgresCluster m_cluster;
    bool m_started = false;
    bool m_serverDown = false;
    TestArchives m_archives;
    int m_databases = 0;
};

void TestArchiveServerLoss::initTestCase()
{
    QString error;
    m_started = m_cluster.start(&error);
    QVERIFY2(m_started, qPrintable(error));
}

void TestArchiveServerLoss::init()
{
    // A case that failed half way may have left the server stopped.
    if (m_serverDown)
        QVERIFY(restartServer());
}

void TestArchiveServerLoss::cleanupTestCase()
{
    QString error;
    if (m_started)
        m_cluster.stop(&error);
}

ArchiveLocation TestArchiveServerLoss::freshLocation(int backend)
{
    if (backend == Sqlite)
        return m_archives.fresh(backend);
    ArchiveLocation location;
    location.kind = ArchiveLocation::Kind::Postgres;
    location.host = QStringLiteral("127.0.0.1");
    location.port = m_cluster.port;
    location.user = m_cluster.user;
    location.database = QStringLiteral("postgres");
    location.tlsMode = ArchiveLocation::TlsMode::Disable;
    // A database of its own for each case: one that lost its server may still be recovering.
    const QString name = QStringLiteral("loss%1").arg(++m_databases);
    m_cluster.createDatabase(name);
    location.database = name;
    return location;
}

bool TestArchiveServerLoss::fill(Archive &archive)
{
    for (int lock = 0; lock < 3; ++lock) {
        const QByteArray serial = QByteArray("OS000410") + QByteArray::number(lock);
        if (archive.add(ArchiveAudits::lockFile(serial, ArchiveAudits::trail(4000, quint32(40 + lock))), {}).status
            != ArchiveAddResult::Status::Added)
            return false;
    }
    return true;
}

void TestArchiveServerLoss::loseServer()
{
    QString error;
    // As a crash or a pulled cable would: no goodbye to the clients.
    QVERIFY2(m_cluster.stopServer(&error, true), qPrintable(error));
    m_serverDown = true;
}

bool TestArchiveServerLoss::restartServer()
{
    QString error;
    if (!m_cluster.startServer(&error)) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    m_serverDown = false;
    return true;
}

void TestArchiveServerLoss::serverGoesAwayDuringASearch_data()
{
    addBackendColumn();
    QTest::addColumn<int>("after");
    for (const int backend : {Sqlite, Postgres}) {
        // Once the search has begun, before the database has answered: it must fail.
        newRow(QStringLiteral("before the rows come"), backend) << 0;
        // While the rows come: what has not reached this computer yet is lost with the server, so
        // the search fails; what had all arrived is whole. Never a part of it, said to be all.
        newRow(QStringLiteral("while the rows come"), backend) << 1000;
    }
}

void TestArchiveServerLoss::serverGoesAwayDuringASearch()
{
    QFETCH(int, backend);
    QFETCH(int, after);
    if (backend == Sqlite)
        QSKIP("a SQLite archive is a file on this computer: there is no server to lose");
    const ArchiveLocation location = freshLocation(backend);
    Archive archive;
    QString error;
    QVERIFY2(archive.open(location, m_cluster.password, &error), qPrintable(error));
    QVERIFY(fill(archive));

    QVector<ArchivedEvent> found;
    bool truncated = false;
    Interrupt interrupt(after, [this] { loseServer(); });
    const ArchiveStatus status = archive.search(ArchiveSearch(), &found, &truncated, &interrupt);
    QVERIFY(m_serverDown);
    if (after == 0 || !status.done()) {
        QCOMPARE(int(status.outcome), int(ArchiveStatus::Outcome::Failed));
        QVERIFY2(status.error.contains(QLatin1String("connection to the archive database was lost")),
                 qPrintable(status.error));
        QVERIFY(found.isEmpty());
    } else {
        QCOMPARE(found.size(), 12000);
    }
    // A search now fails at once, with the same message.
    const ArchiveStatus later = archive.search(ArchiveSearch(), &found, &truncated);
    QVERIFY2(later.error.contains(QLatin1String("connection to the archive database was lost")),
             qPrintable(later.error));

    QVERIFY(restartServer());
    Archive again;
    QVERIFY2(again.open(location, m_cluster.password, &error), qPrintable(error));
    const ArchiveVerifyResult verified = again.verify();
    QVERIFY2(verified.intact, qPrintable(verified.problem));
    QCOMPARE(verified.audits, 3);
    QCOMPARE(verified.events, 12000);
}

void TestArchiveServerLoss::serverGoesAwayDuringAnImport_data()
{
    addBackendColumn();
    newRow(QStringLiteral("server stopped"), Sqlite);
    newRow(QStringLiteral("server stopped"), Postgres);
}

void TestArchiveServerLoss::serverGoesAwayDuringAnImport()
{
    QFETCH(int, backend);
    if (backend == Sqlite)
        QSKIP("a SQLite archive is a file on this computer: there is no server to lose");
    const ArchiveLocation location = freshLocation(backend);
    Archive archive;
    QString error;
    QVERIFY2(archive.open(location, m_cluster.password, &error), qPrintable(error));
    QVERIFY(fill(archive));

    const QByteArray file = ArchiveAudits::lockFile("OS0004199", ArchiveAudits::trail(3000, 77));
    Interrupt interrupt(500, [this] { loseServer(); });
    const ArchiveAddResult result = archive.add(file, ArchiveAddDetails(), &interrupt);
    QCOMPARE(int(result.status), int(ArchiveAddResult::Status::Failed));
    QVERIFY2(result.error.contains(QLatin1String("connection to the archive database was lost")),
             qPrintable(result.error));

    QVERIFY(restartServer());
    Archive again;
    QVERIFY2(again.open(location, m_cluster.password, &error), qPrintable(error));
    ArchiveVerifyResult verified = again.verify();
    QVERIFY2(verified.intact, qPrintable(verified.problem));
    QCOMPARE(verified.audits, 3);
    QCOMPARE(verified.events, 12000);
    QCOMPARE(int(again.add(file, ArchiveAddDetails()).status), int(ArchiveAddResult::Status::Added));
    verified = again.verify();
    QVERIFY(verified.intact);
    QCOMPARE(verified.events, 15000);
}

QTEST_GUILESS_MAIN(TestArchiveServerLoss)
#include "tst_archiveserverloss.moc"
