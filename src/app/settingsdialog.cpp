#include "settingsdialog.h"
#include "ui_settingsdialog.h"

#include "settingsfile.h"

#include <QSettings>

SettingsDialog::SettingsDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::SettingsDialog), m_settingsPath(preparedSettingsFilePath())
{
    ui->setupUi(this);

    const QSettings settings(m_settingsPath, QSettings::IniFormat);
    const bool monthFirst = settings.value(kDateFormatKey, 0).toInt() != 0;
    const bool twelveHours = settings.value(kHourFormatKey, 0).toInt() != 0;
    (monthFirst ? ui->radioButtonUs : ui->radioButtonEu)->setChecked(true);
    (twelveHours ? ui->radioButton12 : ui->radioButton24)->setChecked(true);

    setWindowTitle(appTitle);
}

SettingsDialog::~SettingsDialog()
{
    delete ui;
}

void SettingsDialog::on_btnOk_clicked()
{
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    settings.setValue(kDateFormatKey, ui->radioButtonEu->isChecked() ? 0 : 1);
    settings.setValue(kHourFormatKey, ui->radioButton24->isChecked() ? 0 : 1);
    settings.sync();
    accept();
}

void SettingsDialog::on_btnCancel_clicked()
{
    reject();
}
