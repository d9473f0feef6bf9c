#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "acquire/core/auditdownload.h"
#include "acquire/downloadauditdialog.h"
#include "acquire/selectlockdialog.h"
#include "archive/archivedaudit.h"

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
    const DeviceCommandScope command(this);
    if (!command.started() || !checkInterface())
        return;

    // The technician chooses what replaces the current audit before being asked about it.
    int eventCount = 0;
    int target = 0;
    SelectLockDialog select(this, &eventCount, &target, family);
    select.setOnlyNewEventsAvailable(shownAuditDevice.has_value());
    prepareDialog(&select);
    if (select.exec() != QDialog::Accepted || !confirmDiscardUnsaved())
        return;
    // The worker extends a copy of the audit shown; the audit itself stays as it is until the
    // download has succeeded.
    std::optional<EarlierAudit> earlier;
    if (select.onlyNewEvents() && shownAuditDevice)
        earlier.emplace(auditDocument, *shownAuditDevice);

    const std::optional<DeviceLink> link = selectedInterface();
    if (!link)
        return;
    SecurityCodeLookup codes = lookUpDeviceCodes();
    DownloadAuditDialog dialog(this, *link, quint8(target), eventCount, family, codes.codes, codes.problem,
                               std::move(earlier), linkTraceFile());
    codes.wipe();
    prepareDialog(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;

    std::unique_ptr<AuditDocument> fresh = freshDocument();
    fresh->fromDevice = true;
    dialog.result().copyInto(*fresh);
    replaceAudit(std::move(*fresh));
    shownAuditDevice = quint8(target);
    decodeDeviceInfo(target);
    decodeDeviceEvents(target);
    mergeEvents();
    refineEvents();
    // After a download of only the new events, the line under the table says how many were new.
    if (dialog.result().earlierUse == EarlierAuditUse::Joined)
        newEventCount = dialog.result().newEvents;
    else if (dialog.result().earlierUse == EarlierAuditUse::TooManyNew)
        newEventCount = auditDocument.events.size();
    fillEventTable();
    setWindowModified(true);
    auditArrived(ArchiveSource::Download, family, target);
}
