#pragma once

#include "progresspanel.h"
#include "workerhost.h"

#include "link/securitycodes.h"

#include <QDialog>

#include <optional>

struct DeviceLink;

// The progress dialog of an audit download; closes itself, accepted when the download is done.
class DownloadAuditDialog : public QDialog
{
    Q_OBJECT

public:
    DownloadAuditDialog(QWidget *parent, DeviceLink *link, quint8 *deviceAudit, quint8 *deviceInfo,
                        quint8 target, int eventCount, int family,
                        const std::optional<SecurityCodes> &codes);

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
    WorkerHost m_host;
};
