#include "mainwindow.h"

void MainWindow::fillWeeklyTable(int) {}
void MainWindow::fillClosingPeriods() {}
void MainWindow::fillOpeningPeriods() {}
void MainWindow::fillPeriodsSecondLayout() {}
void MainWindow::fillDstTable() {}
void MainWindow::showTimeLocks() {}
