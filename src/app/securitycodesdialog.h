#pragma once

#include <QDialog>

#include <memory>

class SecurityCodeStore;
namespace Ui {
class SecurityCodesDialog;
}

// Where the technician enters the interface access code and the two identification codes once.
// The fields are masked and always start empty: stored codes are never shown again, only whether
// some are stored. The codes go to the credential store; when none can be reached, the dialog
// says so and offers to keep them in the owner-only codes file instead (CodesFile::defaultPath).
class SecurityCodesDialog : public QDialog
{
    Q_OBJECT

public:
    SecurityCodesDialog(QWidget *parent, SecurityCodeStore *store);
    ~SecurityCodesDialog() override;

private slots:
    void on_buttonSave_clicked();
    void on_buttonForget_clicked();
    void on_buttonCancel_clicked();
    void on_checkBoxCodesFile_toggled(bool checked);

private:
    void showState();
    void clearFields();

    std::unique_ptr<Ui::SecurityCodesDialog> ui;
    SecurityCodeStore *m_store;
    bool m_storeReachable = true;
};
