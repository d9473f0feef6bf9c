/*
 * Fills the time-lock blocks of a window's document with raw bytes and checks the tables the
 * window makes of them. Each test writes the date and hour formats to the settings, puts records
 * into the document, calls a fill method of the window and reads the cells back as text. Some
 * tests look at single records, others fill the blocks and check that nothing is cut off or needs
 * scrolling. The window is built anew for each test, after the default formats have been stored.
 * Changing the document or the formats changes no table until a fill or refresh method is called.
 */
#include "mainwindow.h"
#include "appcore/settingsfile.h"
#include "view/cellfit.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <memory>

// Byte offsets in these tests follow the record sizes: 4 bytes for a weekly period, 8 for a
// closing or opening period and 5 for a daylight-saving record.
class TestTimeLockPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> window;

    // A wrong object name gives null from findChild(); the assertion stops there instead of at a
    // later use.
    QTableWidget *table(const char *name) const
    {
        auto *widget = window->findChild<QTableWidget *>(QLatin1String(name));
        Q_ASSERT(widget);
        return widget;
    }

    QLabel *label(const char *name) const
    {
        auto *widget = window->findChild<QLabel *>(QLatin1String(name));
        Q_ASSERT(widget);
        return widget;
    }

    static QStringList rowTexts(const QTableWidget *table, int row)
    {
        QStringList texts;
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem *item = table->item(row, column);
            texts << (item ? item->text() : QStringLiteral("<none>"));
        }
        return texts;
    }

    // For the date 0 is day first and 1 month first; for the hour 0 is the 24-hour clock and 1 the
    // 12-hour clock. The values reach the file when the settings object ends here.
    static void storeFormats(int dateFormat, int hourFormat)
    {
        QSettings settings(settingsFilePathForWriting(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("DateFormat"), dateFormat);
        settings.setValue(QStringLiteral("HourFormat"), hourFormat);
    }

    // Copies all the bytes without checking the room left, so the caller must choose an offset
    // where the whole record fits.
    static void putBytes(quint8 *at, const QByteArray &bytes)
    {
        std::copy(bytes.begin(), bytes.end(), at);
    }

private slots:
    void init()
    {
        // Stored before the window is built, so that formats left by an earlier test or data row
        // do not reach it.
        storeFormats(0, 0);
        window = std::make_unique<MainWindow>();
    }

    void cleanup()
    {
        // The window goes before the next init() changes the settings.
        window.reset();
    }

    void emptyDocumentHidesTimeLocksTwoAndThree()
    {
        window->showTimeLocks();
        for (const char *name : {"tableWidgetT1", "tableWidgetT2", "tableWidgetT3", "tableWidgetCl",
                                 "tableWidgetOp", "tableWidgetDst"})
            QCOMPARE(table(name)->rowCount(), 0);
        // The first time lock stays in view even when empty; the second and third disappear
        // together with their captions.
        QVERIFY(!table("tableWidgetT1")->isHidden());
        QVERIFY(table("tableWidgetT2")->isHidden());
        QVERIFY(label("label_13")->isHidden());
        QVERIFY(table("tableWidgetT3")->isHidden());
        QVERIFY(label("label_15")->isHidden());
    }

    void mondayPeriod_data()
    {
        QTest::addColumn<int>("hourFormat");
        QTest::addColumn<QStringList>("row");
        QTest::newRow("24 hours") << 0 << QStringList{"Monday", "08.00", "12.30"};
        QTest::newRow("12 hours") << 1 << QStringList{"Monday", "08.00 AM", "12.30 PM"};
    }

    void mondayPeriod()
    {
        QFETCH(int, hourFormat);
        QFETCH(QStringList, row);
        storeFormats(0, hourFormat);
        // A weekday has four periods of 4 bytes, Sunday first, so 16 + 4 is Monday's second
        // period. It must show although the first is empty. The bytes are minute, hour, minute,
        // hour: 00 08 1E 0C gives 08.00 and 12.30.
        putBytes(window->document().timeLock1.data() + 16 + 4, QByteArray::fromHex("00081E0C"));
        window->showTimeLocks();
        QTableWidget *weekly = table("tableWidgetT1");
        QCOMPARE(weekly->rowCount(), 1);
        QCOMPARE(rowTexts(weekly, 0), row);
    }

    // The longest texts of every format (the 12-hour clock adds " AM" or " PM") show whole in
    // every time-lock table; the designed widths stay where they suffice.
    void everyTimeAndDateShowsWhole_data()
    {
        QTest::addColumn<int>("dateFormat");
        QTest::addColumn<int>("hourFormat");
        QTest::newRow("day first, 24 hours") << 0 << 0;
        QTest::newRow("day first, 12 hours") << 0 << 1;
        QTest::newRow("month first, 24 hours") << 1 << 0;
        QTest::newRow("month first, 12 hours") << 1 << 1;
        QTest::newRow("day first, hour format 2") << 0 << 2;
    }

    void everyTimeAndDateShowsWhole()
    {
        QFETCH(int, dateFormat);
        QFETCH(int, hourFormat);
        storeFormats(dateFormat, hourFormat);
        AuditDocument &doc = window->document();
        // Offset 48 is three days of 16 bytes after Sunday. The bytes give 07.30 to 23.30, two
        // digits in every place.
        putBytes(doc.timeLock1.data() + 48, QByteArray::fromHex("1E071E17"));           // Wednesday
        // Day, month with half of the year, minute and hour, for the start and then the end. The
        // low half of 14 is month 4; the high halves of 14 and 94 are 1 and 9, together hex 19,
        // the year 25. So this runs from 25/04/2025 08.00 to 26/04/2025 23.00.
        putBytes(doc.closingPeriods.data(), QByteArray::fromHex("191400081A940017"));  // 2025
        // Both year halves are zero here, so the period from 24 to 25 December carries no year.
        putBytes(doc.closingPeriods.data() + 8, QByteArray::fromHex("180C0000190C0017")); // every year
        // The halves 3 and 3 make hex 33, the year 51. The period runs from 28/11 to 29/11, both
        // at 23.45.
        putBytes(doc.openingPeriods.data(), QByteArray::fromHex("1C3B2D171D3B2D17"));  // 2051
        putBytes(doc.dstTable.data(), QByteArray::fromHex("1C031F0A12"));
        window->show();
        // The columns are fitted and measured with the window on the screen, so it must be exposed
        // before the tables are refreshed.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->refreshTables();

        for (const char *name : {"tableWidgetT1", "tableWidgetCl", "tableWidgetOp", "tableWidgetDst"}) {
            const QTableWidget *shown = table(name);
            // An empty table would have no text to cut and would pass the loop below without
            // testing anything.
            QVERIFY2(shown->rowCount() > 0, name);
            for (int column = 0; column < shown->columnCount(); ++column) {
                const QString cut = CellFit::cutText(shown, column);
                QVERIFY2(cut.isEmpty(), qPrintable(QLatin1String(name) + QLatin1Char(' ') + cut));
            }
        }
        // On the 24-hour clock the texts fit the designed widths, which must then be kept exactly.
        // The other clock may need wider columns, so no width is fixed for it.
        if (hourFormat == 0) {
            QCOMPARE(table("tableWidgetT1")->columnWidth(1), 95);
            QCOMPARE(table("tableWidgetDst")->columnWidth(0), 145);
        }
    }

    // Full tables (30 closing periods, 28 weekly periods, 31 daylight-saving records) in both
    // clocks: every table shows all its rows and columns with nothing to scroll, each caption
    // stands right above its table, and only the page scrolls, as a whole.
    void tablesShowWholeAndThePageScrolls_data()
    {
        QTest::addColumn<int>("hourFormat");
        QTest::newRow("24 hours") << 0;
        QTest::newRow("12 hours") << 1;
    }

    void tablesShowWholeAndThePageScrolls()
    {
        QFETCH(int, hourFormat);
        storeFormats(0, hourFormat);
        AuditDocument &doc = window->document();
        for (int record = 0; record < 30; ++record)
            putBytes(doc.closingPeriods.data() + 8 * record, QByteArray::fromHex("191400081A940017"));
        // One period is enough here: 15/07/2024 07.00 to 16/07/2024 18.00.
        putBytes(doc.openingPeriods.data(), QByteArray::fromHex("0F17000710870012"));
        // Seven days of four periods fill both blocks. The third time lock stays empty, which is
        // why its table is not in the list below.
        for (int period = 0; period < 28; ++period) {
            putBytes(doc.timeLock1.data() + 4 * period, QByteArray::fromHex("00081E17"));
            putBytes(doc.timeLock2.data() + 4 * period, QByteArray::fromHex("00081E17"));
        }
        for (int record = 0; record < 31; ++record)
            putBytes(doc.dstTable.data() + 5 * record, QByteArray::fromHex("1C031F0A12"));
        window->resize(1100, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->refreshTables();
        window->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(2);
        // The change of tab leaves layout work in the event queue; the positions read below are
        // right only after it has run.
        QCoreApplication::processEvents();

        const QList<QPair<const char *, const char *>> tables{
            {"tableWidgetCl", "label_5"}, {"tableWidgetOp", "label_7"},  {"tableWidgetDst", "label_9"},
            {"tableWidgetT1", "label_11"}, {"tableWidgetT2", "label_13"}};
        for (const auto &[name, captionName] : tables) {
            QTableWidget *shown = table(name);
            QVERIFY2(shown->isVisible(), name);
            QCOMPARE(shown->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QCOMPARE(shown->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            // Switching the scroll bars off only hides them. A range of zero shows that there is
            // really nothing beyond the edge.
            QVERIFY2(shown->horizontalScrollBar()->maximum() == 0, name);
            QVERIFY2(shown->verticalScrollBar()->maximum() == 0, name);
            // The last row and the last column end inside the table.
            const int lastRow = shown->rowCount() - 1;
            const int lastColumn = shown->columnCount() - 1;
            // The rectangle is in the coordinates of the viewport, so it is compared with the
            // viewport's and not the table's own.
            const QRect last = shown->visualItemRect(shown->item(lastRow, lastColumn));
            QVERIFY2(shown->viewport()->rect().contains(last), name);
            for (int column = 0; column <= lastColumn; ++column) {
                const QString cut = CellFit::cutText(shown, column);
                QVERIFY2(cut.isEmpty(), qPrintable(QLatin1String(name) + QLatin1Char(' ') + cut));
            }
            const QLabel *caption = label(captionName);
            // Caption and table may have different parents, so both points are mapped to the
            // window first. The gap runs from the caption's lower edge to the table's upper edge;
            // below zero they would overlap.
            const int gap = shown->mapTo(window.get(), QPoint()).y()
                            - caption->mapTo(window.get(), QPoint(0, caption->height())).y();
            QVERIFY2(gap >= 0 && gap <= 12, qPrintable(QStringLiteral("%1: %2").arg(captionName).arg(gap)));
        }
        // 30 rows do not fit in the window: the page scrolls.
        const auto *page = window->findChild<QScrollArea *>(QStringLiteral("scrollArea"));
        QVERIFY(page->verticalScrollBar()->maximum() > 0);
    }

    void timeLockTwoShowsOnlyWithRows()
    {
        AuditDocument &doc = window->document();
        // Six days of 16 bytes lead to Saturday's first period; 1E 08 00 11 is 08.30 to 17.00.
        putBytes(doc.timeLock2.data() + 6 * 16, QByteArray::fromHex("1E080011"));
        window->showTimeLocks();
        QCOMPARE(table("tableWidgetT2")->rowCount(), 1);
        QCOMPARE(rowTexts(table("tableWidgetT2"), 0), (QStringList{"Saturday", "08.30", "17.00"}));
        QVERIFY(!table("tableWidgetT2")->isHidden());
        QVERIFY(!label("label_13")->isHidden());
        QVERIFY(table("tableWidgetT3")->isHidden());

        // FF in every byte leaves the weekly block without periods. The single fill that follows
        // must hide the table and its caption again, without showTimeLocks().
        doc.timeLock2.fill(0xFF);
        window->fillWeeklyTable(2);
        QCOMPARE(table("tableWidgetT2")->rowCount(), 0);
        QVERIFY(table("tableWidgetT2")->isHidden());
        QVERIFY(label("label_13")->isHidden());
    }

    void timeLockThreeFollowsItsOwnBlock()
    {
        // Only the third block is filled, so its table must show while the second stays hidden;
        // neither depends on the other.
        putBytes(window->document().timeLock3.data(), QByteArray::fromHex("00070009"));
        window->showTimeLocks();
        QVERIFY(table("tableWidgetT2")->isHidden());
        QVERIFY(!table("tableWidgetT3")->isHidden());
        QVERIFY(!label("label_15")->isHidden());
        QCOMPARE(rowTexts(table("tableWidgetT3"), 0), (QStringList{"Sunday", "07.00", "09.00"}));
    }

    void periodLayouts_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QStringList>("closingStarts");
        QTest::addColumn<QStringList>("openingStarts");
        // Days 0x85 and 0x87 are no dates in the first layout; in the second they are opening
        // periods of days 5 and 7, wherever they lie.
        QTest::newRow("first layout") << 0 << QStringList{"25/04/2025 08.00.00", "", ""}
                                      << QStringList{""};
        // Here 85 and 87 are the days 5 and 7 with hex 80 added. The record with day FF is in
        // neither table, while in the first layout it still gives a row with an empty start.
        QTest::newRow("second layout")
            << 1 << QStringList{"25/04/2025 08.00.00"}
            << QStringList{"05/04/2025 08.00.00", "07/04/2025 08.00.00"};
    }

    void periodLayouts()
    {
        QFETCH(int, layout);
        QFETCH(QStringList, closingStarts);
        QFETCH(QStringList, openingStarts);
        AuditDocument &doc = window->document();
        doc.timeLockFormat = quint8(layout);
        // Four records that differ only in the day byte of the start. All end on 26/04/2025 at
        // 18.00, so each expected row has the same second cell. The last lies at 24, the fourth
        // place among the opening periods, behind three empty ones.
        putBytes(doc.closingPeriods.data(), QByteArray::fromHex("191400081A940012"));
        putBytes(doc.closingPeriods.data() + 8, QByteArray::fromHex("FF1400081A940012"));
        putBytes(doc.closingPeriods.data() + 16, QByteArray::fromHex("851400081A940012"));
        putBytes(doc.openingPeriods.data() + 24, QByteArray::fromHex("871400081A940012"));

        // The second run stands for the refill after a language change.
        for (int run = 0; run < 2; ++run) {
            window->showTimeLocks();
            for (const auto &[name, starts] : {std::make_pair("tableWidgetCl", closingStarts),
                                               std::make_pair("tableWidgetOp", openingStarts)}) {
                QTableWidget *periods = table(name);
                // On the second run the count must be the same: rows are replaced, not added.
                QCOMPARE(periods->rowCount(), starts.size());
                for (int row = 0; row < starts.size(); ++row)
                    QCOMPARE(rowTexts(periods, row),
                             (QStringList{starts[row], "26/04/2025 18.00.00"}));
            }
        }
    }

    void yearTwoThousandRecord()
    {
        storeFormats(1, 1);
        // Both year halves are zero, so the date shows as month and day without a year, not as
        // 2000.
        putBytes(window->document().closingPeriods.data(), QByteArray::fromHex("190400081A040012"));
        window->fillClosingPeriods();
        QCOMPARE(rowTexts(table("tableWidgetCl"), 0),
                 (QStringList{"04/25 08.00.00 AM", "04/26 06.00.00 PM"}));
    }

    void dstTable_data()
    {
        QTest::addColumn<int>("dateFormat");
        QTest::addColumn<QStringList>("row");
        QTest::newRow("day first") << 0 << QStringList{"28/03/2018", "31/10/2018"};
        QTest::newRow("month first") << 1 << QStringList{"03/28/2018", "10/31/2018"};
    }

    void dstTable()
    {
        QFETCH(int, dateFormat);
        QFETCH(QStringList, row);
        storeFormats(dateFormat, 0);
        // The record lies in the second place; the empty first one must give no row. Its bytes are
        // day and month of the start, day and month of the end, and the year: 1C 03 1F 0A 12 is
        // 28/03 and 31/10 of 2018.
        putBytes(window->document().dstTable.data() + 5, QByteArray::fromHex("1C031F0A12"));
        window->fillDstTable();
        QCOMPARE(table("tableWidgetDst")->rowCount(), 1);
        QCOMPARE(rowTexts(table("tableWidgetDst"), 0), row);
    }

    void refreshFollowsTheFormats()
    {
        AuditDocument &doc = window->document();
        putBytes(doc.timeLock1.data() + 16 + 4, QByteArray::fromHex("00081E0C"));
        putBytes(doc.dstTable.data(), QByteArray::fromHex("1C031F0A12"));
        putBytes(doc.timeLock3.data(), QByteArray::fromHex("00070009"));
        window->showTimeLocks();
        QCOMPARE(rowTexts(table("tableWidgetT1"), 0), (QStringList{"Monday", "08.00", "12.30"}));

        // The document stays as it is from here on, so the new texts can only come from
        // refreshTables() reading the formats again.
        storeFormats(1, 1);
        window->refreshTables();
        QCOMPARE(rowTexts(table("tableWidgetT1"), 0),
                 (QStringList{"Monday", "08.00 AM", "12.30 PM"}));
        QCOMPARE(rowTexts(table("tableWidgetT3"), 0),
                 (QStringList{"Sunday", "07.00 AM", "09.00 AM"}));
        QCOMPARE(rowTexts(table("tableWidgetDst"), 0), (QStringList{"03/28/2018", "10/31/2018"}));
        // A refresh must also keep the empty second table hidden and the filled third one in view.
        QVERIFY(table("tableWidgetT2")->isHidden());
        QVERIFY(!table("tableWidgetT3")->isHidden());
        QCOMPARE(table("tableWidgetT1")->horizontalHeaderItem(0)->text(), QStringLiteral("Day"));
    }

    void fillReplacesEarlierRows()
    {
        AuditDocument &doc = window->document();
        putBytes(doc.dstTable.data(), QByteArray::fromHex("1C031F0A12"));
        putBytes(doc.dstTable.data() + 5, QByteArray::fromHex("1C031F0A13"));
        window->fillDstTable();
        QCOMPARE(table("tableWidgetDst")->rowCount(), 2);
        // Zero bytes empty the daylight-saving table, where the weekly block above was emptied
        // with FF. Both rows of the earlier fill must go.
        doc.dstTable.fill(0);
        window->fillDstTable();
        QCOMPARE(table("tableWidgetDst")->rowCount(), 0);
    }
};

QTEST_MAIN(TestTimeLockPage)
#include "tst_timelockpage.moc"
