#pragma once

#include "archive/archivelocation.h"

#include <QDialog>

class SecretStore;
namespace Ui {
class ArchiveSettingsDialog;
}

// Where the archive is kept: a SQLite file on this computer, or a database on a PostgreSQL server
// with its encryption; and the technician's name the audits are archived under. The address and
// the name go to Settings.ini, a server's password to the credential store only: the field is
// masked, starts empty and a stored password is never shown again, only whether one is stored.
class ArchiveSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    ArchiveSettingsDialog(QWidget *parent, SecretStore *store);
    ~ArchiveSettingsDialog() override;

private slots:
    void on_buttonSave_clicked();
    void on_buttonForget_clicked();
    void on_buttonCancel_clicked();
    void on_buttonBrowse_clicked();

private:
    // The location the fields describe; none, with the reason, while they describe none.
    std::optional<ArchiveLocation> enteredLocation(QString *error) const;
    void showKind();
    void showPasswordState();

    Ui::ArchiveSettingsDialog *ui;
    SecretStore *m_store;
};
