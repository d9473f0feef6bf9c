#include "settingsdialog.h"
#include "ui_settingsdialog.h"

#include "securitycodesdialog.h"
#include "appcore/settingsfile.h"

#include "acquire/core/secretstore.h"
#include "acquire/core/securitycodestore.h"
#include "update/updateserverdialog.h"

#include <QSettings>
#include <QTime>

SettingsDialog::SettingsDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::SettingsDialog), m_settingsPath(settingsFilePathForWriting())
{
    ui->setupUi(this);

    const QSettings settings(m_settingsPath, QSettings::IniFormat);
    const bool monthFirst = settings.value(SettingsKey::DateFormat, 0).toInt() != 0;
    const bool twelveHours = settings.value(SettingsKey::HourFormat, 0).toInt() != 0;
    (monthFirst ? ui->radioButtonUs : ui->radioButtonEu)->setChecked(true);
    (twelveHours ? ui->radioButton12 : ui->radioButton24)->setChecked(true);
    const audit::NightHours night = storedNightHours();
    ui->timeEditNightStart->setTime(QTime(0, 0).addSecs(night.startMinute * 60));
    ui->timeEditNightEnd->setTime(QTime(0, 0).addSecs(night.endMinute * 60));
}

SettingsDialog::~SettingsDialog()
{
    delete ui;
}

void SettingsDialog::on_btnOk_clicked()
{
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    settings.setValue(SettingsKey::DateFormat, ui->radioButtonEu->isChecked() ? 0 : 1);
    settings.setValue(SettingsKey::HourFormat, ui->radioButton24->isChecked() ? 0 : 1);
    audit::NightHours night;
    night.startMinute = ui->timeEditNightStart->time().msecsSinceStartOfDay() / 60000;
    night.endMinute = ui->timeEditNightEnd->time().msecsSinceStartOfDay() / 60000;
    settings.setValue(SettingsKey::NightHours, night.text());
    settings.sync();
    accept();
}

void SettingsDialog::on_btnCancel_clicked()
{
    reject();
}

void SettingsDialog::on_buttonSecurityCodes_clicked()
{
    SecurityCodesDialog dialog(this, securityCodeStore());
    dialog.exec();
}

void SettingsDialog::on_buttonUpdateServer_clicked()
{
    UpdateServerDialog dialog(this, secretStore());
    dialog.exec();
}
