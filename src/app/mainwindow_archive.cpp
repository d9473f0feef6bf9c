/*
 * Connects the window to the audit archive: it creates the archive tab with its controller, finds
 * the page again on request, and hands an arriving audit on under a family name instead of the
 * download menu's number.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "archivecontroller.h"

#include "acquire/core/auditdownload.h"
#include "archive/archivedaudit.h"
#include "view/archivepage.h"

namespace {

// The family names the archive keeps, by the download menu's family.
QString familyName(int family)
{
    // Both Kelvra entries share one name. A family outside these four gives an empty name, as for
    // a key, whose family stays at the default -1.
    switch (family) {
    case AuditDownload::Ostrel: return QLatin1String(ArchiveFamily::Ostrel);
    case AuditDownload::Pavora: return QLatin1String(ArchiveFamily::Pavora);
    case AuditDownload::Kelvra:
    case AuditDownload::KelvraTwoUser: return QLatin1String(ArchiveFamily::Kelvra);
    default: return QString();
    }
}

} // namespace

void MainWindow::setUpArchive()
{
    auto *page = new ArchivePage(ui->tabWidget);
    page->setObjectName(QStringLiteral("tabArchive"));
    ui->tabWidget->addTab(page, ArchiveController::tr("Archive"));
    archiveController = std::make_unique<ArchiveController>(*this, page);
}

ArchivePage *MainWindow::archivePage() const
{
    return ui->tabWidget->findChild<ArchivePage *>();
}

void MainWindow::auditArrived(ArchiveSource source, int family, int address)
{
    // Until setUpArchive has run there is no controller, and the arrival is dropped.
    if (archiveController)
        archiveController->auditArrived(source, familyName(family), address);
}
