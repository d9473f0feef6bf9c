#include "writedallasdialog.h"

#include "writedallasworker.h"

WriteDallasDialog::WriteDallasDialog(QWidget *parent, const DeviceLink &link, const audit::DallasKeyImage &image,
                                     const QString &traceFile)
    : QDialog(parent)
    , m_panel(this, parent)
{
    m_panel.fixSizeApplicationModal();
    auto *worker = new WriteDallasWorker(link, image, m_channel);
    worker->setTraceFile(traceFile);
    WorkerHost::relayReports(worker, this);
    m_host.start(worker, this);
}

void WriteDallasDialog::reject()
{
    if (m_host.holdClose())
        return;
    QDialog::reject();
}

void WriteDallasDialog::workerFinished()
{
    if (m_host.isDone())
        accept();
    else
        reject();
    close();
}

void WriteDallasDialog::updateProgress(int progress)
{
    m_panel.updateProgress(progress);
}

void WriteDallasDialog::setProgress(bool set)
{
    m_panel.setProgress(set);
}

void WriteDallasDialog::ErrorCritical(QString message)
{
    m_panel.errorCritical(message);
}

void WriteDallasDialog::ErrorInformation(QString message)
{
    m_panel.errorInformation(message);
}

void WriteDallasDialog::SetText(QString message, bool isError)
{
    m_panel.setText(message, isError);
}

void WriteDallasDialog::on_buttonCancel_clicked()
{
    m_host.requestStop();
}
