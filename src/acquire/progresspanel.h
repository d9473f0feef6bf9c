#pragma once

#include <QString>

#include <memory>

class QDialog;
class QWidget;
namespace Ui {
class ProgressDialog;
}

// The progress form shared by the download and Dallas key dialogs, with the behaviour of the
// worker's reports: the bar, the status line and its error icon, and the message boxes (parented
// to the main window, so that they outlive the dialog that closes behind them).
class ProgressPanel
{
public:
    ProgressPanel(QDialog *dialog, QWidget *messageParent);
    ~ProgressPanel();

    Ui::ProgressDialog *form() const { return m_ui.get(); }

    // Keeps the dialog at the form's size and makes it block the whole application while shown,
    // as the dialogs that must not be resized or left aside are.
    void fixSizeApplicationModal();

    void updateProgress(int progress);
    void setProgress(bool set);
    void setText(const QString &message, bool isError);
    void errorCritical(const QString &message);
    void errorInformation(const QString &message);

private:
    QDialog *m_dialog;
    std::unique_ptr<Ui::ProgressDialog> m_ui;
    QWidget *m_messageParent;
};
