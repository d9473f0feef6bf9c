#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QKeySequence>

namespace {

const QKeySequence kOpen(Qt::CTRL | Qt::Key_O);
const QKeySequence kSave(Qt::CTRL | Qt::Key_S);
const QKeySequence kNew(Qt::CTRL | Qt::Key_N);
const QKeySequence kPrint(Qt::CTRL | Qt::Key_P);
const QKeySequence kExportExcel(Qt::CTRL | Qt::Key_E);
const QKeySequence kExportPdf(Qt::CTRL | Qt::SHIFT | Qt::Key_E);
const QKeySequence kRefresh(Qt::Key_F5);
const QKeySequence kQuit(Qt::CTRL | Qt::Key_Q);

// The key as the keyboard names it in the language of the toolkit's catalogue ("Strg+S").
QString keyName(const QKeySequence &key)
{
    return key.toString(QKeySequence::NativeText);
}

} // namespace

void MainWindow::setUpShortcuts()
{
    ui->buttonOpen->setShortcut(kOpen);
    ui->buttonSave->setShortcut(kSave);
    ui->buttonNew->setShortcut(kNew);
    ui->buttonRefresh->setShortcut(kRefresh);
    // Closing the window asks about an unsaved audit first, whichever way it is closed.
    quitAction = new QAction(this);
    quitAction->setShortcut(kQuit);
    connect(quitAction, &QAction::triggered, this, &QWidget::close);
    addAction(quitAction);
}

void MainWindow::releaseMenuShortcuts()
{
    // The old menus go only once control is back in the event loop; their keys go now.
    for (QAction *action : {exportPdfAction, exportXlsxAction, printAction}) {
        if (action)
            removeAction(action);
    }
}

void MainWindow::addShortcutTexts()
{
    const std::pair<QAction *, QKeySequence> entries[] = {
        {exportPdfAction, kExportPdf}, {exportXlsxAction, kExportExcel}, {printAction, kPrint}};
    for (const auto &entry : entries) {
        entry.first->setShortcut(entry.second);
        // The menu shows the key beside its entry; the window takes it while the menu is closed.
        addAction(entry.first);
    }

    //: Tooltip of the New button; %1 is its key, e.g. Ctrl+N.
    ui->buttonNew->setToolTip(tr("Start a new, empty audit (%1)").arg(keyName(kNew)));
    //: Tooltip of the Save button; %1 is its key, e.g. Ctrl+S.
    ui->buttonSave->setToolTip(tr("Save the audit to a file (%1)").arg(keyName(kSave)));
    //: Tooltip of the Open button; %1 is its key, e.g. Ctrl+O.
    ui->buttonOpen->setToolTip(tr("Open an audit file (%1); the arrow lists the recent ones").arg(keyName(kOpen)));
    //: Tooltip of the Export button; %1, %2 and %3 are keys, e.g. Ctrl+E.
    ui->buttonExport->setToolTip(tr("Export to Excel (%1) or to PDF (%2), or print (%3)")
                                     .arg(keyName(kExportExcel), keyName(kExportPdf), keyName(kPrint)));
    //: Tooltip of the button beside the interface list; %1 is its key, e.g. F5.
    ui->buttonRefresh->setToolTip(tr("Look for interfaces again (%1)").arg(keyName(kRefresh)));
}
