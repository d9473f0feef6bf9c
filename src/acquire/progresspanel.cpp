/*
 * Fills the dialog with the progress form and turns each report into a change of its widgets or a
 * message box.
 */
#include "progresspanel.h"

#include "operationmessages.h"
#include "ui_progressdialog.h"

#include "acquire/core/operationreport.h"

ProgressPanel::ProgressPanel(QDialog *dialog, QWidget *messageParent)
    : m_dialog(dialog)
    , m_ui(std::make_unique<Ui::ProgressDialog>())
    , m_messageParent(messageParent)
{
    m_ui->setupUi(dialog);
    m_ui->progressBar->show();
    m_ui->labelError->hide();
}

// Defined here because unique_ptr needs the complete Ui::ProgressDialog to delete it.
ProgressPanel::~ProgressPanel() = default;

void ProgressPanel::fixSizeApplicationModal()
{
    // Freezes whatever size the dialog has at the call, so any resizing must come before.
    m_dialog->setFixedSize(m_dialog->size());
    m_dialog->setWindowModality(Qt::ApplicationModal);
}

void ProgressPanel::updateProgress(int progress)
{
    m_ui->progressBar->setValue(progress);
}

void ProgressPanel::setProgress(bool set)
{
    // With the minimum also 0, a maximum of 0 makes Qt show a busy bar without a percentage.
    m_ui->progressBar->setMaximum(set ? OperationReport::kFullProgress : 0);
}

void ProgressPanel::setText(const QString &message, bool isError)
{
    m_ui->labelWaitingDallas->setText(message);
    // Bar and error icon exclude each other; a later ordinary text brings the bar back.
    m_ui->progressBar->setVisible(!isError);
    m_ui->labelError->setVisible(isError);
}

void ProgressPanel::errorCritical(const QString &message)
{
    OperationMessages::critical(m_messageParent, message);
}

void ProgressPanel::errorInformation(const QString &message)
{
    OperationMessages::information(m_messageParent, message);
}
