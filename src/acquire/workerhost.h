#pragma once

#include "workercontrol.h"

#include <QObject>
#include <QThread>

// Runs a dialog's worker on a thread of its own, and keeps the dialog open until the worker is
// over. The shape of every device operation:
//
// - The worker (a QObject) declares the slot doWork(), the signal finished() (it may carry a
//   defaulted parameter) and its report signals; it is built with the host's control block, a
//   WorkerChannel<Result> when the operation hands back a result, and with values only: its own
//   link record (DeviceLink::closedCopy), its inputs, its own buffers. It holds no pointer into
//   the window, the document or the dialog. The device operations' workers get all of this from
//   DeviceWorker (deviceworker.h).
// - The dialog holds the host as a member and, in its constructor, creates the worker, connects
//   the worker's report signals to its slots (relayReports() for the usual five) and calls
//   start(). Its workerFinished() closes it; its reject() begins with
//       if (holdClose()) return;
//   so that Escape and the title-bar button (QDialog routes its close event through reject())
//   only request the stop, and the dialog closes when the worker has finished. The progress
//   dialogs get all of this from OperationProgressDialog (operationprogressdialog.h).
// - A dialog with a result exposes it after exec() (for example `result()` reading the channel);
//   the window copies it into the document only when exec() returned Accepted.
// - A dialog that is allowed to close while its worker runs on (the users log) requests the stop
//   and closes; the worker then touches only the shared block and its own values, and whatever
//   it still emits is dropped with the dialog.
class WorkerHost
{
public:
    // control: the block the worker is built with; a WorkerChannel for an operation with a result.
    explicit WorkerHost(WorkerControlPtr control = std::make_shared<WorkerControl>())
        : m_control(std::move(control))
    {
    }
    WorkerHost(const WorkerHost &) = delete;
    WorkerHost &operator=(const WorkerHost &) = delete;

    WorkerControlPtr control() const { return m_control; }

    // Moves the worker to a new thread and starts it: the thread runs doWork(); finished() ends
    // the thread, deletes worker and thread later on their own and then calls the dialog's
    // workerFinished(). Connect the report signals before this call. The host must live as long
    // as the dialog (be a member of it).
    template <class Worker, class Dialog>
    void start(Worker *worker, Dialog *dialog);

    // The usual reports, each to the dialog slot of the same name: updateProgress, setProgress,
    // ErrorCritical, ErrorInformation, SetText. All connections are automatic, so queued across
    // the two threads.
    template <class Worker, class Dialog>
    static void relayReports(Worker *worker, Dialog *dialog);

    // What the Cancel button does: the worker stops at its next check.
    void requestStop() { m_control->stop = true; }
    bool isDone() const { return m_control->done; }
    // From start() until the dialog's workerFinished() is called.
    bool isRunning() const { return m_running; }

    // For a dialog's reject(): while the worker runs, requests the stop and returns true (the
    // dialog stays open and closes in workerFinished()); false once the dialog may close.
    bool holdClose()
    {
        if (!m_running)
            return false;
        requestStop();
        return true;
    }

private:
    WorkerControlPtr m_control;
    bool m_running = false;
};

template <class Worker, class Dialog>
void WorkerHost::start(Worker *worker, Dialog *dialog)
{
    m_control->stop = false;
    m_control->done = false;
    auto *thread = new QThread;
    worker->moveToThread(thread);
    QObject::connect(thread, &QThread::started, worker, &Worker::doWork);
    QObject::connect(worker, &Worker::finished, thread, &QThread::quit);
    QObject::connect(worker, &Worker::finished, worker, &QObject::deleteLater);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // The dialog is the receiver: once it is destroyed, the call is dropped with it.
    QObject::connect(worker, &Worker::finished, dialog, [this, dialog] {
        m_running = false;
        dialog->workerFinished();
    });
    m_running = true;
    thread->start(QThread::InheritPriority);
}

template <class Worker, class Dialog>
void WorkerHost::relayReports(Worker *worker, Dialog *dialog)
{
    QObject::connect(worker, &Worker::updateProgress, dialog, &Dialog::updateProgress);
    QObject::connect(worker, &Worker::setProgress, dialog, &Dialog::setProgress);
    QObject::connect(worker, &Worker::ErrorCritical, dialog, &Dialog::ErrorCritical);
    QObject::connect(worker, &Worker::ErrorInformation, dialog, &Dialog::ErrorInformation);
    QObject::connect(worker, &Worker::SetText, dialog, &Dialog::SetText);
}
