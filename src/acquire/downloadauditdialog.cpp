/*
 * Builds the audit worker on the dialog's own channel, passes it the optional inputs and starts
 * it, so what the download reads lands where result() looks.
 */
#include "downloadauditdialog.h"

#include "downloadauditworker.h"

DownloadAuditDialog::DownloadAuditDialog(QWidget *parent, const DeviceLink &link, quint8 target,
                                         int eventCount, int family,
                                         const std::optional<SecurityCodes> &codes,
                                         const QString &missingCodesReason,
                                         std::optional<EarlierAudit> earlier, const QString &traceFile)
    : OperationResultDialog(parent)
{
    auto *worker = new DownloadAuditWorker(link, target, eventCount, family, codes, channel());
    worker->setMissingCodesReason(missingCodesReason);
    worker->setTraceFile(traceFile);
    if (earlier)
        worker->setEarlierAudit(std::move(*earlier));
    // Comes last: once started, the worker reads these inputs on its own thread without a lock.
    start(worker);
}
