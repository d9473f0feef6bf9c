/*
 * Starts the Dallas key read and keeps the caller's success flag in step with its outcome. The
 * flag is cleared at construction, so a read that fails or is cancelled without an information
 * message leaves it false.
 */
#include "readdallasdialog.h"

#include "readdallasworker.h"

ReadDallasDialog::ReadDallasDialog(QWidget *parent, const DeviceLink &link, int pageCount, bool *success,
                                   const QString &traceFile)
    : OperationResultDialog(parent)
    , m_success(success)
{
    *m_success = false;
    panel().fixSizeApplicationModal();
    auto *worker = new ReadDallasWorker(link, pageCount, channel());
    worker->setTraceFile(traceFile);
    // Connected one by one instead of through start(), because the outcome must arrive by the
    // two-argument ErrorInformation, which alone can set the flag to true.
    connect(worker, &ReadDallasWorker::updateProgress, this, &ReadDallasDialog::updateProgress);
    connect(worker, &ReadDallasWorker::setProgress, this, &ReadDallasDialog::setProgress);
    connect(worker, &ReadDallasWorker::ErrorCritical, this, &ReadDallasDialog::ErrorCritical);
    connect(worker, qOverload<QString, bool>(&ReadDallasWorker::ErrorInformation), this,
            qOverload<QString, bool>(&ReadDallasDialog::ErrorInformation));
    connect(worker, &ReadDallasWorker::SetText, this, &ReadDallasDialog::SetText);
    host().start(worker, this);
}

// The flag is set once the box is dismissed; the window goes on only after that.
void ReadDallasDialog::ErrorInformation(QString message, bool done)
{
    OperationProgressDialog::ErrorInformation(message);
    *m_success = done;
}

// The form without an outcome counts as not done, even if the flag was set before.
void ReadDallasDialog::ErrorInformation(QString message)
{
    OperationProgressDialog::ErrorInformation(message);
    *m_success = false;
}
