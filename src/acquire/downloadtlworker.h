#pragma once

#include "workercontrol.h"

#include "acquire/core/timelockdownload.h"
#include "link/devicelink.h"
#include "link/securitycodes.h"

#include <QObject>

#include <optional>

// Runs the time-lock download on the worker thread and reports through its signals. The keypad's
// configuration reaches the dialog through the channel, and only when the download is done.
class DownloadTlWorker : public QObject
{
    Q_OBJECT

public:
    DownloadTlWorker(const DeviceLink &link, const std::optional<SecurityCodes> &codes,
                     WorkerChannelPtr<TimeLockDownload::Result> channel);
    ~DownloadTlWorker() override;

    // Said instead of "Interface codes are not set" when the codes are missing for a known reason.
    void setMissingCodesReason(const QString &reason) { m_missingCodesReason = reason; }
    // Records the frames of the run into this file (linktrace.h); none when empty.
    void setTraceFile(const QString &fileName) { m_traceFile = fileName; }

signals:
    void updateProgress(int);
    void setProgress(bool);
    // Always emitted with false: the dialog decides by the channel's done flag.
    void finished(bool done = false);
    void ErrorCritical(QString message);
    void ErrorInformation(QString message);
    void SetText(QString message, bool isError);

public slots:
    void doWork();
    void stopWork();

private:
    DeviceLink m_link;
    std::optional<SecurityCodes> m_codes;
    QString m_missingCodesReason;
    QString m_traceFile;
    WorkerChannelPtr<TimeLockDownload::Result> m_channel;
};
