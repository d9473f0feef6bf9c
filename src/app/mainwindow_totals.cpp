#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "appcore/settingsfile.h"

#include "audit/audittotals.h"

#include <QLabel>

namespace {

// Under the event table, in the grid of the "Events" page.
constexpr int kTotalsRow = 5;

} // namespace

void MainWindow::setUpEventTotals()
{
    labelEventTotals = new QLabel(ui->tab);
    labelEventTotals->setObjectName(QStringLiteral("labelEventTotals"));
    // Device names come from the device: plain text, never markup.
    labelEventTotals->setTextFormat(Qt::PlainText);
    labelEventTotals->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ui->gridLayout_2->addWidget(labelEventTotals, kTotalsRow, 0);
}

void MainWindow::showEventTotals()
{
    labelEventTotals->setText(audit::eventTotalsLine(auditDocument, storedDisplayOptions(), newEventCount));
}
