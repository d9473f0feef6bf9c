#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "acquire/core/auditdownload.h"
#include "acquire/core/securitycodeformat.h"
#include "acquire/core/securitycodelookup.h"
#include "acquire/downloadauditdialog.h"
#include "acquire/selectlockdialog.h"

namespace {

// The codes for the worker, read on this thread because the credential store answers through
// this thread's event loop: from the store, or from the codes file kept when there is none. None
// when neither has them; the download then stops only if it needs them.
std::optional<SecurityCodes> storedSecurityCodes()
{
    return lookUpSecurityCodes().codes;
}

} // namespace

void MainWindow::onOstrAuditDl()
{
    downloadAudit(AuditDownload::Ostrel);
}

void MainWindow::onPavoAuditDl()
{
    downloadAudit(AuditDownload::Pavora);
}

void MainWindow::onKelvAuditDl()
{
    downloadAudit(AuditDownload::Kelvra);
}

void MainWindow::onKelv2AuditDl()
{
    downloadAudit(AuditDownload::KelvraTwoUser);
}

void MainWindow::downloadAudit(int family)
{
    if (!checkInterface())
        return;

    // The current audit is dropped only once the technician has chosen what replaces it.
    int eventCount = 0;
    int target = 0;
    SelectLockDialog select(this, &eventCount, &target, family);
    prepareDialog(&select);
    if (select.exec() != QDialog::Accepted)
        return;

    auditDocument.dallasImage.fill(0);
    on_buttonNew_clicked();
    auditDocument.fromDevice = true;

    std::optional<SecurityCodes> codes = storedSecurityCodes();
    DownloadAuditDialog dialog(this, selectedInterface(), auditDocument.deviceAudit.data(),
                               auditDocument.deviceInfo.data(), quint8(target), eventCount, family, codes);
    if (codes)
        SecurityCodeFormat::wipe(&*codes);
    prepareDialog(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;

    decodeDeviceInfo(target);
    decodeDeviceEvents(target);
    mergeEvents();
    refineEvents();
    fillEventTable();
}
