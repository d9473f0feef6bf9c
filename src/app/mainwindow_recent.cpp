#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "recentfiles.h"

#include "audit/audittotals.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

namespace {

constexpr char kAuditSuffix[] = "aud";

// The one audit file a drag carries; empty when it carries anything else, or several files.
QString draggedAuditFile(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return QString();
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return QString();
    const QString path = urls.first().toLocalFile();
    return QFileInfo(path).suffix().compare(QLatin1String(kAuditSuffix), Qt::CaseInsensitive) == 0 ? path : QString();
}

RecentFiles::Kind kindOfSuffix(const QString &suffix)
{
    if (suffix == QLatin1String("xlsx"))
        return RecentFiles::Kind::Excel;
    if (suffix == QLatin1String("pdf"))
        return RecentFiles::Kind::Pdf;
    return RecentFiles::Kind::Audit;
}

} // namespace

void MainWindow::setUpRecentAudits()
{
    // The menu lives with the window; its entries are made each time it opens, so that files
    // gone meanwhile are not offered and the texts follow the language.
    recentMenu = new QMenu(this);
    connect(recentMenu, &QMenu::aboutToShow, this, &MainWindow::rebuildRecentMenu);
    ui->buttonOpen->setMenu(recentMenu);
    ui->buttonOpen->setPopupMode(QToolButton::MenuButtonPopup);
    setAcceptDrops(true);
}

QStringList MainWindow::recentAuditEntries() const
{
    return RecentFiles::audits();
}

void MainWindow::rebuildRecentMenu()
{
    recentMenu->clear();
    const QStringList files = recentAuditEntries();
    if (files.isEmpty()) {
        recentMenu->addAction(tr("No recent audits"))->setEnabled(false);
        return;
    }
    for (const QString &file : files) {
        // The name first, as the title shows it, then where it is.
        QAction *entry = recentMenu->addAction(QStringLiteral("%1   (%2)").arg(
            QFileInfo(file).fileName(), QDir::toNativeSeparators(QFileInfo(file).absolutePath())));
        entry->setData(file);
        connect(entry, &QAction::triggered, this, [this, file] { openRecentAudit(file); });
    }
}

void MainWindow::openRecentAudit(const QString &fileName)
{
    if (!confirmDiscardUnsaved())
        return;
    if (!openAuditFile(fileName))
        RecentFiles::removeAudit(fileName);
}

void MainWindow::rememberAuditFile(const QString &fileName)
{
    auditFilePath = QFileInfo(fileName).absoluteFilePath();
    RecentFiles::addAudit(auditFilePath);
    RecentFiles::rememberFolder(RecentFiles::Kind::Audit, auditFilePath);
}

QString MainWindow::suggestedPath(const QString &suffix) const
{
    const QString base = auditFilePath.isEmpty() ? audit::suggestedFileBaseName(auditDocument)
                                                 : QFileInfo(auditFilePath).completeBaseName();
    return QDir(RecentFiles::lastFolder(kindOfSuffix(suffix))).filePath(base + QLatin1Char('.') + suffix);
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (draggedAuditFile(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QString fileName = draggedAuditFile(event->mimeData());
    if (fileName.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The drag ends first: the question about an unsaved audit must not hold the file manager.
    QMetaObject::invokeMethod(this, [this, fileName] {
        if (confirmDiscardUnsaved())
            openAuditFile(fileName);
    }, Qt::QueuedConnection);
}
