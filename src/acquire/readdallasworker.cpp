#include "readdallasworker.h"

#include "workersignalreport.h"
#include "workertrace.h"

namespace {

// The read's one information is its "Done": the image is complete.
class ReadReport : public WorkerSignalReport<ReadDallasWorker>
{
public:
    using WorkerSignalReport::WorkerSignalReport;
    void errorInformation(const QString &message) override { emit m_worker->ErrorInformation(message, true); }
};

} // namespace

ReadDallasWorker::ReadDallasWorker(const DeviceLink &link, int pageCount,
                                   WorkerChannelPtr<DallasKeyReadResult> channel)
    : m_link(link.closedCopy())
    , m_pageCount(pageCount)
    , m_channel(std::move(channel))
{
}

void ReadDallasWorker::doWork()
{
    m_channel->done = false;
    ReadReport signalReport(this);
    WorkerTrace trace(m_traceFile, signalReport);
    DallasKeyRead read(&m_link, &m_channel->stop, &trace.report(), m_pageCount);
    read.setTrace(trace.trace());
    DallasKeyReadResult result = read.run();
    if (result.done())
        m_channel->result = std::move(result);
    m_channel->done = m_channel->result.done();
    emit finished();
}

void ReadDallasWorker::stopWork()
{
    m_channel->stop = true;
}
