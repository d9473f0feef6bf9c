/*
 * Passes the worker's reports to the progress panel and the user's wish to stop to the worker
 * host. The dialog normally closes through workerFinished().
 */
#include "operationprogressdialog.h"

OperationProgressDialog::OperationProgressDialog(QWidget *parent, WorkerControlPtr control)
    : QDialog(parent)
    , m_panel(this, parent)
    , m_host(std::move(control))
{
}

void OperationProgressDialog::reject()
{
    // While the host holds the close, the dialog stays open.
    if (m_host.holdClose())
        return;
    QDialog::reject();
}

void OperationProgressDialog::workerFinished()
{
    // reject() is the override above, so this path asks the host again before closing.
    if (m_host.isDone())
        accept();
    else
        reject();
    close();
}

void OperationProgressDialog::updateProgress(int progress)
{
    m_panel.updateProgress(progress);
}

void OperationProgressDialog::setProgress(bool set)
{
    m_panel.setProgress(set);
}

void OperationProgressDialog::ErrorCritical(QString message)
{
    m_panel.errorCritical(message);
}

void OperationProgressDialog::ErrorInformation(QString message)
{
    m_panel.errorInformation(message);
}

void OperationProgressDialog::SetText(QString message, bool isError)
{
    m_panel.setText(message, isError);
}

void OperationProgressDialog::on_buttonCancel_clicked()
{
    // Only requests the stop; the dialog stays until the worker has finished.
    m_host.requestStop();
}
