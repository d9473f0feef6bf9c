// The window in each language, with the toolkit's real catalogues beside it (Debian's, as the build
// copies them beside build/halvex-audit) and a small catalogue of our texts per language, so that
// the checks do not depend on the wording of the real translations.

#include "app/mainwindow.h"
#include "appcore/settingsfile.h"
#include "audit/deviceauditbytes.h"
#include "testcatalogue.h"
#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>

namespace {

// One language that has catalogues. English has no entry: the program's source texts are English
// already, so nothing needs loading for it.
struct Language
{
    // Goes into the file names: "it" gives qt_it.qm for the toolkit and audit_it.qm for our texts.
    const char *code;
    int stored;
    // Our catalogue's texts of that language.
    QVector<QPair<QString, QString>> texts;
};

QPair<QString, QString> text(const char *source, const char *translation)
{
    return {QString::fromUtf8(source), QString::fromUtf8(translation)};
}

const QVector<Language> &languages()
{
    static const QVector<Language> all = {
        {"it", 0, {text("New", "Nuovo"), text("Bolt open (%1)", "Catenaccio aperto (%1)"), text("Date", "Data"),
                   text("Installed", "Installato"), text("User", "Utente"), text("User %1", "Utente %1"), text("Monday", "Luned\u00ec")}},
        {"es", 2, {text("New", "Nuevo"), text("Bolt open (%1)", "Cerrojo abierto (%1)"), text("Date", "Fecha"),
                   text("Installed", "Instalado"), text("User", "Usuario"), text("User %1", "Usuario %1"), text("Monday", "Lunes")}},
        {"fr", 3, {text("New", "Nouveau"), text("Bolt open (%1)", "P\u00eane ouvert (%1)"), text("Date", "Date"),
                   text("Installed", "Install\u00e9"), text("User", "Utilisateur"), text("User %1", "Utilisateur %1"), text("Monday", "Lundi")}},
        {"nl", 4, {text("New", "Nieuw"), text("Bolt open (%1)", "Schoot open (%1)"), text("Date", "Datum"),
                   text("Installed", "Ge\u00efnstalleerd"), text("User", "Gebruiker"), text("User %1", "Gebruiker %1"), text("Monday", "Maandag")}},
        {"de", 5, {text("New", "Neu"), text("Bolt open (%1)", "Riegel offen (%1)"), text("Date", "Datum"),
                   text("Installed", "Installiert"), text("User", "Benutzer"), text("User %1", "Benutzer %1"), text("Monday", "Montag")}},
    };
    return all;
}

// Needs the application object, which QTEST_MAIN creates before the tests run.
QString besideProgram(const QString &fileName)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
}

// Must run before the window is built if the start is to see the value. The local QSettings writes
// its change to the file when it is destroyed here.
void store(const char *key, const QVariant &value)
{
    QSettings settings(settingsFilePathForWriting(), QSettings::IniFormat);
    settings.setValue(QLatin1String(key), value);
}

// One lock audit: Bolt open by User 03 on 21/03/2015 at 14.05.09, the lock's identification with
// Master, Manager 01 and User 02 installed, and time lock 1 open on Mondays from 08.00 to 12.30.
void loadAudit(MainWindow &window)
{
    window.on_buttonNew_clicked();
    AuditDocument &document = window.document();
    // Byte by byte: 0F is year 15, 03 is March, 15 is day 21, 0E is 14 hours, then 5 minutes, 9
    // seconds, event 5 and user 3. The event number is the "(5)" the tests expect in the text.
    DeviceAuditBytes::putRecord(document, 0, QByteArray::fromHex("0F03150E05090503"));
    DeviceAuditBytes::putRecord(document, 1, QByteArray::fromHex("0000000000002600"));
    QByteArray identification(250, ' ');
    // Three characters replace three, so the length stays 250. Each "5" stands for one installed
    // user, which gives the three rows checked later. Offset 79 is 85 less the six bytes passed to
    // putInfo before the identification.
    identification.replace(79, 3, "555"); // the users' status characters start at offset 85
    DeviceAuditBytes::putInfo(document, QByteArray::fromHex("150314100000"), identification);
    // Minutes come before hours: 00 08 is 08.00, and 1E 0C is 30 and 12, so 12.30.
    const QByteArray monday = QByteArray::fromHex("00081E0C");
    std::copy(monday.begin(), monday.end(), document.timeLock1.begin() + 16);

    // Decoding reads the bytes placed above, so it has to follow them, and the table is filled
    // once the events are decoded, merged and refined.
    window.decodeDeviceEvents(1);
    window.mergeEvents();
    window.refineEvents();
    window.fillEventTable();
    window.decodeDeviceInfo(1);
    window.showTimeLocks();
}

QString cell(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QStringLiteral("<none>");
}

// The toolkit translates a standard button when it creates it, so a new box per call shows which
// toolkit catalogue is in force now. The box is not opened.
QString cancelButtonText()
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Cancel);
    return box.button(QMessageBox::Cancel)->text();
}

// A file moved out of the program's folder for one test and put back afterwards.
class SetAside
{
public:
    explicit SetAside(const QString &fileName) : m_path(besideProgram(fileName)), m_aside(m_path + ".aside")
    {
        // A rename does not overwrite, so a copy left by an interrupted run would block it.
        QFile::remove(m_aside);
        m_moved = QFile::rename(m_path, m_aside);
    }
    // Runs also when a failed QVERIFY leaves the test early, so the tests that follow find the
    // file again.
    ~SetAside()
    {
        if (m_moved)
            QFile::rename(m_aside, m_path);
    }
    bool moved() const { return m_moved; }

private:
    // Declared before m_aside because the constructor builds m_aside from it, and members are
    // initialised in the order of declaration.
    QString m_path;
    QString m_aside;
    bool m_moved = false;
};

} // namespace

class LanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void startsInTheStoredLanguage_data();
    void startsInTheStoredLanguage();
    void frenchWithoutTheToolkitCatalogueKeepsEnglishButtons();
    void choosingTheCurrentLanguageAgainRefreshesWithoutReloading();
    void switchRecreatesTheDecodedTextsAtOnce();

private:
    // File names put beside the program, which cleanupTestCase removes at the end.
    QStringList m_placed;
};

void LanguagesTest::initTestCase()
{
    // Comes before any path is asked for, so that settings go to Qt's test locations and not to
    // the user's own.
    QStandardPaths::setTestModeEnabled(true);
    if (TestCatalogue::lrelease().isEmpty())
        QFAIL("lrelease is missing (package qttools5-dev-tools)");

    // The toolkit's catalogues as the build placed them beside the window's program.
    const QDir built(QStringLiteral(HALVEX_CATALOGUE_DIR));
    // The pattern takes in qt_fr.qm and qtbase_fr.qm alike; the test that moves the first away
    // needs the second in place.
    const QStringList toolkit = built.entryList({QStringLiteral("qt*.qm")}, QDir::Files);
    for (const Language &language : languages()) {
        QVERIFY2(toolkit.contains(QStringLiteral("qt_%1.qm").arg(language.code)),
                 qPrintable(QStringLiteral("no qt_%1.qm in %2").arg(language.code, built.path())));
    }
    for (const QString &name : toolkit) {
        // QFile::copy refuses to overwrite, so an older copy has to go first.
        QFile::remove(besideProgram(name));
        QVERIFY(QFile::copy(built.filePath(name), besideProgram(name)));
        m_placed << name;
    }
    for (const Language &language : languages()) {
        const QString name = QStringLiteral("audit_%1.qm").arg(language.code);
        QVERIFY(TestCatalogue::make(besideProgram(name), QLatin1String(language.code), language.texts));
        m_placed << name << QStringLiteral("audit_%1.ts").arg(language.code);
    }
}

void LanguagesTest::cleanupTestCase()
{
    for (const QString &name : qAsConst(m_placed))
        QFile::remove(besideProgram(name));
}

void LanguagesTest::init()
{
    // With no language stored the window starts in English, which the switch test counts on.
    // Formats stored by an earlier test go too.
    QFile::remove(settingsFilePath());
}

void LanguagesTest::startsInTheStoredLanguage_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("newButton");
    QTest::addColumn<QString>("event");
    // The button and event texts come from our catalogue and this one from the toolkit's, so a row
    // fails if either is not loaded.
    QTest::addColumn<QString>("cancel");

    QTest::newRow("Italian") << 0 << "Nuovo" << "Catenaccio aperto (5)" << "Annulla";
    QTest::newRow("English") << 1 << "New" << "Bolt open (5)" << "Cancel";
    QTest::newRow("Spanish") << 2 << "Nuevo" << "Cerrojo abierto (5)" << "Cancelar";
    QTest::newRow("French") << 3 << "Nouveau" << "P\u00eane ouvert (5)" << "Annuler";
    QTest::newRow("Dutch") << 4 << "Nieuw" << "Schoot open (5)" << "Annuleren";
    QTest::newRow("German") << 5 << "Neu" << "Riegel offen (5)" << "Abbrechen";
    // 7 belongs to no language, so the start falls back to English.
    QTest::newRow("unknown value") << 7 << "New" << "Bolt open (5)" << "Cancel";
}

void LanguagesTest::startsInTheStoredLanguage()
{
    QFETCH(int, stored);
    QFETCH(QString, newButton);
    QFETCH(QString, event);
    QFETCH(QString, cancel);

    store(SettingsKey::Language, stored);
    MainWindow window;
    loadAudit(window);

    QCOMPARE(window.ui->buttonNew->text(), newButton);
    QCOMPARE(cell(window.ui->tableWidget, 0, 4), event);
    QCOMPARE(cancelButtonText(), cancel);
}

void LanguagesTest::frenchWithoutTheToolkitCatalogueKeepsEnglishButtons()
{
    const SetAside toolkit(QStringLiteral("qt_fr.qm"));
    QVERIFY(toolkit.moved());
    // With this file still there, an English button shows that the window does not turn to it in
    // place of qt_fr.qm.
    QVERIFY(QFileInfo::exists(besideProgram(QStringLiteral("qtbase_fr.qm"))));

    store(SettingsKey::Language, 3);
    MainWindow window;
    loadAudit(window);
    QCOMPARE(window.ui->buttonNew->text(), QStringLiteral("Nouveau"));
    QCOMPARE(cell(window.ui->tableWidget, 0, 4), QStringLiteral("P\u00eane ouvert (5)"));
    QCOMPARE(cancelButtonText(), QStringLiteral("Cancel"));
}

void LanguagesTest::choosingTheCurrentLanguageAgainRefreshesWithoutReloading()
{
    store(SettingsKey::Language, 5);
    MainWindow window;
    loadAudit(window);
    QCOMPARE(cell(window.ui->tableWidget, 0, 2), QStringLiteral("21/03/2015 14.05.09"));
    // Kept for comparing addresses only. The window replaces its menus on a refresh, even when the
    // language stays.
    QMenu *languageMenu = window.ui->btnLanguage->menu();

    {
        // Both catalogues leave the folder: a reload would now fall back to English.
        const SetAside ours(QStringLiteral("audit_de.qm"));
        const SetAside toolkit(QStringLiteral("qt_de.qm"));
        QVERIFY(ours.moved() && toolkit.moved());
        store(SettingsKey::DateFormat, 1);
        store(SettingsKey::HourFormat, 1);
        // 9 is no language's number, so reading 5 afterwards proves that the slot wrote the
        // setting.
        store(SettingsKey::Language, 9);

        window.onLangDe();
        QCOMPARE(window.ui->buttonNew->text(), QStringLiteral("Neu"));
        QCOMPARE(cell(window.ui->tableWidget, 0, 4), QStringLiteral("Riegel offen (5)"));
        QCOMPARE(cancelButtonText(), QStringLiteral("Abbrechen"));
        // ...but the tables follow the formats stored meanwhile, the menus are new and the
        // language is written again.
        QCOMPARE(cell(window.ui->tableWidget, 0, 2), QStringLiteral("03/21/2015 02.05.09 PM"));
        QVERIFY(window.ui->btnLanguage->menu() != languageMenu);
        QCOMPARE(QSettings(settingsFilePath(), QSettings::IniFormat).value(QLatin1String(SettingsKey::Language)).toInt(), 5);
    }
}

void LanguagesTest::switchRecreatesTheDecodedTextsAtOnce()
{
    MainWindow window;
    loadAudit(window);
    QCOMPARE(cell(window.ui->tableWidget, 0, 4), QStringLiteral("Bolt open (5)"));

    window.onLangDe();
    // The same table object serves through the switches below; its cells are replaced, so they are
    // read afresh after each one.
    QTableWidget *events = window.ui->tableWidget;
    QCOMPARE(events->horizontalHeaderItem(2)->text(), QStringLiteral("Datum"));
    QCOMPARE(cell(events, 0, 4), QStringLiteral("Riegel offen (5)"));
    QCOMPARE(cell(events, 0, 3), QStringLiteral("Benutzer 03"));
    // The rows are Master, Manager 01 and User 02, so row 2 is the numbered user whose text is
    // checked in each language.
    QCOMPARE(window.ui->tableWidget_2->rowCount(), 3);
    QCOMPARE(cell(window.ui->tableWidget_2, 2, 0), QStringLiteral("Benutzer 02"));
    QCOMPARE(cell(window.ui->tableWidget_2, 0, 1), QStringLiteral("Installiert"));
    QCOMPARE(cell(window.ui->tableWidgetT1, 0, 0), QStringLiteral("Montag"));

    // German to Italian directly, without loading the audit again: the texts have to come from the
    // data the window still holds.
    window.onLangIt();
    QCOMPARE(cell(events, 0, 4), QStringLiteral("Catenaccio aperto (5)"));
    QCOMPARE(cell(window.ui->tableWidget_2, 2, 0), QStringLiteral("Utente 02"));
    QCOMPARE(cell(window.ui->tableWidgetT1, 0, 0), QStringLiteral("Luned\u00ec"));

    window.onLangEn();
    QCOMPARE(cell(events, 0, 4), QStringLiteral("Bolt open (5)"));
    QCOMPARE(cell(window.ui->tableWidget_2, 0, 1), QStringLiteral("Installed"));
    QCOMPARE(cell(window.ui->tableWidgetT1, 0, 0), QStringLiteral("Monday"));
}

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
