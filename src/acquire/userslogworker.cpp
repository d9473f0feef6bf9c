#include "userslogworker.h"

#include "workersignalreport.h"
#include "workertrace.h"

UsersLogWorker::UsersLogWorker(const DeviceLink &link, quint8 lockNumber, UsersLogChannelPtr channel)
    : m_link(link.closedCopy())
    , m_lockNumber(lockNumber)
    , m_channel(std::move(channel))
{
}

void UsersLogWorker::doWork()
{
    m_channel->done = false;
    WorkerSignalReport<UsersLogWorker> signalReport(this);
    WorkerTrace trace(m_traceFile, signalReport);
    UsersLogDownload download(&m_link, m_lockNumber, &m_channel->stop, &trace.report());
    download.setTrace(trace.trace());
    UsersLogDownload::Result result = download.run();
    const bool done = result.done;
    if (done)
        m_channel->result = std::move(result);
    m_channel->done = done;
    m_channel->over = true;
    emit finished();
}

void UsersLogWorker::stopWork()
{
    m_channel->stop = true;
}
