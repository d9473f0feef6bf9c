#include "acquire/core/securitycodeformat.h"
#include "acquire/core/securitycodestore.h"
#include "acquire/operationmessages.h"
#include "app/securitycodesdialog.h"
#include "app/settingsdialog.h"
#include "app/settingsfile.h"
#include "modaldriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QFile>
#include <QtTest>

class TestSecurityCodes : public QObject
{
    Q_OBJECT

private slots:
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

private:
    QStringList m_messages;
};

void TestSecurityCodes::init()
{
    m_messages.clear();
    OperationMessages::setSink([this](OperationMessages::Kind, QWidget *, const QString &text) {
        m_messages << text;
    });
}

void TestSecurityCodes::cleanup()
{
    OperationMessages::setSink({});
}

void TestSecurityCodes::parsesHex_data()
{
    QTest::addColumn<QString>("access");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QByteArray>("packed");
    QTest::newRow("plain") << "0A1b2C3d" << "445566" << "a0b0c0" << true
                           << QByteArray::fromHex("0a1b2c3d445566a0b0c0");
    QTest::newRow("separators") << "0a:1b 2c:3d" << "44 55 66" << "A0:B0:C0" << true
                                << QByteArray::fromHex("0a1b2c3d445566a0b0c0");
    QTest::newRow("access too short") << "0a1b2c" << "445566" << "a0b0c0" << false << QByteArray();
    QTest::newRow("identification too long") << "0a1b2c3d" << "44556677" << "a0b0c0" << false << QByteArray();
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
    QCOMPARE(back.identificationFor(0x15), back.ostrelIdentification);
    QCOMPARE(back.identificationFor(0xE1), back.otherIdentification);
}

void TestSecurityCodes::unpackRefusesWrongSize()
{
    SecurityCodes codes;
    QVERIFY(!SecurityCodeFormat::unpack(QByteArray(9, '\1'), &codes));
    QCOMPARE(SecurityCodeFormat::pack(codes), QByteArray(10, '\0'));
    QVERIFY(!SecurityCodeFormat::unpack(QByteArray(11, '\1'), &codes));
}

void TestSecurityCodes::memoryStoreKeepsAndForgets()
{
    MemorySecurityCodeStore store;
    SecurityCodes codes;
    QString error;
    QVERIFY(!store.load(&codes, &error));
    QVERIFY(error.isEmpty());
    QVERIFY(SecurityCodeFormat::parse("01020304", "050607", "08090a", &codes));
    QVERIFY(store.save(codes, &error));
    SecurityCodes loaded;
    QVERIFY(store.load(&loaded, &error));
    QCOMPARE(SecurityCodeFormat::pack(loaded), SecurityCodeFormat::pack(codes));
    QVERIFY(store.remove(&error));
    QVERIFY(!store.load(&loaded, &error));
    QCOMPARE(SecurityCodeFormat::pack(loaded), QByteArray(10, '\0'));
}

void TestSecurityCodes::dialogStoresTypedCodesMasked()
{
    MemorySecurityCodeStore store;
    SecurityCodesDialog dialog(nullptr, &store);
    dialog.show();
    const char *fields[] = {"lineEditAccessCode", "lineEditFirstCode", "lineEditSecondCode"};
    const char *typed[] = {"DEADBEEF", "123456", "abcdef"};
    for (int i = 0; i < 3; ++i) {
        auto *edit = dialog.findChild<QLineEdit *>(fields[i]);
        QVERIFY(edit);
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
    QCOMPARE(SecurityCodeFormat::pack(loaded), QByteArray::fromHex("deadbeef123456abcdef"));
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
    SecurityCodesDialog dialog(nullptr, &store);
    for (auto *edit : dialog.findChildren<QLineEdit *>())
        QVERIFY(edit->text().isEmpty());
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
    QTest::keyClicks(dialog.findChild<QLineEdit *>("lineEditAccessCode"), "DEADBE");
    QTest::keyClicks(dialog.findChild<QLineEdit *>("lineEditFirstCode"), "123456");
    QTest::keyClicks(dialog.findChild<QLineEdit *>("lineEditSecondCode"), "abcdef");
    QTest::mouseClick(dialog.findChild<QPushButton *>("buttonSave"), Qt::LeftButton);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(dialog.isVisible());
    SecurityCodes loaded;
    QString error;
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
    QTest::mouseClick(dialog.findChild<QPushButton *>("buttonForget"), Qt::LeftButton);
    SecurityCodes loaded;
    QVERIFY(!store.load(&loaded, &error));
}

void TestSecurityCodes::enteredFromTheSettingsDialogAndKeptOutOfTheSettingsFile()
{
    auto owned = std::make_unique<MemorySecurityCodeStore>();
    MemorySecurityCodeStore *store = owned.get();
    setSecurityCodeStore(std::move(owned));

    SettingsDialog settings;
    settings.show();
    ModalDriver driver;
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
    settings.findChild<QPushButton *>("btnOk")->click();

    SecurityCodes loaded;
    QString error;
    QVERIFY(store->load(&loaded, &error));
    QCOMPARE(SecurityCodeFormat::pack(loaded), QByteArray::fromHex("c0ffee429a8b7c6d5e4f"));
    QFile file(settingsFilePathForWriting());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll().toLower();
    QVERIFY(content.contains("dateformat"));
    for (const char *code : {"c0ffee42", "9a8b7c", "6d5e4f"})
        QVERIFY(!content.contains(code));
    setSecurityCodeStore(nullptr);
}

QTEST_MAIN(TestSecurityCodes)
#include "tst_securitycodes.moc"
