/*
 * Writes event tables with EventWorkbook::write into a temporary folder, reads them back as JSON
 * through ExportReaders and compares values, borders and column widths. written() joins the two
 * halves and gives an empty object when the write fails, so its callers check isEmpty() before
 * they look at cells. Cells are addressed from 1 as in a sheet: row 1 and column 1 stay blank, the
 * titles are in row 2 and the data starts in row 3. The failure test leaves the reader out and
 * looks at the files on disk instead.
 */
#include "view/eventworkbook.h"
#include "view/exportreaders.h"
#include "view/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The five texts follow the column order B to F. For i = 0 they are "1", "Lock 1", "21/03/2015
// 14.05.00", "User 03" and "Bolt open (5)".
QVector<audit::EventRowTexts> sampleRows(int count)
{
    QVector<audit::EventRowTexts> rows;
    for (int i = 0; i < count; ++i) {
        rows.append({QString::number(i + 1), QStringLiteral("Lock 1"), QStringLiteral("21/03/2015 14.05.%1").arg(i, 2, 10, QLatin1Char('0')),
                     QStringLiteral("User %1").arg(i + 3, 2, 10, QLatin1Char('0')), QStringLiteral("Bolt open (5)")});
    }
    return rows;
}

// Row and column count from 1. A place outside the sheet gives an empty object, whose "v" is
// undefined and not null, so an isNull() check on "v" also proves that the reader delivered that
// cell.
QJsonObject cell(const QJsonObject &workbook, int row, int column)
{
    return workbook.value(QStringLiteral("rows")).toArray().at(row - 1).toArray().at(column - 1).toObject();
}

// Sides come in the order left, right, top, bottom. A side that is not a string turns into a null
// QString, which equals "", so the expectations may write either form for "no line".
QStringList borders(const QJsonObject &workbook, int row, int column)
{
    QStringList sides;
    for (const QJsonValue &side : cell(workbook, row, column).value(QStringLiteral("b")).toArray())
        sides << side.toString();
    return sides;
}

// A file that is missing or can't be opened gives an empty array, which can't equal the non-empty
// bytes the test expects.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestEventWorkbook : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void titlesWidthsAndEmptyFirstRowAndColumn();
    void outlineOfTheRows_data();
    void outlineOfTheRows();
    void everyValueIsAText();
    void failedWriteReportsAndKeepsTheEarlierFile_data();
    void failedWriteReportsAndKeepsTheEarlierFile();

private:
    QJsonObject written(const QVector<audit::EventRowTexts> &rows);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestEventWorkbook::init()
{
    // Runs before each test function and each data row. Replacing the pointer deletes the previous
    // folder with its contents, so no run finds a file left by another.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QJsonObject TestEventWorkbook::written(const QVector<audit::EventRowTexts> &rows)
{
    const QString path = m_dir->filePath(QStringLiteral("events.xlsx"));
    if (!EventWorkbook::write(path, rows))
        return QJsonObject();
    return ExportReaders::readWorkbook(path);
}

void TestEventWorkbook::titlesWidthsAndEmptyFirstRowAndColumn()
{
    SKIP_WITHOUT_OPENPYXL();
    const QJsonObject workbook = written(sampleRows(2));
    QVERIFY(!workbook.isEmpty());
    QCOMPARE(workbook.value(QStringLiteral("sheets")).toInt(), 1);
    // The blank first row, the titles and two data rows make four.
    QCOMPARE(workbook.value(QStringLiteral("rows")).toArray().size(), 4);

    const QStringList titles = {QStringLiteral("#"), QStringLiteral("Device"), QStringLiteral("Date"),
                                QStringLiteral("User"), QStringLiteral("Event")};
    for (int column = 2; column <= 6; ++column) {
        // Column 2 is B, so the first title, "#", is at index 0.
        QCOMPARE(cell(workbook, 2, column).value(QStringLiteral("v")).toString(), titles.at(column - 2));
        QCOMPARE(borders(workbook, 2, column), QStringList({"medium", "medium", "medium", "medium"}));
        QVERIFY(cell(workbook, 1, column).value(QStringLiteral("v")).isNull());
    }
    for (int row = 1; row <= 4; ++row) {
        QVERIFY(cell(workbook, row, 1).value(QStringLiteral("v")).isNull());
        // Four empty strings mean that the cell is there but has no line on any side.
        QCOMPARE(borders(workbook, row, 1), QStringList({"", "", "", ""}));
    }

    // The file keeps each width with the cell padding the format adds (under one character).
    const QJsonObject widths = workbook.value(QStringLiteral("widths")).toObject();
    // Column A must have no width of its own in the file.
    QVERIFY(!widths.contains(QStringLiteral("A")));
    const QVector<QPair<QString, double>> expected = {{"B", 5}, {"C", 30}, {"D", 30}, {"E", 30}, {"F", 70}};
    for (const auto &column : expected) {
        const double width = widths.value(column.first).toDouble();
        // For an expected 30, a stored 30.7 passes and 31 fails. A column without a width reads as
        // 0 and fails too.
        QVERIFY2(width >= column.second && width < column.second + 1,
                 qPrintable(QStringLiteral("%1: %2").arg(column.first).arg(width)));
    }
}

void TestEventWorkbook::outlineOfTheRows_data()
{
    QTest::addColumn<int>("rowCount");
    // With no rows the border loop doesn't run, so this case rests on the sheet having exactly two
    // rows.
    QTest::newRow("empty table: the titles only") << 0;
    QTest::newRow("one row") << 1;
    QTest::newRow("first, middle and last row") << 3;
}

void TestEventWorkbook::outlineOfTheRows()
{
    SKIP_WITHOUT_OPENPYXL();
    QFETCH(int, rowCount);
    const QJsonObject workbook = written(sampleRows(rowCount));
    QVERIFY(!workbook.isEmpty());
    QCOMPARE(workbook.value(QStringLiteral("rows")).toArray().size(), 2 + rowCount);

    const QString thin = QStringLiteral("thin");
    for (int r = 0; r < rowCount; ++r) {
        // With a single row, r = 0 is both first and last, so that row must already carry the
        // bottom line.
        const bool last = r == rowCount - 1;
        // [left, right, top, bottom]: a line left of B, right of every cell, under the last row.
        QCOMPARE(borders(workbook, r + 3, 2), QStringList({thin, thin, QString(), last ? thin : QString()}));
        for (int column = 3; column <= 6; ++column)
            QCOMPARE(borders(workbook, r + 3, column), QStringList({QString(), thin, QString(), last ? thin : QString()}));
    }
}

void TestEventWorkbook::everyValueIsAText()
{
    SKIP_WITHOUT_OPENPYXL();
    // Texts that a spreadsheet could take for a formula, a number, a boolean or a date, along with
    // XML special characters, letters outside ASCII and one empty text.
    const QVector<audit::EventRowTexts> rows = {
        {QStringLiteral("1"), QStringLiteral("=SUM(A1:A2)"), QStringLiteral("0042"), QStringLiteral("3.5"),
         QStringLiteral("A & B <c> Größe")},
        {QStringLiteral("2"), QString(), QStringLiteral("TRUE"), QStringLiteral("2020-03-12"), QStringLiteral("x")},
    };
    const QJsonObject workbook = written(rows);
    QVERIFY(!workbook.isEmpty());
    // The blank cell is expected back as an empty string, so each row keeps five entries and later
    // columns don't shift.
    QCOMPARE(ExportReaders::workbookDataRows(workbook),
             QVector<QStringList>({{"1", "=SUM(A1:A2)", "0042", "3.5", "A & B <c> Größe"}, {"2", "", "TRUE", "2020-03-12", "x"}}));
    for (int row = 3; row <= 4; ++row) {
        for (int column = 2; column <= 6; ++column) {
            const QJsonObject value = cell(workbook, row, column);
            if (value.value(QStringLiteral("v")).isNull())
                continue; // the empty user cell: a blank cell that keeps its borders
            // "s" marks a text cell. Stored as a number, "0042" would lose its zeros, and
            // "=SUM(A1:A2)" would be calculated if it were stored as a formula.
            QCOMPARE(value.value(QStringLiteral("t")).toString(), QStringLiteral("s"));
        }
    }
    // Row 4, column 3 is the blank cell in the last row: it still needs the line on its right and
    // the one that closes the table.
    QCOMPARE(borders(workbook, 4, 3), QStringList({QString(), QStringLiteral("thin"), QString(), QStringLiteral("thin")}));
}

void TestEventWorkbook::failedWriteReportsAndKeepsTheEarlierFile_data()
{
    QTest::addColumn<bool>("missingFolder");
    QTest::newRow("folder missing") << true;
    QTest::newRow("write cut short") << false;
}

void TestEventWorkbook::failedWriteReportsAndKeepsTheEarlierFile()
{
    QFETCH(bool, missingFolder);
    // Nothing creates the "missing" folder, so a path inside it can't be opened for writing.
    const QString path = m_dir->filePath(missingFolder ? QStringLiteral("missing/events.xlsx") : QStringLiteral("events.xlsx"));
    const QByteArray earlier = "an earlier report";
    if (!missingFolder) {
        // Leaving this block closes the file, which flushes the earlier bytes to disk before the
        // write under test begins.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
    }
    // Starts as true so that the later check passes only if write() itself returned false. It is
    // declared outside the block because the checks run after the limit object has been destroyed.
    bool writtenOk = true;
    {
        // Room for the small earlier file, not for a workbook of 2,000 rows.
        FileSizeLimit limit(missingFolder ? RLIM_INFINITY : 4096);
        QVERIFY(limit.active());
        writtenOk = EventWorkbook::write(path, sampleRows(2000));
    }
    QVERIFY(!writtenOk);
    if (missingFolder) {
        QVERIFY(!QFile::exists(path));
    } else {
        QCOMPARE(contents(path), earlier);
        // Hidden files are listed too, so a partly written temporary file under a dotted name
        // would make this fail.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("events.xlsx")});
    }
}

// Starts a QCoreApplication, so the test needs no display. The .moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestEventWorkbook)
#include "tst_eventworkbook.moc"
