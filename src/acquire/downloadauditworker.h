#pragma once

#include "workercontrol.h"

#include "acquire/core/auditdownload.h"
#include "link/devicelink.h"
#include "link/securitycodes.h"

#include <QObject>

#include <optional>

// Runs the audit download on the worker thread and reports through its signals. What it reads
// reaches the dialog through the channel, and only when the download is done.
class DownloadAuditWorker : public QObject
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
    // Records the frames of the run into this file (linktrace.h); none when empty.
    void setTraceFile(const QString &fileName) { m_traceFile = fileName; }

signals:
    void updateProgress(int);
    void setProgress(bool);
    void finished();
    void ErrorCritical(QString message);
    void ErrorInformation(QString message);
    void SetText(QString message, bool isError);

public slots:
    void doWork();
    void stopWork();

private:
    DeviceLink m_link;
    quint8 m_target;
    int m_eventCount;
    int m_family;
    std::optional<SecurityCodes> m_codes;
    QString m_missingCodesReason;
    std::optional<EarlierAudit> m_earlier;
    QString m_traceFile;
    WorkerChannelPtr<AuditDownloadResult> m_channel;
};
