#include "mainwindow.h"

void MainWindow::enumerateInterfaces() {}
void MainWindow::fillInterfaceComboBox() {}
void MainWindow::on_buttonRefresh_clicked() {}
void MainWindow::onPavoAudit(int) {}
void MainWindow::onKelvAudit() {}
void MainWindow::onKelv2AuditDl() {}
void MainWindow::onKelvAuditDl() {}
void MainWindow::onPavoAuditDl() {}
void MainWindow::onOstrAuditDl() {}
void MainWindow::onTimeLock() {}
void MainWindow::onLogDl() {}
void MainWindow::on_toolButton_2_clicked() {}
