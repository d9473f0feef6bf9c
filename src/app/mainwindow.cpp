/*
 * Builds the main window, its menus and its title, and governs how an audit is emptied, replaced
 * or left behind on closing. A new audit is prepared in a document from freshDocument() and handed
 * to replaceAudit(), which empties the window through clearAudit() before taking it over.
 * clearAudit() asks nothing, so the question about unsaved changes belongs to its callers, as in
 * on_buttonNew_clicked(). Closing passes several checks, and the window's layout is saved only
 * once all of them let it through.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "acquire/operationmessages.h"
#include "appcore/settingsfile.h"
#include "archivecontroller.h"
#include "view/qchecklist.h"

#include <QCloseEvent>
#include <QDialog>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollBar>
#include <QSettings>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    ui->setupUi(this);
    setUpShortcuts();
    setUpRecentAudits();
    setUpEventTotals();
    setUpTimeLockPage();
    // These widgets are children of ui->widget, which deletes them; the destructor must not do so
    // as well.
    numberColumnFiller = new QWidget(ui->widget);
    dateFilter = new QCheckList(ui->widget);
    userFilter = new QCheckList(ui->widget);
    eventFilter = new QCheckList(ui->widget);
    setUpSummaryPage();

    settingsPath = settingsFilePath();
    {
        const QSettings settings(settingsPath, QSettings::IniFormat);
        // Without stored values both calls get an empty array, which Qt rejects, and the layout
        // from setupUi() stays. The 0 is the state's version and must match the one given to
        // saveState() in closeEvent(), or the stored state is ignored.
        restoreGeometry(settings.value(SettingsKey::MainWindowGeometry).toByteArray());
        restoreState(settings.value(SettingsKey::MainWindowState).toByteArray(), 0);
    }

    enumerateInterfaces();

    selectStartupLanguage();
    fillInterfaceComboBox();
    // Time locks 2 and 3 appear only when a downloaded configuration uses them.
    ui->label_13->hide();
    ui->tableWidgetT2->hide();
    ui->label_15->hide();
    ui->tableWidgetT3->hide();
    setUpArchive();

    networkManager = new QNetworkAccessManager(this);
    // The signal belongs to the manager, so downloadFinished() is called for every request sent
    // through it, whatever the request was for.
    connect(networkManager, &QNetworkAccessManager::finished, this, &MainWindow::downloadFinished);

    setAuditTitle();

    checkForUpdates();
}

MainWindow::~MainWindow()
{
    // Archive work still running ends before the page it reports to goes.
    archiveController.reset();
    // The event table's header and scroll bar may still signal while the widgets are torn down,
    // when this window is no longer a MainWindow.
    ui->tableWidget->horizontalHeader()->disconnect(this);
    ui->tableWidget->horizontalScrollBar()->disconnect(this);
    // The menus have no parent: they belong to the window, not to the buttons that show them.
    delete exportMenu;
    delete keyMenu;
    delete downloadMenu;
    delete languageMenu;
    delete ui;
}

QString MainWindow::baseTitle() const
{
    return appTitle + QLatin1Char(' ') + QLatin1String(appVersion);
}

// The dialog takes over this window's flags without the help button. Call it before the dialog is
// shown: setWindowFlags() hides a widget that is already visible.
void MainWindow::prepareDialog(QDialog *dialog) const
{
    dialog->setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    dialog->setWindowIcon(windowIcon());
}

// Makes the four menus anew, with their texts in the current language, and points the action
// members at the new entries. The old menus live on until the event loop deletes them, so their
// shortcuts are released first: Qt treats one key sequence on two live actions as ambiguous.
void MainWindow::buildMenus()
{
    // A language entry rebuilds the menus from inside its own triggered signal, so the old menus
    // may only go once control is back in the event loop.
    releaseMenuShortcuts();
    // The pointers are null the first time, when there is nothing to delete yet.
    for (QMenu *menu : {exportMenu, keyMenu, downloadMenu, languageMenu}) {
        if (menu)
            menu->deleteLater();
    }

    exportMenu = new QMenu;
    exportPdfAction = exportMenu->addAction(QIcon(QStringLiteral(":/Resources/if_pdf_272705.png")),
                                            tr("Export to Pdf"));
    connect(exportPdfAction, &QAction::triggered, this, &MainWindow::onExportPdf);
    exportXlsxAction = exportMenu->addAction(QIcon(QStringLiteral(":/Resources/if_excel_272703.png")),
                                             tr("Export to Excel"));
    connect(exportXlsxAction, &QAction::triggered, this, &MainWindow::onExportXlsx);
    exportSummaryPdfAction = exportMenu->addAction(QIcon(QStringLiteral(":/Resources/if_pdf_272705.png")),
                                                   tr("Export summary to PDF"));
    connect(exportSummaryPdfAction, &QAction::triggered, this, &MainWindow::onExportSummaryPdf);
    ui->buttonExport->setMenu(exportMenu);

    // The model names are the same in every language.
    keyMenu = new QMenu;
    pavoraLock1KeyAction = keyMenu->addAction(QStringLiteral("Pavora - Lock 1"));
    // Both locks share one handler; the lambda supplies the lock number that the triggered signal
    // cannot carry.
    connect(pavoraLock1KeyAction, &QAction::triggered, this, [this] { onPavoAudit(1); });
    pavoraLock2KeyAction = keyMenu->addAction(QStringLiteral("Pavora - Lock 2"));
    connect(pavoraLock2KeyAction, &QAction::triggered, this, [this] { onPavoAudit(2); });
    kelvraKeyAction = keyMenu->addAction(QStringLiteral("Kelvra"));
    connect(kelvraKeyAction, &QAction::triggered, this, &MainWindow::onKelvAudit);
    ui->buttonWriteDallas->setMenu(keyMenu);

    downloadMenu = new QMenu;
    kelvra2AuditAction = downloadMenu->addAction(tr("Kelvra (2 users) Audit"));
    connect(kelvra2AuditAction, &QAction::triggered, this, &MainWindow::onKelv2AuditDl);
    kelvraAuditAction = downloadMenu->addAction(tr("Kelvra Audit"));
    connect(kelvraAuditAction, &QAction::triggered, this, &MainWindow::onKelvAuditDl);
    pavoraAuditAction = downloadMenu->addAction(tr("Pavora Audit"));
    connect(pavoraAuditAction, &QAction::triggered, this, &MainWindow::onPavoAuditDl);
    ostrelAuditAction = downloadMenu->addAction(tr("Ostrel Audit"));
    connect(ostrelAuditAction, &QAction::triggered, this, &MainWindow::onOstrAuditDl);
    timeLockAction = downloadMenu->addAction(tr("Time Lock - DST"));
    connect(timeLockAction, &QAction::triggered, this, &MainWindow::onTimeLock);
    usersLogAction = downloadMenu->addAction(tr("Ostrel users log"));
    connect(usersLogAction, &QAction::triggered, this, &MainWindow::onLogDl);
    ui->btnDownlad->setMenu(downloadMenu);

    languageMenu = new QMenu;
    // The menu owns the actions it creates, so they go when the menu is deleted, and a pointer to
    // one must not be kept across a rebuild.
    const auto addLanguage = [this](const char *flag, const QString &text, void (MainWindow::*slot)()) {
        QAction *action = languageMenu->addAction(QIcon(QLatin1String(flag)), text);
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    italianAction = addLanguage(":/Resources/Italy.png", tr("Italian"), &MainWindow::onLangIt);
    englishAction = addLanguage(":/Resources/United Kingdom.png", tr("English"), &MainWindow::onLangEn);
    germanAction = addLanguage(":/Resources/Germany.png", tr("German"), &MainWindow::onLangDe);
    frenchAction = addLanguage(":/Resources/France.png", tr("French"), &MainWindow::onLangFr);
    dutchAction = addLanguage(":/Resources/Netherlands.png", tr("Dutch"), &MainWindow::onLangNl);
    spanishAction = addLanguage(":/Resources/Spain.png", tr("Spanish"), &MainWindow::onLangEs);
    ui->btnLanguage->setMenu(languageMenu);

    // Only from here on do all the action members set above belong to the new menus. Code that
    // uses them has to come after this point, or it may touch entries already waiting for
    // deletion.
    addExportEntries();
    addShortcutTexts();
}

void MainWindow::on_buttonNew_clicked()
{
    if (confirmDiscardUnsaved())
        clearAudit();
}

// Brings the window back to its state without an audit, dropping unsaved changes without a
// question. The views worked out from the audit are refreshed only after their sources are empty.
void MainWindow::clearAudit()
{
    setAuditTitle();

    // Setting the row count to 0 removes the rows but keeps the columns and their headers.
    for (QTableWidget *table : {ui->tableWidget, ui->tableWidget_2, ui->tableWidgetT1, ui->tableWidgetT2,
                                ui->tableWidgetT3, ui->tableWidgetCl, ui->tableWidgetOp, ui->tableWidgetDst})
        table->setRowCount(0);
    // The next audit starts at its first row, not where this one was scrolled to.
    ui->tableWidget->verticalScrollBar()->setValue(0);
    ui->tableWidget->horizontalScrollBar()->setValue(0);

    ui->tabWidget->setCurrentIndex(0);

    for (QLabel *label : {ui->labelKeypadName, ui->labelKeypadVersion, ui->labelKeypadDate,
                          ui->labelKeypadDescription, ui->labelLockName, ui->labelLockVersion,
                          ui->labelLockSN, ui->labelTD, ui->labelOW, ui->labelDlDate})
        label->clear();

    // The document and the event table must both be empty before fillSummaryPage() runs, or the
    // summary could still be filled from the old audit.
    auditDocument.clear();
    shownAuditDevice.reset();
    fillSummaryPage();
    // There is no controller before setUpArchive() has run in the constructor, nor after the
    // destructor has reset it.
    if (archiveController)
        archiveController->auditCleared();
    auditFilePath.clear();
    newEventCount.reset();
    showEventTotals();
}

// Copies the shown document and clears the copy, so that whatever AuditDocument::clear() leaves
// alone carries over, which a newly constructed document would not have. The caller can fill the
// result while the shown audit stays as it is, and simply drop it if that fails.
std::unique_ptr<AuditDocument> MainWindow::freshDocument() const
{
    auto fresh = std::make_unique<AuditDocument>(auditDocument);
    fresh->clear();
    return fresh;
}

// The order matters: clearAudit() also clears auditDocument, so moving the new audit in first
// would wipe it. For the same reason the argument must not be auditDocument itself. The tables,
// title and file path are left empty for the caller to fill.
void MainWindow::replaceAudit(AuditDocument &&fresh)
{
    clearAudit();
    auditDocument = std::move(fresh);
}

// Also marks the window as unmodified, so call it when the audit shown matches its file or is
// gone. Qt replaces "[*]" with its modified mark, and the placeholder must be in the title before
// setWindowModified() is used. For "a.aud" the title ends in " - a.aud[*]"; without a name it is
// the base title and the placeholder.
void MainWindow::setAuditTitle(const QString &fileName)
{
    const QString file = fileName.isEmpty() ? QString() : QStringLiteral(" - ") + fileName;
    setWindowTitle(baseTitle() + file + QStringLiteral("[*]"));
    setWindowModified(false);
}

// The checks that can refuse outright come before the question about unsaved changes, so nobody is
// asked to save or discard for a close that cannot happen.
void MainWindow::closeEvent(QCloseEvent *event)
{
    // A device command ends first; its dialog has the means to stop it.
    if (deviceCommandRunning) {
        event->ignore();
        return;
    }
    // The program never ends under a users-log worker still inside the interface's library: the
    // close waits for it, or is refused while it does not let go.
    if (!waitForUsersLogWorker()) {
        OperationMessages::critical(this, usersLogBusyText());
        event->ignore();
        return;
    }
    // When closeAlreadyConfirmed is set, the question is skipped altogether and not asked a second
    // time.
    if (!closeAlreadyConfirmed && !confirmDiscardUnsaved()) {
        event->ignore();
        return;
    }
    // The path for writing is obtained separately from the one read at the start, and settingsPath
    // is updated so that it names the file now written.
    settingsPath = settingsFilePathForWriting();
    QSettings settings(settingsPath, QSettings::IniFormat);
    settings.setValue(SettingsKey::MainWindowGeometry, saveGeometry());
    settings.setValue(SettingsKey::MainWindowState, saveState(0));
    QMainWindow::closeEvent(event);
}
