// Pictures of the places of the window where a text can be cut or a view can land in the wrong
// place, for a review of the window: the row numbers and dates of the largest audit a lock keeps,
// the time-lock page, the security-codes dialog in two languages, the interface list and the
// event table after a new audit. Runs the real window on the display it is given (the simulator's
// drop-in library, found through LD_LIBRARY_PATH, stands in for the interface box), with the
// 12-hour clock, the longest form of every date. scripts/review-pictures prepares the display and
// a settings folder of its own, renders the PDF reports written into WORK and makes the pictures
// small.
//
//     halvex-review-pictures OUTPUT WORK
//
// WORK receives the audit files and the PDF reports of the largest audit in both clock modes
// (events-12h.pdf, events-24h.pdf).

#include "camera.h"
#include "audit/largeaudit.h"

#include "mainwindow.h"
#include "securitycodesdialog.h"
#include "appcore/settingsfile.h"
#include "ui_mainwindow.h"

#include "acquire/unreachablecodestore.h"
#include "view/auditfiledialog.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTableWidget>
#include <QTextStream>

#include <memory>

namespace {

constexpr int kEnglish = 1;
constexpr int kGerman = 5;
// Row 10,000 and its neighbours: the first five-digit row numbers.
constexpr int kFiveDigitRow = 9995;

void storeSettings(int language, int hourFormat)
{
    QSettings settings(settingsFilePathForWriting(), QSettings::IniFormat);
    settings.setValue(QLatin1String(SettingsKey::Language), language);
    settings.setValue(QLatin1String(SettingsKey::DateFormat), 0);
    settings.setValue(QLatin1String(SettingsKey::HourFormat), hourFormat);
}

void put(quint8 *target, const char *hex)
{
    const QByteArray bytes = QByteArray::fromHex(hex);
    std::copy(bytes.begin(), bytes.end(), target);
}

// The largest audit a lock keeps, decoded into the window as a download leaves it.
void loadLargeAudit(MainWindow &window)
{
    window.on_buttonNew_clicked();
    // A download's audit, which Save writes as a device audit.
    window.document().fromDevice = true;
    LargeAudit::writeAudit(window.document(), LargeAudit::kFullSize);
    window.document().deviceInfo.fill(0);
    put(window.document().deviceInfo.data(), "140C1F113121"); // downloaded 31/12/2020 17.49.33
    window.decodeDeviceInfo(1);
    window.decodeDeviceEvents(1);
    window.mergeEvents();
    window.refineEvents();
    window.fillEventTable();
}

// A keypad configuration with every kind of period, in both years with and without a year.
void loadTimeLocks(MainWindow &window)
{
    AuditDocument &document = window.document();
    put(document.timeLock1.data() + 16, "00081E0C");
    put(document.timeLock1.data() + 20, "000E0012");
    put(document.timeLock1.data() + 48, "1E071E13");
    put(document.timeLock2.data() + 80, "00090011");
    put(document.timeLock3.data() + 96, "0008000C");
    const char *closing[] = {"191400081A940012", "180C0000190C0017", "1F1C00001F9C0017",
                             "0B1B0000119B0017", "0111000001910017", "1913000019930017"};
    int index = 0;
    for (const char *record : closing)
        put(document.closingPeriods.data() + 8 * index++, record);
    put(document.openingPeriods.data(), "0F17000710870012");
    put(document.openingPeriods.data() + 8, "0E1A1E071E9A0013");
    put(document.dstTable.data(), "1C031F0A12");
    put(document.dstTable.data() + 5, "1E031A0A19");
    window.showTimeLocks();
}

void scrollTo(QTableWidget *table, int row)
{
    // The scroll range follows the rows only once the view has been laid out again.
    QCoreApplication::processEvents();
    table->scrollToItem(table->item(row, 0), QAbstractItemView::PositionAtTop);
}

void useFile(const QString &path)
{
    AuditFileDialog::setChooser([path](QWidget *, AuditFileDialog::Purpose) { return path; });
}

void securityCodes(Camera &camera, int language, const QString &name)
{
    storeSettings(language, 1);
    MainWindow window;
    UnreachableCodeStore store;
    auto *dialog = new SecurityCodesDialog(&window, &store);
    window.prepareDialog(dialog);
    dialog->show();
    camera.shoot(name, dialog);
    dialog->close();
    delete dialog;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        err << "usage: halvex-review-pictures OUTPUT WORK\n";
        return 2;
    }
    QDir().mkpath(arguments.at(1));
    const QDir work(arguments.at(2));
    QDir().mkpath(work.path());
    Camera camera(arguments.at(1));

    storeSettings(kEnglish, 1);
    {
        MainWindow window;
        window.move(0, 0);
        window.show();
        Ui::MainWindow &ui = *window.ui;

        QRect selector = ui.label->geometry().united(ui.comboBox->geometry()).united(ui.buttonRefresh->geometry());
        selector.moveTopLeft(ui.label->mapTo(&window, QPoint()));
        camera.shoot(QStringLiteral("interface"), &window, selector.adjusted(-8, -8, 8, 8));

        loadLargeAudit(window);
        ui.tabWidget->setCurrentIndex(0);
        scrollTo(ui.tableWidget, kFiveDigitRow);
        camera.shoot(QStringLiteral("row-numbers"), &window);

        useFile(work.filePath(QStringLiteral("events-12h.pdf")));
        window.onExportPdf();
        storeSettings(kEnglish, 0);
        window.refreshTables();
        useFile(work.filePath(QStringLiteral("events-24h.pdf")));
        window.onExportPdf();
        storeSettings(kEnglish, 1);
        window.refreshTables();

        // A new audit over one scrolled far down: the same audit opened again from its file.
        const QString large = work.filePath(QStringLiteral("large.aud"));
        useFile(large);
        window.on_buttonSave_clicked();
        AuditFileDialog::setChooser({});
        scrollTo(ui.tableWidget, 8000);
        window.openAuditFile(large);
        ui.tabWidget->setCurrentIndex(0);
        camera.shoot(QStringLiteral("new-audit"), &window);

        loadTimeLocks(window);
        ui.tabWidget->setCurrentIndex(2);
        camera.shoot(QStringLiteral("time-locks"), &window);
        window.setWindowModified(false);
        window.close();
    }

    securityCodes(camera, kEnglish, QStringLiteral("security-codes-en"));
    securityCodes(camera, kGerman, QStringLiteral("security-codes-de"));

    return camera.report();
}
