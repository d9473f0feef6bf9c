// Where the archive is kept: the address goes to Settings.ini, a server's password to the credential
// store only, and nothing that is no address is taken.

#include "archivesettings.h"
#include "archivesettingsdialog.h"
#include "appcore/settingsfile.h"

#include "archive/archive.h"

#include "acquire/core/secretstore.h"
#include "acquire/operationmessages.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

namespace {

// Holds a colon, an at sign and a slash, the characters that divide the parts of a server address,
// so the test shows that such a password comes back from the store unchanged.
const QString kPassword = QStringLiteral("Tr1cky:p@ss/word");

// Looks a widget up by object name and type together, so a name that exists on another type of
// widget also counts as not found. qFatal() ends the whole test program, which is why callers use
// the result without a null check.
template <typename Widget>
Widget *child(QWidget &dialog, const char *name)
{
    auto *found = dialog.findChild<Widget *>(QLatin1String(name));
    if (!found)
        qFatal("no widget %s", name);
    return found;
}

// A settings file that cannot be opened reads as empty text.
QString settingsText()
{
    QFile file(settingsFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void enterServer(QWidget &dialog, const QString &host)
{
    child<QRadioButton>(dialog, "radioButtonServer")->setChecked(true);
    child<QLineEdit>(dialog, "lineEditHost")->setText(host);
    child<QSpinBox>(dialog, "spinBoxPort")->setValue(6543);
    child<QLineEdit>(dialog, "lineEditDatabase")->setText(QStringLiteral("audits"));
    child<QLineEdit>(dialog, "lineEditUser")->setText(QStringLiteral("anna"));
    auto *tls = child<QComboBox>(dialog, "comboBoxTls");
    // Picks the entry by its data, so the test does not depend on the text the box shows.
    // findData() gives -1 for an unknown value, which would leave the box with no selection.
    tls->setCurrentIndex(tls->findData(QStringLiteral("require")));
}

} // namespace

class TestArchiveSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void serverPasswordGoesToTheCredentialStoreOnly();
    void fileIsTheDefaultUntilAnotherIsChosen();
    void refusesWhatIsNoServer_data();
    void refusesWhatIsNoServer();
    void forgetsThePassword();

private:
    // The dialogs get a plain pointer to this store, so it has to outlive them. It also lets a
    // second dialog in the same test see what the first one saved.
    std::unique_ptr<MemorySecretStore> m_store;
    QStringList m_messages;
};

// Runs before each test function and each of its data rows. Without the settings file the location
// falls back to the default, so no test sees an address saved by an earlier one.
void TestArchiveSettingsDialog::init()
{
    QFile::remove(settingsFilePath());
    m_store = std::make_unique<MemorySecretStore>();
    m_messages.clear();
    OperationMessages::setSink([this](OperationMessages::Kind, QWidget *, const QString &text) { m_messages << text; });
}

// The sink captures this object, so it is taken out again after each test.
void TestArchiveSettingsDialog::cleanup()
{
    OperationMessages::setSink({});
}

void TestArchiveSettingsDialog::serverPasswordGoesToTheCredentialStoreOnly()
{
    {
        // This dialog is gone before the settings are read back, so the checks below see what was
        // stored and not what its fields still hold.
        ArchiveSettingsDialog dialog(nullptr, m_store.get());
        enterServer(dialog, QStringLiteral("db.example.com"));
        child<QLineEdit>(dialog, "lineEditPassword")->setText(kPassword);
        child<QLineEdit>(dialog, "lineEditTechnician")->setText(QStringLiteral("Anna Verdi"));
        child<QPushButton>(dialog, "buttonSave")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Saving also empties the field, so the password does not stay in the widget.
        QVERIFY(child<QLineEdit>(dialog, "lineEditPassword")->text().isEmpty());
    }
    QVERIFY(m_messages.isEmpty());
    const ArchiveLocation location = ArchiveSettings::location();
    // The address carries the user but not the password. The TLS mode is no part of it and is
    // checked separately.
    QCOMPARE(location.address(), QStringLiteral("postgresql://anna@db.example.com:6543/audits"));
    QCOMPARE(location.tlsMode, ArchiveLocation::TlsMode::Require);
    QCOMPARE(ArchiveSettings::technician(), QStringLiteral("Anna Verdi"));
    QByteArray stored;
    QString error;
    // The store is keyed by a name the location derives, so saving and reading agree as long as
    // the location is the same.
    QVERIFY(m_store->read(location.credentialName(), &stored, &error));
    QCOMPARE(QString::fromUtf8(stored), kPassword);
    QVERIFY(!settingsText().contains(kPassword));
    // Looks for a fragment too, which would show a password that was split up at its colon or
    // slash.
    QVERIFY(!settingsText().contains(QLatin1String("p@ss")));

    // Shown again: the stored password is not, only that there is one.
    ArchiveSettingsDialog again(nullptr, m_store.get());
    QVERIFY(child<QLineEdit>(again, "lineEditPassword")->text().isEmpty());
    QCOMPARE(child<QLineEdit>(again, "lineEditHost")->text(), QStringLiteral("db.example.com"));
    QVERIFY(child<QLabel>(again, "labelPasswordState")->text().contains(QLatin1String("A password is stored")));
}

void TestArchiveSettingsDialog::fileIsTheDefaultUntilAnotherIsChosen()
{
    // init() removed the settings file, so nothing is stored yet and both paths must be the
    // default one.
    QCOMPARE(ArchiveSettings::location().path, ArchiveLocation::defaultLocation().path);
    ArchiveSettingsDialog dialog(nullptr, m_store.get());
    QVERIFY(child<QRadioButton>(dialog, "radioButtonFile")->isChecked());
    QCOMPARE(child<QLineEdit>(dialog, "lineEditFile")->text(), ArchiveLocation::defaultLocation().path);
    child<QLineEdit>(dialog, "lineEditFile")->setText(QStringLiteral("/srv/audits/team.sqlite"));
    child<QPushButton>(dialog, "buttonSave")->click();
    QCOMPARE(ArchiveSettings::location().address(), QStringLiteral("sqlite:/srv/audits/team.sqlite"));
    // The technician's name defaults to the account's.
    QCOMPARE(ArchiveSettings::technician(), Archive::accountName());
}

void TestArchiveSettingsDialog::refusesWhatIsNoServer_data()
{
    QTest::addColumn<QString>("host");
    QTest::newRow("empty") << QString();
    QTest::newRow("a user in it") << QStringLiteral("eve@db.example.com");
    QTest::newRow("a path in it") << QStringLiteral("db.example.com/other");
    QTest::newRow("a blank in it") << QStringLiteral("db example");
}

void TestArchiveSettingsDialog::refusesWhatIsNoServer()
{
    QFETCH(QString, host);
    ArchiveSettingsDialog dialog(nullptr, m_store.get());
    enterServer(dialog, host);
    child<QLineEdit>(dialog, "lineEditPassword")->setText(kPassword);
    child<QPushButton>(dialog, "buttonSave")->click();
    // One refusal gives exactly one message, although a password was entered as well.
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(dialog.result() != int(QDialog::Accepted));
    // The location is still the default file, so the refused server was not stored.
    QCOMPARE(int(ArchiveSettings::location().kind), int(ArchiveLocation::Kind::Sqlite));
    QByteArray stored;
    QString error;
    // The name is spelled out because no server location was stored that could supply it. It must
    // keep the form credentialName() uses, or this check would look under a name that is never
    // written.
    QCOMPARE(m_store->read(QStringLiteral("archive database password postgresql://anna@") + host
                               + QStringLiteral(":6543/audits"),
                           &stored, &error),
             false);
}

// Saves a password with one dialog and forgets it with a second, so Forget has to find the
// credential through the stored location and not through what was typed.
void TestArchiveSettingsDialog::forgetsThePassword()
{
    ArchiveSettingsDialog dialog(nullptr, m_store.get());
    enterServer(dialog, QStringLiteral("db.example.com"));
    child<QLineEdit>(dialog, "lineEditPassword")->setText(kPassword);
    child<QPushButton>(dialog, "buttonSave")->click();
    // Taken before Forget is clicked, so the check below looks under the name the password was
    // saved with.
    const QString name = ArchiveSettings::location().credentialName();
    ArchiveSettingsDialog again(nullptr, m_store.get());
    child<QPushButton>(again, "buttonForget")->click();
    QByteArray stored;
    QString error;
    QVERIFY(!m_store->read(name, &stored, &error));
    QVERIFY(child<QLabel>(again, "labelPasswordState")->text().contains(QLatin1String("No password is stored")));
}

QTEST_MAIN(TestArchiveSettingsDialog)
#include "tst_archivesettingsdialog.moc"
