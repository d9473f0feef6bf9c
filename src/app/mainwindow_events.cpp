#include "mainwindow.h"

void MainWindow::decodeDeviceInfo(int) {}
void MainWindow::decodeDeviceEvents(int) {}
void MainWindow::mergeEvents() {}
void MainWindow::refineEvents() {}
void MainWindow::fillEventTable() {}
void MainWindow::fillInfoPage() {}
void MainWindow::appendEventRow(const QString &, const QString &, const QString &, const QString &,
                                const QString &)
{
}
void MainWindow::fillFilterLists() {}
void MainWindow::refreshTables() {}
void MainWindow::onSetFilter() {}
void MainWindow::onResetFilter() {}
void MainWindow::invalidateAlignedLayout() {}
