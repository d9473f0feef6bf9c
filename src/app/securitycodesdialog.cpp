#include "securitycodesdialog.h"

#include "ui_securitycodesdialog.h"

#include "view/secretfield.h"

#include "acquire/core/codesfile.h"
#include "acquire/core/securitycodeformat.h"
#include "acquire/core/securitycodestore.h"
#include "acquire/operationmessages.h"

#include <QDir>
#include <QLayout>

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
    // The labels are long in most languages: the fields still show the whole code.
    fitMaskedFieldTo(field, digits);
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
    m_storeReachable = error.isEmpty();
    const bool inFile = CodesFile::exists(CodesFile::defaultPath());

    QStringList state;
    // The store's own message need not end a sentence: what follows stands on a line of its own.
    if (!m_storeReachable)
        state << tr("The credential store cannot be reached: %1").arg(error);
    if (stored)
        state << tr("Codes are stored. Enter all three to replace them.");
    else if (inFile)
        state << tr("Codes are kept in the codes file. Enter all three to replace them.");
    else
        state << tr("No codes are stored.");
    ui->labelState->setText(state.join(QLatin1Char('\n')));

    ui->checkBoxCodesFile->setVisible(!m_storeReachable);
    ui->labelCodesFile->setVisible(!m_storeReachable);
    ui->checkBoxCodesFile->setChecked(!m_storeReachable && inFile);
    ui->labelCodesFile->setText(
        tr("The file %1 may be read only by your user account; anyone who can sign in as you, or "
           "an administrator, can read the codes in it.")
            .arg(QDir::toNativeSeparators(CodesFile::defaultPath())));
    on_checkBoxCodesFile_toggled(ui->checkBoxCodesFile->isChecked());
    // The wrapped texts differ in length with the store's state and the language: the dialog
    // grows in height to hold them at its width rather than squeezing the fields (measured in the
    // style it is shown in).
    ensurePolished();
    layout()->activate();
    const int dialogWidth = qMax(width(), layout()->minimumSize().width());
    resize(dialogWidth, qMax(height(), layout()->totalHeightForWidth(dialogWidth)));
}

void SecurityCodesDialog::on_checkBoxCodesFile_toggled(bool checked)
{
    // Without a credential store the codes can only be saved into the file, and only when asked to.
    ui->buttonSave->setEnabled(m_storeReachable || checked);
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
    bool saved = false;
    if (m_storeReachable) {
        saved = m_store->save(codes, &error);
        // The store holds them now; a codes file left from a time without one would only be a
        // second, weaker copy.
        if (saved)
            saved = CodesFile::remove(CodesFile::defaultPath(), &error);
    } else if (ui->checkBoxCodesFile->isChecked()) {
        saved = CodesFile::write(CodesFile::defaultPath(), codes, &error);
    }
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
    if (m_storeReachable && !m_store->remove(&error))
        OperationMessages::critical(this, tr("The codes could not be removed: %1").arg(error));
    if (!CodesFile::remove(CodesFile::defaultPath(), &error))
        OperationMessages::critical(this, tr("The codes could not be removed: %1").arg(error));
    clearFields();
    showState();
}

void SecurityCodesDialog::on_buttonCancel_clicked()
{
    clearFields();
    reject();
}
