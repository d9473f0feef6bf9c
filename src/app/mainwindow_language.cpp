/*
 * Switches the language of the window and keeps the choice in the settings file. Each menu slot
 * passes its code, stored number and action to switchLanguage, which loads the catalogues, renews
 * the texts, tables and menus, and then stores the number. At startup the stored number is mapped
 * back to the same slots, so both ways run the same steps.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "appcore/settingsfile.h"

#include "audit/catalogues.h"

#include <QAction>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>
#include <QSettings>

namespace {

// Values kept under "Language"; anything else means English.
enum StoredLanguage { Italian = 0, English = 1, Spanish = 2, French = 3, Dutch = 4, German = 5 };

} // namespace

void MainWindow::onLangIt() { switchLanguage(QStringLiteral("it"), Italian, &MainWindow::italianAction); }
void MainWindow::onLangEn() { switchLanguage(QStringLiteral("en"), English, &MainWindow::englishAction); }
void MainWindow::onLangEs() { switchLanguage(QStringLiteral("es"), Spanish, &MainWindow::spanishAction); }
void MainWindow::onLangFr() { switchLanguage(QStringLiteral("fr"), French, &MainWindow::frenchAction); }
void MainWindow::onLangNl() { switchLanguage(QStringLiteral("nl"), Dutch, &MainWindow::dutchAction); }
void MainWindow::onLangDe() { switchLanguage(QStringLiteral("de"), German, &MainWindow::germanAction); }

// The action comes as a pointer to member, not as a plain pointer: buildMenus makes new actions,
// and the member is read only afterwards, so the tick lands on the new entry.
void MainWindow::switchLanguage(const QString &code, int storedValue, QAction *MainWindow::*action)
{
    loadLanguage(code);
    ui->retranslateUi(this);
    refreshTables();
    // The menus are made anew so that their entries take the new language.
    buildMenus();
    for (QAction *entry : languageMenu->actions())
        entry->setChecked(entry == this->*action);

    settingsPath = settingsFilePathForWriting();
    QSettings settings(settingsPath, QSettings::IniFormat);
    settings.setValue(SettingsKey::Language, storedValue);
}

void MainWindow::loadLanguage(const QString &code)
{
    // Only the loading is skipped for the current language; switchLanguage still renews the texts
    // and stores the value.
    if (code == currentLanguage)
        return;
    currentLanguage = code;
    QLocale::setDefault(QLocale(code));
    switchTranslator(appTranslator, QStringLiteral("audit_%1.qm").arg(code));
    switchTranslator(qtTranslator, QStringLiteral("qt_%1.qm").arg(code));
}

bool MainWindow::switchTranslator(QTranslator &translator, const QString &fileName)
{
    // The old catalogue is taken out before the load, so a failed load leaves none of its texts in
    // use.
    QCoreApplication::removeTranslator(&translator);
    // A missing catalogue leaves the translator out, so its texts fall back to English.
    if (!Catalogues::load(translator, fileName))
        return false;
    QCoreApplication::installTranslator(&translator);
    return true;
}

void MainWindow::selectStartupLanguage()
{
    settingsPath = settingsFilePath();
    const QSettings settings(settingsPath, QSettings::IniFormat);
    bool readable = false;
    // toInt gives 0 for text that is no number, and 0 is Italian; the flag tells the two apart. A
    // stored "abc" thus becomes English, a real 0 stays Italian, and a number such as 9 reaches
    // the default branch, English again.
    int stored = settings.value(SettingsKey::Language, English).toInt(&readable);
    if (!readable)
        stored = English;

    // The slots also write the setting, so a missing or unknown value is stored as 1 after the
    // first start.
    switch (stored) {
    case Italian: onLangIt(); break;
    case Spanish: onLangEs(); break;
    case French: onLangFr(); break;
    case Dutch: onLangNl(); break;
    case German: onLangDe(); break;
    default: onLangEn(); break;
    }
    ui->tabWidget->setCurrentIndex(0);
}
