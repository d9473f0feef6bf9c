#pragma once

#include "workercontrol.h"

#include <QByteArrayList>

class QObject;

// Runs a worker on a thread of its own for a dialog: the thread starts the worker's doWork(),
// the worker's finished() ends the thread, deletes both later and calls the dialog's
// workerFinished(); each relayed signal reaches the dialog's slot of the same signature.
// All connections are automatic, so they are queued across the two threads.
class WorkerHost
{
public:
    WorkerHost() = default;
    WorkerHost(const WorkerHost &) = delete;
    WorkerHost &operator=(const WorkerHost &) = delete;

    // The control block the worker is to be built with.
    WorkerControlPtr control() const { return m_control; }

    // relayedSignals: normalised signatures such as "updateProgress(int)", present on the worker
    // as signals and on the dialog as slots.
    void start(QObject *worker, QObject *dialog, const QByteArrayList &relayedSignals);

    // What the Cancel button does: the worker stops at its next check.
    void requestStop() { m_control->stop = true; }
    bool isDone() const { return m_control->done; }

private:
    WorkerControlPtr m_control = std::make_shared<WorkerControl>();
};
