#include "mainwindow.h"

void MainWindow::decodeDallasAudit() {}
void MainWindow::decodeDallasEvents() {}
void MainWindow::decodeDallasInfo() {}
