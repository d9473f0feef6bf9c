// Archive work on a thread of its own: the caller's event loop keeps running, progress arrives,
// Cancel stops an import with nothing stored, an archive that cannot be opened is reported.

#include "archiveaudits.h"
#include "archivetesting.h"

#include "archive/archive.h"
#include "archive/archivetask.h"

#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <memory>

using namespace ArchiveTesting;

// Each test starts an ArchiveTask with a job, waits for finished() and only then looks at what the
// job left behind. A task opens the archive itself and hands it to the job together with a
// progress object, through which a cancel reaches the running import.
class TestArchiveTask : public QObject
{
    Q_OBJECT

private slots:
    void jobRunsOnItsOwnThread_data();
    void jobRunsOnItsOwnThread();
    void cancelStopsAnImport_data();
    void cancelStopsAnImport();
    void archiveThatCannotBeOpened();

private:
    TestArchives m_archives;
};

void TestArchiveTask::jobRunsOnItsOwnThread_data()
{
    addBackendColumn();
    newRow(QStringLiteral("an import"), Sqlite);
    newRow(QStringLiteral("an import"), Postgres);
}

void TestArchiveTask::jobRunsOnItsOwnThread()
{
    QFETCH(int, backend);
    const ArchiveLocation location = m_archives.fresh(backend);
    const QByteArray file = ArchiveAudits::lockFile("OS0004101", ArchiveAudits::trail(3000));
    // The job captures by value, so its results come back through shared pointers. They are read
    // only after finished() has arrived.
    auto result = std::make_shared<ArchiveAddResult>();
    auto jobThread = std::make_shared<QThread *>(nullptr);
    ArchiveTask task;
    // Both spies must exist before start(), or signals sent early would be missed.
    QSignalSpy progress(&task, &ArchiveTask::progress);
    QSignalSpy finished(&task, &ArchiveTask::finished);
    QVERIFY(task.start(location, m_archives.password(backend), [=](Archive &archive, ArchiveProgress &report) {
        *jobThread = QThread::currentThread();
        *result = archive.add(file, ArchiveAddDetails(), &report);
    }));
    QVERIFY(task.isRunning());
    // One job at a time.
    QVERIFY(!task.start(location, QString(), [](Archive &, ArchiveProgress &) {}));
    // Waiting runs this thread's event loop, which delivers the signals coming from the job's
    // thread, for up to 60 seconds.
    QVERIFY(finished.wait(60000));
    QVERIFY(task.openError().isEmpty());
    // The first half shows that the job ran at all, the second that it did not run on the caller's
    // thread.
    QVERIFY(*jobThread && *jobThread != QThread::currentThread());
    QCOMPARE(int(result->status), int(ArchiveAddResult::Status::Added));
    QVERIFY(!progress.isEmpty());
    // The second argument is the total, here the 3000 events of the trail.
    QCOMPARE(progress.first().at(1).toLongLong(), 3000);
    QVERIFY(!task.wasCancelled());
}

void TestArchiveTask::cancelStopsAnImport_data()
{
    addBackendColumn();
    newRow(QStringLiteral("cancelled import"), Sqlite);
    newRow(QStringLiteral("cancelled import"), Postgres);
}

void TestArchiveTask::cancelStopsAnImport()
{
    QFETCH(int, backend);
    const ArchiveLocation location = m_archives.fresh(backend);
    const QByteArray file = ArchiveAudits::lockFile("OS0004101", ArchiveAudits::trail(4000));
    auto result = std::make_shared<ArchiveAddResult>();
    // The job waits inside its transaction until the test has pressed Cancel.
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    // Stands between the import and the task's own progress object, holding the import back until
    // the test has cancelled. Without it a fast import could finish before the cancel came.
    class WaitForCancel : public ArchiveProgress
    {
    public:
        WaitForCancel(ArchiveProgress &task, std::shared_ptr<std::atomic<bool>> cancelled)
            : m_task(task), m_cancelled(std::move(cancelled))
        {
        }
        bool proceed(qint64 done, qint64 total) override
        {
            // A report with 0 done passes straight through, so the wait begins only once the
            // import has made progress and there is something to undo.
            while (done > 0 && !*m_cancelled)
                QThread::yieldCurrentThread();
            return m_task.proceed(done, total);
        }

    private:
        ArchiveProgress &m_task;
        std::shared_ptr<std::atomic<bool>> m_cancelled;
    };
    ArchiveTask task;
    QSignalSpy finished(&task, &ArchiveTask::finished);
    task.start(location, m_archives.password(backend), [=](Archive &archive, ArchiveProgress &report) {
        WaitForCancel wait(report, cancelled);
        *result = archive.add(file, ArchiveAddDetails(), &wait);
    });
    // Cancel must come before the flag is set. The waiting import then finds the cancel already
    // requested when it asks the task whether to proceed; the other way round it might run on to
    // the end.
    task.cancel();
    *cancelled = true;
    QVERIFY(finished.wait(60000));
    QVERIFY(task.wasCancelled());
    QCOMPARE(int(result->status), int(ArchiveAddResult::Status::Cancelled));

    // Opens the same location anew, so the counts show what is really stored and not what the
    // cancelled job reported.
    Archive archive;
    QString error;
    QVERIFY2(archive.open(location, m_archives.password(backend), &error), qPrintable(error));
    const ArchiveVerifyResult verified = archive.verify();
    QVERIFY(verified.intact);
    QCOMPARE(verified.audits, 0);
    QCOMPARE(verified.events, 0);
}

void TestArchiveTask::archiveThatCannotBeOpened()
{
    ArchiveLocation location;
    location.path = m_archives.folder() + QStringLiteral("/not-a-database.sqlite");
    QFile file(location.path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // These bytes lack the header of a SQLite file. An empty file would not do, because SQLite
    // accepts one as a new database.
    file.write(QByteArray(4096, 'x'));
    file.close();
    bool ran = false;
    ArchiveTask task;
    QSignalSpy finished(&task, &ArchiveTask::finished);
    task.start(location, QString(), [&ran](Archive &, ArchiveProgress &) { ran = true; });
    QVERIFY(finished.wait(60000));
    // When opening fails the job must not be called, yet finished() still arrives, so a caller
    // waiting for it is not left hanging.
    QVERIFY(!ran);
    QVERIFY(!task.openError().isEmpty());
}

QTEST_GUILESS_MAIN(TestArchiveTask)
#include "tst_archivetask.moc"
