#include "securitycodesdialog.h"

#include "ui_securitycodesdialog.h"

#include "secretfield.h"

#include "acquire/core/securitycodeformat.h"
#include "acquire/core/securitycodestore.h"
#include "acquire/operationmessages.h"

#include <QRegularExpressionValidator>

namespace {

constexpr int kAccessDigits = 2 * int(sizeof(AccessCode));
constexpr int kIdentificationDigits = 2 * int(sizeof(IdentificationCode));

void prepareField(QLineEdit *field, int digits)
{
    field->setMaxLength(digits);
    field->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9A-Fa-f]{%1}").arg(digits)), field));
    maskSecretField(field);
}

} // namespace

SecurityCodesDialog::SecurityCodesDialog(QWidget *parent, SecurityCodeStore *store)
    : QDialog(parent)
    , ui(std::make_unique<Ui::SecurityCodesDialog>())
    , m_store(store)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    prepareField(ui->lineEditAccessCode, kAccessDigits);
    prepareField(ui->lineEditFirstCode, kIdentificationDigits);
    prepareField(ui->lineEditSecondCode, kIdentificationDigits);
    showState();
}

SecurityCodesDialog::~SecurityCodesDialog()
{
    clearFields();
}

void SecurityCodesDialog::showState()
{
    SecurityCodes codes;
    QString error;
    const bool stored = m_store->load(&codes, &error);
    SecurityCodeFormat::wipe(&codes);
    if (!error.isEmpty())
        ui->labelState->setText(tr("The credential store cannot be reached: %1").arg(error));
    else if (stored)
        ui->labelState->setText(tr("Codes are stored. Enter all three to replace them."));
    else
        ui->labelState->setText(tr("No codes are stored."));
}

void SecurityCodesDialog::clearFields()
{
    ui->lineEditAccessCode->clear();
    ui->lineEditFirstCode->clear();
    ui->lineEditSecondCode->clear();
}

void SecurityCodesDialog::on_buttonSave_clicked()
{
    SecurityCodes codes;
    if (!SecurityCodeFormat::parse(ui->lineEditAccessCode->text(), ui->lineEditFirstCode->text(),
                                ui->lineEditSecondCode->text(), &codes)) {
        OperationMessages::critical(this, tr("Enter the access code as 8 and each identification "
                                             "code as 6 hexadecimal digits."));
        return;
    }
    QString error;
    const bool saved = m_store->save(codes, &error);
    SecurityCodeFormat::wipe(&codes);
    if (!saved) {
        OperationMessages::critical(this, tr("The codes could not be stored: %1").arg(error));
        return;
    }
    clearFields();
    accept();
}

void SecurityCodesDialog::on_buttonForget_clicked()
{
    QString error;
    if (!m_store->remove(&error))
        OperationMessages::critical(this, tr("The codes could not be removed: %1").arg(error));
    clearFields();
    showState();
}

void SecurityCodesDialog::on_buttonCancel_clicked()
{
    clearFields();
    reject();
}
