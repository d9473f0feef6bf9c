#include "mainwindow.h"

#include "settingsdialog.h"

void MainWindow::on_btnSettings_clicked()
{
    auto *dialog = new SettingsDialog(this);
    prepareDialog(dialog);
    dialog->exec();
    delete dialog;
    // Cancel too: the tables are redrawn from the formats stored now, whoever stored them.
    refreshTables();
}
