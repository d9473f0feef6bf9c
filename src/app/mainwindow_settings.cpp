#include "mainwindow.h"

#include "settingsdialog.h"
#include "appcore/settingsfile.h"

#include <QSettings>

void MainWindow::on_btnSettings_clicked()
{
    auto *dialog = new SettingsDialog(this);
    prepareDialog(dialog);
    dialog->exec();
    delete dialog;
    // Cancel too: the tables are redrawn from the formats stored now, whoever stored them.
    refreshTables();
}

QString MainWindow::linkTraceFile() const
{
    const QSettings settings(settingsFilePath(), QSettings::IniFormat);
    if (!settings.value(SettingsKey::LinkTrace, false).toBool())
        return QString();
    return settings.value(SettingsKey::LinkTraceFile).toString();
}
