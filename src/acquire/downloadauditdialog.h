#pragma once

#include "progresspanel.h"
#include "workerhost.h"

#include "acquire/core/auditdownload.h"
#include "link/securitycodes.h"

#include <QDialog>

#include <optional>

struct DeviceLink;

// The progress dialog of an audit download; closes itself once the download is over, accepted
// when it is done. The download reads into buffers of its own, handed back by result().
class DownloadAuditDialog : public QDialog
{
    Q_OBJECT

public:
    // The worker runs on a closed copy of link, so the record itself may go at any time.
    // missingCodesReason: why no codes were found (a credential store that cannot be reached, for
    // one), said instead of the plain "not set" when a secure read needs them. earlier: the audit
    // to extend with the events recorded since (see AuditDownload::setEarlierAudit). traceFile:
    // the file the worker records the frames into (linktrace.h), none when empty.
    DownloadAuditDialog(QWidget *parent, const DeviceLink &link, quint8 target, int eventCount,
                        int family, const std::optional<SecurityCodes> &codes,
                        const QString &missingCodesReason = QString(),
                        std::optional<EarlierAudit> earlier = std::nullopt, const QString &traceFile = QString());

    // What the download read; meaningful once exec() has returned Accepted.
    const AuditDownloadResult &result() const { return m_channel->result; }

    // Escape and the title-bar button: the download is stopped and the dialog closes after it.
    void reject() override;

public slots:
    void workerFinished();
    void updateProgress(int progress);
    void setProgress(bool set);
    void ErrorCritical(QString message);
    void ErrorInformation(QString message);
    void SetText(QString message, bool isError);

private slots:
    void on_buttonCancel_clicked();

private:
    ProgressPanel m_panel;
    WorkerChannelPtr<AuditDownloadResult> m_channel = std::make_shared<WorkerChannel<AuditDownloadResult>>();
    WorkerHost m_host{m_channel};
};
