/*
 * Shows the stored display and link trace settings and writes them back together when OK is
 * pressed. The constructor fills the widgets from the settings file; until OK, a change lives only
 * in the widgets and in m_traceFile, so Cancel has nothing to undo. The security codes and the
 * update server have dialogs of their own, which run on top of this one and do not wait for its
 * OK.
 */
#include "settingsdialog.h"
#include "ui_settingsdialog.h"

#include "securitycodesdialog.h"
#include "appcore/settingsfile.h"
#include "tracefiledialog.h"

#include "acquire/core/secretstore.h"
#include "acquire/core/securitycodestore.h"
#include "update/updateserverdialog.h"

#include <QDir>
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
    // Night hours are minutes since midnight, while addSecs takes seconds: 22:30 is 1350 minutes,
    // or 81000 seconds.
    ui->timeEditNightStart->setTime(QTime(0, 0).addSecs(night.startMinute * 60));
    ui->timeEditNightEnd->setTime(QTime(0, 0).addSecs(night.endMinute * 60));
    showTraceFile(settings.value(SettingsKey::LinkTraceFile).toString());
    // Needs m_traceFile, so showTraceFile must run first. A stored "on" without a file shows as
    // off.
    ui->checkBoxLinkTrace->setChecked(settings.value(SettingsKey::LinkTrace, false).toBool() && !m_traceFile.isEmpty());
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
    // The way back from the time field: 22:30 is 81000000 ms, which gives 1350 minutes; the
    // division drops any seconds.
    night.startMinute = ui->timeEditNightStart->time().msecsSinceStartOfDay() / 60000;
    night.endMinute = ui->timeEditNightEnd->time().msecsSinceStartOfDay() / 60000;
    settings.setValue(SettingsKey::NightHours, night.text());
    settings.setValue(SettingsKey::LinkTrace, ui->checkBoxLinkTrace->isChecked());
    if (m_traceFile.isEmpty())
        settings.remove(SettingsKey::LinkTraceFile);
    else
        settings.setValue(SettingsKey::LinkTraceFile, m_traceFile);
    // Written out before the dialog closes, not left to the destructor of the settings object.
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

void SettingsDialog::on_checkBoxLinkTrace_clicked(bool checked)
{
    // Turning the trace off keeps the file, so turning it on again asks nothing.
    if (!checked || !m_traceFile.isEmpty())
        return;
    const QString fileName = TraceFileDialog::chooseFile(this, m_traceFile);
    // The click has already ticked the box, so a cancelled choice must untick it. setChecked does
    // not emit clicked, so this slot is not entered again.
    if (fileName.isEmpty())
        ui->checkBoxLinkTrace->setChecked(false);
    else
        showTraceFile(fileName);
}

void SettingsDialog::on_buttonLinkTraceFile_clicked()
{
    const QString fileName = TraceFileDialog::chooseFile(this, m_traceFile);
    // Cancelling keeps the file chosen before.
    if (!fileName.isEmpty())
        showTraceFile(fileName);
}

void SettingsDialog::showTraceFile(const QString &fileName)
{
    // m_traceFile keeps the name as it was given, for storing; only the text shown gets the
    // platform's separators.
    m_traceFile = fileName;
    const QString shown = QDir::toNativeSeparators(fileName);
    ui->lineEditLinkTraceFile->setText(shown);
    ui->lineEditLinkTraceFile->setToolTip(shown);
    // A path longer than the field shows its beginning instead of its end.
    ui->lineEditLinkTraceFile->setCursorPosition(0);
}
