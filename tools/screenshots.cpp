// Pictures of the main window, its menus, every dialog and the message boxes in each interface
// language, for the translators to see their texts in place (cut-off texts, two-line tool buttons,
// table titles). Run by scripts/screenshots-languages; takes the catalogues beside this program, as
// the window does, and works on a settings file of its own (Qt's test mode), never the user's.
//
//   halvex-screenshots [--point-size N] FOLDER [CODE...]
//
// CODE: it, en, es, fr, nl, de (default: all six). The text is drawn at N points (default 9, the
// size of the usual desktop font): offscreen, the toolkit's own default is a larger 12 points,
// which would show cut texts that a technician never sees.

#include "mainwindow.h"
#include "settingsdialog.h"
#include "appcore/settingsfile.h"
#include "securitycodesdialog.h"
#include "ui_mainwindow.h"
#include "ui_progressdialog.h"
#include "ui_updatedialog.h"

#include "acquire/core/secretstore.h"
#include "acquire/core/securitycodestore.h"
#include "acquire/selectlockdialog.h"
#include "acquire/selectlockdialog2.h"
#include "update/aboutdialog.h"
#include "update/updateserverdialog.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>

#include <cstdio>
#include <functional>

namespace {

struct Language
{
    QString code;
    int stored; // the "Language" value that selects it
};

const QVector<Language> kLanguages = {
    {QStringLiteral("it"), 0}, {QStringLiteral("en"), 1}, {QStringLiteral("es"), 2},
    {QStringLiteral("fr"), 3}, {QStringLiteral("nl"), 4}, {QStringLiteral("de"), 5},
};

void put(quint8 *target, const char *hex)
{
    const QByteArray bytes = QByteArray::fromHex(hex);
    std::copy(bytes.begin(), bytes.end(), target);
}

// An audit that shows most kinds of text: events with long descriptions, dynamic users and
// options, morning and afternoon times; a keypad and a lock identification with users in the
// three states; time locks, closing and opening periods and daylight-saving dates.
void loadSampleAudit(MainWindow &window)
{
    window.on_buttonNew_clicked();
    AuditDocument &document = window.document();
    const char *records[] = {
        "1906011131210503", // 01/06/2025 17.49.33 Bolt open, User 03
        "190601112F000200", // Valid code, Master
        "1906010B0509065D", // Motor in open position (low battery...), dynamic marker
        "1906010900006505", // Bolt open (101), its dynamic user
        "190531081E00F504", // Wrong try, User 04
        "190531080000F604", // Time penalty
        "1905300700001101", // User installed, Manager 01
        "0000003C00014B02", // Configuration changed (75), Option 258
        "1905291700001600", // Emergency open, Master
        "190529061500A000", // Door opened (REED sensor)
        "1905280500003800", // DST mode changed
        "1905280400002900", // Time delay and open window changed
    };
    int index = 0;
    for (const char *record : records)
        put(document.deviceAudit.data() + 8 * index++, record);

    // The keypad's identification first, then the lock's, which leaves the keypad texts standing.
    QByteArray keypad = "KPD-7 v1.42SECURE01 20240115";
    keypad.append(QByteArray(250 - keypad.size(), '\0'));
    document.deviceInfo.fill(0);
    put(document.deviceInfo.data(), "190601113121");
    std::copy(keypad.begin(), keypad.end(), document.deviceInfo.begin() + 6);
    window.decodeDeviceInfo(0x7E);

    QByteArray lock(250, ' ');
    lock.replace(32, 9, "123456789");
    lock.replace(43, 5, "OSTRL");
    lock.replace(51, 4, "2.07");
    lock.replace(57, 2, "15");
    lock.replace(60, 2, "05");
    lock.replace(79, 12, "557546CD5577");
    put(document.deviceInfo.data(), "190601113121");
    std::copy(lock.begin(), lock.end(), document.deviceInfo.begin() + 6);
    window.decodeDeviceEvents(1);
    window.mergeEvents();
    window.refineEvents();
    window.fillEventTable();
    window.decodeDeviceInfo(1);

    put(document.timeLock1.data() + 16, "00081E0C");       // Monday 08.00-12.30
    put(document.timeLock1.data() + 20, "000E0012");       // Monday 14.00-18.00
    put(document.timeLock1.data() + 48, "1E071E13");       // Wednesday 07.30-19.30
    put(document.timeLock2.data() + 80, "00090011");       // Friday 09.00-17.00
    put(document.timeLock3.data() + 96, "0008000C");       // Saturday 08.00-12.00
    put(document.closingPeriods.data(), "191400081A940012"); // 25/04/2025 08.00 - 26/04/2025 18.00
    put(document.closingPeriods.data() + 8, "180C0000190C0017"); // 24/12 - 25/12, every year
    put(document.openingPeriods.data(), "0F17000710870012"); // 15/07/2024 07.00 - 16/07/2024 18.00
    put(document.dstTable.data(), "1C031F0A12");
    put(document.dstTable.data() + 5, "1E031A0A19");
    window.showTimeLocks();
}

class Pictures
{
public:
    Pictures(const QString &folder, const QString &code) : m_folder(folder), m_code(code) {}

    bool save(QWidget *widget, const QString &name)
    {
        widget->ensurePolished();
        QCoreApplication::processEvents();
        const QString path = QDir(m_folder).filePath(QStringLiteral("%1-%2.png").arg(m_code, name));
        if (widget->grab().save(path))
            return true;
        QTextStream(stderr) << "Unable to write " << path << "\n";
        m_failed = true;
        return false;
    }

    // Shows a dialog without running it modally, takes its picture and closes it.
    void dialog(QDialog *dialog, const QString &name)
    {
        dialog->show();
        QCoreApplication::processEvents();
        save(dialog, name);
        dialog->close();
        delete dialog;
    }

    void menu(QMenu *menu, const QString &name)
    {
        menu->adjustSize();
        save(menu, name);
    }

    bool failed() const { return m_failed; }

private:
    QString m_folder;
    QString m_code;
    bool m_failed = false;
};

template <typename Form>
QDialog *formDialog(QWidget *parent)
{
    auto *dialog = new QDialog(parent);
    auto *form = new Form;
    form->setupUi(dialog);
    QObject::connect(dialog, &QObject::destroyed, [form] { delete form; });
    return dialog;
}

QMessageBox *messageBox(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                        QMessageBox::StandardButtons buttons)
{
    return new QMessageBox(icon, QStringLiteral("Quorvane Halvex Audit"), text, buttons, parent);
}

bool picturesOf(const QString &folder, const Language &language)
{
    {
        QSettings settings(settingsFilePathForWriting(), QSettings::IniFormat);
        settings.setValue(QLatin1String(SettingsKey::Language), language.stored);
        // The 12-hour clock gives the longest dates.
        settings.setValue(QLatin1String(SettingsKey::DateFormat), 0);
        settings.setValue(QLatin1String(SettingsKey::HourFormat), 1);
    }
    Pictures pictures(folder, language.code);
    MainWindow window;
    window.show();
    loadSampleAudit(window);
    const char *pages[] = {"main-events", "main-configuration", "main-timelock"};
    for (int page = 0; page < 3; ++page) {
        window.ui->tabWidget->setCurrentIndex(page);
        pictures.save(&window, QLatin1String(pages[page]));
    }
    pictures.menu(window.ui->buttonExport->menu(), QStringLiteral("menu-export"));
    pictures.menu(window.ui->buttonWriteDallas->menu(), QStringLiteral("menu-dallas"));
    pictures.menu(window.ui->btnDownlad->menu(), QStringLiteral("menu-download"));
    pictures.menu(window.ui->btnLanguage->menu(), QStringLiteral("menu-language"));

    pictures.dialog(new SettingsDialog(&window), QStringLiteral("dialog-settings"));
    int eventCount = 0;
    int target = 0;
    pictures.dialog(new SelectLockDialog(&window, &eventCount, &target, 0xE1), QStringLiteral("dialog-selectlock"));
    int lockNumber = 0;
    pictures.dialog(new SelectLockDialog2(&window, &lockNumber), QStringLiteral("dialog-selectlock2"));
    pictures.dialog(formDialog<Ui::ProgressDialog>(&window), QStringLiteral("dialog-progress"));
    pictures.dialog(formDialog<Ui::UpdateDialog>(&window), QStringLiteral("dialog-update"));
    pictures.dialog(new AboutDialog(&window), QStringLiteral("dialog-about"));
    MemorySecurityCodeStore codes;
    pictures.dialog(new SecurityCodesDialog(&window, &codes), QStringLiteral("dialog-securitycodes"));
    MemorySecretStore secrets;
    pictures.dialog(new UpdateServerDialog(&window, &secrets), QStringLiteral("dialog-updateserver"));

    pictures.dialog(messageBox(&window, QMessageBox::Question,
                               MainWindow::tr("The audit has not been saved. Save it now?"),
                               QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel),
                    QStringLiteral("message-unsaved"));
    pictures.dialog(messageBox(&window, QMessageBox::Critical, MainWindow::tr("Unable to find any USB interface"),
                               QMessageBox::Ok),
                    QStringLiteral("message-nointerface"));
    pictures.dialog(messageBox(&window, QMessageBox::Question,
                               MainWindow::tr("An update is available. Do you want to download and install it?"),
                               QMessageBox::Yes | QMessageBox::No),
                    QStringLiteral("message-update"));

    window.close();
    return !pictures.failed();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QStringList arguments = application.arguments().mid(1);
    int pointSize = 9;
    if (arguments.size() >= 2 && arguments.first() == QLatin1String("--point-size")) {
        bool number = false;
        pointSize = arguments.at(1).toInt(&number);
        if (!number || pointSize < 4 || pointSize > 48) {
            QTextStream(stderr) << "--point-size takes a number of points from 4 to 48\n";
            return 2;
        }
        arguments = arguments.mid(2);
    }
    if (arguments.isEmpty()) {
        QTextStream(stderr) << "usage: halvex-screenshots [--point-size N] FOLDER [it|en|es|fr|nl|de...]\n";
        return 2;
    }
    QFont font = QApplication::font();
    font.setPointSize(pointSize);
    QApplication::setFont(font);
    const QString folder = arguments.takeFirst();
    if (!QDir().mkpath(folder)) {
        QTextStream(stderr) << "Unable to create " << folder << "\n";
        return 1;
    }
    bool ok = true;
    for (const Language &language : kLanguages) {
        if (arguments.isEmpty() || arguments.contains(language.code))
            ok = picturesOf(folder, language) && ok;
    }
    QFile::remove(settingsFilePath());
    return ok ? 0 : 1;
}
