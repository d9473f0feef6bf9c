#include "writedallasworker.h"

#include "workersignalreport.h"
#include "workertrace.h"

WriteDallasWorker::WriteDallasWorker(const DeviceLink &link, const audit::DallasKeyImage &image,
                                     WorkerChannelPtr<DallasKeyWriteResult> channel)
    : m_link(link.closedCopy())
    , m_image(image)
    , m_channel(std::move(channel))
{
}

void WriteDallasWorker::doWork()
{
    m_channel->done = false;
    WorkerSignalReport<WriteDallasWorker> signalReport(this);
    WorkerTrace trace(m_traceFile, signalReport);
    DallasKeyWrite write(&m_link, m_image, &m_channel->stop, &trace.report());
    write.setTrace(trace.trace());
    m_channel->result = write.run();
    m_channel->done = m_channel->result.done();
    emit finished();
}

void WriteDallasWorker::stopWork()
{
    m_channel->stop = true;
}
