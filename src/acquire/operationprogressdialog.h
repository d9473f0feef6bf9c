#pragma once

#include "progresspanel.h"
#include "workerhost.h"

#include <QDialog>

// The progress dialog of a device operation, in the shape workerhost.h describes: the progress
// form showing the worker's reports, Cancel (and Escape and the title-bar button) stopping the
// worker, and the dialog closing once the worker has finished, accepted when the operation is
// done. An operation's dialog adds how it builds its worker.
class OperationProgressDialog : public QDialog
{
    Q_OBJECT

public:
    // Escape and the title-bar button: the operation is stopped and the dialog closes after it.
    void reject() override;

public slots:
    void workerFinished();
    void updateProgress(int progress);
    void setProgress(bool set);
    void ErrorCritical(QString message);
    void ErrorInformation(QString message);
    void SetText(QString message, bool isError);

protected:
    // parent also holds the message boxes, so that they outlive the dialog. control: the block
    // the worker is built with.
    OperationProgressDialog(QWidget *parent, WorkerControlPtr control);

    // Relays the worker's usual reports to the slots above and starts it.
    template <class Worker>
    void start(Worker *worker)
    {
        WorkerHost::relayReports(worker, this);
        m_host.start(worker, this);
    }

    ProgressPanel &panel() { return m_panel; }
    WorkerHost &host() { return m_host; }

private slots:
    void on_buttonCancel_clicked();

private:
    ProgressPanel m_panel;
    WorkerHost m_host;
};

// The progress dialog of an operation that hands back a result through its channel.
template <class Result>
class OperationResultDialog : public OperationProgressDialog
{
public:
    // What the operation brought; whole once exec() has returned Accepted.
    const Result &result() const { return m_channel->result; }

protected:
    explicit OperationResultDialog(QWidget *parent,
                                   WorkerChannelPtr<Result> channel = std::make_shared<WorkerChannel<Result>>())
        : OperationProgressDialog(parent, channel)
        , m_channel(std::move(channel))
    {
    }

    const WorkerChannelPtr<Result> &channel() const { return m_channel; }

private:
    WorkerChannelPtr<Result> m_channel;
};
