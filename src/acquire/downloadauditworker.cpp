#include "downloadauditworker.h"

#include "workersignalreport.h"
#include "workertrace.h"

#include "acquire/core/securitycodeformat.h"

DownloadAuditWorker::DownloadAuditWorker(const DeviceLink &link, quint8 target, int eventCount,
                                         int family, const std::optional<SecurityCodes> &codes,
                                         WorkerChannelPtr<AuditDownloadResult> channel)
    : m_link(link.closedCopy())
    , m_target(target)
    , m_eventCount(eventCount)
    , m_family(family)
    , m_codes(codes)
    , m_channel(std::move(channel))
{
}

DownloadAuditWorker::~DownloadAuditWorker()
{
    if (m_codes)
        SecurityCodeFormat::wipe(&*m_codes);
}

void DownloadAuditWorker::doWork()
{
    m_channel->done = false;
    WorkerSignalReport<DownloadAuditWorker> signalReport(this);
    WorkerTrace trace(m_traceFile, signalReport);
    AuditDownload download(&m_link, m_target, m_eventCount, m_family, m_codes ? &*m_codes : nullptr,
                           &m_channel->stop, &trace.report());
    download.setTrace(trace.trace());
    if (!m_missingCodesReason.isEmpty())
        download.setMissingCodesMessage(m_missingCodesReason);
    if (m_earlier)
        download.setEarlierAudit(std::move(*m_earlier));
    if (m_codes)
        SecurityCodeFormat::wipe(&*m_codes);
    const bool done = download.run();
    if (done)
        m_channel->result = download.takeResult();
    m_channel->done = done;
    emit finished();
}

void DownloadAuditWorker::stopWork()
{
    m_channel->stop = true;
}
