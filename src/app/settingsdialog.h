#pragma once

#include <QDialog>

namespace Ui {
class SettingsDialog;
}

// Lets the user choose the date order and the 12- or 24-hour clock used for every shown date, and
// whether the device operations record a link trace, into which file.
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget *parent = nullptr);
    ~SettingsDialog() override;

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    // The interface codes live in the credential store, never in the settings file.
    void on_buttonSecurityCodes_clicked();
    // The update server's password, too, lives in the credential store.
    void on_buttonUpdateServer_clicked();
    // Turning the trace on without a file asks for one; without one chosen it stays off.
    void on_checkBoxLinkTrace_clicked(bool checked);
    void on_buttonLinkTraceFile_clicked();

private:
    void showTraceFile(const QString &fileName);

    Ui::SettingsDialog *ui;
    QString m_settingsPath;
    QString m_traceFile;
};
