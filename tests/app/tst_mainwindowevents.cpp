/*
 * Drives a real main window through its events page, info page, filter bar and settings dialog,
 * and compares the widgets with texts and widths worked out by hand. Most tests put raw bytes into
 * the window's document, run the decoding steps in order, and then read the tables back through
 * the small helpers at the top. The filter tests tick entries, click Set or Reset, and look at
 * which rows stay hidden. Settings go through the INI file, so a format stored there takes effect
 * when the tables are next filled or refreshed. A new window and a removed settings file before
 * each test keep the tests independent of each other.
 */
#include "app/mainwindow.h"
#include "appcore/settingsfile.h"
#include "audit/deviceauditbytes.h"
#include "audit/largeaudit.h"
#include "settingsdialog.h"
#include "ui_mainwindow.h"
#include "view/cellfit.h"
#include "view/columnalignedlayout.h"
#include "view/qchecklist.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

namespace {

// One raw event of eight bytes: year since 2000, month, day, hour, minute, second, event code,
// user number. For example {15, 3, 21, 14, 5, 9, 5, 3} is shown as 21/03/2015 14.05.09, "Bolt open
// (5)", "User 03", and user number 0 is shown as "Master".
struct Record
{
    quint8 bytes[8];
};

// Writes device audit records (newest first) into the document, followed by an end record.
void writeAudit(AuditDocument &document, const QVector<Record> &records)
{
    // Zeroing first removes the records of an earlier, longer audit, which would otherwise remain
    // behind the new end record.
    document.deviceAudit.fill(0);
    for (int i = 0; i < records.size(); ++i)
        std::copy(records[i].bytes, records[i].bytes + 8, document.deviceAudit.begin() + 8 * i);
    // The end record goes straight after the last real one, with its mark in the event code byte:
    // for five records that is index 8 * 5 + 6 = 46. An empty list puts it at index 6, so the
    // audit ends at once. The buffer must have room for one record more than is passed in.
    document.deviceAudit[8 * records.size() + 6] = 0x26;
}

// Changes a setting without going through the dialog. The tests use DateFormat 0 for day first and
// 1 for month first, and HourFormat 0 for the 24-hour clock and 1 for the 12-hour clock.
void store(const char *key, int value)
{
    // The object is local so that its destructor writes the value to the file before the function
    // returns; a window that reads the settings afterwards finds it.
    QSettings settings(settingsFilePathForWriting(), QSettings::IniFormat);
    settings.setValue(QLatin1String(key), value);
}

// Reads one column from top to bottom. With visibleOnly the rows hidden by the filter are left
// out, so reading column 0 gives the numbers of the rows that passed it.
QStringList column(const QTableWidget *table, int column, bool visibleOnly = false)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (visibleOnly && table->isRowHidden(row))
            continue;
        texts << (table->item(row, column) ? table->item(row, column)->text() : QStringLiteral("<none>"));
    }
    return texts;
}

// Each column must have a header item, since the pointer is used without a check.
QStringList headers(const QTableWidget *table)
{
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c)
        texts << table->horizontalHeaderItem(c)->text();
    return texts;
}

QList<int> widths(const QTableWidget *table)
{
    QList<int> result;
    // The last section of the event table stretches, so only the designed widths are compared.
    for (int c = 0; c < table->columnCount(); ++c)
        result << table->horizontalHeader()->sectionSize(c);
    return result;
}

QStringList entries(const QCheckList *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->itemText(row);
    return texts;
}

// Simulates a press on each named entry. A press toggles, so naming an entry that is already
// ticked unticks it.
void tick(QCheckList *list, const QStringList &texts)
{
    for (const QString &text : texts) {
        const QList<QStandardItem *> found = list->standardModel()->findItems(text);
        // Exactly one entry must match, which also catches duplicates in a list. A failure here
        // marks the test as failed but returns from this helper only, so the calling test carries
        // on.
        QVERIFY2(found.size() == 1, qPrintable(text));
        list->on_itemPressed(found.first()->index());
    }
}

// A device audit of a lock: three days, users differing in case cannot come from the decoder,
// so the case test fills its rows directly.
const QVector<Record> kLockAudit = {
    {{15, 3, 21, 14, 5, 9, 5, 3}},    // 21/03/2015 Bolt open, User 03
    {{15, 3, 21, 9, 0, 0, 2, 4}},     // 21/03/2015 Valid code, User 04
    {{15, 3, 20, 18, 30, 0, 249, 3}}, // 20/03/2015 Bolt closed, User 03
    {{15, 3, 20, 8, 0, 0, 5, 0}},     // 20/03/2015 Bolt open, Master
    {{15, 3, 19, 7, 0, 0, 5, 4}},     // 19/03/2015 Bolt open, User 04
};

} // namespace

// Each slot is a test, and one ending in _data supplies the rows for the test of the same name.
// The column names added there must match the names and types given to QFETCH.
class MainWindowEventsTest : public QObject
{
    Q_OBJECT

private:
    // Owned by the fixture: created in init() and deleted in cleanup(), so it is valid only while
    // a test runs.
    MainWindow *window = nullptr;

    QTableWidget *table() const { return window->ui->tableWidget; }
    // Positions in the bar's layout match the table's columns, so the lists for Date, User and
    // Event sit at 2, 3 and 4. The cast gives null if another kind of widget stands there.
    QCheckList *filterList(int column) const
    {
        return qobject_cast<QCheckList *>(window->ui->widget->layout()->itemAt(column)->widget());
    }
    QCheckList *days() const { return filterList(2); }
    QCheckList *users() const { return filterList(3); }
    QCheckList *eventTexts() const { return filterList(4); }
    // Position 1 of the bar, over the Device column, holds a nested layout with Set at index 0 and
    // Reset at index 1. The button is looked up on each call because a refresh replaces both, and
    // a pointer kept from before would no longer be valid.
    QPushButton *filterButton(int index) const
    {
        QLayout *buttons = window->ui->widget->layout()->itemAt(1)->layout();
        return qobject_cast<QPushButton *>(buttons->itemAt(index)->widget());
    }

    // Takes records all the way to the screen. The order matters: the bytes must be in the
    // document before decoding, and merging and refining work on the decoded events before the
    // table is filled from them.
    void loadAudit(const QVector<Record> &records, quint8 source = 1)
    {
        window->on_buttonNew_clicked();
        writeAudit(window->document(), records);
        window->decodeDeviceEvents(source);
        window->mergeEvents();
        window->refineEvents();
        window->fillEventTable();
    }

    // Answers the next modal settings dialog: optionally switches both formats, then OK or Cancel.
    void answerSettingsDialog(bool monthFirstTwelveHours, bool ok)
    {
        // The settings dialog runs its own event loop and blocks the caller, so the answer has to
        // be queued before the dialog is opened; the zero timer then fires inside that loop. The
        // flags are captured by value because this function has returned by then.
        QTimer::singleShot(0, this, [=] {
            auto *dialog = qobject_cast<SettingsDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            if (monthFirstTwelveHours) {
                dialog->findChild<QRadioButton *>("radioButtonUs")->setChecked(true);
                dialog->findChild<QRadioButton *>("radioButton12")->setChecked(true);
            }
            QTest::mouseClick(dialog->findChild<QPushButton *>(ok ? "btnOk" : "btnCancel"),
                              Qt::LeftButton);
        });
    }

private slots:
    // Runs before every test and every data row. The settings file is removed before the window is
    // built, so nothing stored by an earlier test can influence it; a file that does not exist is
    // no problem.
    void init()
    {
        QFile::remove(settingsFilePath());
        window = new MainWindow;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    void cleanup()
    {
        delete window;
        window = nullptr;
    }

    // The events row lists five headers but only four widths, because its last column stretches
    // and has no fixed width to compare.
    void tablesGetTheirColumns_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QList<int>>("widths");
        QTest::newRow("events") << "tableWidget" << QStringList{"#", "Device", "Date", "User", "Event"}
                                << QList<int>{40, 150, 150, 150};
        QTest::newRow("users") << "tableWidget_2" << QStringList{"User", "Status"} << QList<int>{120, 120};
        QTest::newRow("closing") << "tableWidgetCl" << QStringList{"Closing time", "Opening time"}
                                 << QList<int>{145, 145};
        QTest::newRow("opening") << "tableWidgetOp" << QStringList{"Opening time", "Closing time"}
                                 << QList<int>{145, 145};
        QTest::newRow("dst") << "tableWidgetDst" << QStringList{"Start date", "End date"} << QList<int>{145, 145};
        for (const char *weekly : {"tableWidgetT1", "tableWidgetT2", "tableWidgetT3"})
            QTest::newRow(weekly) << weekly << QStringList{"Day", "Opening time", "Closing time"}
                                  << QList<int>{100, 95, 95};
    }

    void tablesGetTheirColumns()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, headers);
        QFETCH(QList<int>, widths);
        auto *tableWidget = window->findChild<QTableWidget *>(name);
        QVERIFY(tableWidget);
        // The leading :: picks the helper functions, since the fetched variables of the same name
        // hide them here.
        QCOMPARE(::headers(tableWidget), headers);
        // The measured widths are cut to the number of expected ones, which drops the stretched
        // last column of the events table.
        QCOMPARE(::widths(tableWidget).mid(0, widths.size()), widths);
        QCOMPARE(tableWidget->horizontalHeader()->stretchLastSection(), name == "tableWidget");
    }

    void filterBarStandsOverTheColumns()
    {
        window->refreshTables();
        auto *layout = qobject_cast<ColumnAlignedLayout *>(window->ui->widget->layout());
        QVERIFY(layout);
        QCOMPARE(layout->count(), 5);
        QCOMPARE(layout->trackedHeader, table()->horizontalHeader());
        QVERIFY(days() && users() && eventTexts());
        QCOMPARE(filterButton(0)->text(), QStringLiteral("Set"));
        QCOMPARE(filterButton(1)->text(), QStringLiteral("Reset"));
        // Each refresh replaces the buttons: the earlier ones are gone, not left behind hidden.
        window->refreshTables();
        // findChildren also returns hidden children, and no events are processed between the
        // refresh and this count. Old buttons still belonging to the bar would make it four
        // instead of two.
        QCOMPARE(window->ui->widget->findChildren<QPushButton *>().size(), 2);
        QCOMPARE(window->ui->widget->findChildren<QCheckList *>().size(), 3);

        // The geometry checks need the events page in front, so that its table is laid out.
        window->ui->tabWidget->setCurrentIndex(0);
        table()->setColumnWidth(2, 220);
        // Layout changes are carried out through posted events, and handling one round can post
        // another, so two rounds are run before measuring.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const QHeaderView *header = table()->horizontalHeader();
        // The header and the filter bar have different parents. Mapping both origins to the window
        // and subtracting gives the shift from header coordinates to bar coordinates.
        const int offset = header->mapTo(window, QPoint()).x() - window->ui->widget->mapTo(window, QPoint()).x();
        // A list keeps 15 pixels free on either side of its column: with the column at 220 the
        // list is 220 - 30 = 190 wide.
        QCOMPARE(days()->x(), offset + header->sectionViewportPosition(2) + 15);
        QCOMPARE(days()->width(), 190);
        QCOMPARE(users()->x(), offset + header->sectionViewportPosition(3) + 15);
    }

    // The bar is rebuilt while the window is on screen: the new buttons must show, over their
    // column, like the lists that stay.
    void rebuiltFilterBarShowsOnAVisibleWindow()
    {
        loadAudit(kLockAudit);
        // Switching the language is what rebuilds the bar here, after the window has been shown.
        window->onLangEn();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(filterButton(0)->isVisible());
        QVERIFY(filterButton(1)->isVisible());
        for (QCheckList *list : {days(), users(), eventTexts()})
            QVERIFY(list->isVisible());
        const QHeaderView *header = table()->horizontalHeader();
        const int offset = header->mapTo(window, QPoint()).x() - window->ui->widget->mapTo(window, QPoint()).x();
        QCOMPARE(filterButton(0)->x(), offset + header->sectionViewportPosition(1) + 15);
        // QRect::right() is the last pixel inside, one less than left plus width. In a column 150
        // wide with a margin of 15, that pixel lies at 150 - 15 - 1 = 134, which is the 150 - 16
        // written here.
        QCOMPARE(filterButton(1)->geometry().right(), offset + header->sectionViewportPosition(1) + 150 - 16);
        // The rebuild must not lose or double the data: five events on three different days
        // remain.
        QCOMPARE(table()->rowCount(), 5);
        QCOMPARE(entries(days()).size(), 3);
    }

    void fillsTableAndListsFromADeviceAudit()
    {
        loadAudit(kLockAudit);
        QCOMPARE(table()->rowCount(), 5);
        QCOMPARE(column(table(), 0), QStringList({"1", "2", "3", "4", "5"}));
        QCOMPARE(column(table(), 1), QStringList({"Lock 1", "Lock 1", "Lock 1", "Lock 1", "Lock 1"}));
        QCOMPARE(table()->item(0, 2)->text(), QStringLiteral("21/03/2015 14.05.09"));
        QCOMPARE(table()->item(0, 3)->text(), QStringLiteral("User 03"));
        QCOMPARE(table()->item(0, 4)->text(), QStringLiteral("Bolt open (5)"));
        QCOMPARE(table()->item(3, 3)->text(), QStringLiteral("Master"));
        QCOMPARE(window->document().events.at(4).text, QStringLiteral("5"));

        // Each list holds a value once, in the order it first appears in the table, not sorted:
        // event 5 comes first, then 2, then 249. The time is dropped from the date, so two events
        // on one day give one entry.
        QCOMPARE(entries(days()), QStringList({"21/03/2015", "20/03/2015", "19/03/2015"}));
        QCOMPARE(entries(users()), QStringList({"User 03", "User 04", "Master"}));
        QCOMPARE(entries(eventTexts()),
                 QStringList({"Bolt open (5)", "Valid code (2)", "Bolt closed (249)"}));
        QCOMPARE(days()->tickedTexts(), QStringList());
    }

    // Loads an empty audit over a full one, so rows or list entries that survived from the first
    // would show. Set and Reset must also work with nothing to filter.
    void emptyAuditGivesEmptyTableAndLists()
    {
        loadAudit(kLockAudit);
        loadAudit({});
        QCOMPARE(table()->rowCount(), 0);
        QCOMPARE(days()->count(), 0);
        QCOMPARE(users()->count(), 0);
        QCOMPARE(eventTexts()->count(), 0);
        filterButton(0)->click();
        filterButton(1)->click();
        QCOMPARE(table()->rowCount(), 0);
    }

    // Ticks within one list widen the choice, while different lists narrow it together, and a list
    // without ticks does not restrict. For "user and event", User 04 has rows 2 and 5 and "Bolt
    // open (5)" has rows 1, 4 and 5, so only row 5 is left.
    void setShowsMatchingRows_data()
    {
        QTest::addColumn<QStringList>("tickedDays");
        QTest::addColumn<QStringList>("tickedUsers");
        QTest::addColumn<QStringList>("tickedEvents");
        QTest::addColumn<QStringList>("visible");
        QTest::newRow("no ticks") << QStringList() << QStringList() << QStringList()
                                  << QStringList({"1", "2", "3", "4", "5"});
        QTest::newRow("two days") << QStringList({"21/03/2015", "19/03/2015"}) << QStringList()
                                  << QStringList() << QStringList({"1", "2", "5"});
        QTest::newRow("day and user") << QStringList({"20/03/2015"}) << QStringList({"User 03"})
                                      << QStringList() << QStringList({"3"});
        QTest::newRow("user and event") << QStringList() << QStringList({"User 04"})
                                        << QStringList({"Bolt open (5)"}) << QStringList({"5"});
        QTest::newRow("nothing matches") << QStringList({"19/03/2015"}) << QStringList({"Master"})
                                         << QStringList() << QStringList();
        QTest::newRow("all days ticked") << QStringList({"21/03/2015", "20/03/2015", "19/03/2015"})
                                         << QStringList() << QStringList()
                                         << QStringList({"1", "2", "3", "4", "5"});
    }

    void setShowsMatchingRows()
    {
        QFETCH(QStringList, tickedDays);
        QFETCH(QStringList, tickedUsers);
        QFETCH(QStringList, tickedEvents);
        QFETCH(QStringList, visible);
        loadAudit(kLockAudit);
        tick(days(), tickedDays);
        tick(users(), tickedUsers);
        tick(eventTexts(), tickedEvents);
        // Ticks alone hide nothing.
        QCOMPARE(column(table(), 0, true).size(), 5);
        filterButton(0)->click();
        QCOMPARE(column(table(), 0, true), visible);
    }

    // Set judges all rows afresh, including hidden ones: row 5 is hidden by the first filter and
    // is the only one shown by the second. Unticking the last day and pressing Set brings back all
    // five.
    void secondSetBringsRowsBack()
    {
        loadAudit(kLockAudit);
        tick(days(), {"21/03/2015"});
        filterButton(0)->click();
        QCOMPARE(column(table(), 0, true), QStringList({"1", "2"}));
        tick(days(), {"21/03/2015", "19/03/2015"}); // unticks the first, ticks the second
        QCOMPARE(days()->tickedTexts(), QStringList({"19/03/2015"}));
        filterButton(0)->click();
        QCOMPARE(column(table(), 0, true), QStringList({"5"}));
        tick(days(), {"19/03/2015"});
        filterButton(0)->click();
        QCOMPARE(column(table(), 0, true).size(), 5);
    }

    void resetUnticksAndShowsAll()
    {
        loadAudit(kLockAudit);
        tick(days(), {"20/03/2015"});
        tick(users(), {"Master"});
        tick(eventTexts(), {"Bolt open (5)"});
        filterButton(0)->click();
        QCOMPARE(column(table(), 0, true), QStringList({"4"}));
        // Reset shows the rows at once, without another click on Set. It also clears the ticks,
        // the overall check state and the text in each list's edit field.
        filterButton(1)->click();
        QCOMPARE(column(table(), 0, true).size(), 5);
        for (QCheckList *list : {days(), users(), eventTexts()}) {
            QCOMPARE(list->tickedTexts(), QStringList());
            QCOMPARE(list->globalCheckState(), 0);
            QCOMPARE(list->lineEdit()->text(), QString());
        }
    }

    void usersDifferingInCaseAreSeparate()
    {
        window->on_buttonNew_clicked();
        // The rows are added directly, so the filter lists must be filled by hand afterwards. The
        // third row has no date and gives an empty entry in the day list.
        window->appendEventRow("1", "Lock", "01/02/2020 10.00.00", "User 05", "Bolt open (5)");
        window->appendEventRow("2", "Lock", "01/02/2020 09.00.00", "user 05", "Bolt open (5)");
        window->appendEventRow("3", "Lock", "", "User 05", "Bolt open (5)");
        window->fillFilterLists();
        QCOMPARE(entries(users()), QStringList({"User 05", "user 05"}));
        QCOMPARE(entries(days()), QStringList({"01/02/2020", ""}));
        tick(users(), {"user 05"});
        filterButton(0)->click();
        QCOMPARE(column(table(), 0, true), QStringList({"2"}));
    }

    void infoPageFilledThroughTheWindow()
    {
        AuditDocument &document = window->document();
        window->on_buttonNew_clicked();
        // Year, month, day, hour, minute and second, in the same order as in an event record;
        // expected on the page as 14/03/2021 14.05.09.
        const quint8 when[] = {21, 3, 14, 14, 5, 9};
        std::copy(std::begin(when), std::end(when), document.deviceInfo.begin());
        // A lock identification text: fields at fixed positions, user states from offset 85.
        QByteArray text(250, ' ');
        text.replace(32, 9, "123456789");
        text.replace(43, 5, "LOCKN");
        text.replace(51, 4, "2.10");
        text.replace(57, 2, "05");
        text.replace(60, 2, "10");
        // The text starts at byte 6 of the document's array, behind the date, so array offset 85
        // is index 79 here. All 91 states are first set to 'x', which gives no row in the users
        // table.
        text.replace(85 - 6, 91, QByteArray(91, 'x'));
        // The position decides the user and the character decides the state: '5' at the first
        // place gives Master, Installed; '4' at the second Manager 01, Disabled; 'C' at the third
        // User 02, Deleted.
        text[85 - 6] = '5';
        text[86 - 6] = '4';
        text[87 - 6] = 'C';
        std::copy(text.cbegin(), text.cend(), document.deviceInfo.begin() + 6);

        window->decodeDeviceInfo(1);
        QCOMPARE(window->ui->labelDlDate->text(),
                 QStringLiteral("Download time and date: 14/03/2021 14.05.09"));
        QCOMPARE(window->ui->labelLockSN->text(), QStringLiteral("123456789"));
        QCOMPARE(window->ui->labelLockName->text(), QStringLiteral("LOCKN"));
        QCOMPARE(window->ui->labelLockVersion->text(), QStringLiteral("2.10"));
        QCOMPARE(window->ui->labelTD->text(), QStringLiteral("05"));
        QCOMPARE(window->ui->labelOW->text(), QStringLiteral("10"));
        QCOMPARE(window->ui->labelKeypadName->text(), QString());
        const QTableWidget *usersTable = window->ui->tableWidget_2;
        QCOMPARE(column(usersTable, 0), QStringList({"Master", "Manager 01", "User 02"}));
        QCOMPARE(column(usersTable, 1), QStringList({"Installed", "Disabled", "Deleted"}));

        // Filling again replaces the rows instead of adding to them.
        window->fillInfoPage();
        QCOMPARE(usersTable->rowCount(), 3);
    }

    void settingsRefreshTables_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }

    // Runs the same checks after OK and after Cancel. The filter is active beforehand with two
    // rows showing, so the test can tell that a refresh drops both the ticks and the hiding.
    void settingsRefreshTables()
    {
        QFETCH(bool, ok);
        loadAudit(kLockAudit);
        // Only the date and the hour are set; minute and second are expected as zero, giving
        // 02.00.00 PM further down.
        window->document().deviceInfo[0] = 21;
        window->document().deviceInfo[1] = 3;
        window->document().deviceInfo[2] = 14;
        window->document().deviceInfo[3] = 14;
        window->decodeDeviceInfo(1);
        tick(days(), {"21/03/2015"});
        filterButton(0)->click();
        QCOMPARE(column(table(), 0, true).size(), 2);

        // With Cancel the formats change behind the dialog's back; the refresh shows them all
        // the same.
        if (!ok) {
            store("DateFormat", 1);
            store("HourFormat", 1);
        }
        // Queued before the click on the next line, which returns only once the dialog has closed.
        answerSettingsDialog(true, ok);
        window->on_btnSettings_clicked();

        const QSettings settings(settingsFilePath(), QSettings::IniFormat);
        // After OK these values come from the dialog's radio buttons; after Cancel they are the
        // ones stored just before it opened.
        QCOMPARE(settings.value("DateFormat").toInt(), 1);
        QCOMPARE(settings.value("HourFormat").toInt(), 1);
        QCOMPARE(table()->rowCount(), 5);
        QCOMPARE(column(table(), 0, true).size(), 5);
        QCOMPARE(table()->item(0, 2)->text(), QStringLiteral("03/21/2015 02.05.09 PM"));
        QCOMPARE(entries(days()), QStringList({"03/21/2015", "03/20/2015", "03/19/2015"}));
        QCOMPARE(days()->tickedTexts(), QStringList());
        QCOMPARE(window->ui->labelDlDate->text(),
                 QStringLiteral("Download time and date: 03/14/2021 02.00.00 PM"));
        // Still five items, so the refresh replaced the contents of the bar and did not append to
        // them.
        QCOMPARE(window->ui->widget->layout()->count(), 5);
    }

    // With the 12-hour clock a date reads "01/06/2025 05.49.33 PM": at a font where the designed
    // width holds the 24-hour date but cuts AM/PM, the Date column widens so that AM/PM shows, and
    // keeps its designed width with the 24-hour clock. The download line above the table shows
    // whole too.
    void datesShowWholeInEveryFormat_data()
    {
        QTest::addColumn<int>("dateFormat");
        QTest::addColumn<int>("hourFormat");
        QTest::newRow("day first, 24 hours") << 0 << 0;
        QTest::newRow("day first, 12 hours") << 0 << 1;
        QTest::newRow("month first, 24 hours") << 1 << 0;
        QTest::newRow("month first, 12 hours") << 1 << 1;
        QTest::newRow("day first, hour format 2") << 0 << 2;
    }

    void datesShowWholeInEveryFormat()
    {
        QFETCH(int, dateFormat);
        QFETCH(int, hourFormat);
        QFont font = table()->font();
        font.setPixelSize(12);
        table()->setFont(font);
        const QFontMetrics metrics(font);
        // These two checks make sure the font suits the test: of the 150 pixels, 10 are set aside,
        // and the 24-hour date must fit into the remaining 140 while the 12-hour one must not.
        // Otherwise the width checks below would prove nothing.
        QVERIFY(metrics.horizontalAdvance(QStringLiteral("01/06/2025 17.49.33")) < 150 - 10);
        QVERIFY(metrics.horizontalAdvance(QStringLiteral("01/06/2025 05.49.33 PM")) > 150 - 10);

        // The table is first filled in the longest format, then switched to the format of the data
        // row. The 24-hour rows thus also test that a widened column goes back to 150.
        store("DateFormat", 1);
        store("HourFormat", 1);
        const QVector<Record> afternoon = {
            {{25, 6, 1, 17, 49, 33, 5, 3}}, // 01/06/2025 05.49.33 PM
            {{25, 6, 1, 8, 8, 8, 2, 4}},    // 01/06/2025 08.08.08 AM
        };
        loadAudit(afternoon);
        const quint8 when[] = {25, 6, 1, 17, 50, 0};
        std::copy(std::begin(when), std::end(when), window->document().deviceInfo.begin());
        window->decodeDeviceInfo(1);

        store("DateFormat", dateFormat);
        store("HourFormat", hourFormat);
        window->refreshTables();
        QCoreApplication::processEvents();

        // An empty result means that no text in the column is cut; anything else is printed as the
        // failure message.
        const QString cut = CellFit::cutText(table(), 2);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
        // Hour format 2 is expected to widen the column just as 1 does, so only 0 keeps the
        // designed width.
        if (hourFormat == 0)
            QCOMPARE(table()->columnWidth(2), 150);
        else
            QVERIFY(table()->columnWidth(2) > 150);
        const QLabel *line = window->ui->labelDlDate;
        QVERIFY2(line->width() >= line->fontMetrics().horizontalAdvance(line->text()), qPrintable(line->text()));
        // The filter list over the column follows its width.
        const QHeaderView *header = table()->horizontalHeader();
        // The list is resized by later layout events, so the comparison is repeated while events
        // run until it holds or times out.
        QTRY_COMPARE(days()->width(), header->sectionSize(2) - 30);
    }

    // User names and states grow with the language ("Dynamischer Benutzer 101"): at a font where
    // they overflow the designed widths, the events table's User column and both columns of the
    // users table widen to show them whole.
    void userNamesAndStatesShowWhole()
    {
        // The fonts are set before anything is loaded, so the columns are sized for the large text
        // when the tables are filled.
        QFont font = table()->font();
        font.setPixelSize(24);
        table()->setFont(font);
        window->ui->tableWidget_2->setFont(font);
        loadAudit({
            {{25, 6, 1, 11, 5, 9, 6, 0x5D}}, // marks the next record's user as dynamic
            {{25, 6, 1, 9, 0, 0, 101, 5}},
        });
        QByteArray identification(250, ' ');
        // Index 79 is where the user states begin, so the first three users are installed and the
        // users table gets rows.
        identification.replace(79, 3, "555");
        // The hex digits are the six date bytes: 19 06 01 11 31 21 is 25, 6, 1, 17, 49, 33 in
        // decimal, that is 01/06/2025 17.49.33.
        DeviceAuditBytes::putInfo(window->document(), QByteArray::fromHex("190601113121"), identification);
        window->decodeDeviceInfo(1);
        QCoreApplication::processEvents();

        // Confirms that the name really is wider than the designed 150 pixels, so that a pass
        // means the column was widened.
        QVERIFY(QFontMetrics(font).horizontalAdvance(table()->item(1, 3)->text()) > 150);
        QString cut = CellFit::cutText(table(), 3);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
        const QTableWidget *users = window->ui->tableWidget_2;
        // Without rows the loop below would pass without having measured any text.
        QVERIFY(users->rowCount() > 0);
        for (int column = 0; column < 2; ++column) {
            cut = CellFit::cutText(users, column);
            QVERIFY2(cut.isEmpty(), qPrintable(cut));
        }
    }

    // Row numbers reach five digits at row 10,000 and the 12-hour clock adds AM or PM: in a
    // full audit every column shows every one of its texts whole, far down as well.
    void everyColumnFitsALargeAudit_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("hourFormat");
        // 9999 and 10000 lie on either side of the step from four to five digits in the row number
        // column.
        for (int records : {9999, 10000, LargeAudit::kFullSize}) {
            QTest::addRow("%d rows, 24 hours", records) << records << 0;
            QTest::addRow("%d rows, 12 hours", records) << records << 1;
        }
    }

    void everyColumnFitsALargeAudit()
    {
        QFETCH(int, records);
        QFETCH(int, hourFormat);
        // Stored before the table is filled, so the dates are written in this clock from the
        // start.
        store("HourFormat", hourFormat);
        window->on_buttonNew_clicked();
        // The records come from the shared generator, so the steps of loadAudit() are repeated
        // here without its own writing of bytes.
        LargeAudit::writeAudit(window->document(), records);
        window->decodeDeviceEvents(1);
        window->mergeEvents();
        window->refineEvents();
        window->fillEventTable();
        QCoreApplication::processEvents();
        QCOMPARE(table()->rowCount(), records);
        for (int column = 0; column < table()->columnCount(); ++column) {
            const QString cut = CellFit::cutText(table(), column);
            QVERIFY2(cut.isEmpty(), qPrintable(cut));
        }
        // The filter lists stand over the columns as they are now.
        const QHeaderView *header = table()->horizontalHeader();
        QTRY_COMPARE(days()->width(), header->sectionSize(2) - 30);
    }

    // The line under the table: the number of events, the first and the last day, the device.
    void totalsLineUnderTheTable()
    {
        const QLabel *totals = window->findChild<QLabel *>(QStringLiteral("labelEventTotals"));
        QVERIFY(totals);
        // Before any audit is loaded, the line is empty.
        QVERIFY(totals->text().isEmpty());
        loadAudit(kLockAudit);
        QByteArray identification(250, ' ');
        // The serial number takes nine characters from index 32 and the lock name five from index
        // 43, as in the identification text of the info page test.
        identification.replace(32, 9, "OS0004101");
        identification.replace(43, 5, "OSTRL");
        DeviceAuditBytes::putInfo(window->document(), QByteArray::fromHex("0F0316100000"), identification);
        window->decodeDeviceInfo(1);
        window->refreshTables();
        const QString dot = QStringLiteral("   \u00b7   ");
        // The records run from newest to oldest, but the line names the oldest day first.
        QCOMPARE(totals->text(), "Events: 5" + dot + "From 19/03/2015 to 21/03/2015" + dot
                                     + "Device: OSTRL, serial number OS0004101");
        // It stands under the table, over its whole width.
        QVERIFY(totals->mapTo(window, QPoint()).y() >= table()->mapTo(window, QPoint(0, table()->height())).y());
        window->on_buttonNew_clicked();
        QVERIFY(totals->text().isEmpty());
    }

    // The two formats are given different values, so swapping them or falling back to zero for
    // both would show. Cancel without touching a radio button must leave the file and the
    // displayed dates as they were.
    void cancelWithUnchangedSettingsKeepsFormats()
    {
        store("DateFormat", 0);
        store("HourFormat", 1);
        loadAudit(kLockAudit);
        answerSettingsDialog(false, false);
        window->on_btnSettings_clicked();
        QCOMPARE(table()->item(0, 2)->text(), QStringLiteral("21/03/2015 02.05.09 PM"));
        const QSettings settings(settingsFilePath(), QSettings::IniFormat);
        QCOMPARE(settings.value("HourFormat").toInt(), 1);
    }
};

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MainWindowEventsTest)
#include "tst_mainwindowevents.moc"
