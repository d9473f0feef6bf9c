#include "mainwindow.h"

#include <QNetworkReply>

void MainWindow::on_buttonAbout_clicked() {}
void MainWindow::downloadFinished(QNetworkReply *) {}
