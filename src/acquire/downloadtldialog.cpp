/*
 * Shows the time-lock download in a fixed 420 by 160 window that blocks the application, and
 * starts a worker whose result arrives through the dialog's channel.
 */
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
    : OperationResultDialog(parent)
{
    setFixedSize(kWidth, kHeight);
    setWindowModality(Qt::ApplicationModal);
    setWindowIcon(QApplication::windowIcon());

    auto *worker = new DownloadTlWorker(link, codes, channel());
    worker->setMissingCodesReason(missingCodesReason);
    worker->setTraceFile(traceFile);
    // The setters above must come first, since runOperation() reads their values on the worker's
    // thread.
    start(worker);
}
