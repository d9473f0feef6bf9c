#pragma once

#include "acquire/core/operationreport.h"

#include <QObject>

// Turns the reports of a device operation into the signals of its worker. Any worker class
// declaring the usual signal set can use it; the signals then reach the dialog queued, on the
// GUI thread.
template <class Worker>
class WorkerSignalReport : public OperationReport
{
public:
    explicit WorkerSignalReport(Worker *worker) : m_worker(worker) {}

    void setProgress(bool determinate) override { emit m_worker->setProgress(determinate); }
    void updateProgress(int percent) override { emit m_worker->updateProgress(percent); }
    void setText(const QString &message, bool isError) override { emit m_worker->SetText(message, isError); }
    void errorCritical(const QString &message) override { emit m_worker->ErrorCritical(message); }
    void errorInformation(const QString &message) override { emit m_worker->ErrorInformation(message); }

protected:
    Worker *m_worker;
};
