/*
 * Checks the main window through its public face and its form: start, size, stored settings,
 * menus, languages, pictures, layout and slots. Nearly every test builds its own MainWindow, after
 * init() has deleted the settings file, so a test that needs a stored value writes it with store()
 * before building the window, and reads the result back with storedValue(). The texts expected are
 * the English source texts, except where a test copies the probe catalogue beside the program and
 * removes it again. Menus are replaced at each language choice, so their pointers must be fetched
 * again after it.
 */
#include "app/mainwindow.h"
#include "appcore/settingsfile.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMetaMethod>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QToolButton>
#include <QLocale>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

namespace {

// The tests append "[*]" where they expect the bare window title: it is Qt's placeholder for the
// modified mark, and windowTitle() returns it unexpanded.
const QString kTitle = QStringLiteral("Quorvane Halvex Audit 1.3.0.1");

// Opens the file anew on each call. A key that is absent gives an invalid QVariant, which lets a
// test tell "not stored" from a stored zero.
QVariant storedValue(const char *key)
{
    return QSettings(settingsFilePath(), QSettings::IniFormat).value(QLatin1String(key));
}

void store(const char *key, const QVariant &value)
{
    QSettings settings(settingsFilePathForWriting(), QSettings::IniFormat);
    settings.setValue(QLatin1String(key), value);
}

// A separator has an empty text, so it shows up as "" and its place in the menu is checked with
// the rest.
QStringList entryTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << action->text();
    return texts;
}

// Returns every checked entry, so comparing with a list of one text also proves that no second
// entry is checked.
QStringList checkedEntries(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (action->isChecked())
            texts << action->text();
    }
    return texts;
}

// Gives the first entry with exactly this text, or nullptr. The tests call trigger() on the result
// at once, so the text must match what the menu shows in the current language.
QAction *entry(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void settingsPathSitsBesideTheDataFolder();
    void firstStartOpensOnEventsInEnglishAndStoresLanguage();
    void windowNeverShrinksBelowItsDesignedSize();
    void closingStoresGeometryAndStateForTheNextWindow();
    void newEmptiesViewAndDocumentButKeepsUsersLog();
    void menusHoldTheirEntriesInOrder_data();
    void menusHoldTheirEntriesInOrder();
    void startupLanguageFollowsTheStoredValue_data();
    void startupLanguageFollowsTheStoredValue();
    void choosingALanguageChecksItStoresItAndRebuildsMenus();
    void translatorIsInstalledOnlyWhenItsCatalogueLoads();
    void languageLoadsItsCatalogueOnlyWhenItChanges();
    void dialogsTakeTheWindowFlagsWithoutHelpAndItsIcon();
    void everyPictureOfTheWindowLoads_data();
    void everyPictureOfTheWindowLoads();
    void toolButtonsShowTheirPictures();
    void toolButtonsMatchTheirDesign_data();
    void toolButtonsMatchTheirDesign();
    void topBarHoldsItsItemsInOrder();
    void interfaceListShowsWholeNames();
    void pagesAndCaptionsCarryTheirTexts();
    void tablesKeepTheirDesignedBehaviour();
    void formOpensOnTheTimeLockPage();
    void slotsAreDeclaredInOrder();
    void clickedSlotsAreConnectedOnceEach();
};

void MainWindowTest::initTestCase()
{
    // From here on QStandardPaths answers with Qt's test locations, so the deletions in init() and
    // in the settings path test stay away from the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
}

void MainWindowTest::init()
{
    // remove() returns false when there is no file, which is normal for the first test, so the
    // line below checks the outcome instead of the result.
    QFile::remove(settingsFilePath());
    QVERIFY(!QFileInfo::exists(settingsFilePath()));
}

void MainWindowTest::settingsPathSitsBesideTheDataFolder()
{
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The window's data folder ends in the application name; for a data folder P/app the settings
    // are expected in P/Quorvane/HalvexAudit/Settings.ini.
    QVERIFY(dataFolder.endsWith(QCoreApplication::applicationName()));

    const QFileInfo settings(settingsFilePath());
    QCOMPARE(settings.fileName(), QStringLiteral("Settings.ini"));
    // The data folder need not exist, so its parent is taken from the path alone.
    const QDir parent(QFileInfo(dataFolder).absolutePath());
    // Both sides are cleaned so that a difference in separators or dots alone does not fail the
    // comparison.
    QCOMPARE(QDir::cleanPath(settings.absolutePath()),
             QDir::cleanPath(parent.absoluteFilePath(QStringLiteral("Quorvane/HalvexAudit"))));

    // The folder is deleted first so that the last check shows settingsFilePathForWriting()
    // creating it. settingsFilePath() returns the same path, but this test does not ask it to
    // create anything.
    QDir(parent.absoluteFilePath(QStringLiteral("Quorvane"))).removeRecursively();
    QCOMPARE(settingsFilePathForWriting(), settingsFilePath());
    QVERIFY(QFileInfo(settings.absolutePath()).isDir());
}

void MainWindowTest::firstStartOpensOnEventsInEnglishAndStoresLanguage()
{
    MainWindow window;

    QCOMPARE(window.size(), QSize(1100, 700));
    QCOMPARE(window.minimumSize(), QSize(1100, 700));
    QCOMPARE(window.windowTitle(), kTitle + QStringLiteral("[*]"));
    QCOMPARE(window.ui->tabWidget->currentWidget(), window.ui->tab);
    QCOMPARE(window.ui->tabWidget->tabText(0), QStringLiteral("Events"));
    // isHidden() and not isVisible(): this window is not shown, so isVisible() would be false for
    // every child. isHidden() tells the tables hidden on purpose from the one left in view.
    QVERIFY(window.ui->label_13->isHidden());
    QVERIFY(window.ui->tableWidgetT2->isHidden());
    QVERIFY(window.ui->label_15->isHidden());
    QVERIFY(window.ui->tableWidgetT3->isHidden());
    QVERIFY(!window.ui->tableWidgetT1->isHidden());
    // The start-up refresh decodes the empty document: every table stays without rows.
    for (QTableWidget *table : window.findChildren<QTableWidget *>())
        QVERIFY2(table->rowCount() == 0, qPrintable(table->objectName()));
    // The window's eight tables and the archive page's two (devices, audits).
    QCOMPARE(window.findChildren<QTableWidget *>().size(), 10);

    QVERIFY(QFileInfo::exists(settingsFilePath()));
    // 1 is English, written by the start itself although nobody has chosen a language.
    QCOMPARE(storedValue(SettingsKey::Language).toInt(), 1);
    // The start stores nothing but what it must: the formats stay absent, and the geometry is
    // written when the window closes.
    QVERIFY(!storedValue(SettingsKey::DateFormat).isValid());
    QVERIFY(!storedValue(SettingsKey::HourFormat).isValid());
    QVERIFY(!storedValue(SettingsKey::MainWindowGeometry).isValid());
    QCOMPARE(checkedEntries(window.ui->btnLanguage->menu()), QStringList{QStringLiteral("English")});
    // A default-constructed QLocale gives the application's default locale, which follows the
    // window's language.
    QCOMPARE(QLocale().language(), QLocale::English);
}

void MainWindowTest::windowNeverShrinksBelowItsDesignedSize()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Both sides are below the minimum of 1100 by 700, so Qt raises them to it.
    window.resize(800, 500);
    QCOMPARE(window.size(), QSize(1100, 700));
}

void MainWindowTest::closingStoresGeometryAndStateForTheNextWindow()
{
    // Declared outside the block because it is compared after the first window is gone.
    QByteArray savedState;
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Larger than the minimum and different from the designed size, so the next window can
        // show 1234 by 777 only if it restored the stored geometry.
        window.resize(1234, 777);
        // Taken before closing, to compare with what the close stores.
        savedState = window.saveState(0);
        QVERIFY(window.close());
    }
    // The geometry bytes are only checked for being there; the size of the next window shows
    // whether they work.
    QVERIFY(!storedValue(SettingsKey::MainWindowGeometry).toByteArray().isEmpty());
    QCOMPARE(storedValue(SettingsKey::MainWindowState).toByteArray(), savedState);
    QCOMPARE(storedValue(SettingsKey::Language).toInt(), 1);

    MainWindow next;
    QCOMPARE(next.size(), QSize(1234, 777));
    // The state is stored under version 0 and only restores under that version.
    QVERIFY(next.restoreState(savedState, 0));
    QVERIFY(!next.restoreState(savedState, 1));
}

void MainWindowTest::newEmptiesViewAndDocumentButKeepsUsersLog()
{
    MainWindow window;
    Ui::MainWindow *ui = window.ui;
    // The window's own eight tables. The two of the archive page are left out: New is not checked
    // against them.
    const QList<QTableWidget *> tables{ui->tableWidget, ui->tableWidget_2, ui->tableWidgetT1,
                                       ui->tableWidgetT2, ui->tableWidgetT3, ui->tableWidgetCl,
                                       ui->tableWidgetOp, ui->tableWidgetDst};
    const QList<QLabel *> labels{ui->labelKeypadName, ui->labelKeypadVersion, ui->labelKeypadDate,
                                 ui->labelKeypadDescription, ui->labelLockName, ui->labelLockVersion,
                                 ui->labelLockSN, ui->labelTD, ui->labelOW, ui->labelDlDate};
    for (QTableWidget *table : tables) {
        // Two columns and three rows, so that the check after the click can tell emptied rows from
        // a full reset: the rows go, the columns stay.
        table->setColumnCount(2);
        table->setRowCount(3);
    }
    for (QLabel *label : labels)
        label->setText(QStringLiteral("content"));
    window.setWindowTitle(kTitle + QStringLiteral(" - shop.aud"));
    // Leaves the first page, so that the return to index 0 is an effect of the click.
    ui->tabWidget->setCurrentIndex(2);

    // A reference to the window's own document, so the checks after the click read the very object
    // that New changed.
    AuditDocument &document = window.document();
    document.events.append(AuditEvent{100, 7, 1, KEYPAD_ADDRESS, QStringLiteral("1")});
    document.lockEvents.append(AuditEvent{});
    document.keypadName = QStringLiteral("Keypad");
    document.lockSerial = QStringLiteral("123456");
    document.downloadTime = QDateTime::currentDateTime();
    // The arrays are changed at single places, some at the far end, so that clearing just the
    // beginning of one would be noticed.
    document.deviceAudit[0] = 0x12;
    document.dallasImage[8191] = 0x34;
    document.timeLock2[5] = 0x00;
    document.userStatus[0] = 0;
    document.usersLog[0] = 0x42;
    document.usersLog[1023] = 0x43;
    document.fromDevice = true;
    document.timeLockFormat = 1;

    // A real click goes through the connection between button and slot, which a direct call of the
    // slot would pass by.
    QTest::mouseClick(ui->buttonNew, Qt::LeftButton);

    QCOMPARE(window.windowTitle(), kTitle + QStringLiteral("[*]"));
    QCOMPARE(ui->tabWidget->currentIndex(), 0);
    for (QTableWidget *table : tables) {
        QVERIFY2(table->rowCount() == 0, qPrintable(table->objectName()));
        QCOMPARE(table->columnCount(), 2);
    }
    for (QLabel *label : labels)
        QVERIFY2(label->text().isEmpty(), qPrintable(label->objectName()));

    // A fresh document supplies the expected contents, so the test does not need to know which
    // value fills each array when it is empty.
    const AuditDocument empty;
    QVERIFY(document.events.isEmpty());
    QVERIFY(document.lockEvents.isEmpty());
    QVERIFY(document.keypadName.isEmpty());
    QVERIFY(document.lockSerial.isEmpty());
    QVERIFY(document.downloadTime.isNull());
    QVERIFY(document.deviceAudit == empty.deviceAudit);
    QVERIFY(document.dallasImage == empty.dallasImage);
    QVERIFY(document.timeLock2 == empty.timeLock2);
    QVERIFY(document.userStatus == empty.userStatus);
    // What New must leave alone: the users log, checked at indexes 0 and 1023, the flag for device
    // data and the time-lock format. Resetting the whole document by assigning a new one would
    // break these.
    QCOMPARE(document.usersLog[0], quint8(0x42));
    QCOMPARE(document.usersLog[1023], quint8(0x43));
    QVERIFY(document.fromDevice);
    QCOMPARE(document.timeLockFormat, quint8(1));
}

void MainWindowTest::menusHoldTheirEntriesInOrder_data()
{
    // The object name of the button in the form, which findChild() must match to the letter.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("withIcons");
    QTest::addColumn<bool>("checkable");

    // The entries of the whole table, of the rows the filters show, then (after a separator)
    // printing.
    QTest::newRow("export") << "buttonExport"
                            << QStringList{"Export to Pdf", "Export to Excel", "Export summary to PDF",
                                           "Export shown rows to Excel", "Export shown rows to PDF", "",
                                           "Print...", "Print preview..."}
                            << true << false;
    QTest::newRow("key") << "buttonWriteDallas"
                         << QStringList{"Pavora - Lock 1", "Pavora - Lock 2", "Kelvra"} << false << false;
    QTest::newRow("download") << "btnDownlad"
                              << QStringList{"Kelvra (2 users) Audit", "Kelvra Audit", "Pavora Audit",
                                             "Ostrel Audit", "Time Lock - DST", "Ostrel users log"}
                              << false << false;
    // The menu's order is not that of the stored numbers: from top to bottom the entries store 0,
    // 1, 5, 3, 4 and 2.
    QTest::newRow("language") << "btnLanguage"
                              << QStringList{"Italian", "English", "German", "French", "Dutch", "Spanish"}
                              << true << true;
}

void MainWindowTest::menusHoldTheirEntriesInOrder()
{
    QFETCH(QString, button);
    QFETCH(QStringList, entries);
    QFETCH(bool, withIcons);
    QFETCH(bool, checkable);

    MainWindow window;
    auto *toolButton = window.findChild<QToolButton *>(button);
    QVERIFY(toolButton);
    // Instant popup opens the menu at the first click, so such a button needs no clicked slot of
    // its own.
    QCOMPARE(toolButton->popupMode(), QToolButton::InstantPopup);
    const QMenu *menu = toolButton->menu();
    QVERIFY(menu);
    // QToolButton::setMenu() does not take ownership and the menu has no parent, so nothing
    // deletes it by itself: whoever replaces it has to.
    QVERIFY(!menu->parent());
    QCOMPARE(entryTexts(menu), entries);
    for (const QAction *action : menu->actions()) {
        // A separator has no icon and cannot be checked, so the two comparisons below would fail
        // on it in the language and export menus.
        if (action->isSeparator())
            continue;
        QCOMPARE(action->isCheckable(), checkable);
        // An empty icon yields a null pixmap. The comparison works both ways: entries must have a
        // picture where the row says so and none elsewhere.
        QCOMPARE(!action->icon().pixmap(16, 16).isNull(), withIcons);
    }
}

void MainWindowTest::startupLanguageFollowsTheStoredValue_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("checked");
    // The number found in the settings after the start: an unusable value is replaced by 1, a
    // usable one is kept.
    QTest::addColumn<int>("rewritten");
    QTest::addColumn<QLocale::Language>("locale");

    QTest::newRow("seven") << QVariant(7) << "English" << 1 << QLocale::English;
    QTest::newRow("minus one") << QVariant(-1) << "English" << 1 << QLocale::English;
    // A plain toInt() of "fr" gives 0, the number of Italian. Expecting English here means a
    // failed conversion must be told apart from a stored 0.
    QTest::newRow("not a number") << QVariant("fr") << "English" << 1 << QLocale::English;
    QTest::newRow("italian") << QVariant(0) << "Italian" << 0 << QLocale::Italian;
    QTest::newRow("spanish") << QVariant(2) << "Spanish" << 2 << QLocale::Spanish;
    QTest::newRow("french") << QVariant(3) << "French" << 3 << QLocale::French;
    QTest::newRow("dutch") << QVariant(4) << "Dutch" << 4 << QLocale::Dutch;
    QTest::newRow("german") << QVariant(5) << "German" << 5 << QLocale::German;
}

void MainWindowTest::startupLanguageFollowsTheStoredValue()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, checked);
    QFETCH(int, rewritten);
    QFETCH(QLocale::Language, locale);

    // Stored before the window exists, because the constructor is where the language is read.
    store(SettingsKey::Language, stored);
    MainWindow window;

    QCOMPARE(checkedEntries(window.ui->btnLanguage->menu()), QStringList{checked});
    QCOMPARE(QLocale().language(), locale);
    QCOMPARE(storedValue(SettingsKey::Language).toInt(), rewritten);
    QCOMPARE(window.ui->tabWidget->currentIndex(), 0);
}

void MainWindowTest::choosingALanguageChecksItStoresItAndRebuildsMenus()
{
    MainWindow window;
    // QPointer turns null when its menu is deleted, so the test can later see that the replaced
    // menus really went away.
    QPointer<QMenu> firstLanguageMenu = window.ui->btnLanguage->menu();
    QPointer<QMenu> firstExportMenu = window.ui->buttonExport->menu();

    // The action triggered here belongs to the menu that its own slot replaces. Deleting that menu
    // at once would destroy the sender in the middle of its signal, hence the deferred deletion
    // checked below.
    entry(firstLanguageMenu, QStringLiteral("French"))->trigger();
    QCOMPARE(storedValue(SettingsKey::Language).toInt(), 3);
    QCOMPARE(QLocale().language(), QLocale::French);
    QMenu *languageMenu = window.ui->btnLanguage->menu();
    // The old menu still exists at this point, so its address cannot have been reused and a
    // different pointer does mean a new menu.
    QVERIFY(languageMenu != firstLanguageMenu);
    QVERIFY(window.ui->buttonExport->menu() != firstExportMenu);
    QCOMPARE(checkedEntries(languageMenu), QStringList{QStringLiteral("French")});

    // The replaced menus go away once the event loop runs again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // sendPostedEvents() above carries out the pending deferred deletions, as a running event loop
    // would do; without it both pointers would still be set.
    QVERIFY(firstLanguageMenu.isNull());
    QVERIFY(firstExportMenu.isNull());

    // Choosing the current language again still rebuilds the menus and rewrites the setting.
    store(SettingsKey::Language, 9);
    entry(languageMenu, QStringLiteral("French"))->trigger();
    QVERIFY(window.ui->btnLanguage->menu() != languageMenu);
    // The 9 stored just before has been overwritten, so the setting is written even when the
    // language does not change.
    QCOMPARE(storedValue(SettingsKey::Language).toInt(), 3);
    QCOMPARE(checkedEntries(window.ui->btnLanguage->menu()), QStringList{QStringLiteral("French")});

    // The menu is fetched again, as languageMenu was replaced by the trigger above.
    entry(window.ui->btnLanguage->menu(), QStringLiteral("Dutch"))->trigger();
    QCOMPARE(storedValue(SettingsKey::Language).toInt(), 4);
    QCOMPARE(checkedEntries(window.ui->btnLanguage->menu()), QStringList{QStringLiteral("Dutch")});
}

void MainWindowTest::translatorIsInstalledOnlyWhenItsCatalogueLoads()
{
    // Catalogues are looked for beside the program only.
    const QString fileName = QStringLiteral("tst_mainwindow_probe.qm");
    const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
    // Clears a copy left by an earlier run; QFile::copy would fail on an existing file.
    QFile::remove(besideProgram);
    QVERIFY(QFile::copy(QStringLiteral(PROBE_CATALOGUE), besideProgram));
    // Deletes the copy on every way out, including the early return of a failed QVERIFY. Being
    // declared before the window and the translator, it is destroyed after them.
    struct RemoveCopy {
        QString path;
        ~RemoveCopy() { QFile::remove(path); }
    } removeCopy{besideProgram};

    MainWindow window;
    QTranslator translator;
    // Calls the switch directly with the test's own translator, so the outcome depends on the
    // probe file and not on the catalogue names the window uses for its languages.
    QVERIFY(window.switchTranslator(translator, fileName));
    QCOMPARE(QCoreApplication::translate("MainWindow", "New"), QStringLiteral("Nuovo"));

    // A language switch re-applies the form's texts and rebuilds the menus through tr().
    entry(window.ui->btnLanguage->menu(), QStringLiteral("English"))->trigger();
    QCOMPARE(window.ui->buttonNew->text(), QStringLiteral("Nuovo"));
    QCOMPARE(entryTexts(window.ui->buttonExport->menu()).value(0), QStringLiteral("Esporta in Pdf"));

    // When the file cannot be loaded the result is false and the earlier translation is gone too:
    // the lookup below gives the source text again instead of the previous Italian.
    QVERIFY(!window.switchTranslator(translator, QStringLiteral("tst_mainwindow_missing.qm")));
    QCOMPARE(QCoreApplication::translate("MainWindow", "New"), QStringLiteral("New"));
    // This menu was rebuilt while the probe catalogue was in force, so the catalogue must leave
    // "English" untranslated; otherwise entry() would find nothing to trigger.
    entry(window.ui->btnLanguage->menu(), QStringLiteral("English"))->trigger();
    QCOMPARE(window.ui->buttonNew->text(), QStringLiteral("New"));
    QCOMPARE(entryTexts(window.ui->buttonExport->menu()).value(0), QStringLiteral("Export to Pdf"));
}

void MainWindowTest::languageLoadsItsCatalogueOnlyWhenItChanges()
{
    // The Italian catalogue of the system's texts is put beside the program, under the name the
    // window looks for, only for the time of this test; the toolkit's "qt_it.qm" stays missing.
    const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath("audit_it.qm");
    // Must come before the copy and the guard below: the copy would fail on an existing file, and
    // the guard would delete one that is not the test's.
    if (QFileInfo::exists(besideProgram))
        QSKIP("a real Italian catalogue sits beside the program");
    QVERIFY(QFile::copy(QStringLiteral(PROBE_CATALOGUE), besideProgram));
    struct RemoveCopy {
        QString path;
        ~RemoveCopy() { QFile::remove(path); }
    } removeCopy{besideProgram};

    store(SettingsKey::Language, 0);
    MainWindow window;
    QCOMPARE(window.ui->buttonNew->text(), QStringLiteral("Nuovo"));
    QCOMPARE(entryTexts(window.ui->buttonExport->menu()).value(0), QStringLiteral("Esporta in Pdf"));
    // One entry is checked; its name is not compared here, as the menu has now been built with the
    // Italian catalogue in force.
    QCOMPARE(checkedEntries(window.ui->btnLanguage->menu()).size(), 1);

    // Italian again: the catalogue, gone from disk now, is not looked for, so the texts stay.
    QVERIFY(QFile::remove(besideProgram));
    // Had the slot tried to load the catalogue again it would have found no file, and the button
    // would read "New".
    window.onLangIt();
    QCOMPARE(window.ui->buttonNew->text(), QStringLiteral("Nuovo"));
    QCOMPARE(storedValue(SettingsKey::Language).toInt(), 0);

    // Another language without catalogues falls back to the English source texts.
    window.onLangDe();
    // Counts on there being no audit_de.qm beside this program; with one in place the button would
    // turn German.
    QCOMPARE(window.ui->buttonNew->text(), QStringLiteral("New"));
    QCOMPARE(entryTexts(window.ui->buttonExport->menu()).value(0), QStringLiteral("Export to Pdf"));
    QCOMPARE(storedValue(SettingsKey::Language).toInt(), 5);
}

void MainWindowTest::dialogsTakeTheWindowFlagsWithoutHelpAndItsIcon()
{
    MainWindow window;
    // One flag to be dropped and one to be kept: together they show that the dialog's flags are
    // taken from the window and the help button is then removed.
    window.setWindowFlags(window.windowFlags() | Qt::WindowContextHelpButtonHint | Qt::WindowStaysOnTopHint);
    // Has the window as parent but lives on the stack. Declared after the window, it is destroyed
    // first and leaves the parent's list of children, so it is not deleted twice.
    QDialog dialog(&window);
    window.prepareDialog(&dialog);
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    // Equal cache keys mean the two icons share the same data, not just that they look alike.
    QCOMPARE(dialog.windowIcon().cacheKey(), window.windowIcon().cacheKey());
}

void MainWindowTest::everyPictureOfTheWindowLoads_data()
{
    QTest::addColumn<QString>("path");
    // The list is kept by hand: a picture added to the window's resources is checked here only
    // once its path is added.
    for (const char *path : {":/Resources/new_page-128.png", ":/Resources/Save.png", ":/Resources/Open.png",
                             ":/Resources/if_export_32403.png", ":/Resources/build-256.png",
                             ":/Resources/down-256.png", ":/Resources/down-red.png", ":/Resources/Settings.png",
                             ":/Resources/Select-language-256.png", ":/Resources/Information.png",
                             ":/Resources/Flash Disk.png", ":/Resources/Refresh.png", ":/Resources/Delete.png",
                             ":/Resources/if_pdf_272705.png", ":/Resources/if_excel_272703.png",
                             ":/Resources/Italy.png", ":/Resources/United Kingdom.png", ":/Resources/Germany.png",
                             ":/Resources/France.png", ":/Resources/Netherlands.png", ":/Resources/Spain.png",
                             ":/Resources/appicon.png", ":/Resources/logo.png"})
        QTest::newRow(path) << QString::fromLatin1(path);
}

void MainWindowTest::everyPictureOfTheWindowLoads()
{
    QFETCH(QString, path);
    const QImage picture(path);
    // The image is null when the path is not in the resources as well as when the format cannot be
    // read, so a misspelt name fails here too.
    QVERIFY(!picture.isNull());
    QVERIFY(picture.width() >= 48);
    QVERIFY(picture.hasAlphaChannel());
    // A corner pixel is background: every picture is drawn on a transparent canvas.
    QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
}

void MainWindowTest::toolButtonsShowTheirPictures()
{
    MainWindow window;
    QVERIFY(!window.windowIcon().isNull());
    // Direct children only, so that tool buttons inside the pages are not counted. The eleven are
    // the ten with captions, listed in toolButtonsMatchTheirDesign_data(), and the refresh button.
    const auto buttons = window.ui->centralWidget->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(buttons.size(), 11);
    for (QToolButton *button : buttons)
        QVERIFY2(!button->icon().pixmap(40, 40).isNull(), qPrintable(button->objectName()));
    QVERIFY(!window.ui->label->pixmap(Qt::ReturnByValue).isNull());
}

void MainWindowTest::toolButtonsMatchTheirDesign_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    // Says whether the button has a menu once the window is built; all of them except buttonOpen
    // then open it with the button itself.
    QTest::addColumn<bool>("withMenu");

    QTest::newRow("buttonNew") << "buttonNew" << "New" << ":/Resources/new_page-128.png" << false;
    QTest::newRow("buttonSave") << "buttonSave" << "Save..." << ":/Resources/Save.png" << false;
    // Its menu lists the recent audits beside the button; a click on the button itself opens.
    QTest::newRow("buttonOpen") << "buttonOpen" << "Open..." << ":/Resources/Open.png" << true;
    QTest::newRow("buttonExport") << "buttonExport" << "Export Audit" << ":/Resources/if_export_32403.png"
                                  << true;
    // The line break is part of the caption and splits it over two lines under the icon.
    QTest::newRow("buttonWriteDallas") << "buttonWriteDallas" << "Create Dallas\naudit key"
                                       << ":/Resources/build-256.png" << true;
    QTest::newRow("toolButton_2") << "toolButton_2" << "Read Dallas\naudit key" << ":/Resources/down-256.png"
                                  << false;
    QTest::newRow("btnDownlad") << "btnDownlad" << "Download" << ":/Resources/down-red.png" << true;
    QTest::newRow("btnSettings") << "btnSettings" << "Settings" << ":/Resources/Settings.png" << false;
    QTest::newRow("btnLanguage") << "btnLanguage" << "Language" << ":/Resources/Select-language-256.png"
                                 << true;
    QTest::newRow("buttonAbout") << "buttonAbout" << "About" << ":/Resources/Information.png" << false;
}

void MainWindowTest::toolButtonsMatchTheirDesign()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, icon);
    QFETCH(bool, withMenu);

    MainWindow window;
    auto *button = window.findChild<QToolButton *>(name);
    QVERIFY(button);
    QCOMPARE(button->text(), text);
    // With minimum and maximum equal, the button keeps 75 by 80 pixels whatever the length of its
    // translated caption.
    QCOMPARE(button->minimumSize(), QSize(75, 80));
    QCOMPARE(button->maximumSize(), QSize(75, 80));
    QCOMPARE(button->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(button->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(button->iconSize(), QSize(40, 40));
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    // The pixels are compared, since an icon built separately from the same path has a cache key
    // of its own.
    QCOMPARE(button->icon().pixmap(40, 40).toImage(), QIcon(icon).pixmap(40, 40).toImage());
    QCOMPARE(button->menu() != nullptr, withMenu);
    // buttonOpen has a split button: its arrow opens the menu and the rest of it sends clicked.
    // The others open their menu with the whole button.
    if (withMenu)
        QCOMPARE(button->popupMode(), name == QLatin1String("buttonOpen") ? QToolButton::MenuButtonPopup
                                                                           : QToolButton::InstantPopup);
}

void MainWindowTest::topBarHoldsItsItemsInOrder()
{
    MainWindow window;
    QLayout *bar = window.ui->horizontalLayout;
    QStringList items;
    // Walks the layout and not the child widgets, because only the layout knows the order and
    // holds the spacers.
    for (int i = 0; i < bar->count(); ++i) {
        QLayoutItem *item = bar->itemAt(i);
        // An item is taken as a widget if it is not a spacer, so a layout nested in this bar would
        // give a null widget here.
        if (QSpacerItem *spacer = item->spacerItem())
            items << (spacer->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed ? "fixed spacer"
                                                                                    : "expanding spacer");
        else
            items << item->widget()->objectName();
    }
    QCOMPARE(items, QStringList({"buttonNew", "buttonSave", "buttonOpen", "buttonExport",
                                 "buttonWriteDallas", "toolButton_2", "btnDownlad", "btnSettings",
                                 "btnLanguage", "buttonAbout", "expanding spacer", "label", "comboBox",
                                 "buttonRefresh", "fixed spacer"}));
    // Fifteen items have the indexes 0 to 14, so 14 is the fixed spacer at the end and 10 the one
    // that pushes the logo and the interface list to the right.
    QCOMPARE(bar->itemAt(14)->sizeHint(), QSize(20, 20));
    QCOMPARE(bar->itemAt(10)->sizeHint(), QSize(40, 20));

    QCOMPARE(window.ui->label->minimumSize(), QSize(40, 40));
    QCOMPARE(window.ui->label->maximumSize(), QSize(40, 40));
    QVERIFY(window.ui->label->hasScaledContents());
    QVERIFY(window.ui->label->text().isEmpty());
    // The interface list is at least the designed 150 pixels wide, and as wide as its longest name.
    QCOMPARE(window.ui->comboBox->minimumSize(), QSize(150, 23));
    QCOMPARE(window.ui->comboBox->maximumHeight(), 23);
    QCOMPARE(window.ui->comboBox->sizeAdjustPolicy(), QComboBox::AdjustToContents);
    QCOMPARE(window.ui->buttonRefresh->minimumSize(), QSize(25, 25));
    QCOMPARE(window.ui->buttonRefresh->maximumSize(), QSize(25, 25));
    QCOMPARE(window.ui->buttonRefresh->iconSize(), QSize(25, 25));
    QVERIFY(window.ui->buttonRefresh->text().isEmpty());
    QVERIFY(!window.ui->buttonRefresh->menu());
}

void MainWindowTest::interfaceListShowsWholeNames()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    DeviceLink box;
    box.name = QStringLiteral("Halvex USB Interface HX000001 (second desk)");
    box.version = 150;
    // The interfaces the window may have found on this machine are dropped, so the combo box is
    // filled from the one long name below, wherever the test runs.
    window.interfaceList.clear();
    window.interfaceList.push_back(std::move(box));
    window.ui->comboBox->clear();
    // Fills the list from interfaceList, which therefore has to be set before this call.
    window.fillInterfaceComboBox();
    // Lets the layout give the combo box its new width; measured before this, the rectangle could
    // still be the old one.
    QCoreApplication::processEvents();

    QComboBox *list = window.ui->comboBox;
    QStyleOptionComboBox option;
    // initFrom() sets what concerns widgets in general, such as the rectangle, state and font
    // metrics. The fields of a combo box are not among it, so they are set by hand below.
    option.initFrom(list);
    option.editable = false;
    option.currentText = list->currentText();
    // The part of the combo box where the style draws the text, without frame and arrow; its width
    // and not that of the whole widget has to hold the name.
    const QRect text = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    QVERIFY2(text.width() >= list->fontMetrics().horizontalAdvance(list->currentText()),
             qPrintable(QStringLiteral("%1 pixels for \"%2\"").arg(text.width()).arg(list->currentText())));
    // Nothing of the top bar is pushed out of the window: the refresh button still shows whole.
    const QRect refresh(window.ui->buttonRefresh->mapTo(&window, QPoint()), window.ui->buttonRefresh->size());
    QVERIFY(window.rect().contains(refresh));
    // The window may grow to make room for a long name, but must not come out narrower than
    // designed.
    QVERIFY(window.width() >= 1100);
}

void MainWindowTest::pagesAndCaptionsCarryTheirTexts()
{
    MainWindow window;
    const QTabWidget *tabs = window.ui->tabWidget;
    QCOMPARE(tabs->count(), 5);
    const QStringList pageNames{"tab", "tab_2", "tab_3", "summaryPage", "tabArchive"};
    const QStringList pageTitles{"Events", "Configuration", "Time Lock", "Summary", "Archive"};
    for (int page = 0; page < 5; ++page) {
        QCOMPARE(tabs->widget(page)->objectName(), pageNames[page]);
        QCOMPARE(tabs->tabText(page), pageTitles[page]);
    }

    // Pairs of object name and English caption. The names have to be those of the form, and
    // several captions recur, since keypad and lock have the same kinds of field.
    const QList<QPair<const char *, const char *>> captions{
        {"groupBox_3", "Filters"},          {"groupBox", "Keypad"},
        {"groupBox_2", "Lock"},             {"label_3", "Name:"},
        {"label_6", "Firmware version:"},   {"label_4", "Firmware date:"},
        {"label_8", "Description:"},        {"label_10", "Name:"},
        {"label_12", "Serial number:"},     {"label_14", "Firmware version:"},
        {"label_16", "Time delay:"},        {"label_18", "Open window:"},
        {"label_5", "Closing periods"},     {"label_7", "Opening periods"},
        {"label_9", "Daylight saving time"}, {"label_11", "Time Lock 1"},
        {"label_13", "Time Lock 2"},        {"label_15", "Time Lock 3"}};
    for (const auto &caption : captions) {
        QWidget *widget = window.findChild<QWidget *>(QLatin1String(caption.first));
        QVERIFY2(widget, caption.first);
        // A group box has a title and a label has a text. Whatever is not a group box is taken for
        // a label, so another kind of widget in the list above would need its own case.
        const QString text = qobject_cast<QGroupBox *>(widget)
                                 ? qobject_cast<QGroupBox *>(widget)->title()
                                 : qobject_cast<QLabel *>(widget)->text();
        QCOMPARE(text, QString::fromLatin1(caption.second));
    }
    QCOMPARE(window.ui->groupBox->minimumHeight(), 50);
    QCOMPARE(window.ui->groupBox_2->minimumHeight(), 50);
    QCOMPARE(window.ui->horizontalLayout_11->sizeConstraint(), QLayout::SetFixedSize);
}

void MainWindowTest::tablesKeepTheirDesignedBehaviour()
{
    MainWindow window;
    const QTableWidget *events = window.ui->tableWidget;
    QCOMPARE(events->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(events->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(events->selectionBehavior(), QAbstractItemView::SelectRows);
    QVERIFY(!events->showDropIndicator());
    QVERIFY(!events->dragDropOverwriteMode());
    QVERIFY(events->verticalHeader()->isHidden());
    QVERIFY(!events->verticalHeader()->highlightSections());
    // Rows 2 and 3 of the page stay empty: the table sits in row 4, under the filters.
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    // getItemPosition() returns nothing and fills the four variables; just the row matters here.
    window.ui->gridLayout_2->getItemPosition(window.ui->gridLayout_2->indexOf(window.ui->tableWidget), &row,
                                            &column, &rowSpan, &columnSpan);
    QCOMPARE(row, 4);

    QCOMPARE(window.ui->tableWidget_2->minimumWidth(), 270);
    QVERIFY(window.ui->tableWidget_2->verticalHeader()->isHidden());
    // The time-lock tables are as large as their contents, without scroll bars: the page scrolls.
    for (QTableWidget *table : {window.ui->tableWidgetCl, window.ui->tableWidgetOp, window.ui->tableWidgetDst,
                                window.ui->tableWidgetT1, window.ui->tableWidgetT2, window.ui->tableWidgetT3}) {
        // Equal minimum and maximum mean a fixed size, which here is that of a table without rows,
        // as no audit is loaded.
        QCOMPARE(table->minimumSize(), table->maximumSize());
        QCOMPARE(table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(table->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY2(table->verticalHeader()->isHidden(), qPrintable(table->objectName()));
    }
    const QScrollArea *scroll = window.ui->scrollArea;
    QCOMPARE(scroll->frameShape(), QFrame::NoFrame);
    QCOMPARE(scroll->sizeAdjustPolicy(), QAbstractScrollArea::AdjustToContents);
    QVERIFY(scroll->widgetResizable());
}

void MainWindowTest::formOpensOnTheTimeLockPage()
{
    // The window itself switches to "Events" once the language is set; the form alone starts on
    // the third page.
    QMainWindow host;
    Ui::MainWindow form;
    form.setupUi(&host);
    QCOMPARE(form.tabWidget->currentWidget(), form.tab_3);
    // The form's title has neither the version nor the "[*]" that
    // firstStartOpensOnEventsInEnglishAndStoresLanguage() finds on the finished window.
    QCOMPARE(host.windowTitle(), QStringLiteral("Quorvane Halvex Audit"));
    QCOMPARE(host.size(), QSize(1100, 700));
}

void MainWindowTest::slotsAreDeclaredInOrder()
{
    const QMetaObject &meta = MainWindow::staticMetaObject;
    QStringList declared;
    // Starts at methodOffset(), where the methods declared by MainWindow itself begin; from 0 the
    // list would also hold those of QMainWindow and its bases.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        // Slots are collected in the order in which moc lists them, that of their declaration. A
        // signal fails the test, while other invokable methods are passed over.
        if (method.methodType() == QMetaMethod::Slot)
            declared << QString::fromLatin1(method.methodSignature());
        else
            QVERIFY2(method.methodType() != QMetaMethod::Signal, method.methodSignature().constData());
    }
    // Adding, moving or renaming a slot means changing this list. Names such as
    // on_buttonNew_clicked() matter beyond the order: Qt connects slots of this pattern by the
    // object's name, so a rename would cut the button off.
    QCOMPARE(declared,
             QStringList({"onExportPdf()", "onExportXlsx()", "onLangIt()", "onLangEn()", "onLangEs()",
                          "onLangFr()", "onLangNl()", "onLangDe()", "on_buttonRefresh_clicked()",
                          "on_buttonAbout_clicked()", "on_buttonNew_clicked()", "onPavoAudit(int)",
                          "onKelvAudit()", "onKelv2AuditDl()", "onKelvAuditDl()", "onPavoAuditDl()",
                          "onOstrAuditDl()", "onTimeLock()", "onLogDl()", "on_toolButton_2_clicked()",
                          "on_btnSettings_clicked()", "on_buttonSave_clicked()", "on_buttonOpen_clicked()",
                          "downloadFinished(QNetworkReply*)", "invalidateAlignedLayout()", "onSetFilter()",
                          "onResetFilter()"}));
}

namespace {
// Reads how many receivers a button's clicked signal has.
struct ClickReceivers : QToolButton
{
    static int of(QToolButton *button)
    {
        // The protected member taken through this class and called on the button itself: a cast of
        // the button to this class would be undefined behaviour.
        int (QObject::*receivers)(const char *) const = &ClickReceivers::receivers;
        // The signal is written with its bool argument, the form in which QAbstractButton declares
        // it. The count covers the receivers connected to it on this one button.
        return (button->*receivers)(SIGNAL(clicked(bool)));
    }
};
} // namespace

void MainWindowTest::clickedSlotsAreConnectedOnceEach()
{
    MainWindow window;
    // A button connected twice would run its operation twice per click (two dialogs, two saves).
    const QStringList clickedButtons{"buttonRefresh", "buttonAbout", "buttonNew", "toolButton_2",
                                     "btnSettings", "buttonSave", "buttonOpen"};
    const auto topBar = window.ui->centralWidget->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(topBar.size(), 11);
    for (QToolButton *button : topBar) {
        // Seven of the eleven buttons expect one receiver. The other four, for export, audit key,
        // download and language, just open their menus and expect none.
        const int expected = clickedButtons.contains(button->objectName()) ? 1 : 0;
        QVERIFY2(ClickReceivers::of(button) == expected, qPrintable(button->objectName()));
    }
    // Language switches rebuild the texts and menus but connect nothing again.
    window.onLangFr();
    // A second switch, back to English, so that connections added by a switch would have shown up
    // twice over.
    window.onLangEn();
    for (const QString &name : clickedButtons)
        QCOMPARE(ClickReceivers::of(window.findChild<QToolButton *>(name)), 1);
}

// Creates the application object and runs the private slots above in the order of their
// declaration. The class is declared in a .cpp file, so its moc output has to be included below
// it.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
