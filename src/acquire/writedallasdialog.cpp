/*
 * Creates the key-writing worker with the dialog's own channel, names its trace file and starts
 * it.
 */
#include "writedallasdialog.h"

#include "writedallasworker.h"

WriteDallasDialog::WriteDallasDialog(QWidget *parent, const DeviceLink &link, const audit::DallasKeyImage &image,
                                     const QString &traceFile)
    : OperationResultDialog(parent)
{
    panel().fixSizeApplicationModal();
    auto *worker = new WriteDallasWorker(link, image, channel());
    worker->setTraceFile(traceFile);
    start(worker);
}
