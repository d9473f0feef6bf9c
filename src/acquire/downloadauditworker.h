#pragma once

#include "deviceworker.h"

#include "acquire/core/auditdownload.h"
#include "link/securitycodes.h"

#include <optional>

// Runs the audit download on the worker thread and reports through its signals. What it reads
// reaches the dialog through the channel, and only when the download is done.
class DownloadAuditWorker : public DeviceWorker
{
    Q_OBJECT

public:
    DownloadAuditWorker(const DeviceLink &link, quint8 target, int eventCount, int family,
                        const std::optional<SecurityCodes> &codes,
                        WorkerChannelPtr<AuditDownloadResult> channel);
    ~DownloadAuditWorker() override;

    // Said instead of "Interface codes are not set" when the codes are missing for a known reason.
    void setMissingCodesReason(const QString &reason) { m_missingCodesReason = reason; }
    // Reads only the events newer than earlier (a copy of the audit shown), when it is of the
    // device identified.
    void setEarlierAudit(EarlierAudit earlier) { m_earlier = std::move(earlier); }

private:
    bool runOperation(DeviceLink &link, const std::atomic<bool> *stop, OperationReport &report,
                      LinkTrace *trace) override;

    quint8 m_target;
    int m_eventCount;
    int m_family;
    std::optional<SecurityCodes> m_codes;
    QString m_missingCodesReason;
    std::optional<EarlierAudit> m_earlier;
    WorkerChannelPtr<AuditDownloadResult> m_channel;
};
