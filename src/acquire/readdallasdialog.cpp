#include "readdallasdialog.h"

#include "readdallasworker.h"

ReadDallasDialog::ReadDallasDialog(QWidget *parent, const DeviceLink &link, int pageCount, bool *success,
                                   const QString &traceFile)
    : QDialog(parent)
    , m_panel(this, parent)
    , m_success(success)
{
    *m_success = false;
    m_panel.fixSizeApplicationModal();
    auto *worker = new ReadDallasWorker(link, pageCount, m_channel);
    worker->setTraceFile(traceFile);
    connect(worker, &ReadDallasWorker::updateProgress, this, &ReadDallasDialog::updateProgress);
    connect(worker, &ReadDallasWorker::setProgress, this, &ReadDallasDialog::setProgress);
    connect(worker, &ReadDallasWorker::ErrorCritical, this, &ReadDallasDialog::ErrorCritical);
    connect(worker, qOverload<QString, bool>(&ReadDallasWorker::ErrorInformation), this,
            qOverload<QString, bool>(&ReadDallasDialog::ErrorInformation));
    connect(worker, &ReadDallasWorker::SetText, this, &ReadDallasDialog::SetText);
    m_host.start(worker, this);
}

void ReadDallasDialog::reject()
{
    if (m_host.holdClose())
        return;
    QDialog::reject();
}

void ReadDallasDialog::workerFinished()
{
    if (m_host.isDone())
        accept();
    else
        reject();
    close();
}

void ReadDallasDialog::updateProgress(int progress)
{
    m_panel.updateProgress(progress);
}

void ReadDallasDialog::setProgress(bool set)
{
    m_panel.setProgress(set);
}

void ReadDallasDialog::ErrorCritical(QString message)
{
    m_panel.errorCritical(message);
}

// The flag is set once the box is dismissed; the window goes on only after that.
void ReadDallasDialog::ErrorInformation(QString message, bool done)
{
    m_panel.errorInformation(message);
    *m_success = done;
}

void ReadDallasDialog::ErrorInformation(QString message)
{
    m_panel.errorInformation(message);
    *m_success = false;
}

void ReadDallasDialog::SetText(QString message, bool isError)
{
    m_panel.setText(message, isError);
}

void ReadDallasDialog::on_buttonCancel_clicked()
{
    m_host.requestStop();
}
