#include "writedallasworker.h"

#include "workersignalreport.h"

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
    WorkerSignalReport<WriteDallasWorker> report(this);
    DallasKeyWrite write(&m_link, m_image, &m_channel->stop, &report);
    m_channel->result = write.run();
    m_channel->done = m_channel->result.done();
    emit finished();
}

void WriteDallasWorker::stopWork()
{
    m_channel->stop = true;
}
