/*
 * Triggers the entries of the main window's export menu inside the test program, then reads the
 * workbook or PDF back and compares it with the table. init() replaces the file dialog with a
 * chooser that logs the purpose it is asked for and answers with m_chosen. exportTo() therefore
 * sets the path first and triggers the entry after that. The checks then look at the file, the
 * recorded message boxes, the wait cursor and the folder. Window and temporary folder are made
 * anew for each run of a test function, so rows, filters and files do not carry over.
 */
#include "app/mainwindow.h"
#include "acquire/modaldriver.h"
#include "app/messageboxrecorder.h"
#include "testcatalogue.h"
#include "ui_mainwindow.h"
#include "view/auditfiledialog.h"
#include "view/exportreaders.h"
#include "view/filesizelimit.h"
#include "view/qchecklist.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Finds the entry by its exact displayed text, so the name has to be in the language the window
// shows at that moment. Null means that no entry has this text.
QAction *exportEntry(MainWindow &window, const QString &text)
{
    for (QAction *action : window.ui->buttonExport->menu()->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// A file that cannot be opened gives an empty array, the same as an empty file. That is enough
// here because the expected contents are not empty.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the items themselves and pays no attention to hidden rows, so the result is the whole
// table even under a filter. A cell without an item counts as empty text.
QVector<QStringList> tableTexts(const QTableWidget *table)
{
    QVector<QStringList> rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < 5; ++column)
            texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
        rows << texts;
    }
    return rows;
}

} // namespace

// Qt Test calls init() and cleanup() around each data row as well, not just once per test
// function.
class TestMainWindowExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void workbookHoldsEveryRowOfTheTable();
    void reportHoldsEveryRowOfTheTable();
    void cancelledDialogWritesNothing_data();
    void cancelledDialogWritesNothing();
    void failedExportReportsAndKeepsTheEarlierFile_data();
    void failedExportReportsAndKeepsTheEarlierFile();
    void titlesFollowTheLanguage();
    void shownRowsEntriesWriteOnlyTheShownRows_data();
    void shownRowsEntriesWriteOnlyTheShownRows();
    void printPreviewShowsThePagesOfTheReport_data();
    void printPreviewShowsThePagesOfTheReport();

private:
    // Rows put straight into the table (the document's event list stays empty), the second and
    // the fourth hidden by a filter on "User 03".
    void fillTable();
    void exportTo(const QString &entry, const QString &fileName);

    // Declared ahead of the window, so the window is destroyed first even when cleanup() has not
    // run.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    QList<AuditFileDialog::Purpose> m_asked;
    // The path the chooser hands back; an empty one stands for a dialog that was cancelled.
    QString m_chosen;
};

void TestMainWindowExport::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_window = std::make_unique<MainWindow>();
    m_asked.clear();
    AuditFileDialog::setChooser([this](QWidget *parent, AuditFileDialog::Purpose purpose) {
        // A dialog opened with another parent counts as cancelled and is not logged, so a wrong
        // parent shows up as a missing entry in m_asked.
        if (parent != m_window.get())
            return QString();
        m_asked << purpose;
        return m_chosen;
    });
}

void TestMainWindowExport::cleanup()
{
    // The chooser holds a pointer to this test object and is set through a static function, so it
    // is taken out before the window and the folder go.
    AuditFileDialog::setChooser({});
    m_window.reset();
    m_dir.reset();
}

void TestMainWindowExport::fillTable()
{
    m_window->appendEventRow("1", "Lock 1", "21/03/2015 14.05.09", "User 03", "Bolt open (5)");
    m_window->appendEventRow("2", "Lock 1", "21/03/2015 09.00.00", "User 04", "Valid code (2)");
    // Markup characters and a formula-like ending: the text has to come back from the exports
    // unchanged, neither cut short nor evaluated.
    m_window->appendEventRow("3", "Keypad", "20/03/2015 18.30.00", "User 03", "A & B <c> =1+2");
    // The empty date checks a cell without text, and "0042" would come back as 42 if the workbook
    // stored it as a number.
    m_window->appendEventRow("4", "Keypad", "", "Master", "0042");
    m_window->ui->labelDlDate->setText(QStringLiteral("Download time and date: 21/03/2015 15.00.00"));
    m_window->fillFilterLists();
    // Indexes count from 0, so these are the rows numbered 2 and 4. They are hidden directly, and
    // the exports of the whole table must still contain them.
    for (int row : {1, 3})
        m_window->ui->tableWidget->setRowHidden(row, true);
}

void TestMainWindowExport::exportTo(const QString &entry, const QString &fileName)
{
    // The chooser reads m_chosen while trigger() runs, so the path has to be set before it.
    m_chosen = fileName;
    QAction *action = exportEntry(*m_window, entry);
    QVERIFY2(action, qPrintable(entry));
    action->trigger();
}

void TestMainWindowExport::workbookHoldsEveryRowOfTheTable()
{
    SKIP_WITHOUT_OPENPYXL();
    fillTable();
    // A name without ".xlsx" is used as it is.
    const QString path = m_dir->filePath(QStringLiteral("audit"));
    MessageBoxRecorder boxes;
    exportTo(QStringLiteral("Export to Excel"), path);
    QCOMPARE(m_asked, QList<AuditFileDialog::Purpose>{AuditFileDialog::Purpose::ExportExcel});
    QVERIFY(boxes.boxes.isEmpty());
    // overrideCursor() is null once each cursor that was set has been restored, so a wait cursor
    // left behind by the export fails here.
    QVERIFY(!QApplication::overrideCursor());
    // The rows cannot have come from the document, whose event list is empty; the export took them
    // from the table.
    QVERIFY(m_window->document().events.isEmpty());
    QVERIFY(!QFile::exists(path + QStringLiteral(".xlsx")));

    // openpyxl opens only names that end in .xlsx.
    QVERIFY(QFile::copy(path, m_dir->filePath(QStringLiteral("copy.xlsx"))));
    const QJsonObject workbook = ExportReaders::readWorkbook(m_dir->filePath(QStringLiteral("copy.xlsx")));
    QVERIFY(!workbook.isEmpty());
    QCOMPARE(ExportReaders::workbookDataRows(workbook), tableTexts(m_window->ui->tableWidget));
    // Index 1 of the rows is the title row. Its cells are counted from 1 as well, so the five
    // titles sit at 1 to 5, "#" first and "Event" last.
    const QJsonArray titles = workbook.value(QStringLiteral("rows")).toArray().at(1).toArray();
    QCOMPARE(titles.at(1).toObject().value(QStringLiteral("v")).toString(), QStringLiteral("#"));
    QCOMPARE(titles.at(5).toObject().value(QStringLiteral("v")).toString(), QStringLiteral("Event"));
}

void TestMainWindowExport::reportHoldsEveryRowOfTheTable()
{
    SKIP_WITHOUT_POPPLER();
    fillTable();
    const QString path = m_dir->filePath(QStringLiteral("audit.pdf"));
    MessageBoxRecorder boxes;
    exportTo(QStringLiteral("Export to Pdf"), path);
    QCOMPARE(m_asked, QList<AuditFileDialog::Purpose>{AuditFileDialog::Purpose::ExportPdf});
    QVERIFY(boxes.boxes.isEmpty());
    QVERIFY(!QApplication::overrideCursor());

    QCOMPARE(ExportReaders::pdfPages(path), 1);
    const QString text = ExportReaders::pdfText(path);
    // Each search starts behind the previous hit, which checks the order of rows and cells as well
    // as their presence. The empty date of row 4 is found at the current position and moves it by
    // nothing.
    int at = 0;
    for (const QStringList &row : tableTexts(m_window->ui->tableWidget)) {
        for (const QString &cell : row) {
            const int found = text.indexOf(cell, at);
            QVERIFY2(found >= 0, qPrintable(cell + QStringLiteral(" not after ") + QString::number(at) + text));
            at = found + cell.size();
        }
    }
    QVERIFY(text.contains(QStringLiteral("Download time and date: 21/03/2015 15.00.00")));
    QVERIFY(text.contains(QStringLiteral("Page 1 of 1")));
    QVERIFY(text.contains(QStringLiteral("audit.pdf")));
}

void TestMainWindowExport::cancelledDialogWritesNothing_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("Excel") << "Export to Excel";
    QTest::newRow("PDF") << "Export to Pdf";
}

void TestMainWindowExport::cancelledDialogWritesNothing()
{
    QFETCH(QString, entry);
    fillTable();
    MessageBoxRecorder boxes;
    exportTo(entry, QString());
    // One question proves that the entry did reach the dialog, so the empty folder below is the
    // result of cancelling.
    QCOMPARE(m_asked.size(), 1);
    QVERIFY(boxes.boxes.isEmpty());
    QVERIFY(!QApplication::overrideCursor());
    // Hidden names are listed too, so that a temporary file left behind is noticed.
    QVERIFY(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

void TestMainWindowExport::failedExportReportsAndKeepsTheEarlierFile_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("name");
    QTest::newRow("Excel") << "Export to Excel" << "audit.xlsx";
    QTest::newRow("PDF") << "Export to Pdf" << "audit.pdf";
}

// Makes the export fail in two ways, by a limit on the file size part way through writing and by a
// folder that does not exist. Both must end in the same message, and the first must leave the
// earlier file byte for byte as it was.
void TestMainWindowExport::failedExportReportsAndKeepsTheEarlierFile()
{
    QFETCH(QString, entry);
    QFETCH(QString, name);
    // Enough rows to make the output larger than the 2048 bytes allowed below; a short table might
    // fit and the export would then succeed.
    for (int i = 0; i < 300; ++i)
        m_window->appendEventRow(QString::number(i + 1), "Lock 1", "21/03/2015 14.05.09", "User 03", "Bolt open (5)");
    const QString path = m_dir->filePath(name);
    const QByteArray earlier = "the report sent last week";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
    file.close();

    MessageBoxRecorder boxes;
    {
        // The inner block ends the limit before the checks start. active() is tested because
        // without a working limit the export would go through and the test would prove nothing.
        FileSizeLimit limit(2048);
        QVERIFY(limit.active());
        exportTo(entry, path);
    }
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.at(0).icon, QMessageBox::Critical);
    QCOMPARE(boxes.boxes.at(0).title, QStringLiteral("Quorvane Halvex Audit"));
    QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("Unable to save file"));
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(contents(path), earlier);
    // The earlier file is the sole entry, so no half-written or temporary file stays beside it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});

    // A folder that is not there.
    boxes.boxes.clear();
    // The list was cleared just before, so the count of one belongs to this second failure.
    exportTo(entry, m_dir->filePath(QStringLiteral("gone/") + name));
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("Unable to save file"));
}

// Builds a small German catalogue, puts it beside the test program and switches the window to it.
// The entries are then looked up by their German names.
void TestMainWindowExport::titlesFollowTheLanguage()
{
    SKIP_WITHOUT_OPENPYXL();
    SKIP_WITHOUT_POPPLER();
    if (TestCatalogue::lrelease().isEmpty())
        QSKIP("lrelease is not installed");
    const QString catalogue = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("audit_de.qm"));
    // QFile::copy() does not overwrite, and the clean-up below would delete the file, so an
    // existing catalogue ends the test here.
    if (QFileInfo::exists(catalogue))
        QSKIP("a real German catalogue sits beside the program");
    const QString source = m_dir->filePath(QStringLiteral("audit_de.qm"));
    QVERIFY(TestCatalogue::make(source, QStringLiteral("de"),
                                {{"#", "Nr."}, {"Device", "Ger\u00e4t"}, {"Date", "Datum"}, {"User", "Benutzer"},
                                 {"Event", "Ereignis"}, {"Audit", "Pr\u00fcfprotokoll"}, {"Page %1 of %2", "Seite %1 von %2"},
                                 {"Export to Excel", "Nach Excel exportieren"}, {"Export to Pdf", "Als Pdf exportieren"}}));
    QVERIFY(QFile::copy(source, catalogue));
    // QVERIFY and QCOMPARE leave the function when they fail, so the copy is removed by a
    // destructor. A leftover copy would make the next run skip at the check above.
    struct RemoveCopy {
        QString path;
        ~RemoveCopy() { QFile::remove(path); }
    } removeCopy{catalogue};

    m_window->onLangDe();
    fillTable();
    const QString workbook = m_dir->filePath(QStringLiteral("de.xlsx"));
    const QString report = m_dir->filePath(QStringLiteral("de.pdf"));
    exportTo(QStringLiteral("Nach Excel exportieren"), workbook);
    exportTo(QStringLiteral("Als Pdf exportieren"), report);
    // Switched back before the checks, because a failing check returns early and would skip this
    // call.
    m_window->onLangEn();

    const QJsonArray titles = ExportReaders::readWorkbook(workbook).value(QStringLiteral("rows")).toArray().at(1).toArray();
    QStringList texts;
    for (int column = 1; column <= 5; ++column)
        texts << titles.at(column).toObject().value(QStringLiteral("v")).toString();
    // The workbook keeps "#" as it is; the report translates all five titles.
    QCOMPARE(texts, QStringList({"#", "Ger\u00e4t", "Datum", "Benutzer", "Ereignis"}));
    // simplified() turns line breaks and runs of blanks into single blanks, so the heading, the
    // titles and the start of the first row can be compared as one string.
    const QString text = ExportReaders::pdfText(report).simplified();
    QVERIFY2(text.startsWith(QStringLiteral("Pr\u00fcfprotokoll Nr. Ger\u00e4t Datum Benutzer Ereignis 1 Lock 1")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Seite 1 von 1")));
}

void TestMainWindowExport::shownRowsEntriesWriteOnlyTheShownRows_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("onlyShown");
    QTest::newRow("Excel, shown rows") << "Export shown rows to Excel" << true;
    // The spelling matters to exportEntry(): "PDF" in the entry for the shown rows, "Pdf" in the
    // one for the whole table.
    QTest::newRow("PDF, shown rows") << "Export shown rows to PDF" << true;
    QTest::newRow("Excel, every row") << "Export to Excel" << false;
    QTest::newRow("PDF, every row") << "Export to Pdf" << false;
}

// A filter set through the filter bar ("User 03" ticked): the entries of the shown rows write
// those rows only, the others the whole table.
void TestMainWindowExport::shownRowsEntriesWriteOnlyTheShownRows()
{
    QFETCH(QString, entry);
    QFETCH(bool, onlyShown);
    SKIP_WITHOUT_OPENPYXL();
    SKIP_WITHOUT_POPPLER();
    m_window->appendEventRow("1", "Lock 1", "21/03/2015 14.05.09", "User 03", "Bolt open (5)");
    m_window->appendEventRow("2", "Lock 1", "21/03/2015 09.00.00", "User 04", "Valid code (2)");
    m_window->appendEventRow("3", "Keypad", "20/03/2015 18.30.00", "User 03", "Bolt closed (249)");
    m_window->appendEventRow("4", "Keypad", "19/03/2015 08.00.00", "Master", "Bolt open (5)");
    m_window->fillFilterLists();
    // The user list is found by its position in the filter bar, counted from 0. A widget inserted
    // ahead of it shifts the index, and the check below stops the test if another kind of widget
    // is found.
    auto *users = qobject_cast<QCheckList *>(m_window->ui->widget->layout()->itemAt(3)->widget());
    QVERIFY(users);
    // Stands in for a click on the entry. first() needs a match, so fillFilterLists() has to have
    // run after the rows were added.
    users->on_itemPressed(users->standardModel()->findItems(QStringLiteral("User 03")).first()->index());
    m_window->onSetFilter();
    QCOMPARE(m_window->ui->tableWidget->isRowHidden(1), true);

    const bool excel = entry.contains(QLatin1String("Excel"));
    const QString path = m_dir->filePath(excel ? QStringLiteral("rows.xlsx") : QStringLiteral("rows.pdf"));
    MessageBoxRecorder boxes;
    exportTo(entry, path);
    QVERIFY(boxes.boxes.isEmpty());
    QStringList numbers;
    if (excel) {
        for (const QStringList &row : ExportReaders::workbookDataRows(ExportReaders::readWorkbook(path)))
            numbers << row.first();
    } else {
        // A data line starts with its number followed by a device name, for example "3  Keypad",
        // which captures "3". Asking for the device keeps out the titles and the "Page 1 of 1"
        // line, and the multiline option lets ^ match at the start of each line.
        const QRegularExpression row(QStringLiteral("^\\s*(\\d+)\\s+(Lock 1|Keypad)\\s"), QRegularExpression::MultilineOption);
        auto matches = row.globalMatch(ExportReaders::pdfText(path));
        while (matches.hasNext())
            numbers << matches.next().captured(1);
    }
    QCOMPARE(numbers, onlyShown ? QStringList({"1", "3"}) : QStringList({"1", "2", "3", "4"}));
    // The filter stays as it was.
    QCOMPARE(m_window->ui->tableWidget->isRowHidden(1), true);
}

void TestMainWindowExport::printPreviewShowsThePagesOfTheReport_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("hourFormat");
    QTest::newRow("one page") << 20 << 0;
    QTest::newRow("several pages") << 700 << 0;
    QTest::newRow("several pages, 12-hour clock") << 700 << 1;
}

// Print preview... shows the pages the PDF export writes: as many, each with the title row.
void TestMainWindowExport::printPreviewShowsThePagesOfTheReport()
{
    QFETCH(int, rows);
    QFETCH(int, hourFormat);
    SKIP_WITHOUT_POPPLER();
    for (int i = 0; i < rows; ++i) {
        // The minute is the row index modulo 60 in two digits, so index 61 gives "21/03/2015
        // 14.01.09". The 12-hour form is three characters longer.
        const QString time = hourFormat ? QStringLiteral("21/03/2015 02.%1.09 PM") : QStringLiteral("21/03/2015 14.%1.09");
        m_window->appendEventRow(QString::number(i + 1), "Lock 1", time.arg(i % 60, 2, 10, QLatin1Char('0')),
                                 QStringLiteral("Dynamic user %1").arg(i, 4, 10, QLatin1Char('0')), "Bolt open (5)");
    }
    m_window->ui->labelDlDate->setText(QStringLiteral("Download time and date: 21/03/2015 15.00.00"));
    // The audit saved as report.aud and exported as report.pdf: the printed footer names the
    // audit's file where the exported one names the report's, a path as long.
    m_window->document().fromDevice = true;
    m_chosen = m_dir->filePath(QStringLiteral("report.aud"));
    m_window->on_buttonSave_clicked();
    // Confirms that the save took effect, since the footer of the preview depends on it. It has to
    // come before exportTo(), which overwrites m_chosen.
    QCOMPARE(m_window->shownAuditFile(), m_chosen);
    const QString path = m_dir->filePath(QStringLiteral("report.pdf"));
    exportTo(QStringLiteral("Export to Pdf"), path);
    const int pages = ExportReaders::pdfPages(path);
    QVERIFY(pages >= 1);

    // Not a possible page count, so a preview that did not come up cannot pass for a match.
    int previewPages = -1;
    ModalDriver driver;
    // Set up before the entry is triggered, because the dialog comes up during that call. The
    // second function holds the first one back until the preview has laid out its pages; the first
    // notes their number and closes the dialog without printing.
    driver.expect<QPrintPreviewDialog>(
        [&](QPrintPreviewDialog *dialog) {
            previewPages = dialog->findChild<QPrintPreviewWidget *>()->pageCount();
            dialog->reject();
        },
        [](QPrintPreviewDialog *dialog) {
            const auto *preview = dialog->findChild<QPrintPreviewWidget *>();
            return preview && preview->pageCount() > 0;
        });
    QAction *entry = exportEntry(*m_window, QStringLiteral("Print preview..."));
    QVERIFY(entry);
    entry->trigger();
    QVERIFY(driver.allMet());
    QCOMPARE(previewPages, pages);
}

QTEST_MAIN(TestMainWindowExport)
#include "tst_mainwindowexport.moc"
