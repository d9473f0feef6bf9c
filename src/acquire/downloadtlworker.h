#pragma once

#include "deviceworker.h"

#include "acquire/core/timelockdownload.h"
#include "link/securitycodes.h"

#include <optional>

// Runs the time-lock download on the worker thread and reports through its signals. The keypad's
// configuration reaches the dialog through the channel, and only when the download is done.
class DownloadTlWorker : public DeviceWorker
{
    Q_OBJECT

public:
    DownloadTlWorker(const DeviceLink &link, const std::optional<SecurityCodes> &codes,
                     WorkerChannelPtr<TimeLockDownload::Result> channel);
    ~DownloadTlWorker() override;

    // Said instead of "Interface codes are not set" when the codes are missing for a known reason.
    void setMissingCodesReason(const QString &reason) { m_missingCodesReason = reason; }

private:
    bool runOperation(DeviceLink &link, const std::atomic<bool> *stop, OperationReport &report,
                      LinkTrace *trace) override;

    std::optional<SecurityCodes> m_codes;
    QString m_missingCodesReason;
    WorkerChannelPtr<TimeLockDownload::Result> m_channel;
};
