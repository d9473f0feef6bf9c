/*
 * Opens the settings dialog and reads link settings. The two readers open the settings file at
 * each call, so a changed value counts from the next call on.
 */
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

ReplyEnd MainWindow::replyEndSetting() const
{
    const QSettings settings(settingsFilePath(), QSettings::IniFormat);
    // Frame is the value that stands unless the stored name replaces it.
    ReplyEnd end = ReplyEnd::Frame;
    replyEndFromName(settings.value(SettingsKey::ReplyEnd).toString(), &end);
    return end;
}

QString MainWindow::linkTraceFile() const
{
    const QSettings settings(settingsFilePath(), QSettings::IniFormat);
    // A missing key counts as off, and off is reported as an empty file name.
    if (!settings.value(SettingsKey::LinkTrace, false).toBool())
        return QString();
    return settings.value(SettingsKey::LinkTraceFile).toString();
}
