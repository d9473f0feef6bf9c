#include "downloadtlworker.h"

#include "workersignalreport.h"
#include "workertrace.h"

#include "acquire/core/securitycodeformat.h"

DownloadTlWorker::DownloadTlWorker(const DeviceLink &link, const std::optional<SecurityCodes> &codes,
                                   WorkerChannelPtr<TimeLockDownload::Result> channel)
    : m_link(link.closedCopy())
    , m_codes(codes)
    , m_channel(std::move(channel))
{
}

DownloadTlWorker::~DownloadTlWorker()
{
    if (m_codes)
        SecurityCodeFormat::wipe(&*m_codes);
}

void DownloadTlWorker::doWork()
{
    m_channel->done = false;
    WorkerSignalReport<DownloadTlWorker> signalReport(this);
    WorkerTrace trace(m_traceFile, signalReport);
    TimeLockDownload download(&m_link, m_codes ? &*m_codes : nullptr, &m_channel->stop, &trace.report());
    download.setTrace(trace.trace());
    if (!m_missingCodesReason.isEmpty())
        download.setMissingCodesMessage(m_missingCodesReason);
    if (m_codes)
        SecurityCodeFormat::wipe(&*m_codes);
    TimeLockDownload::Result result = download.run();
    const bool done = result.done;
    if (done)
        m_channel->result = std::move(result);
    m_channel->done = done;
    emit finished();
}

void DownloadTlWorker::stopWork()
{
    m_channel->stop = true;
}
