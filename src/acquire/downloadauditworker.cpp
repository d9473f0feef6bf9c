/*
 * Drives one AuditDownload from inputs stored before the start, and moves its result into the
 * channel only after a successful run.
 */
#include "downloadauditworker.h"

#include "acquire/core/securitycodeformat.h"

// The base copies the channel pointer as its control block before the move into m_channel, so both
// members share one block.
DownloadAuditWorker::DownloadAuditWorker(const DeviceLink &link, quint8 target, int eventCount,
                                         int family, const std::optional<SecurityCodes> &codes,
                                         WorkerChannelPtr<AuditDownloadResult> channel)
    : DeviceWorker(link, channel)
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

bool DownloadAuditWorker::runOperation(DeviceLink &link, const std::atomic<bool> *stop, OperationReport &report,
                                       LinkTrace *trace)
{
    AuditDownload download(&link, m_target, m_eventCount, m_family, m_codes ? &*m_codes : nullptr, stop, &report);
    download.setTrace(trace);
    if (!m_missingCodesReason.isEmpty())
        download.setMissingCodesMessage(m_missingCodesReason);
    // The earlier audit is moved out here and the codes are wiped below, so a worker serves for
    // one run.
    if (m_earlier)
        download.setEarlierAudit(std::move(*m_earlier));
    // The optional stays engaged after the wipe, so the destructor wipes it again.
    if (m_codes)
        SecurityCodeFormat::wipe(&*m_codes);
    if (!download.run())
        return false;
    m_channel->result = download.takeResult();
    return true;
}
