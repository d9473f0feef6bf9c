#include "downloadauditdialog.h"

#include "downloadauditworker.h"

DownloadAuditDialog::DownloadAuditDialog(QWidget *parent, const DeviceLink &link, quint8 target,
                                         int eventCount, int family,
                                         const std::optional<SecurityCodes> &codes,
                                         const QString &missingCodesReason,
                                         std::optional<EarlierAudit> earlier, const QString &traceFile)
    : QDialog(parent)
    , m_panel(this, parent)
{
    auto *worker = new DownloadAuditWorker(link, target, eventCount, family, codes, m_channel);
    worker->setMissingCodesReason(missingCodesReason);
    worker->setTraceFile(traceFile);
    if (earlier)
        worker->setEarlierAudit(std::move(*earlier));
    WorkerHost::relayReports(worker, this);
    m_host.start(worker, this);
}

void DownloadAuditDialog::reject()
{
    if (m_host.holdClose())
        return;
    QDialog::reject();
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
