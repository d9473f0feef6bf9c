#include "mainwindow.h"

void MainWindow::on_buttonSave_clicked() {}
void MainWindow::on_buttonOpen_clicked() {}
