/*
 * Edits the server's address and its password, which are kept in two places: the address goes
 * through UpdateServer, the password through the SecretStore handed in, which the dialog uses but
 * does not delete. Saving checks the host before anything is written, and a typed password that
 * cannot be stored keeps the dialog open.
 */
#include "updateserverdialog.h"
#include "ui_updateserverdialog.h"

#include "acquire/core/secretstore.h"
#include "acquire/operationmessages.h"
#include "view/secretfield.h"
#include "updateserver.h"

UpdateServerDialog::UpdateServerDialog(QWidget *parent, SecretStore *store)
    : QDialog(parent), ui(new Ui::UpdateServerDialog), store(store)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    maskSecretField(ui->lineEditPassword);

    // The host and the user name are no secrets.
    const UpdateServer server = UpdateServer::storedAddress();
    ui->lineEditHost->setText(server.host);
    ui->lineEditUser->setText(server.userName);
    showState();
}

UpdateServerDialog::~UpdateServerDialog()
{
    ui->lineEditPassword->clear();
    delete ui;
}

void UpdateServerDialog::showState()
{
    QByteArray password;
    QString error;
    const bool stored = store->read(QLatin1String(UpdateServer::kPasswordSecret), &password, &error);
    // Only whether an entry exists matters here, so the bytes read are overwritten at once.
    password.fill('\0');
    // The error is asked first, because a false result alone does not tell a missing entry from a
    // store out of reach.
    if (!error.isEmpty())
        ui->labelState->setText(tr("The credential store cannot be reached, so no password can be kept "
                                   "on this computer: %1").arg(error));
    else if (stored)
        ui->labelState->setText(tr("A password is stored. Type a new one to replace it."));
    else
        ui->labelState->setText(tr("No password is stored."));
}

void UpdateServerDialog::on_buttonSave_clicked()
{
    const QString host = ui->lineEditHost->text().trimmed();
    if (!host.isEmpty() && !UpdateServer::isValidHost(host)) {
        OperationMessages::critical(this, tr("Enter the server as a host name or address, optionally "
                                             "followed by a colon and a port number."));
        return;
    }
    // An empty field leaves the stored password as it is. The password is written before the
    // address, so when the store refuses it the old address stays in the settings.
    if (!ui->lineEditPassword->text().isEmpty()) {
        QByteArray password = ui->lineEditPassword->text().toUtf8();
        QString error;
        const bool saved = store->write(QLatin1String(UpdateServer::kPasswordSecret), password, &error);
        password.fill('\0');
        if (!saved) {
            OperationMessages::critical(this, tr("The password could not be stored: %1").arg(error));
            return;
        }
    }
    UpdateServer::storeAddress(host, ui->lineEditUser->text().trimmed());
    ui->lineEditPassword->clear();
    accept();
}

void UpdateServerDialog::on_buttonForget_clicked()
{
    QString error;
    if (!store->remove(QLatin1String(UpdateServer::kPasswordSecret), &error))
        OperationMessages::critical(this, tr("The password could not be removed: %1").arg(error));
    // The field is emptied and the state read again even after a failure, so the label shows what
    // the store reports now.
    ui->lineEditPassword->clear();
    showState();
}

void UpdateServerDialog::on_buttonCancel_clicked()
{
    ui->lineEditPassword->clear();
    reject();
}
