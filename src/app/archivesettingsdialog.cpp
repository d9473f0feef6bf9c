/*
 * Lets the technician choose between a file and a server for the archive, and checks the entries
 * before anything is stored. The fields are filled from ArchiveSettings; after that
 * enteredLocation() is the one place that turns them into a location, used by the password state,
 * Save and Forget alike. The location's credentialName() picks the entry in the credential store,
 * so editing the host, port, database or user may point to another password. Save writes the
 * password first and the settings after it, while Forget acts on the store at once.
 */
#include "archivesettingsdialog.h"
#include "ui_archivesettingsdialog.h"

#include "archivesettings.h"
#include "view/secretfield.h"

#include "acquire/core/secretstore.h"
#include "acquire/operationmessages.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The text is only marked for translation here; the constructor passes it through tr(), so it
// follows the language in use when the dialog is built.
struct TlsChoice
{
    ArchiveLocation::TlsMode mode;
    const char *text;
};

const TlsChoice kTlsChoices[] = {
    {ArchiveLocation::TlsMode::VerifyFull,
     QT_TRANSLATE_NOOP("ArchiveSettingsDialog", "Encrypted, the server's certificate and name checked")},
    {ArchiveLocation::TlsMode::VerifyCa, QT_TRANSLATE_NOOP("ArchiveSettingsDialog", "Encrypted, the server's certificate checked")},
    {ArchiveLocation::TlsMode::Require, QT_TRANSLATE_NOOP("ArchiveSettingsDialog", "Encrypted, the server not checked")},
    {ArchiveLocation::TlsMode::Disable, QT_TRANSLATE_NOOP("ArchiveSettingsDialog", "Not encrypted")},
};

} // namespace

ArchiveSettingsDialog::ArchiveSettingsDialog(QWidget *parent, SecretStore *store)
    : QDialog(parent), ui(new Ui::ArchiveSettingsDialog), m_store(store)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    maskSecretField(ui->lineEditPassword);
    // Each entry carries the mode's name as its data. Selecting the stored mode and reading the
    // chosen one both go by that name, so neither depends on the order of the entries or on the
    // language.
    for (const TlsChoice &choice : kTlsChoices)
        ui->comboBoxTls->addItem(tr(choice.text), ArchiveLocation::tlsModeName(choice.mode));

    const ArchiveLocation location = ArchiveSettings::location();
    const bool server = location.kind == ArchiveLocation::Kind::Postgres;
    (server ? ui->radioButtonServer : ui->radioButtonFile)->setChecked(true);
    // With a server in use the file field still gets the default path, so switching to the file
    // choice starts from a usable entry.
    ui->lineEditFile->setText(server ? ArchiveLocation::defaultLocation().path : location.path);
    if (server) {
        ui->lineEditHost->setText(location.host);
        ui->spinBoxPort->setValue(location.port);
        ui->lineEditDatabase->setText(location.database);
        ui->lineEditUser->setText(location.user);
    }
    ui->comboBoxTls->setCurrentIndex(ui->comboBoxTls->findData(ArchiveLocation::tlsModeName(location.tlsMode)));
    ui->lineEditTechnician->setText(ArchiveSettings::technician());

    // The server button's toggled signal fires when it is switched on and when it is switched off,
    // so one connection serves both choices.
    connect(ui->radioButtonServer, &QRadioButton::toggled, this, &ArchiveSettingsDialog::showKind);
    // editingFinished comes when a field is left or Return is pressed, so the credential store is
    // not asked at every keystroke.
    for (QLineEdit *field : {ui->lineEditHost, ui->lineEditDatabase, ui->lineEditUser})
        connect(field, &QLineEdit::editingFinished, this, &ArchiveSettingsDialog::showPasswordState);
    connect(ui->spinBoxPort, &QSpinBox::editingFinished, this, &ArchiveSettingsDialog::showPasswordState);
    // The buttons were set before the connections were made, so the first state has to be shown by
    // hand.
    showKind();
}

ArchiveSettingsDialog::~ArchiveSettingsDialog()
{
    ui->lineEditPassword->clear();
    delete ui;
}

// Enables the fields of the chosen kind only. Disabled fields keep their text, so switching back
// and forth loses nothing.
void ArchiveSettingsDialog::showKind()
{
    const bool server = ui->radioButtonServer->isChecked();
    ui->lineEditFile->setEnabled(!server);
    ui->buttonBrowse->setEnabled(!server);
    for (QWidget *field : {static_cast<QWidget *>(ui->lineEditHost), static_cast<QWidget *>(ui->spinBoxPort),
                           static_cast<QWidget *>(ui->lineEditDatabase), static_cast<QWidget *>(ui->lineEditUser),
                           static_cast<QWidget *>(ui->lineEditPassword), static_cast<QWidget *>(ui->comboBoxTls),
                           static_cast<QWidget *>(ui->buttonForget)})
        field->setEnabled(server);
    showPasswordState();
}

// Reads the fields without storing anything. The error pointer must not be null: it is written
// without a check when a field is missing.
std::optional<ArchiveLocation> ArchiveSettingsDialog::enteredLocation(QString *error) const
{
    if (!ui->radioButtonServer->isChecked()) {
        if (ui->lineEditFile->text().trimmed().isEmpty()) {
            *error = tr("Enter the file of the archive.");
            return std::nullopt;
        }
        return ArchiveLocation::parse(QStringLiteral("sqlite:") + ui->lineEditFile->text().trimmed(), error);
    }
    // Put together as an address and read back, so that the fields are held to its rules.
    ArchiveLocation location;
    location.kind = ArchiveLocation::Kind::Postgres;
    location.host = ui->lineEditHost->text().trimmed();
    location.port = ui->spinBoxPort->value();
    location.database = ui->lineEditDatabase->text().trimmed();
    location.user = ui->lineEditUser->text().trimmed();
    const QString host = location.host;
    // Whitespace, slashes, @, ? and # are refused in the host before the address is built, because
    // they separate parts of a URL-like address. A host typed as "db/x", for example, stops here
    // instead of being read as a host and something more.
    if (host.isEmpty() || location.database.isEmpty() || location.user.isEmpty()
        || host.contains(QRegularExpression(QStringLiteral("[\\s/@?#\\\\]")))) {
        *error = tr("Enter the server (a host name or address), the database and the user name.");
        return std::nullopt;
    }
    std::optional<ArchiveLocation> parsed = ArchiveLocation::parse(location.address(), error);
    if (parsed) {
        // The TLS mode is set on the parsed result, since the location the address was built from
        // never received the choice in the box.
        parsed->tlsMode = ArchiveLocation::tlsModeFromName(ui->comboBoxTls->currentData().toString())
                              .value_or(ArchiveLocation::kDefaultTlsMode);
    }
    return parsed;
}

// Shows whether the store holds a password for the location as typed, which may differ from the
// saved one. An incomplete server entry just blanks the label, so no message appears while the
// fields are still being filled in.
void ArchiveSettingsDialog::showPasswordState()
{
    QString error;
    const std::optional<ArchiveLocation> location = enteredLocation(&error);
    if (!ui->radioButtonServer->isChecked() || !location) {
        ui->labelPasswordState->clear();
        return;
    }
    QByteArray password;
    // The password is read only to learn whether there is one, and the buffer is overwritten
    // straight away.
    const bool stored = m_store->read(location->credentialName(), &password, &error);
    password.fill('\0');
    // The error is tested before the result, so that an unreachable store is not reported as "no
    // password". This relies on enteredLocation() leaving the text empty when it returns a
    // location.
    if (!error.isEmpty())
        ui->labelPasswordState->setText(tr("The credential store cannot be reached, so no password can be kept "
                                           "on this computer: %1").arg(error));
    else if (stored)
        ui->labelPasswordState->setText(tr("A password is stored for this database. Type a new one to replace it."));
    else
        ui->labelPasswordState->setText(tr("No password is stored for this database."));
}

// Any failure leaves the dialog open with the fields as they are. The settings are written only
// after the password was stored, so a failing store does not leave a new location saved without
// its password.
void ArchiveSettingsDialog::on_buttonSave_clicked()
{
    QString error;
    const std::optional<ArchiveLocation> location = enteredLocation(&error);
    if (!location) {
        OperationMessages::critical(this, error);
        return;
    }
    // An empty password field means "no change": a password already stored for this location
    // stays.
    if (location->kind == ArchiveLocation::Kind::Postgres && !ui->lineEditPassword->text().isEmpty()) {
        QByteArray password = ui->lineEditPassword->text().toUtf8();
        const bool saved = m_store->write(location->credentialName(), password, &error);
        // Overwritten before the result is looked at, so that the failing path does not skip it.
        password.fill('\0');
        if (!saved) {
            OperationMessages::critical(this, tr("The password could not be stored: %1").arg(error));
            return;
        }
    }
    ArchiveSettings::storeLocation(*location);
    ArchiveSettings::storeTechnician(ui->lineEditTechnician->text());
    ui->lineEditPassword->clear();
    accept();
}

// Removes the password of the location now in the fields, not of the saved one, and Cancel does
// not bring it back. If the fields describe no location, nothing is removed and no message is
// shown.
void ArchiveSettingsDialog::on_buttonForget_clicked()
{
    QString error;
    const std::optional<ArchiveLocation> location = enteredLocation(&error);
    if (location && !m_store->remove(location->credentialName(), &error))
        OperationMessages::critical(this, tr("The password could not be removed: %1").arg(error));
    ui->lineEditPassword->clear();
    showPasswordState();
}

void ArchiveSettingsDialog::on_buttonCancel_clicked()
{
    ui->lineEditPassword->clear();
    reject();
}

void ArchiveSettingsDialog::on_buttonBrowse_clicked()
{
    // A save dialog is used because it also accepts a file that does not exist yet. The overwrite
    // question is turned off since choosing an existing file only puts its path into the field.
    const QString chosen = QFileDialog::getSaveFileName(this, QString(), ui->lineEditFile->text(),
                                                        tr("Archives (*.sqlite)"), nullptr,
                                                        QFileDialog::DontConfirmOverwrite);
    if (!chosen.isEmpty())
        ui->lineEditFile->setText(QFileInfo(chosen).absoluteFilePath());
}
