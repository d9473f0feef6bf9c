#pragma once

#include "workercontrol.h"

#include "link/devicelink.h"

#include <QObject>
#include <QString>

#include <atomic>

class LinkTrace;
class OperationReport;

// The worker of a device operation, in the shape workerhost.h describes: it runs on a thread of
// its own, on a closed copy of the link it was given, with the stop flag of the block it shares
// with its dialog and the link trace its dialog named, and reports through the usual signals. An
// operation's worker adds its inputs and runOperation(), which hands the result to its channel.
class DeviceWorker : public QObject
{
    Q_OBJECT

public:
    // Records the frames of the run into this file (linktrace.h); none when empty.
    void setTraceFile(const QString &fileName) { m_traceFile = fileName; }

signals:
    void updateProgress(int);
    void setProgress(bool);
    void finished();
    void ErrorCritical(QString message);
    void ErrorInformation(QString message);
    void SetText(QString message, bool isError);

public slots:
    // Runs the operation, sets the block's done flag, then emits finished().
    void doWork();
    void stopWork();

protected:
    DeviceWorker(const DeviceLink &link, WorkerControlPtr control);

    // The operation on the worker's own link: stop is the flag to lend it, report receives its
    // messages, trace (null: none) records its frames. True when it is done, its result then moved
    // into the channel; what it read is never handed over otherwise.
    virtual bool runOperation(DeviceLink &link, const std::atomic<bool> *stop, OperationReport &report,
                              LinkTrace *trace) = 0;
    // How an information of the operation (its "Done", for one) reaches the dialog.
    virtual void reportInformation(const QString &message);
    // The last thing before finished(), once the done flag is set and the link is closed.
    virtual void runOver() {}

private:
    class SignalReport;

    DeviceLink m_link;
    QString m_traceFile;
    WorkerControlPtr m_control;
};
