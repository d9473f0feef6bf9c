#include "mainwindow.h"

void MainWindow::on_btnSettings_clicked()
{
    refreshTables();
}
