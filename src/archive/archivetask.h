#pragma once

#include "archive/archivelocation.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class Archive;
class ArchiveProgress;
class QThread;

// Runs one piece of archive work on a thread of its own, over a connection of its own, so that
// the window stays responsive while a search or an import takes its time. The job writes what it
// found into state it shares with the caller (as a device operation's worker writes into its
// channel); the caller reads it once finished() has come. cancel() makes the job's progress
// answer "stop" at its next report, and the archive then rolls back whatever it had begun.
class ArchiveTask : public QObject
{
    Q_OBJECT

public:
    // Runs on the task's thread, with the archive open.
    using Job = std::function<void(Archive &archive, ArchiveProgress &progress)>;

    explicit ArchiveTask(QObject *parent = nullptr);
    // Cancels a job still running and waits for its thread.
    ~ArchiveTask() override;

    // Opens location on a new thread and runs job there. False (nothing started) while a job runs.
    bool start(const ArchiveLocation &location, const QString &password, Job job);
    void cancel();
    bool isRunning() const;
    // Blocks until the job's thread has ended.
    void wait();

    // Why the archive could not be opened for the last job (which then did not run); empty when
    // it was opened.
    QString openError() const { return m_openError; }
    // Whether the last job was asked to stop.
    bool wasCancelled() const;

signals:
    // Reported at most a few times a second; total is -1 when not known.
    void progress(qint64 done, qint64 total);
    void finished();

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    QThread *m_thread = nullptr;
    QString m_openError;
};
