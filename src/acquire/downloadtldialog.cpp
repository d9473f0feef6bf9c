#include "downloadtldialog.h"

#include "downloadtlworker.h"

#include <QApplication>
#include <QIcon>

namespace {
constexpr int kWidth = 420;
constexpr int kHeight = 160;
}

DownloadTlDialog::DownloadTlDialog(QWidget *parent, const DeviceLink &link,
                                   const std::optional<SecurityCodes> &codes,
                                   const QString &missingCodesReason, const QString &traceFile)
    : QDialog(parent)
    , m_panel(this, parent)
{
    setFixedSize(kWidth, kHeight);
    setWindowModality(Qt::ApplicationModal);
    setWindowIcon(QApplication::windowIcon());

    auto *worker = new DownloadTlWorker(link, codes, m_channel);
    worker->setMissingCodesReason(missingCodesReason);
    worker->setTraceFile(traceFile);
    WorkerHost::relayReports(worker, this);
    m_host.start(worker, this);
}

void DownloadTlDialog::reject()
{
    if (m_host.holdClose())
        return;
    QDialog::reject();
}

void DownloadTlDialog::workerFinished()
{
    if (m_host.isDone())
        accept();
    else
        reject();
    close();
}

void DownloadTlDialog::updateProgress(int progress)
{
    m_panel.updateProgress(progress);
}

void DownloadTlDialog::setProgress(bool set)
{
    m_panel.setProgress(set);
}

void DownloadTlDialog::ErrorCritical(QString message)
{
    m_panel.errorCritical(message);
}

void DownloadTlDialog::ErrorInformation(QString message)
{
    m_panel.errorInformation(message);
}

void DownloadTlDialog::SetText(QString message, bool isError)
{
    m_panel.setText(message, isError);
}

void DownloadTlDialog::on_buttonCancel_clicked()
{
    m_host.requestStop();
}
