/*
 * Follows the security codes from typed hex text to where they are kept and back out to a read of
 * a keypad. Text is parsed into a code set, packed into ten bytes, and held by a credential store
 * or, where that is out of reach, by an owner-only file. The dialog tests drive the entry form
 * against both, the lookup test fixes which source wins, and the last two run the main window
 * against a simulated site. The tests share the installed store, the message sink and the codes
 * file at its default path, so these are reset after each test.
 */
#include "acquire/core/codesfile.h"
#include "acquire/core/keychainsecuritycodestore.h"
#include "acquire/core/securitycodeformat.h"
#include "acquire/core/securitycodelookup.h"
#include "acquire/core/securitycodestore.h"
#include "acquire/operationmessages.h"
#include "acquire/selectlockdialog.h"
#include "app/securitycodesdialog.h"
#include "app/settingsdialog.h"
#include "appcore/settingsfile.h"
#include "modaldriver.h"
#include "simulatedsite.h"
#include "mainwindow.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// A credential store that cannot be reached, as on a desktop without a secret service.
class UnreachableStore : public SecurityCodeStore
{
public:
    // Counts calls to save, so that a test can tell a dialog that went straight to the file from
    // one that tried the store first and failed.
    int saves = 0;

    bool load(SecurityCodes *codes, QString *error) override
    {
        // A failed load leaves zeroed codes, so a caller that ignores the result does not go on
        // with older ones.
        SecurityCodeFormat::wipe(codes);
        *error = QStringLiteral("no secret service");
        return false;
    }
    bool save(const SecurityCodes &, QString *error) override
    {
        ++saves;
        *error = QStringLiteral("no secret service");
        return false;
    }
    bool remove(QString *error) override
    {
        *error = QStringLiteral("no secret service");
        return false;
    }
};

// Builds codes for a test from three hex texts of 8, 6 and 6 digits. The result of the parse is
// dropped, so a malformed literal shows no error here but gives back codes that were never filled
// in.
SecurityCodes parsedCodes(const char *access, const char *ostrel, const char *other)
{
    SecurityCodes codes;
    SecurityCodeFormat::parse(QString::fromLatin1(access), QString::fromLatin1(ostrel), QString::fromLatin1(other),
                              &codes);
    return codes;
}

// Types into the three fields of an open dialog, found by object name. A renamed field makes
// findChild return null, so the names here have to change together with the dialog.
void typeCodes(SecurityCodesDialog *dialog, const char *access, const char *ostrel, const char *other)
{
    QTest::keyClicks(dialog->findChild<QLineEdit *>("lineEditAccessCode"), access);
    QTest::keyClicks(dialog->findChild<QLineEdit *>("lineEditFirstCode"), ostrel);
    QTest::keyClicks(dialog->findChild<QLineEdit *>("lineEditSecondCode"), other);
}

// Gives the permission bits alone: a regular file's 0100600 masked with 07777 leaves 0600. The
// struct starts zeroed, so if stat fails the result is 0 and a comparison with 0600 fails rather
// than reading garbage.
mode_t modeOf(const QString &fileName)
{
    struct stat status = {};
    ::stat(QFile::encodeName(fileName).constData(), &status);
    return status.st_mode & 07777;
}

} // namespace

class TestSecurityCodes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void parsesHex_data();
    void parsesHex();
    void packRoundTrip();
    void unpackRefusesWrongSize();
    void memoryStoreKeepsAndForgets();
    void dialogStoresTypedCodesMasked();
    void dialogNeverShowsStoredCodes();
    void dialogRefusesMalformedCodes();
    void dialogForgetsCodes();
    void enteredFromTheSettingsDialogAndKeptOutOfTheSettingsFile();
    void codesFileRoundTripIsOwnerOnly();
    void lookupOrder();
    void dialogOffersTheCodesFileWithoutAStore();
    void dialogWithAStoreOffersNoFile();
    void thisMachinesCredentialStoreIsOutOfReach();
    void codesFileServesTheWindowWithoutAStore();
    void windowSaysTheStoreCannotBeReached();

private:
    // Texts the program reported since the current test began, in order. An empty list is how a
    // test proves that nothing was complained about.
    QStringList m_messages;
};

// The session bus points at nothing, so that the real credential store is out of reach here on
// every machine, as on a desktop without a Secret Service, and no test touches the user's own.
void TestSecurityCodes::initTestCase()
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/halvex-test-bus");
}

void TestSecurityCodes::init()
{
    m_messages.clear();
    // Reports go to the list instead of a message box, which would wait for a click that nobody
    // makes. The sink captures this object, so cleanup takes it out again.
    OperationMessages::setSink([this](OperationMessages::Kind, QWidget *, const QString &text) {
        m_messages << text;
    });
}

// Runs after a failed test as well, where the rest of the test body was skipped, so a store or
// codes file left behind by one test cannot decide the result of the next.
void TestSecurityCodes::cleanup()
{
    OperationMessages::setSink({});
    setSecurityCodeStore(nullptr);
    QFile::remove(CodesFile::defaultPath());
}

void TestSecurityCodes::parsesHex_data()
{
    QTest::addColumn<QString>("access");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QByteArray>("packed");
    // Packed form is the access code's four bytes, then the two identification codes of three
    // bytes each. Upper and lower case may be mixed within one field.
    QTest::newRow("plain") << "0A1b2C3d" << "445566" << "a0b0c0" << true
                           << QByteArray::fromHex("0a1b2c3d445566a0b0c0");
    // Colons and spaces between digits are dropped, and the bytes come out the same as in the row
    // above.
    QTest::newRow("separators") << "0a:1b 2c:3d" << "44 55 66" << "A0:B0:C0" << true
                                << QByteArray::fromHex("0a1b2c3d445566a0b0c0");
    QTest::newRow("access too short") << "0a1b2c" << "445566" << "a0b0c0" << false << QByteArray();
    // Eight digits make four bytes where an identification code has three. The text is refused,
    // not cut to fit.
    QTest::newRow("identification too long") << "0a1b2c3d" << "44556677" << "a0b0c0" << false << QByteArray();
    // The length is right here and only the final g is wrong, so this row tests the digit check
    // apart from the length check.
    QTest::newRow("not hex") << "0a1b2c3g" << "445566" << "a0b0c0" << false << QByteArray();
    QTest::newRow("empty") << "" << "" << "" << false << QByteArray();
}

void TestSecurityCodes::parsesHex()
{
    QFETCH(QString, access);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, valid);
    QFETCH(QByteArray, packed);
    SecurityCodes codes;
    // Marks the target with a value found in no row. After a refused parse the nines must still be
    // there, which shows that parse writes its output only on success.
    codes.interfaceAccess = {9, 9, 9, 9};
    QCOMPARE(SecurityCodeFormat::parse(access, first, second, &codes), valid);
    if (valid)
        QCOMPARE(SecurityCodeFormat::pack(codes), packed);
    else
        QCOMPARE(codes.interfaceAccess, (AccessCode{9, 9, 9, 9}));
}

void TestSecurityCodes::packRoundTrip()
{
    SecurityCodes codes;
    QVERIFY(SecurityCodeFormat::parse("01020304", "050607", "08090a", &codes));
    SecurityCodes back;
    QVERIFY(SecurityCodeFormat::unpack(SecurityCodeFormat::pack(codes), &back));
    QCOMPARE(back.interfaceAccess, (AccessCode{1, 2, 3, 4}));
    QCOMPARE(back.ostrelIdentification, (IdentificationCode{5, 6, 7}));
    QCOMPARE(back.otherIdentification, (IdentificationCode{8, 9, 10}));
    // The family byte picks the identification code: 0x15 gets the first one, 5 6 7, and 0xE1 the
    // second, 8 9 10. Swapping the two would still survive the pack and unpack above, so it is
    // checked separately.
    QCOMPARE(back.identificationFor(0x15), back.ostrelIdentification);
    QCOMPARE(back.identificationFor(0xE1), back.otherIdentification);
}

void TestSecurityCodes::unpackRefusesWrongSize()
{
    SecurityCodes codes;
    // One byte short here and one byte over below, the nearest sizes on either side of ten.
    QVERIFY(!SecurityCodeFormat::unpack(QByteArray(9, '\1'), &codes));
    // Had the nine bytes been copied before the size was checked, ones would show up here. Ten
    // zeros also show that a new code set starts out zeroed.
    QCOMPARE(SecurityCodeFormat::pack(codes), QByteArray(10, '\0'));
    QVERIFY(!SecurityCodeFormat::unpack(QByteArray(11, '\1'), &codes));
}

void TestSecurityCodes::memoryStoreKeepsAndForgets()
{
    MemorySecurityCodeStore store;
    SecurityCodes codes;
    QString error;
    // An empty store returns false with no error text. That is how callers tell "nothing stored
    // yet" from a store that could not be asked, which returns false with a reason.
    QVERIFY(!store.load(&codes, &error));
    QVERIFY(error.isEmpty());
    QVERIFY(SecurityCodeFormat::parse("01020304", "050607", "08090a", &codes));
    QVERIFY(store.save(codes, &error));
    SecurityCodes loaded;
    QVERIFY(store.load(&loaded, &error));
    QCOMPARE(SecurityCodeFormat::pack(loaded), SecurityCodeFormat::pack(codes));
    QVERIFY(store.remove(&error));
    QVERIFY(!store.load(&loaded, &error));
    // The codes loaded earlier were still in this variable, so the failed load must have wiped
    // them.
    QCOMPARE(SecurityCodeFormat::pack(loaded), QByteArray(10, '\0'));
}

void TestSecurityCodes::dialogStoresTypedCodesMasked()
{
    MemorySecurityCodeStore store;
    SecurityCodesDialog dialog(nullptr, &store);
    dialog.show();
    // Field names and typed texts are paired by index, in the order in which the codes are packed.
    const char *fields[] = {"lineEditAccessCode", "lineEditFirstCode", "lineEditSecondCode"};
    const char *typed[] = {"DEADBEEF", "123456", "abcdef"};
    for (int i = 0; i < 3; ++i) {
        auto *edit = dialog.findChild<QLineEdit *>(fields[i]);
        QVERIFY(edit);
        // Password echo hides the digits on screen, and the field must be empty before typing or
        // old content would mix with the new.
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        QVERIFY(edit->text().isEmpty());
        QTest::keyClicks(edit, typed[i]);
    }
    QTest::mouseClick(dialog.findChild<QPushButton *>("buttonSave"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(m_messages.isEmpty());
    SecurityCodes loaded;
    QString error;
    QVERIFY(store.load(&loaded, &error));
    // The three inputs joined and in lower case: hex digits typed as capitals are stored as the
    // same bytes.
    QCOMPARE(SecurityCodeFormat::pack(loaded), QByteArray::fromHex("deadbeef123456abcdef"));
    // The dialog object outlives its closing, so the fields must be emptied after a save or the
    // codes would stay readable in it.
    for (const char *field : fields)
        QVERIFY(dialog.findChild<QLineEdit *>(field)->text().isEmpty());
}

void TestSecurityCodes::dialogNeverShowsStoredCodes()
{
    MemorySecurityCodeStore store;
    SecurityCodes codes;
    QVERIFY(SecurityCodeFormat::parse("deadbeef", "123456", "abcdef", &codes));
    QString error;
    QVERIFY(store.save(codes, &error));
    // Created after the save, so the dialog opens on a store that already holds codes, which is
    // the case where it could show them.
    SecurityCodesDialog dialog(nullptr, &store);
    for (auto *edit : dialog.findChildren<QLineEdit *>())
        QVERIFY(edit->text().isEmpty());
    // Labels are searched as well as fields, since a status text could give a code away. Case is
    // ignored for the letters, as the code may be printed either way.
    for (auto *label : dialog.findChildren<QLabel *>()) {
        QVERIFY(!label->text().contains("dead", Qt::CaseInsensitive));
        QVERIFY(!label->text().contains("123456"));
    }
}

void TestSecurityCodes::dialogRefusesMalformedCodes()
{
    MemorySecurityCodeStore store;
    SecurityCodesDialog dialog(nullptr, &store);
    dialog.show();
    // Six digits are three bytes, one short of an access code. The other two fields are valid, so
    // this one alone causes the refusal.
    QTest::keyClicks(dialog.findChild<QLineEdit *>("lineEditAccessCode"), "DEADBE");
    QTest::keyClicks(dialog.findChild<QLineEdit *>("lineEditFirstCode"), "123456");
    QTest::keyClicks(dialog.findChild<QLineEdit *>("lineEditSecondCode"), "abcdef");
    QTest::mouseClick(dialog.findChild<QPushButton *>("buttonSave"), Qt::LeftButton);
    QCOMPARE(m_messages.size(), 1);
    // The dialog stays open after the message, so that the entry can be corrected rather than
    // started again.
    QVERIFY(dialog.isVisible());
    SecurityCodes loaded;
    QString error;
    // Nothing was stored, not even the two codes that were well formed: the three are saved
    // together or not at all.
    QVERIFY(!store.load(&loaded, &error));
}

void TestSecurityCodes::dialogForgetsCodes()
{
    MemorySecurityCodeStore store;
    SecurityCodes codes;
    QVERIFY(SecurityCodeFormat::parse("deadbeef", "123456", "abcdef", &codes));
    QString error;
    QVERIFY(store.save(codes, &error));
    SecurityCodesDialog dialog(nullptr, &store);
    dialog.show();
    // No message box is expected between the click and the removal; the next load must already
    // find nothing.
    QTest::mouseClick(dialog.findChild<QPushButton *>("buttonForget"), Qt::LeftButton);
    SecurityCodes loaded;
    QVERIFY(!store.load(&loaded, &error));
}

void TestSecurityCodes::enteredFromTheSettingsDialogAndKeptOutOfTheSettingsFile()
{
    auto owned = std::make_unique<MemorySecurityCodeStore>();
    // Ownership moves to the program on the next line, so this plain pointer is kept to look into
    // the store later. It must not be used once another store is installed.
    MemorySecurityCodeStore *store = owned.get();
    setSecurityCodeStore(std::move(owned));

    SettingsDialog settings;
    settings.show();
    ModalDriver driver;
    // Registered before the button is clicked, because the answer has to be ready when the dialog
    // opens; the click below gets no further until that dialog is closed.
    driver.expect<SecurityCodesDialog>([](SecurityCodesDialog *dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit *>("lineEditAccessCode"), "C0FFEE42");
        QTest::keyClicks(dialog->findChild<QLineEdit *>("lineEditFirstCode"), "9A8B7C");
        QTest::keyClicks(dialog->findChild<QLineEdit *>("lineEditSecondCode"), "6D5E4F");
        dialog->findChild<QPushButton *>("buttonSave")->click();
    });
    auto *button = settings.findChild<QPushButton *>("buttonSecurityCodes");
    QVERIFY(button);
    QCOMPARE(button->text(), QString("Security codes..."));
    button->click();
    QVERIFY(driver.allMet());
    // Accepting the settings is what should bring the settings file up to date, so it comes before
    // the file is read.
    settings.findChild<QPushButton *>("btnOk")->click();

    SecurityCodes loaded;
    QString error;
    QVERIFY(store->load(&loaded, &error));
    QCOMPARE(SecurityCodeFormat::pack(loaded), QByteArray::fromHex("c0ffee429a8b7c6d5e4f"));
    QFile file(settingsFilePathForWriting());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Lower case throughout, so that a code written in either case would be found by the search
    // below.
    const QByteArray content = file.readAll().toLower();
    // Proves that real settings were written. Without this an empty file would pass the search for
    // codes.
    QVERIFY(content.contains("dateformat"));
    for (const char *code : {"c0ffee42", "9a8b7c", "6d5e4f"})
        QVERIFY(!content.contains(code));
    setSecurityCodeStore(nullptr);
}

// The file is written owner-only from its first byte and reads back the same; once others may
// touch it, it is refused.
void TestSecurityCodes::codesFileRoundTripIsOwnerOnly()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Neither folder exists yet, so the write has to create the path as well as the file.
    const QString name = dir.filePath(QStringLiteral("new/folder/codes"));
    const SecurityCodes codes = parsedCodes("0a1b2c3d", "445566", "a0b0c0");
    QString error;
    QVERIFY2(CodesFile::write(name, codes, &error), qPrintable(error));
    QCOMPARE(int(modeOf(name)), 0600);
    // Hidden files are counted too: one entry means that no temporary copy of the codes was left
    // beside the file.
    QVERIFY(QDir(QFileInfo(name).absolutePath()).entryList(QDir::Files | QDir::Hidden).size() == 1);
    SecurityCodes read;
    QVERIFY2(CodesFile::read(name, &read, &error), qPrintable(error));
    QCOMPARE(SecurityCodeFormat::pack(read), SecurityCodeFormat::pack(codes));

    // Written again over a file others could read: the new file is owner-only again.
    QVERIFY(QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    // Read permission for others is enough to have it refused, although the content is intact and
    // the owner could read it.
    QVERIFY(!CodesFile::read(name, &read, &error));
    QVERIFY(error.contains(QStringLiteral("refused")));
    QVERIFY(CodesFile::write(name, parsedCodes("01020304", "050607", "08090a"), &error));
    QCOMPARE(int(modeOf(name)), 0600);
    QVERIFY(CodesFile::read(name, &read, &error));
    QCOMPARE(SecurityCodeFormat::pack(read), QByteArray::fromHex("0102030405060708090a"));

    QVERIFY(CodesFile::remove(name, &error));
    QVERIFY(!CodesFile::exists(name));
    // The file is already gone, and removing it again still succeeds, so a caller can forget codes
    // without asking whether there are some.
    QVERIFY(CodesFile::remove(name, &error));
}

// Each source gets codes made of one repeated digit, so the result alone tells where it came from:
// 1 for the named file, 2 for the file at the default path, 3 for the store. Sources are then
// taken away one by one to show what comes next.
void TestSecurityCodes::lookupOrder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString error;
    const QString named = dir.filePath(QStringLiteral("named"));
    QVERIFY(CodesFile::write(named, parsedCodes("11111111", "111111", "111111"), &error));
    QVERIFY(CodesFile::write(CodesFile::defaultPath(), parsedCodes("22222222", "222222", "222222"), &error));
    auto owned = std::make_unique<MemorySecurityCodeStore>();
    MemorySecurityCodeStore *store = owned.get();
    setSecurityCodeStore(std::move(owned));
    QVERIFY(store->save(parsedCodes("33333333", "333333", "333333"), &error));

    // A lookup without codes gives an empty array, which differs from the twenty digits of any
    // source, so a comparison fails cleanly instead of dereferencing nothing.
    const auto packed = [](const SecurityCodeLookup &lookup) {
        return lookup.codes ? SecurityCodeFormat::pack(*lookup.codes).toHex() : QByteArray();
    };
    // A named file first, then the store, then the file kept in the configuration folder.
    QCOMPARE(packed(lookUpSecurityCodes(named)), QByteArray("11111111111111111111"));
    QCOMPARE(packed(lookUpSecurityCodes()), QByteArray("33333333333333333333"));
    // The store is now empty but still answers, so the lookup moves on to the file, and the check
    // below shows that this is not reported as a problem.
    QVERIFY(store->remove(&error));
    QCOMPARE(packed(lookUpSecurityCodes()), QByteArray("22222222222222222222"));
    QVERIFY(lookUpSecurityCodes().problem.isEmpty());

    // A named file that is refused is the end of it.
    const SecurityCodeLookup missing = lookUpSecurityCodes(dir.filePath(QStringLiteral("none")));
    // The store is empty but the file at the default path still holds codes, and they are not
    // used: whoever names a file must not be served different codes unnoticed.
    QVERIFY(missing.namedFileRefused);
    QVERIFY(!missing.codes);
    QVERIFY(missing.problem.contains(QStringLiteral("not found")));

    // No store to reach: the file still serves; without it, the store's state is the problem.
    setSecurityCodeStore(std::make_unique<UnreachableStore>());
    QCOMPARE(packed(lookUpSecurityCodes()), QByteArray("22222222222222222222"));
    // Group read is refused just as read for others is. Both sources now fail, and the problem
    // names the refused file, which is the one the user can put right.
    QVERIFY(QFile::setPermissions(CodesFile::defaultPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    SecurityCodeLookup refused = lookUpSecurityCodes();
    QVERIFY(!refused.codes);
    QVERIFY2(refused.problem.contains(QStringLiteral("refused")), qPrintable(refused.problem));
    // With the file gone there is nothing left to refuse, so the text turns to the store and
    // carries the store's own reason along.
    QVERIFY(QFile::remove(CodesFile::defaultPath()));
    refused = lookUpSecurityCodes();
    QVERIFY(!refused.codes);
    QVERIFY2(refused.problem.contains(QStringLiteral("cannot be reached")) && refused.problem.contains("no secret service"),
             qPrintable(refused.problem));
}

// Without a credential store the dialog says so and offers the owner-only file; Save waits until
// the technician takes that offer, and the codes go to the file only.
void TestSecurityCodes::dialogOffersTheCodesFileWithoutAStore()
{
    UnreachableStore store;
    {
        // The inner block destroys this dialog before the second one is made, so what that one
        // shows can come only from the file.
        SecurityCodesDialog dialog(nullptr, &store);
        dialog.show();
        QVERIFY(dialog.findChild<QLabel *>("labelState")->text().contains("cannot be reached: no secret service"));
        auto *offer = dialog.findChild<QCheckBox *>("checkBoxCodesFile");
        auto *explanation = dialog.findChild<QLabel *>("labelCodesFile");
        // Unchecked at first: keeping codes in a file has to be chosen, never assumed.
        QVERIFY(offer && offer->isVisible() && !offer->isChecked());
        QVERIFY(explanation->isVisible());
        QVERIFY(explanation->text().contains(QDir::toNativeSeparators(CodesFile::defaultPath())));
        // The longer texts shown without a store fit in the dialog: nothing is squeezed.
        QVERIFY(dialog.layout()->hasHeightForWidth());
        // Wrapped labels grow taller as the dialog gets narrower, so the height needed is asked
        // for at the actual width. On failure the message gives width, height and the height
        // needed.
        QVERIFY2(dialog.height() >= dialog.layout()->totalHeightForWidth(dialog.width()),
                 qPrintable(QStringLiteral("%1 x %2 < %3").arg(dialog.width()).arg(dialog.height()).arg(dialog.layout()->totalHeightForWidth(dialog.width()))));
        auto *save = dialog.findChild<QPushButton *>("buttonSave");
        // Neither place is available yet: the store failed to load and the file has not been
        // accepted.
        QVERIFY(!save->isEnabled());
        typeCodes(&dialog, "DEADBEEF", "123456", "abcdef");
        offer->click();
        QVERIFY(save->isEnabled());
        save->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(m_messages, QStringList());
    }
    // Save did not try the store at all; a failed attempt would have been counted even with the
    // file written afterwards.
    QCOMPARE(store.saves, 0);
    QCOMPARE(int(modeOf(CodesFile::defaultPath())), 0600);
    SecurityCodes read;
    QString error;
    QVERIFY(CodesFile::read(CodesFile::defaultPath(), &read, &error));
    QCOMPARE(SecurityCodeFormat::pack(read), QByteArray::fromHex("deadbeef123456abcdef"));

    // Opened again: the codes are kept in the file, which is what the offer shows; none is shown.
    SecurityCodesDialog again(nullptr, &store);
    again.show();
    QVERIFY(again.findChild<QLabel *>("labelState")->text().contains("codes file"));
    // Already checked this time, because the file exists. The state text names the file too.
    QVERIFY(again.findChild<QCheckBox *>("checkBoxCodesFile")->isChecked());
    for (auto *label : again.findChildren<QLabel *>())
        QVERIFY(!label->text().contains("dead", Qt::CaseInsensitive));
    // Forgetting works on the file while the store is still out of reach, so the store's failure
    // must not stop the removal.
    again.findChild<QPushButton *>("buttonForget")->click();
    QVERIFY(!CodesFile::exists(CodesFile::defaultPath()));
}

// With a store the dialog makes no offer; codes saved there replace a file left from before.
void TestSecurityCodes::dialogWithAStoreOffersNoFile()
{
    QString error;
    // Different codes from those typed below, so that the final checks can tell old from new.
    QVERIFY(CodesFile::write(CodesFile::defaultPath(), parsedCodes("01020304", "050607", "08090a"), &error));
    MemorySecurityCodeStore store;
    SecurityCodesDialog dialog(nullptr, &store);
    // Shown before the checks, because the children of a dialog that is not on screen count as not
    // visible and the two checks below would pass for nothing.
    dialog.show();
    QVERIFY(!dialog.findChild<QCheckBox *>("checkBoxCodesFile")->isVisible());
    QVERIFY(!dialog.findChild<QLabel *>("labelCodesFile")->isVisible());
    typeCodes(&dialog, "C0FFEE42", "9A8B7C", "6D5E4F");
    dialog.findChild<QPushButton *>("buttonSave")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    SecurityCodes loaded;
    QVERIFY(store.load(&loaded, &error));
    QCOMPARE(SecurityCodeFormat::pack(loaded), QByteArray::fromHex("c0ffee429a8b7c6d5e4f"));
    // If the old file stayed, it would serve its outdated codes again as soon as the store was
    // emptied or out of reach, as the lookup order shows.
    QVERIFY(!CodesFile::exists(CodesFile::defaultPath()));
}

// Without a secret service the real credential store reports that, and the dialog offers the file.
void TestSecurityCodes::thisMachinesCredentialStoreIsOutOfReach()
{
    KeychainSecurityCodeStore store;
    SecurityCodes codes;
    QString error;
    QVERIFY(!store.load(&codes, &error));
    QVERIFY(!error.isEmpty());
    // Nor can codes be kept there: saving says so rather than losing them quietly.
    codes.interfaceAccess = {0x0a, 0x1b, 0x2c, 0x3d};
    // The failed load filled this in; it is emptied so that the check below speaks for the save
    // alone.
    error.clear();
    QVERIFY(!store.save(codes, &error));
    QVERIFY(!error.isEmpty());
    SecurityCodesDialog dialog(nullptr, &store);
    // Loading from the real store fails the same way as the stand-alone failing store above, so
    // the dialog must reach the same state: offer shown, Save waiting.
    dialog.show();
    QVERIFY(dialog.findChild<QCheckBox *>("checkBoxCodesFile")->isVisible());
    QVERIFY(!dialog.findChild<QPushButton *>("buttonSave")->isEnabled());
}

// The window reads the codes file when there is no store: a Pavora keypad, read only through the
// wrapping, downloads.
void TestSecurityCodes::codesFileServesTheWindowWithoutAStore()
{
    SimulatedSite site(SimTransport::UsbBridge);
    SimKeypadSetup keypadSetup;
    // This family takes the second identification code, as the round trip test shows for 0xE1.
    keypadSetup.family = 0xE1;
    keypadSetup.events = 5;
    site.addKeypad(keypadSetup);
    QVERIFY(site.plugIn());
    setSecurityCodeStore(std::make_unique<UnreachableStore>());
    QString error;
    // The codes come from the simulated site itself, so they match what it expects. Any other set
    // would test a refusal instead of the lookup.
    QVERIFY(CodesFile::write(CodesFile::defaultPath(), site.codes(), &error));

    MainWindow window;
    ModalDriver driver;
    // Chooses the keypad instead of a lock. It is set up before the download starts, since the
    // dialog opens inside that call.
    driver.expect<SelectLockDialog>([](SelectLockDialog *dialog) {
        dialog->findChild<QRadioButton *>("radioButtonKeypad")->setChecked(true);
        dialog->findChild<QPushButton *>("pushButtonOk")->click();
    });
    window.onPavoAuditDl();
    QVERIFY(driver.allMet());
    QCOMPARE(m_messages, QStringList{"Done"});
    // Five events were put into the keypad and five must arrive; together with the lone "Done"
    // this shows a full download without a warning.
    QCOMPARE(window.document().events.size(), 5);
    // One such frame was sent with codes at hand. The test below has none and expects zero, so the
    // count shows whether the codes were put to use.
    QCOMPARE(site.interfaceFrames(0x03), 1);
}

// Without a store and without a codes file, a secure read says why the codes are missing rather
// than that none were set.
void TestSecurityCodes::windowSaysTheStoreCannotBeReached()
{
    SimulatedSite site(SimTransport::UsbBridge);
    SimKeypadSetup keypadSetup;
    keypadSetup.family = 0xE1;
    site.addKeypad(keypadSetup);
    QVERIFY(site.plugIn());
    setSecurityCodeStore(std::make_unique<UnreachableStore>());
    // This test depends on the file being absent, so it makes sure of that itself rather than
    // relying on the cleanup of an earlier test.
    QFile::remove(CodesFile::defaultPath());

    MainWindow window;
    ModalDriver driver;
    driver.expect<SelectLockDialog>([](SelectLockDialog *dialog) {
        dialog->findChild<QRadioButton *>("radioButtonKeypad")->setChecked(true);
        dialog->findChild<QPushButton *>("pushButtonOk")->click();
    });
    window.onPavoAuditDl();
    QVERIFY(driver.allMet());
    // One message in all: the failed read is reported once, with no "Done" after it.
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].startsWith("The credential store cannot be reached or is locked: no secret service"),
             qPrintable(m_messages[0]));
    // The read stops before such a frame goes out, so missing codes are found on this side and not
    // through an answer from the interface.
    QCOMPARE(site.interfaceFrames(0x03), 0);
    QVERIFY(window.document().events.isEmpty());
}

QTEST_MAIN(TestSecurityCodes)
#include "tst_securitycodes.moc"
