/*
 * Runs an archive job on a worker thread that opens its own Archive, calls the job and closes the
 * archive again. start gives each job a new Shared, held by both the task and the thread, through
 * which cancel passes its stop flag to the worker and the worker hands back an open error.
 * Progress travels as queued calls to the task's thread; the open error is copied just before
 * finished is emitted.
 */
#include "archive/archivetask.h"

#include "archive/archive.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QThread>

namespace {

// The least time between two progress reports to the caller's thread.
constexpr qint64 kReportIntervalMs = 100;

} // namespace

struct ArchiveTask::Shared
{
    // Set from outside the worker while the worker polls it, hence atomic.
    std::atomic<bool> stop{false};
    QString openError;
};

namespace {

class TaskProgress : public ArchiveProgress
{
public:
    TaskProgress(std::atomic<bool> &stop, QPointer<ArchiveTask> task) : m_stop(stop), m_task(std::move(task))
    {
    }

    bool proceed(qint64 done, qint64 total) override
    {
        if (m_stop)
            return false;
        // The timer is not valid before its first start, so the first report goes out at once.
        if (!m_timer.isValid() || m_timer.elapsed() >= kReportIntervalMs) {
            m_timer.start();
            // Queued to the task's own thread; dropped once the task is gone.
            QMetaObject::invokeMethod(m_task, "progress", Qt::QueuedConnection, Q_ARG(qint64, done),
                                      Q_ARG(qint64, total));
        }
        return !m_stop;
    }

private:
    std::atomic<bool> &m_stop;
    QPointer<ArchiveTask> m_task;
    QElapsedTimer m_timer;
};

} // namespace

ArchiveTask::ArchiveTask(QObject *parent) : QObject(parent)
{
}

ArchiveTask::~ArchiveTask()
{
    cancel();
    wait();
}

bool ArchiveTask::start(const ArchiveLocation &location, const QString &password, Job job)
{
    if (isRunning())
        return false;
    // The last thread may have ended while its object still exists; this deletes it before
    // m_thread is overwritten.
    wait();
    m_openError.clear();
    auto shared = std::make_shared<Shared>();
    m_shared = shared;
    QPointer<ArchiveTask> self(this);
    m_thread = QThread::create([shared, self, location, password, job = std::move(job)] {
        Archive archive;
        QString error;
        if (!archive.open(location, password, &error)) {
            shared->openError = error;
        } else {
            TaskProgress progress(shared->stop, self);
            job(archive, progress);
        }
        // Closed here because a Qt database connection may only be used on the thread that created
        // it.
        archive.close();
    });
    connect(m_thread, &QThread::finished, this, [this] {
        m_openError = m_shared ? m_shared->openError : QString();
        emit finished();
    });
    m_thread->start();
    return true;
}

void ArchiveTask::cancel()
{
    if (m_shared)
        m_shared->stop = true;
}

bool ArchiveTask::isRunning() const
{
    return m_thread && m_thread->isRunning();
}

void ArchiveTask::wait()
{
    if (!m_thread)
        return;
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}

bool ArchiveTask::wasCancelled() const
{
    return m_shared && m_shared->stop;
}
