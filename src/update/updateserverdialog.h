#pragma once

#include <QDialog>

class SecretStore;
namespace Ui {
class UpdateServerDialog;
}

// Where the technician (or the company's installer) sets the update server: host and user name go
// to Settings.ini, the password to the credential store. The password field is masked and always
// starts empty; a stored password is never shown again, only whether one is stored.
class UpdateServerDialog : public QDialog
{
    Q_OBJECT

public:
    UpdateServerDialog(QWidget *parent, SecretStore *store);
    ~UpdateServerDialog() override;

private slots:
    void on_buttonSave_clicked();
    void on_buttonForget_clicked();
    void on_buttonCancel_clicked();

private:
    void showState();

    Ui::UpdateServerDialog *ui;
    SecretStore *store;
};
