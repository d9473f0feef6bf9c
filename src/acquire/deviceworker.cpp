/*
 * Runs one device operation and turns its outcome into the shared done flag and the closing
 * signals. doWork() lends the stop flag and a report to the subclass's runOperation(), whose
 * messages leave as signals, information by way of reportInformation().
 */
#include "deviceworker.h"

#include "workersignalreport.h"
#include "workertrace.h"

// The usual signals, with the information going the way the worker chose.
class DeviceWorker::SignalReport : public WorkerSignalReport<DeviceWorker>
{
public:
    using WorkerSignalReport::WorkerSignalReport;
    void errorInformation(const QString &message) override { m_worker->reportInformation(message); }
};

DeviceWorker::DeviceWorker(const DeviceLink &link, WorkerControlPtr control)
    : m_link(link.closedCopy())
    , m_control(std::move(control))
{
}

void DeviceWorker::doWork()
{
    m_control->done = false;
    bool done = false;
    {
        // The inner scope destroys the trace before the report it was given, and both before
        // finished() is emitted.
        SignalReport signalReport(this);
        WorkerTrace trace(m_traceFile, signalReport);
        done = runOperation(m_link, &m_control->stop, trace.report(), trace.trace());
    }
    m_control->done = done;
    runOver();
    emit finished();
}

void DeviceWorker::stopWork()
{
    m_control->stop = true;
}

void DeviceWorker::reportInformation(const QString &message)
{
    emit ErrorInformation(message);
}
