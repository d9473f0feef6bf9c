#include "downloadauditdialog.h"

#include "downloadauditworker.h"

DownloadAuditDialog::DownloadAuditDialog(QWidget *parent, DeviceLink *link, quint8 *deviceAudit,
                                         quint8 *deviceInfo, quint8 target, int eventCount,
                                         int family,
                                         const std::optional<SecurityCodes> &codes)
    : QDialog(parent)
    , m_panel(this, parent)
{
    auto *worker = new DownloadAuditWorker(link, deviceAudit, deviceInfo, target, eventCount,
                                           family, codes, m_host.control());
    m_host.start(worker, this,
                 {"updateProgress(int)", "setProgress(bool)", "ErrorCritical(QString)",
                  "ErrorInformation(QString)", "SetText(QString,bool)"});
}

void DownloadAuditDialog::workerFinished()
{
    if (m_host.isDone())
        accept();
    else
        reject();
    close();
}

void DownloadAuditDialog::updateProgress(int progress)
{
    m_panel.updateProgress(progress);
}

void DownloadAuditDialog::setProgress(bool set)
{
    m_panel.setProgress(set);
}

void DownloadAuditDialog::ErrorCritical(QString message)
{
    m_panel.errorCritical(message);
}

void DownloadAuditDialog::ErrorInformation(QString message)
{
    m_panel.errorInformation(message);
}

void DownloadAuditDialog::SetText(QString message, bool isError)
{
    m_panel.setText(message, isError);
}

void DownloadAuditDialog::on_buttonCancel_clicked()
{
    m_host.requestStop();
}
