#pragma once

#include "workercontrol.h"

#include "acquire/core/userslogdownload.h"
#include "link/devicelink.h"

#include <QObject>

#include <atomic>

// What a users-log dialog and its worker share. The dialog may close while the worker runs on, so
// the window keeps the block to learn when the worker has let go of the interface.
struct UsersLogChannel : WorkerChannel<UsersLogDownload::Result>
{
    // Set by the worker as the very last thing it does: the link is closed by then.
    std::atomic<bool> over{false};
};

using UsersLogChannelPtr = std::shared_ptr<UsersLogChannel>;

// Runs the users-log download on the worker thread and reports through its signals. It touches
// nothing but its own values and the channel, so it may outlive its dialog.
class UsersLogWorker : public QObject
{
    Q_OBJECT

public:
    UsersLogWorker(const DeviceLink &link, quint8 lockNumber, UsersLogChannelPtr channel);

    // Records the frames of the run into this file (linktrace.h); none when empty.
    void setTraceFile(const QString &fileName) { m_traceFile = fileName; }

signals:
    void updateProgress(int);
    void setProgress(bool);
    void finished();
    void ErrorCritical(QString message);
    void ErrorInformation(QString message);
    // The users log sets no status text of its own: only a word about the trace comes this way.
    void SetText(QString message, bool isError);

public slots:
    void doWork();
    void stopWork();

private:
    DeviceLink m_link;
    quint8 m_lockNumber;
    QString m_traceFile;
    UsersLogChannelPtr m_channel;
};
