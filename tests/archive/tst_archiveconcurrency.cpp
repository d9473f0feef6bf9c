// Two programs importing at once, and a program killed in the middle of an import: the archive
// stays whole. The second program is tests/archive/archiveimporter.cpp, held inside its
// transaction until the test lets it go.

#include "archiveaudits.h"
#include "archivetesting.h"

#include "archive/archive.h"

#include <QProcess>
#include <QtTest>

#include <memory>

using namespace ArchiveTesting;

namespace {

// Runs one importer program as a child process and follows it through the lines it prints. The
// constructor launches it, the wait methods block until a line has arrived, and finish or kill
// ends it. Output read on the way stays in m_output, so finish still has it.
class Importer
{
public:
    // Hold must be followed by release or kill, since the program then waits for the test; Plain
    // passes no flag and goes straight to finish.
    enum Mode { Plain, Hold, Announce };

    Importer(const ArchiveLocation &location, const QString &password, const QStringList &files, Mode mode)
    {
        // setProcessEnvironment replaces the whole environment, so the inherited one is copied
        // first and only the password is added.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HALVEX_TEST_PASSWORD"), password);
        m_process.setProcessEnvironment(environment);
        QStringList arguments{location.address()};
        arguments << files;
        if (mode == Hold)
            arguments << QStringLiteral("--hold");
        if (mode == Announce)
            arguments << QStringLiteral("--announce");
        m_process.start(QStringLiteral(HALVEX_ARCHIVE_IMPORTER), arguments);
    }

    ~Importer()
    {
        // A failing QVERIFY leaves the test early, perhaps with the importer still held. Ending it
        // here keeps its transaction from blocking the tests after it.
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    // Waits until the import is held inside its transaction.
    bool waitHolding() { return waitFor("holding\n"); }
    // Waits until the import is about to begin.
    bool waitStarting() { return waitFor("starting\n"); }

    // QProcess may only buffer this line; the waiting in finish then sends it, so finish has to
    // follow.
    void release() { m_process.write("go\n"); }

    void kill()
    {
        // On Unix this is SIGKILL, so the importer cannot roll back by itself. The wait makes sure
        // that it is gone before the test looks at the archive.
        m_process.kill();
        m_process.waitForFinished();
    }

    // What the importer said, after it ended on its own.
    QString finish()
    {
        // waitForFinished also returns false for a program that never started or was already seen
        // to end, so finish works once per importer.
        if (!m_process.waitForFinished(120000))
            return QStringLiteral("did not finish");
        m_output += m_process.readAllStandardOutput();
        return QString::fromUtf8(m_output).remove(QStringLiteral("holding\n")).remove(QStringLiteral("starting\n")).trimmed();
    }

private:
    bool waitFor(const QByteArray &line)
    {
        // The search covers all output so far, because a read may end in the middle of a line, as
        // "hold" and then "ing\n", or may have brought the line already.
        while (!m_output.contains(line)) {
            // The minute counts anew for each piece of output. A program that ends early also
            // gives false here, so the test fails instead of hanging.
            if (!m_process.waitForReadyRead(60000))
                return false;
            m_output += m_process.readAllStandardOutput();
        }
        return true;
    }

    QProcess m_process;
    QByteArray m_output;
};

// Until a second importer has begun while the first holds the write lock: on a server, until one of
// its connections waits for the lock; a SQLite file does not say who waits, so there the second
// importer's "starting" is the best sign.
bool waitSecondImporter(TestArchives &archives, const ArchiveLocation &location, Importer &second)
{
    if (!second.waitStarting())
        return false;
    // The second importer may not have reached the lock yet here. The tests expect the same
    // results either way, only with less certainty that the two really met.
    if (location.kind != ArchiveLocation::Kind::Postgres)
        return true;
    return QTest::qWaitFor(
        [&] {
            // The block raises an exception as long as nobody waits for an advisory lock, so a
            // failed statement means "not yet" and qWaitFor asks again. pg_locks lists the whole
            // server, hence the filter on the current database.
            return archives.runAdmin(location.database,
                                     QStringLiteral("DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_locks WHERE locktype ="
                                                    " 'advisory' AND NOT granted AND database = (SELECT oid FROM pg_database WHERE"
                                                    " datname = current_database())) THEN RAISE EXCEPTION 'none';"
                                                    " END IF;"
                                                    " END $$"),
                                     {}, true);
        },
        60000);
}

} // namespace

class TestArchiveConcurrency : public QObject
{
    Q_OBJECT

private slots:
    void sameAuditFromTwoProgramsIsStoredOnce_data();
    void sameAuditFromTwoProgramsIsStoredOnce();
    void twoVisitsFromTwoProgramsShareTheirEvents_data();
    void twoVisitsFromTwoProgramsShareTheirEvents();
    void killedImportLeavesNothing_data();
    void killedImportLeavesNothing();

private:
    // Shared by all the tests; each data row takes a fresh archive from it, which the exact counts
    // below rely on.
    TestArchives m_archives;
};

void TestArchiveConcurrency::sameAuditFromTwoProgramsIsStoredOnce_data()
{
    addBackendColumn();
    newRow(QStringLiteral("two programs"), Sqlite);
    newRow(QStringLiteral("two programs"), Postgres);
}

void TestArchiveConcurrency::sameAuditFromTwoProgramsIsStoredOnce()
{
    QFETCH(int, backend);
    Archive archive;
    ArchiveLocation location;
    QVERIFY(m_archives.openFresh(archive, backend, &location));
    const QString file = m_archives.writeFile(QStringLiteral("same.aud"),
                                   ArchiveAudits::lockFile("OS0004101", ArchiveAudits::trail(1500)));
    QVERIFY(!file.isEmpty());

    Importer first(location, m_archives.password(backend), {file}, Importer::Hold);
    QVERIFY(first.waitHolding());
    // The second waits for the first one's transaction to end, then finds the audit stored.
    Importer second(location, m_archives.password(backend), {file}, Importer::Announce);
    QVERIFY(waitSecondImporter(m_archives, location, second));
    first.release();
    // A braced list is evaluated from left to right: the first importer must end, and so free the
    // lock, before the second can be waited for.
    const QStringList said = {first.finish(), second.finish()};
    QVERIFY2(said.contains(QStringLiteral("added 1")) && said.contains(QStringLiteral("already 1")),
             qPrintable(said.join(QStringLiteral(" | "))));

    QVector<ArchivedDevice> devices;
    QVERIFY(archive.devices(&devices).done());
    QCOMPARE(devices.size(), 1);
    QCOMPARE(devices.first().auditCount, 1);
    const ArchiveVerifyResult verified = archive.verify();
    QVERIFY2(verified.intact, qPrintable(verified.problem));
    QCOMPARE(verified.events, 1500);
}

void TestArchiveConcurrency::twoVisitsFromTwoProgramsShareTheirEvents_data()
{
    addBackendColumn();
    newRow(QStringLiteral("two programs"), Sqlite);
    newRow(QStringLiteral("two programs"), Postgres);
}

void TestArchiveConcurrency::twoVisitsFromTwoProgramsShareTheirEvents()
{
    QFETCH(int, backend);
    Archive archive;
    ArchiveLocation location;
    QVERIFY(m_archives.openFresh(archive, backend, &location));
    // Index 0 is the newest event. The older audit holds 600 to 1599 (1000 events) and the newer
    // one 0 to 1199 (1200). They share 600 to 1199, so the history must come to 1000 + 1200 - 600
    // = 1600.
    const QVector<SimEvent> trail = ArchiveAudits::trail(1600);
    const QString older = m_archives.writeFile(QStringLiteral("older.aud"),
                                    ArchiveAudits::lockFile("OS0004101", trail.mid(600), 1));
    const QString newer = m_archives.writeFile(QStringLiteral("newer.aud"),
                                    ArchiveAudits::lockFile("OS0004101", trail.mid(0, 1200), 2));

    // The older audit goes first, so the second importer has to join its events to a history that
    // was committed only while it waited.
    Importer first(location, m_archives.password(backend), {older}, Importer::Hold);
    QVERIFY(first.waitHolding());
    Importer second(location, m_archives.password(backend), {newer}, Importer::Announce);
    QVERIFY(waitSecondImporter(m_archives, location, second));
    first.release();
    const QStringList said = {first.finish(), second.finish()};
    QVERIFY2(said.contains(QStringLiteral("added 1")) && said.contains(QStringLiteral("added 2")),
             qPrintable(said.join(QStringLiteral(" | "))));

    QVector<ArchivedDevice> devices;
    QVERIFY(archive.devices(&devices).done());
    QCOMPARE(devices.size(), 1);
    QVector<ArchivedEvent> history;
    QVERIFY(archive.history(devices.first().id, &history).done());
    const ArchiveVerifyResult verified = archive.verify();
    QVERIFY2(verified.intact, qPrintable(verified.problem));
    QCOMPARE(verified.events, 1600);
    QCOMPARE(history.size(), 1600);
}

void TestArchiveConcurrency::killedImportLeavesNothing_data()
{
    addBackendColumn();
    newRow(QStringLiteral("kill -9"), Sqlite);
    newRow(QStringLiteral("kill -9"), Postgres);
}

void TestArchiveConcurrency::killedImportLeavesNothing()
{
    QFETCH(int, backend);
    ArchiveLocation location = m_archives.fresh(backend);
    // Another lock's audit, committed beforehand, shows that the kill takes away the unfinished
    // import and nothing else.
    const QString earlier = m_archives.writeFile(QStringLiteral("earlier.aud"),
                                      ArchiveAudits::lockFile("OS0004102", ArchiveAudits::trail(30, 3)));
    const QString file = m_archives.writeFile(QStringLiteral("killed.aud"),
                                   ArchiveAudits::lockFile("OS0004101", ArchiveAudits::trail(3000)));
    {
        Importer before(location, m_archives.password(backend), {earlier}, Importer::Plain);
        QCOMPARE(before.finish(), QStringLiteral("added 1"));
    }
    {
        Importer killed(location, m_archives.password(backend), {file}, Importer::Hold);
        // Held after its first batch of events went into the database.
        QVERIFY(killed.waitHolding());
        killed.kill();
    }

    Archive archive;
    QString error;
    QVERIFY2(archive.open(location, m_archives.password(backend), &error), qPrintable(error));
    QVector<ArchivedDevice> devices;
    QVERIFY(archive.devices(&devices).done());
    // Only OS0004102 is left; a device row surviving from the killed import would make it two.
    QCOMPARE(devices.size(), 1);
    const ArchiveVerifyResult verified = archive.verify();
    QVERIFY2(verified.intact, qPrintable(verified.problem));
    QCOMPARE(verified.audits, 1);
    QCOMPARE(verified.events, 30);

    // The write lock went with the killed program: the import can be made again at once.
    Importer again(location, m_archives.password(backend), {file}, Importer::Plain);
    // The number follows the earlier audit's 1 without a gap, so the killed import used none up.
    QCOMPARE(again.finish(), QStringLiteral("added 2"));
    QVERIFY(archive.verify().intact);
}

QTEST_GUILESS_MAIN(TestArchiveConcurrency)
#include "tst_archiveconcurrency.moc"
