/*
 * Runs the command-line program on sample audits and checks what its export command leaves behind:
 * the workbook and PDF contents, the exit code and the text on standard error. The sample audits
 * are built in memory and saved before the tests start, in a folder that lasts for the whole run,
 * while exports go to a folder renewed for each test row. The program's own events and info output
 * serves as the reference for the exported files, which are read back through ExportReaders. Tests
 * that depend on outside tools skip themselves when those are missing.
 */
#include "audit/auditdocument.h"
#include "audit/auditfile.h"
#include "audit/dallastestimage.h"
#include "audit/deviceauditbytes.h"
#include "audit/summaryaudit.h"
#include "cli/clirun.h"
#include "cli/csvrows.h"
#include "testcatalogue.h"
#include "view/exportreaders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Standard error less what Qt itself may say there on starting without a runtime folder.
QString messages(const Run &run)
{
    // Whole lines are dropped by their prefix, so a real message next to a Qt notice still comes
    // through, and a run with nothing else to say compares equal to an empty string.
    QStringList lines = run.err.split(QLatin1Char('\n'));
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const QString &line) { return line.startsWith(QLatin1String("QStandardPaths:")); }),
                lines.end());
    return lines.join(QLatin1Char('\n')).trimmed();
}

// A file that cannot be opened reads as empty, so comparing with a known non-empty text also
// catches a file that has vanished.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The environment of a run under the given locale, with every locale variable but LC_ALL gone.
QProcessEnvironment withLocale(const QString &locale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // keys() returns a list of its own, so removing entries inside the loop does not disturb the
    // walk. LANGUAGE has to go as well, because it can steer the choice of language even when
    // LC_ALL is set. An inherited LC_ALL is removed too and then set afresh below.
    for (const QString &name : environment.keys()) {
        if (name == QLatin1String("LANG") || name == QLatin1String("LANGUAGE") || name.startsWith(QLatin1String("LC_")))
            environment.remove(name);
    }
    environment.insert(QStringLiteral("LC_ALL"), locale);
    return environment;
}

} // namespace

// Qt Test calls the private slots in the order of their declaration. initTestCase() runs once
// before the tests, init() before each test function and again before each of its data rows, and a
// slot ending in _data supplies the rows of the slot with the same name.
class TestCliExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void everyAuditKindAgreesWithTheEventTable_data();
    void everyAuditKindAgreesWithTheEventTable();
    void formatsAndLanguage();
    void paperFollowsTheLocale_data();
    void paperFollowsTheLocale();
    void footerOfEveryPage();
    void runsWithoutADisplay();
    void commandLineErrors_data();
    void commandLineErrors();
    void unwritableTargetsExitWithOne();
    void helpDescribesTheCommand();
    void summaryReportBesideTheOthers();

private:
    QString writeAudit(const QString &name, const AuditDocument &document, quint8 source, const QString &label = QString());
    QString deviceAudit(int records);

    // Holds the input audits. It is kept apart from the output folder so that tests can list that
    // folder and find nothing but what the program, or the test itself, put there.
    QTemporaryDir m_files;
    // Replaced by init(); giving up the old object deletes its folder with all the exports of the
    // previous row.
    std::unique_ptr<QTemporaryDir> m_out;
    // Path of each prepared audit under its kind: "lock", "keypad", "dallas" or "empty". Filled in
    // initTestCase() and only read afterwards.
    QMap<QString, QString> m_audits;
};

// Saves the document in the shared input folder and returns its path, or an empty string when the
// write fails. The name must be unique among the audits, since they all share that folder.
QString TestCliExport::writeAudit(const QString &name, const AuditDocument &document, quint8 source, const QString &label)
{
    const QString path = m_files.filePath(name);
    return AuditFile::writeFile(path, AuditFile::write(document, label, source)) ? path : QString();
}

// A lock's audit of `records` events, one a minute back from 21/03/2015 14.05.
QString TestCliExport::deviceAudit(int records)
{
    auto document = std::make_unique<AuditDocument>();
    document->fromDevice = true;
    for (int i = 0; i < records; ++i) {
        // The minute of the day counts down from 845 (14.05) and starts again after 800 steps,
        // which keeps it at 46 or more, while the day drops by one. For i = 24 it is 821, that is
        // 13.41 on the 21st. The tests here ask for at most 600 records, so their events all fall
        // on one day.
        const int minutes = 14 * 60 + 5 - i % 800;
        // The first six bytes are year, month, day, hour, minute and second: record 0 is exported
        // as 03/21/2015 02.05.09 PM. The seventh is 2 for each third record and 5 for the others,
        // and the last runs from 3 to 22, so neighbouring rows differ in more than their time.
        const quint8 record[] = {15, 3, quint8(21 - i / 800), quint8(minutes / 60), quint8(minutes % 60), 9,
                                 quint8(i % 3 ? 5 : 2), quint8(3 + i % 20)};
        DeviceAuditBytes::putRecord(*document, i, QByteArray(reinterpret_cast<const char *>(record), 8));
    }
    // The offset skips as many whole records as the loop wrote and then six bytes more, so it has
    // to follow the same count as the loop.
    document->deviceAudit[std::size_t(records * DeviceAuditBytes::kRecordSize + 6)] = 0x26;
    DeviceAuditBytes::putInfo(*document, QByteArray::fromHex("15031510000A"), QByteArray(40, 'x'));
    // The count is part of the file name, so the audits of 25, 230 and 600 records do not
    // overwrite one another.
    return writeAudit(QStringLiteral("lock%1.aud").arg(records), *document, AuditFile::kSourceLock);
}

void TestCliExport::initTestCase()
{
    QVERIFY(m_files.isValid());
    m_audits.insert(QStringLiteral("lock"), deviceAudit(25));

    auto keypad = std::make_unique<AuditDocument>();
    keypad->fromDevice = true;
    DeviceAuditBytes::putRecord(*keypad, 0, QByteArray::fromHex("1501010A000005FF"));
    DeviceAuditBytes::putRecord(*keypad, 1, QByteArray::fromHex("1501010900000101"));
    DeviceAuditBytes::putInfo(*keypad, QByteArray::fromHex("150C1F173B3B"), "Keypad v1.23DESCRIPT 20210314");
    m_audits.insert(QStringLiteral("keypad"), writeAudit(QStringLiteral("keypad.aud"), *keypad, AuditFile::kSourceKeypad));

    // Two entries in the first record and one in the keypad's make the three events that the
    // "Dallas key" row expects.
    DallasTestImage key;
    key.date(24, 5, 6, 7, 8, 9)
        .record(0x41, 1, DallasTestImage::entry(60, 5, 3) + DallasTestImage::entry(30, 250, 0))
        .record(0x41, KEYPAD_ADDRESS, DallasTestImage::entry(45, 1, 7))
        .end();
    auto dallas = std::make_unique<AuditDocument>();
    dallas->dallasImage = key.image();
    m_audits.insert(QStringLiteral("dallas"), writeAudit(QStringLiteral("dallas.aud"), *dallas, 0, QStringLiteral("stored")));

    // An audit with no record put into it, for the case where the exported table has no data rows.
    auto empty = std::make_unique<AuditDocument>();
    empty->fromDevice = true;
    m_audits.insert(QStringLiteral("empty"), writeAudit(QStringLiteral("empty.aud"), *empty, AuditFile::kSourceLock));
    // writeAudit() reports failure only through an empty path, so it is checked here once, before
    // a test hands a path to the program.
    for (const QString &path : m_audits)
        QVERIFY(!path.isEmpty());
}

void TestCliExport::init()
{
    m_out = std::make_unique<QTemporaryDir>();
    QVERIFY(m_out->isValid());
}

void TestCliExport::everyAuditKindAgreesWithTheEventTable_data()
{
    // The row counts repeat what initTestCase() stored for each kind; changing an audit there
    // means changing its number here.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("rows");
    QTest::newRow("lock") << "lock" << 25;
    QTest::newRow("keypad") << "keypad" << 2;
    QTest::newRow("Dallas key") << "dallas" << 3;
    QTest::newRow("no events") << "empty" << 0;
}

void TestCliExport::everyAuditKindAgreesWithTheEventTable()
{
    QFETCH(QString, kind);
    QFETCH(int, rows);
    SKIP_WITHOUT_OPENPYXL();
    SKIP_WITHOUT_POPPLER();
    const QString audit = m_audits.value(kind);
    const QString workbook = m_out->filePath(QStringLiteral("out.xlsx"));
    const QString report = m_out->filePath(QStringLiteral("out.pdf"));

    // Both formats are asked for in one run, so this also covers a command line with two outputs.
    const Run exported = runCli({QStringLiteral("export"), audit, QStringLiteral("--xlsx"), workbook, QStringLiteral("--pdf"), report});
    QCOMPARE(exported.exitCode, 0);
    QCOMPARE(messages(exported), QString());
    const Run events = runCli({QStringLiteral("events"), audit});
    QCOMPARE(events.exitCode, 0);
    const QVector<QStringList> table = csvRows(events.out);
    // The fixed count keeps the comparison below from passing merely because both sides lost the
    // same events.
    QCOMPARE(table.size(), rows);

    QCOMPARE(ExportReaders::workbookDataRows(ExportReaders::readWorkbook(workbook)), table);

    const QString text = ExportReaders::pdfText(report);
    // The search starts at the "Event" heading and moves past each cell it finds, so the cells
    // must turn up in table order, row after row. Looking from the start each time would let a
    // short cell such as a row number match almost anywhere.
    int at = text.indexOf(QStringLiteral("Event"));
    for (const QStringList &row : table) {
        for (const QString &cell : row) {
            const int found = text.indexOf(cell, at);
            QVERIFY2(found >= 0, qPrintable(cell));
            at = found + cell.size();
        }
    }
    const QString label = csvRows(runCli({QStringLiteral("info"), audit}).out).value(0).value(1).trimmed();
    QVERIFY2(text.contains(label), qPrintable(label));
}

void TestCliExport::formatsAndLanguage()
{
    SKIP_WITHOUT_OPENPYXL();
    SKIP_WITHOUT_POPPLER();
    if (TestCatalogue::lrelease().isEmpty())
        QSKIP("lrelease is not installed");
    // A copy of the program with a German catalogue beside it.
    const QString program = m_out->filePath(QStringLiteral("program/halvex-audit-cli"));
    // QFile::copy() does not create folders, so the one for the program has to exist first.
    QVERIFY(QDir().mkpath(QFileInfo(program).path()));
    QVERIFY(QFile::copy(QStringLiteral(HALVEX_CLI_PATH), program));
    // Only these three texts are translated, one for each place checked below: a column title, a
    // device name in the data and the page footer.
    QVERIFY(TestCatalogue::make(QFileInfo(program).path() + QStringLiteral("/audit_de.qm"), QStringLiteral("de"),
                                {{"Device", "Ger\u00e4t"}, {"Page %1 of %2", "Seite %1 von %2"}, {"Lock 1", "Schloss 1"}}));

    const QString workbook = m_out->filePath(QStringLiteral("de.xlsx"));
    const QString report = m_out->filePath(QStringLiteral("de.pdf"));
    const Run run = runCli({QStringLiteral("--lang"), QStringLiteral("de"), QStringLiteral("--date-format"), QStringLiteral("1"),
                            QStringLiteral("--hour-format"), QStringLiteral("1"), QStringLiteral("export"), m_audits.value("lock"),
                            QStringLiteral("--xlsx"), workbook, QStringLiteral("--pdf"), report}, program);
    QCOMPARE(run.exitCode, 0);
    const QJsonObject sheet = ExportReaders::readWorkbook(workbook);
    // The column titles are in the second row of the sheet, and the device is the third column.
    const QJsonArray titles = sheet.value(QStringLiteral("rows")).toArray().at(1).toArray();
    QCOMPARE(titles.at(2).toObject().value(QStringLiteral("v")).toString(), QStringLiteral("Ger\u00e4t"));
    const QStringList first = ExportReaders::workbookDataRows(sheet).value(0);
    // The newest event, stored as 14.05.09 on 21 March 2015, in month-first order and on the
    // 12-hour clock: hour 14 becomes 02 PM.
    QCOMPARE(first.mid(0, 3), QStringList({"1", "Schloss 1", "03/21/2015 02.05.09 PM"}));
    const QString text = ExportReaders::pdfText(report);
    QVERIFY(text.contains(QStringLiteral("Seite 1 von 1")));
    // The 12-hour date wraps in its column of 18 %.
    QVERIFY(text.contains(QStringLiteral("03/21/2015 02.05.09")));
}

void TestCliExport::paperFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("paper");
    QTest::newRow("en_US") << "en_US.UTF-8" << "(letter)";
    QTest::newRow("de_DE") << "de_DE.UTF-8" << "(A4)";
    // French with a Canadian region gives letter paper, which shows that the country decides and
    // not the language.
    QTest::newRow("fr_CA") << "fr_CA.UTF-8" << "(letter)";
    QTest::newRow("it_IT") << "it_IT.UTF-8" << "(A4)";
}

void TestCliExport::paperFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, paper);
    SKIP_WITHOUT_POPPLER();
    const QString report = m_out->filePath(QStringLiteral("paper.pdf"));
    const Run run = runCli({QStringLiteral("export"), m_audits.value("keypad"), QStringLiteral("--pdf"), report},
                           QStringLiteral(HALVEX_CLI_PATH), withLocale(locale));
    QCOMPARE(run.exitCode, 0);
    const QString size = ExportReaders::pdfInfo(report, QStringLiteral("Page size"));
    // pdfinfo prints the measurements first and the name of the paper last, hence the test of the
    // ending.
    QVERIFY2(size.endsWith(paper), qPrintable(size));
}

void TestCliExport::footerOfEveryPage()
{
    SKIP_WITHOUT_POPPLER();
    // 230 events are enough for three pages or more, so page 2 is neither the first nor the last.
    // The locale is fixed because the paper size changes where lines and pages break.
    const QString audit = deviceAudit(230);
    const QString report = m_out->filePath(QStringLiteral("pages.pdf"));
    const Run run = runCli({QStringLiteral("export"), audit, QStringLiteral("--pdf"), report},
                           QStringLiteral(HALVEX_CLI_PATH), withLocale(QStringLiteral("de_DE.UTF-8")));
    QCOMPARE(run.exitCode, 0);
    const int pages = ExportReaders::pdfPages(report);
    QVERIFY(pages >= 3);
    const QString second = ExportReaders::pdfText(report, 2);
    // The total is taken from the PDF itself, so a change of layout does not break the test as
    // long as the footer agrees with the real number of pages.
    QVERIFY2(second.contains(QStringLiteral("Page 2 of %1").arg(pages)), qPrintable(second));
    const QString label = csvRows(runCli({QStringLiteral("info"), audit}).out).value(0).value(1);
    // Checked before the loop, which would prove nothing about the footer if the label came back
    // empty.
    QVERIFY(label.startsWith(QStringLiteral("Download time and date: ")));
    // On A4 the line wraps in its cell, so its words are looked for one by one.
    for (const QString &word : label.split(QLatin1Char(' ')))
        QVERIFY2(second.contains(word), qPrintable(word));
    QVERIFY(second.contains(QStringLiteral("pages.pdf")));
}

void TestCliExport::runsWithoutADisplay()
{
    SKIP_WITHOUT_POPPLER();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too, since a value set for the test run could otherwise hide that the
    // program needs a display.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    const QString report = m_out->filePath(QStringLiteral("headless.pdf"));
    const Run run = runCli({QStringLiteral("export"), m_audits.value("keypad"), QStringLiteral("--pdf"), report},
                           QStringLiteral(HALVEX_CLI_PATH), environment);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(ExportReaders::pdfPages(report), 1);
}

void TestCliExport::commandLineErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // AUDIT and OUT/ stand for paths filled in by the test itself. The rows are built before
    // init() makes the folder for each of them, so a real output path could not be written here.
    // Mistakes in the command line expect exit code 2, a file that cannot be read expects 1.
    QTest::newRow("no output named") << QStringList{"export", "AUDIT"} << 2
                                     << "export needs --xlsx OUT.xlsx, --pdf OUT.pdf or --summary-pdf OUT.pdf";
    QTest::newRow("night not a time") << QStringList{"export", "AUDIT", "--summary-pdf", "OUT/s.pdf", "--night", "late"}
                                      << 2 << "--night needs two times of the day";
    QTest::newRow("no file") << QStringList{"export", "--pdf", "OUT/a.pdf"} << 2 << "export takes FILE";
    QTest::newRow("option of another command") << QStringList{"events", "AUDIT", "--pdf", "OUT/a.pdf"} << 2
                                               << "events does not take --pdf";
    // Nothing creates none.aud, so this row covers an input file that does not exist.
    QTest::newRow("not an audit file") << QStringList{"export", "OUT/none.aud", "--pdf", "OUT/a.pdf"} << 1 << "File not valid";
}

void TestCliExport::commandLineErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    arguments.replaceInStrings(QStringLiteral("AUDIT"), m_audits.value("lock"));
    arguments.replaceInStrings(QStringLiteral("OUT/"), m_out->path() + QLatin1Char('/'));
    const Run run = runCli(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // A refused command must leave nothing at all, so hidden files are listed as well. This relies
    // on init() having given the row an empty folder.
    QVERIFY(QDir(m_out->path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void TestCliExport::unwritableTargetsExitWithOne()
{
    // A folder that is not there.
    const QString missing = m_out->filePath(QStringLiteral("gone/out.xlsx"));
    Run run = runCli({QStringLiteral("export"), m_audits.value("lock"), QStringLiteral("--xlsx"), missing});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QStringLiteral("Unable to save file: ") + missing), qPrintable(run.err));

    // A write cut short by a file size limit (as a full disk would), which also stops a run as
    // root; earlier reports at both names stay as they were and no part file is left.
    const QString bash = QStandardPaths::findExecutable(QStringLiteral("bash"));
    if (bash.isEmpty())
        QSKIP("bash is not installed");
    const QString workbook = m_out->filePath(QStringLiteral("kept.xlsx"));
    const QString report = m_out->filePath(QStringLiteral("kept.pdf"));
    // Each QFile closes at the end of its turn, so the seven bytes are on disk before the program
    // starts.
    for (const QString &path : {workbook, report}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("earlier") == 7);
    }
    // bash takes the first argument after the script as $0, here the program, and passes the rest
    // on as "$@". The limit of 2 means 2 KiB per file. Going over it would normally kill the
    // process with XFSZ; an ignored signal stays ignored across exec, so the write fails with an
    // error that the program can report. The audit of 600 events is written by the test process,
    // which has no such limit.
    run = runCli({QStringLiteral("-c"), QStringLiteral("trap '' XFSZ; ulimit -f 2; exec \"$0\" \"$@\""),
                  QStringLiteral(HALVEX_CLI_PATH), QStringLiteral("export"), deviceAudit(600), QStringLiteral("--xlsx"),
                  workbook, QStringLiteral("--pdf"), report},
                 bash);
    QCOMPARE(run.exitCode, 1);
    // Both messages are required: failing to save the workbook must not keep the program from
    // trying the PDF and reporting that too.
    QVERIFY2(run.err.contains(QStringLiteral("Unable to save file: ") + workbook), qPrintable(run.err));
    QVERIFY2(run.err.contains(QStringLiteral("Unable to save file: ") + report), qPrintable(run.err));
    QCOMPARE(contents(workbook), QByteArray("earlier"));
    QCOMPARE(contents(report), QByteArray("earlier"));
    // entryList() sorts by name, which puts the PDF first. Hidden files are included so that a
    // leftover part file would show.
    QCOMPARE(QDir(m_out->path()).entryList(QDir::Files | QDir::Hidden), QStringList({"kept.pdf", "kept.xlsx"}));
}

void TestCliExport::helpDescribesTheCommand()
{
    const Run run = runCli({QStringLiteral("--help")});
    QCOMPARE(run.exitCode, 0);
    // The line is compared with its indent and line end, so a change to the options of export has
    // to be made here too.
    QVERIFY(run.out.contains(
        QStringLiteral("  export FILE --xlsx OUT.xlsx | --pdf OUT.pdf | --summary-pdf OUT.pdf [--night HH:MM-HH:MM]\n")));
    QVERIFY(run.out.contains(QStringLiteral("QT_QPA_PLATFORM")));
}

void TestCliExport::summaryReportBesideTheOthers()
{
    if (!ExportReaders::havePoppler())
        QSKIP("pdftotext and pdfinfo are missing (package poppler-utils)");
    auto document = std::make_unique<AuditDocument>();
    SummaryAudit::put(*document, true);
    const QString audit = writeAudit(QStringLiteral("summary.aud"), *document, AuditFile::kSourceLock);
    const QString report = m_out->filePath(QStringLiteral("report.pdf"));
    const QString summary = m_out->filePath(QStringLiteral("summary.pdf"));
    // The plain report and the summary come from the same run, which shows that one does not
    // replace the other.
    const Run run = runCli({QStringLiteral("export"), audit, QStringLiteral("--pdf"), report, QStringLiteral("--summary-pdf"),
                            summary, QStringLiteral("--night"), QStringLiteral("21:00-23:00")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(ExportReaders::pdfPages(summary), 2);
    // simplified() turns line breaks and runs of spaces into single spaces, so a phrase that wraps
    // on the page is still found whole.
    const QString text = ExportReaders::pdfText(summary, 1).simplified();
    QVERIFY2(text.startsWith(QLatin1String("Audit summary")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("Opening while the time lock kept the safe shut (3)")), qPrintable(text));
    // The night of --night ends before Monday's 23.30 opening: only Saturday's is flagged.
    QVERIFY2(text.contains(QLatin1String("Opening at night or at the weekend (1)")), qPrintable(text));
    // The footer names the report (its folder may wrap onto a second line of the footer).
    QVERIFY2(text.contains(QLatin1String("summary.pdf")), qPrintable(text));
    QVERIFY(ExportReaders::pdfText(report, 1).contains(QLatin1String("Bolt open (5)")));

    // A summary that cannot be written is reported like the other exports.
    const QString missing = m_out->filePath(QStringLiteral("gone/summary.pdf"));
    const Run failed = runCli({QStringLiteral("export"), audit, QStringLiteral("--summary-pdf"), missing});
    QCOMPARE(failed.exitCode, 1);
    QVERIFY2(failed.err.contains(QStringLiteral("Unable to save file: ") + missing), qPrintable(failed.err));
}

// The guiless main creates only a QCoreApplication, so the test itself needs no display either.
// The moc file is included below because the Q_OBJECT class is defined in this source and not in a
// header.
QTEST_GUILESS_MAIN(TestCliExport)
#include "tst_cliexport.moc"
