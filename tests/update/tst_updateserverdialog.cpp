/*
 * Works the update server dialog through its own widgets, then compares what reached the
 * credential store, the settings file and the list of reported messages. Most tests hand the
 * dialog a store they own, while the last two install an application-wide one, which the cleanup
 * after each test takes away again. The settings file is deleted before each test, so what it
 * holds afterwards was written by that test. The final test goes the whole way, from the settings
 * dialog through the saved login to an update check against a local FTP server.
 */
#include "acquire/core/keychainsecretstore.h"
#include "acquire/modaldriver.h"
#include "acquire/operationmessages.h"
#include "app/messageboxrecorder.h"
#include "app/settingsdialog.h"
#include "appcore/settingsfile.h"
#include "update/aboutdialog.h"
#include "update/ftptestserver.h"
#include "update/updatefixture.h"
#include "update/updateserverdialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The colon, at sign and slash become %3A, %40 and %2F when percent-encoded, so the plain and
// encoded forms differ, while the leading "Tr1cky" reads the same in both.
const QString kPassword = QStringLiteral("Tr1cky:p@ss/word");

// Never returns null: qFatal ends the whole run and names the widget, so callers use the result
// unchecked. Renaming an object in the dialog therefore stops every later test too.
QLineEdit *field(QWidget &dialog, const char *name)
{
    auto *edit = dialog.findChild<QLineEdit *>(QLatin1String(name));
    if (!edit)
        qFatal("no field %s", name);
    return edit;
}

QPushButton *button(QWidget &dialog, const char *name)
{
    auto *found = dialog.findChild<QPushButton *>(QLatin1String(name));
    if (!found)
        qFatal("no button %s", name);
    return found;
}

// A failed read and an empty secret both come back as an empty string, so this suits comparing
// with a known password but does not tell why there is none.
QString storedPassword(SecretStore *store)
{
    QByteArray data;
    QString error;
    return store->read(QLatin1String(UpdateServer::kPasswordSecret), &data, &error) ? QString::fromUtf8(data)
                                                                                   : QString();
}

} // namespace

// Where the update server is set: host and user name in Settings.ini, the password in the
// credential store only, masked and never shown again.
class TestUpdateServerDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void passwordGoesToTheCredentialStoreOnly();
    void storedPasswordIsNeverShownAgain();
    void emptyPasswordFieldKeepsTheStoredOne();
    void forgetsThePassword();
    void acceptsOnlyAHost_data();
    void acceptsOnlyAHost();
    void unreachableStoreIsSaidAndNothingIsWritten();
    void withoutACredentialStoreOnThisDesktop();
    void setFromTheSettingsDialogTheCheckLogsInWithIt();

private:
    // Filled by the sink that init() installs. As init() also runs before each data row, message
    // counts start from zero for every row.
    QStringList m_messages;
};

void TestUpdateServerDialog::initTestCase()
{
    // Affects only lookups made after it, so it comes before any test asks for a standard path.
    QStandardPaths::setTestModeEnabled(true);
    // The platform's credential store is out of reach here on every machine.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/halvex-test-bus");
}

void TestUpdateServerDialog::init()
{
    QFile::remove(settingsFilePath());
    m_messages.clear();
    // The sink captures this object, so cleanup() has to remove it. Kind and parent widget are
    // dropped; the tests judge messages by number and text.
    OperationMessages::setSink([this](OperationMessages::Kind, QWidget *, const QString &text) {
        m_messages << text;
    });
}

// Runs after a failed test as well. A failing QCOMPARE or QVERIFY returns from the test at once,
// so a reset at the end of a test body would be skipped and its store would leak into the next
// one.
void TestUpdateServerDialog::cleanup()
{
    OperationMessages::setSink({});
    UpdateFixture::release();
}

void TestUpdateServerDialog::passwordGoesToTheCredentialStoreOnly()
{
    MemorySecretStore store;
    UpdateServerDialog dialog(nullptr, &store);
    dialog.show();
    QCOMPARE(field(dialog, "lineEditPassword")->echoMode(), QLineEdit::Password);
    // The spaces around the host are typed on purpose: the stored value is expected without them.
    QTest::keyClicks(field(dialog, "lineEditHost"), QStringLiteral(" updates.quorvane.example:2121 "));
    QTest::keyClicks(field(dialog, "lineEditUser"), QStringLiteral("technician"));
    QTest::keyClicks(field(dialog, "lineEditPassword"), kPassword);
    button(dialog, "buttonSave")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(m_messages.isEmpty());
    // The dialog object outlives its closing, so the field must be emptied by saving and not
    // merely hidden.
    QVERIFY(field(dialog, "lineEditPassword")->text().isEmpty());

    QCOMPARE(storedPassword(&store), kPassword);
    const QSettings settings(settingsFilePath(), QSettings::IniFormat);
    QCOMPARE(settings.value(SettingsKey::UpdateHost).toString(), QStringLiteral("updates.quorvane.example:2121"));
    QCOMPARE(settings.value(SettingsKey::UpdateUser).toString(), QStringLiteral("technician"));
    const QByteArray file = UpdateFixture::settingsFileContents();
    // Shows that the file was really read. Its contents come back empty when it cannot be opened,
    // and the searches below would then pass without proving anything.
    QVERIFY(file.contains("technician"));
    // Looks for the password plain, percent-encoded, in Base64 and in hex, where "Tr1cky" would be
    // 547231636b79. The bare beginning also catches a copy whose punctuation was escaped in some
    // other way.
    for (const QByteArray &form : {kPassword.toUtf8(), QUrl::toPercentEncoding(kPassword), kPassword.toUtf8().toBase64(),
                                   kPassword.toUtf8().toHex(), QByteArray("Tr1cky")})
        QVERIFY2(!file.contains(form), form.constData());
}

void TestUpdateServerDialog::storedPasswordIsNeverShownAgain()
{
    MemorySecretStore store;
    QString error;
    QVERIFY(store.write(QLatin1String(UpdateServer::kPasswordSecret), kPassword.toUtf8(), &error));
    // Store and address are filled before the dialog is built, because the fields and the label
    // are checked straight after construction.
    UpdateServer::storeAddress(QStringLiteral("10.1.2.3"), QStringLiteral("technician"));

    UpdateServerDialog dialog(nullptr, &store);
    QCOMPARE(field(dialog, "lineEditHost")->text(), QStringLiteral("10.1.2.3"));
    QCOMPARE(field(dialog, "lineEditUser")->text(), QStringLiteral("technician"));
    QVERIFY(field(dialog, "lineEditPassword")->text().isEmpty());
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("labelState"))->text(),
             QStringLiteral("A password is stored. Type a new one to replace it."));
    for (QLabel *label : dialog.findChildren<QLabel *>())
        QVERIFY(!label->text().contains(QStringLiteral("Tr1cky")));
}

void TestUpdateServerDialog::emptyPasswordFieldKeepsTheStoredOne()
{
    MemorySecretStore store;
    QString error;
    QVERIFY(store.write(QLatin1String(UpdateServer::kPasswordSecret), kPassword.toUtf8(), &error));
    UpdateServer::storeAddress(QStringLiteral("10.1.2.3"), QStringLiteral("technician"));
    UpdateServerDialog dialog(nullptr, &store);
    // Only the user name changes and the password field stays untouched. Saving must take the
    // empty field as "no change"; deleting is left to the forget button.
    field(dialog, "lineEditUser")->setText(QStringLiteral("service"));
    button(dialog, "buttonSave")->click();
    QCOMPARE(storedPassword(&store), kPassword);
    QCOMPARE(UpdateServer::storedAddress().userName, QStringLiteral("service"));
}

void TestUpdateServerDialog::forgetsThePassword()
{
    MemorySecretStore store;
    QString error;
    QVERIFY(store.write(QLatin1String(UpdateServer::kPasswordSecret), kPassword.toUtf8(), &error));
    UpdateServerDialog dialog(nullptr, &store);
    // Forgetting takes effect with this click: the secret is gone and the label has changed
    // without Save being pressed.
    button(dialog, "buttonForget")->click();
    QVERIFY(storedPassword(&store).isEmpty());
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("labelState"))->text(), QStringLiteral("No password is stored."));
}

void TestUpdateServerDialog::acceptsOnlyAHost_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("name") << "updates.quorvane.example" << true;
    QTest::newRow("name and port") << "updates.quorvane.example:2121" << true;
    QTest::newRow("address") << "192.168.10.4" << true;
    // The brackets keep the colons of the IPv6 address apart from the one before the port.
    QTest::newRow("IPv6 address and port") << "[::1]:2121" << true;
    // An empty host is a valid entry and replaces the earlier one with an empty value.
    QTest::newRow("nothing: no server") << "" << true;
    QTest::newRow("a whole URL") << "ftp://updates.quorvane.example" << false;
    QTest::newRow("a path") << "updates.quorvane.example/other" << false;
    QTest::newRow("a user") << "admin@updates.quorvane.example" << false;
    QTest::newRow("a query") << "updates.quorvane.example?x=1" << false;
    // Ports end at 65535.
    QTest::newRow("port too large") << "updates.quorvane.example:70000" << false;
    QTest::newRow("two words") << "updates quorvane" << false;
}

void TestUpdateServerDialog::acceptsOnlyAHost()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    // A host already in place makes a refusal visible: with port 70000 typed, this value must
    // still be in the file, whereas an accepted row replaces it.
    UpdateServer::storeAddress(QStringLiteral("before.example"), QStringLiteral("technician"));
    MemorySecretStore store;
    UpdateServerDialog dialog(nullptr, &store);
    dialog.show();
    field(dialog, "lineEditHost")->setText(typed);
    button(dialog, "buttonSave")->click();
    // Accepting hides the dialog and refusing leaves it open, which is why it has to be shown
    // first; a dialog never shown would look accepted in every row.
    QCOMPARE(dialog.isVisible(), !accepted);
    QCOMPARE(m_messages.size(), accepted ? 0 : 1);
    const QSettings settings(settingsFilePath(), QSettings::IniFormat);
    QCOMPARE(settings.value(SettingsKey::UpdateHost).toString(), accepted ? typed : QStringLiteral("before.example"));
}

void TestUpdateServerDialog::unreachableStoreIsSaidAndNothingIsWritten()
{
    UnreachableSecretStore store;
    UpdateServerDialog dialog(nullptr, &store);
    dialog.show();
    const QString state = dialog.findChild<QLabel *>(QStringLiteral("labelState"))->text();
    QVERIFY2(state.contains(QStringLiteral("cannot be reached")), qPrintable(state));
    QVERIFY(state.contains(QStringLiteral("no credential store on this desktop")));

    field(dialog, "lineEditHost")->setText(QStringLiteral("updates.quorvane.example"));
    field(dialog, "lineEditUser")->setText(QStringLiteral("technician"));
    QTest::keyClicks(field(dialog, "lineEditPassword"), kPassword);
    button(dialog, "buttonSave")->click();
    QVERIFY(dialog.isVisible());
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(m_messages.at(0).contains(QStringLiteral("could not be stored")));
    // The file was removed before the test, so a missing host key means the failed password write
    // also held back the address, leaving no half-saved server.
    QVERIFY(!QSettings(settingsFilePath(), QSettings::IniFormat).contains(SettingsKey::UpdateHost));
    QVERIFY(!UpdateFixture::settingsFileContents().contains("Tr1cky"));

    // A server that takes no password can still be set.
    field(dialog, "lineEditPassword")->clear();
    // The store still fails every call, so being accepted now shows that saving with an empty
    // password field does not depend on it.
    button(dialog, "buttonSave")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(UpdateServer::storedAddress().host, QStringLiteral("updates.quorvane.example"));
}

void TestUpdateServerDialog::withoutACredentialStoreOnThisDesktop()
{
    setSecretStore(std::make_unique<KeychainSecretStore>());
    UpdateServer::storeAddress(QStringLiteral("updates.quorvane.example"), QStringLiteral("technician"));
    UpdateServer server;
    QString error;
    // The stored user name is what makes a password necessary; the same host without one loads as
    // Ready further down.
    QCOMPARE(UpdateServer::load(&server, &error), UpdateServer::Loaded::PasswordUnreadable);
    QVERIFY(!error.isEmpty());

    UpdateServerDialog dialog(nullptr, secretStore());
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("labelState"))->text().contains(QStringLiteral("cannot be reached")));
    QTest::keyClicks(field(dialog, "lineEditPassword"), kPassword);
    button(dialog, "buttonSave")->click();
    // One message in all: neither the failed load nor building the dialog reports through the
    // sink, only the failed save does.
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(!UpdateFixture::settingsFileContents().contains("Tr1cky"));

    // Without a user name the server is logged in to anonymously and the store is never asked.
    UpdateServer::storeAddress(QStringLiteral("updates.quorvane.example"), QString());
    // The same server object is loaded again, so login details left over from the first load would
    // show up in the URL.
    QCOMPARE(UpdateServer::load(&server, &error), UpdateServer::Loaded::Ready);
    QVERIFY(server.url(QLatin1String(UpdateServer::kVersionFile)).userInfo().isEmpty());
}

void TestUpdateServerDialog::setFromTheSettingsDialogTheCheckLogsInWithIt()
{
    FtpTestServer server;
    QVERIFY(server.start());
    QVERIFY(server.put(QStringLiteral("updateHalvexAudit"), "1.4\n"));
    auto owned = std::make_unique<MemorySecretStore>();
    // Ownership moves to the application-wide store, so this pointer is only good until cleanup()
    // replaces that store.
    MemorySecretStore *store = owned.get();
    setSecretStore(std::move(owned));

    SettingsDialog settings;
    settings.show();
    QCOMPARE(button(settings, "buttonUpdateServer")->text(), QStringLiteral("Update server..."));
    ModalDriver driver;
    // Registered before the click below, since the dialog opens and is dealt with during that
    // click; allMet() is checked as soon as it returns.
    driver.expect<UpdateServerDialog>([&server](UpdateServerDialog *dialog) {
        QTest::keyClicks(field(*dialog, "lineEditHost"), server.host());
        QTest::keyClicks(field(*dialog, "lineEditUser"), QLatin1String(FtpTestServer::kUser));
        QTest::keyClicks(field(*dialog, "lineEditPassword"), QLatin1String(FtpTestServer::kPassword));
        button(*dialog, "buttonSave")->click();
    });
    button(settings, "buttonUpdateServer")->click();
    QVERIFY(driver.allMet());
    // The settings dialog writes its own values after the server was saved. The file must later
    // hold both DateFormat and the user name, so neither save may wipe out the other.
    button(settings, "btnOk")->click();
    QCOMPARE(storedPassword(store), QLatin1String(FtpTestServer::kPassword));

    // The server takes only that user with that password, so the question proves both went along.
    MessageBoxRecorder recorder;
    AboutDialog about;
    button(about, "pushButtonCheckUpdates")->click();
    // The check talks to the server over the network, so the event loop has to keep running until
    // the message box arrives, for up to 20 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.boxes.size(), 1, 20000);
    QCOMPARE(recorder.boxes.at(0).icon, QMessageBox::Question);

    const QByteArray file = UpdateFixture::settingsFileContents();
    QVERIFY(file.contains("DateFormat"));
    QVERIFY(file.contains(FtpTestServer::kUser));
    QVERIFY(!file.contains(FtpTestServer::kPassword));
    QVERIFY(!file.contains(QUrl::toPercentEncoding(QLatin1String(FtpTestServer::kPassword))));
}

// Supplies main() with the QApplication that widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestUpdateServerDialog)
#include "tst_updateserverdialog.moc"
