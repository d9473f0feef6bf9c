/*
 * Runs one TimeLockDownload with the stored codes and publishes its configuration through the
 * channel when the result says it is done.
 */
#include "downloadtlworker.h"

#include "acquire/core/securitycodeformat.h"

DownloadTlWorker::DownloadTlWorker(const DeviceLink &link, const std::optional<SecurityCodes> &codes,
                                   WorkerChannelPtr<TimeLockDownload::Result> channel)
    : DeviceWorker(link, channel)
    , m_codes(codes)
    , m_channel(std::move(channel))
{
}

// Covers a worker destroyed before it ran, whose codes runOperation() never wiped.
DownloadTlWorker::~DownloadTlWorker()
{
    if (m_codes)
        SecurityCodeFormat::wipe(&*m_codes);
}

bool DownloadTlWorker::runOperation(DeviceLink &link, const std::atomic<bool> *stop, OperationReport &report,
                                    LinkTrace *trace)
{
    TimeLockDownload download(&link, m_codes ? &*m_codes : nullptr, stop, &report);
    download.setTrace(trace);
    if (!m_missingCodesReason.isEmpty())
        download.setMissingCodesMessage(m_missingCodesReason);
    // Wiped ahead of run(), so the worker's copy does not stay in memory for the whole exchange
    // with the device.
    if (m_codes)
        SecurityCodeFormat::wipe(&*m_codes);
    TimeLockDownload::Result result = download.run();
    if (!result.done)
        return false;
    m_channel->result = std::move(result);
    return true;
}
