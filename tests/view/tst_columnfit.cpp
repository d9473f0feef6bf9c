/*
 * Checks that columns grow until no cell text is cut, and that they grow only when they must. One
 * test drives widenColumnToContents() through a table of cases in a shown table, the other runs
 * widenColumnsToContents() over a small one; both ask CellFit afterwards whether a row is still
 * cut.
 */
#include "view/cellfit.h"
#include "view/columnfit.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QtTest>

class ColumnFitTest : public QObject
{
    Q_OBJECT

private slots:
    void widensToWhatTheColumnShows_data();
    void widensToWhatTheColumnShows();
    void everyColumnOfATable();
};

void ColumnFitTest::widensToWhatTheColumnShows_data()
{
    QTest::addColumn<int>("designed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("widest");
    // Row that holds the widest text; -1 builds a table without rows.
    QTest::addColumn<int>("widestRow");
    QTest::addColumn<bool>("staysDesigned");

    QTest::newRow("texts fit") << 150 << "Date" << "14.05" << 0 << true;
    QTest::newRow("12-hour clock") << 80 << "Date" << "01/06/2025 05.49.33 PM" << 0 << false;
    // Rows far below the visible part are laid out by no one, yet count.
    QTest::newRow("far down") << 80 << "Date" << "01/06/2025 05.49.33 PM" << 4999 << false;
    // A title is shortened where it does not fit: it never widens the column.
    QTest::newRow("long title") << 80 << "\u00d6ffnungszeit des Zeitschlosses" << "08.00" << 3 << true;
    QTest::newRow("wide design kept") << 400 << "Date" << "01/06/2025 05.49.33 PM" << 7 << true;
    QTest::newRow("empty table") << 60 << "Date" << "" << -1 << true;
}

void ColumnFitTest::widensToWhatTheColumnShows()
{
    QFETCH(int, designed);
    QFETCH(QString, title);
    QFETCH(QString, widest);
    QFETCH(int, widestRow);
    QFETCH(bool, staysDesigned);

    // 5000 rows make 4999 the last index, far outside the 300-pixel-high view.
    QTableWidget table(widestRow < 0 ? 0 : 5000, 3);
    table.setHorizontalHeaderLabels({QStringLiteral("#"), title, QStringLiteral("Event")});
    table.setColumnWidth(1, designed);
    // Every other row gets a short text, so a measurement that misses widestRow leaves the column
    // too narrow.
    for (int row = 0; row < table.rowCount(); ++row)
        table.setItem(row, 1, new QTableWidgetItem(row == widestRow ? widest : QStringLiteral("08.00")));
    table.resize(600, 300);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));

    widenColumnToContents(&table, 1);
    const int width = table.horizontalHeader()->sectionSize(1);
    if (staysDesigned)
        QCOMPARE(width, designed);
    else
        QVERIFY(width > designed);
    // -1 stands for no cut row, as 0 is already a valid row.
    QCOMPARE(CellFit::firstCutRow(&table, 1), -1);
    // Only the column asked for changes.
    QCOMPARE(table.horizontalHeader()->sectionSize(0), table.horizontalHeader()->defaultSectionSize());

    // Once wide enough, a second call changes nothing.
    widenColumnToContents(&table, 1);
    // Guards against a width that creeps up with each call, for instance by adding a margin again.
    QCOMPARE(table.horizontalHeader()->sectionSize(1), width);
}

void ColumnFitTest::everyColumnOfATable()
{
    QTableWidget table(2, 2);
    // Both columns start too narrow, and their texts stand in different rows. The other two cells
    // have no item at all, so the measuring must cope with empty cells.
    table.setColumnWidth(0, 30);
    table.setColumnWidth(1, 30);
    table.setItem(0, 0, new QTableWidgetItem(QStringLiteral("25/04/2025 08.00.00 AM")));
    table.setItem(1, 1, new QTableWidgetItem(QStringLiteral("26/04 06.00.00 PM")));
    widenColumnsToContents(&table);
    QCOMPARE(CellFit::firstCutRow(&table, 0), -1);
    QCOMPARE(CellFit::firstCutRow(&table, 1), -1);
}

QTEST_MAIN(ColumnFitTest)
#include "tst_columnfit.moc"
