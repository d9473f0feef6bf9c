/*
 * Writes event reports as PDF files into a temporary directory and reads them back through
 * ExportReaders as text, as words with positions, or as page counts. The tests check that each row
 * appears whole and in order, that titles and footer stand where they belong on each page, and
 * that a failed write leaves an earlier file as it was. Positions are in points and grow downwards
 * from the top of the page.
 */
#include "audit/largeaudit.h"
#include "view/eventreport.h"
#include "view/exportreaders.h"
#include "view/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// PDF lengths are in points, 72 to the inch of 25.4 mm: one millimetre is about 2.83 points, and
// the 12 mm margin below about 34.
constexpr double kPointsPerMillimetre = 72 / 25.4;
// The report's bottom margin.
constexpr double kBottomMargin = 12 * kPointsPerMillimetre;

// Numbers start at 1 while the other texts count from 0: i = 61 gives number 62, "Keypad", minute
// 01, "User 21" and "Event 61 (5)". The event text is different in each row, so a swapped or
// repeated row shows up.
QVector<audit::EventRowTexts> rows(int count)
{
    QVector<audit::EventRowTexts> table;
    for (int i = 0; i < count; ++i) {
        table.append({QString::number(i + 1), i % 2 ? QStringLiteral("Keypad") : QStringLiteral("Lock 1"),
                      QStringLiteral("12/03/2020 08.%1.00").arg(i % 60, 2, 10, QLatin1Char('0')),
                      QStringLiteral("User %1").arg(i % 40, 2, 10, QLatin1Char('0')), QStringLiteral("Event %1 (5)").arg(i)});
    }
    return table;
}

double pageHeight(const QString &path)
{
    // "Page size: 595.276 x 841.89 pts (A4)"
    return ExportReaders::pdfInfo(path, QStringLiteral("Page size")).section(QLatin1Char(' '), 2, 2).toDouble();
}

} // namespace

class TestEventReport : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and before each data row, so no run sees another's
    // files.
    void init();
    void emptyTableGivesOnePage();
    void everyRowInOrderAcrossPages();
    void footerShowsThePathThePageAndTheDownloadLine();
    void longFooterTextsShowWhole_data();
    void longFooterTextsShowWhole();
    void textsPrintAsThemselves();
    void failedWriteKeepsTheEarlierFile();
    void largeAuditsPrintEveryRowOnOneLine_data();
    void largeAuditsPrintEveryRowOnOneLine();
    void titleRowStandsOnEveryPage();
    void downloadLineKeepsItsDateTogether_data();
    void downloadLineKeepsItsDateTogether();

private:
    // Replacing or destroying the QTemporaryDir removes the directory with its content.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestEventReport::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestEventReport::emptyTableGivesOnePage()
{
    SKIP_WITHOUT_POPPLER();
    const QString path = m_dir->filePath(QStringLiteral("empty.pdf"));
    QVERIFY(EventReport::write(path, {}, QStringLiteral("Download time and date: 12/03/2020 08.00.00")));
    QCOMPARE(ExportReaders::pdfPages(path), 1);
    // Runs of blanks and line breaks become single blanks, so the check does not depend on how the
    // columns are spaced.
    const QString text = ExportReaders::pdfText(path).simplified();
    QVERIFY2(text.startsWith(QStringLiteral("Audit # Device Date User Event ")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Page 1 of 1")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Download time and date: 12/03/2020 08.00.00")));
}

void TestEventReport::everyRowInOrderAcrossPages()
{
    SKIP_WITHOUT_POPPLER();
    const QString path = m_dir->filePath(QStringLiteral("rows.pdf"));
    const QVector<audit::EventRowTexts> table = rows(230);
    QVERIFY(EventReport::write(path, table, QString()));
    const int pages = ExportReaders::pdfPages(path);
    // Fewer pages would leave the page breaks, the point of this test, hardly tried.
    QVERIFY(pages >= 4);

    QStringList found;
    // Picks the table rows out of the page text; titles and footer lines do not match and are
    // passed over. The two \S+ take the date and its time.
    const QRegularExpression line(QStringLiteral("^\\s*(\\d+)\\s+(Lock 1|Keypad)\\s+(\\S+ \\S+)\\s+(User \\d+)\\s+(Event .*)$"));
    for (int page = 1; page <= pages; ++page) {
        for (const QString &text : ExportReaders::pdfText(path, page).split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch match = line.match(text);
            if (match.hasMatch())
                found << QStringList({match.captured(1), match.captured(2), match.captured(3), match.captured(4), match.captured(5).trimmed()}).join(QLatin1Char('|'));
        }
    }
    QStringList expected;
    for (const audit::EventRowTexts &row : table)
        expected << QStringList({row.number, row.device, row.date, row.user, row.event}).join(QLatin1Char('|'));
    // Comparing whole lists finds a row that is lost at a page break, printed twice or out of
    // order.
    QCOMPARE(found, expected);
}

void TestEventReport::footerShowsThePathThePageAndTheDownloadLine()
{
    SKIP_WITHOUT_POPPLER();
    const QString path = m_dir->filePath(QStringLiteral("footer.pdf"));
    QVERIFY(EventReport::write(path, rows(230), QStringLiteral("Downloaded today")));
    const QVector<QVector<ExportReaders::Word>> pages = ExportReaders::pdfWords(path);
    QVERIFY(pages.size() >= 4);
    const double width = ExportReaders::pdfInfo(path, QStringLiteral("Page size")).section(QLatin1Char(' '), 0, 0).toDouble();
    const double height = pageHeight(path);
    QVERIFY(width > 0 && height > 0);
    for (int page = 0; page < pages.size(); ++page) {
        // The three cells of the footer: 40 %, 20 % and 40 % of the width between the margins.
        QStringList left, middle, right;
        for (const ExportReaders::Word &word : pages.at(page)) {
            // Keeps words that begin in the lowest 12 + 10 = 22 mm, about 62 points. On a page
            // 841.89 points high that is from about 779.5 down.
            if (word.yMin < height - kBottomMargin - 10 * kPointsPerMillimetre)
                continue;
            // The word's middle decides, as a share of the full page width: on a page 595 points
            // wide, a word from 250 to 345 has its centre at 0.5 and goes to the middle cell.
            const double centre = (word.xMin + word.xMax) / 2 / width;
            (centre < 0.4 ? left : centre < 0.6 ? middle : right) << word.text;
        }
        // Joined without blanks, because a path that wraps comes back as several words.
        QCOMPARE(left.join(QString()), QFileInfo(path).absoluteFilePath());
        QCOMPARE(middle.join(QLatin1Char(' ')), QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages.size()));
        QCOMPARE(right.join(QLatin1Char(' ')), QStringLiteral("Downloaded today"));
    }
}

void TestEventReport::longFooterTextsShowWhole_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("label");
    QTest::newRow("12-hour download line") << "" << "Download time and date: 12/31/2021 11.59.59 PM";
    QTest::newRow("long path") << "reports of the bank security desk/branch vaults/north" << "Download time and date: 31/12/2021 23.59.59";
    // The font joins f with i or l into one glyph: the words are still there, whole.
    QTest::newRow("ligatures in the path") << "security office files/flat vaults" << "Download time and date: 31/12/2021 23.59.59";
}

void TestEventReport::longFooterTextsShowWhole()
{
    SKIP_WITHOUT_POPPLER();
    QFETCH(QString, folder);
    QFETCH(QString, label);
    // An empty folder means the temporary directory itself; mkpath(".") then has nothing to
    // create.
    QVERIFY(QDir(m_dir->path()).mkpath(folder.isEmpty() ? QStringLiteral(".") : folder));
    const QString path = QDir(m_dir->filePath(folder)).filePath(QStringLiteral("audit of the main vault door.pdf"));
    QVERIFY(EventReport::write(path, rows(3), label));

    // Every word of both texts is on the page, inside the footer, above the bottom margin.
    const QVector<ExportReaders::Word> words = ExportReaders::pdfWords(path).value(0);
    const double height = pageHeight(path);
    QVERIFY(height > 0);
    // Half a point is allowed for rounding in the reported positions.
    const double limit = height - kBottomMargin + 0.5;
    QStringList wanted = QFileInfo(path).absoluteFilePath().split(QLatin1Char(' '));
    wanted += label.split(QLatin1Char(' '));
    QString footerText;
    double footerTop = limit;
    for (const ExportReaders::Word &word : words) {
        // With only three table rows, the lower half of the page holds nothing but the footer.
        if (word.yMin > height / 2) {
            footerText += word.text + QLatin1Char(' ');
            // Starts at the limit and moves up to the highest footer word.
            footerTop = std::min(footerTop, word.yMin);
            QVERIFY2(word.yMax <= limit, qPrintable(word.text));
        }
    }
    for (const QString &part : wanted)
        QVERIFY2(footerText.contains(part), qPrintable(part + QStringLiteral(" missing from: ") + footerText));
    // The footer grew upwards, clear of the table rows above it.
    QVERIFY(footerTop < limit - 7 * kPointsPerMillimetre);
}

// Tags, entities and names such as &page; in a row, a path or a label are plain text and must be
// printed character by character; even &amp; must not turn into &.
void TestEventReport::textsPrintAsThemselves()
{
    SKIP_WITHOUT_POPPLER();
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("R&D <lab>")));
    const QString path = m_dir->filePath(QStringLiteral("R&D <lab>/a&b.pdf"));
    QVector<audit::EventRowTexts> table = rows(2);
    table[0].event = QStringLiteral("Bolt & <b>lock</b> &page;");
    table[1].event = QStringLiteral("<i>User</i> &amp;");
    QVERIFY(EventReport::write(path, table, QStringLiteral("Label <b>bold</b> & &total;")));
    const QString text = ExportReaders::pdfText(path);
    QVERIFY2(text.contains(QStringLiteral("Bolt & <b>lock</b> &page;")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("<i>User</i> &amp;")));
    QVERIFY(text.contains(QStringLiteral("Label <b>bold</b> & &total;")));
    // The path may wrap after a slash.
    QVERIFY2(text.contains(QStringLiteral("R&D <lab>/")) && text.contains(QStringLiteral("a&b.pdf")), qPrintable(text));
    // The real page numbers are still filled in, although the texts contain lookalikes.
    QVERIFY(text.contains(QStringLiteral("Page 1 of 1")));
}

void TestEventReport::failedWriteKeepsTheEarlierFile()
{
    const QString path = m_dir->filePath(QStringLiteral("report.pdf"));
    QVERIFY(EventReport::write(path, rows(5), QString()));
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    const QByteArray before = earlier.readAll();
    earlier.close();
    // Starts as true, so only a write that really reports failure passes the check below.
    bool written = true;
    {
        // The limit holds for the whole process, so the block ends it before anything else is read
        // or written. The 400 rows are meant to need more than these 16384 bytes.
        FileSizeLimit limit(16384);
        QVERIFY(limit.active());
        written = EventReport::write(path, rows(400), QString());
    }
    QVERIFY(!written);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), before);
    // Hidden files are listed too, so a partly written file left behind under another name would
    // be noticed.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("report.pdf")});
    // A missing folder is a failure as well; the report does not have to create it.
    QVERIFY(!EventReport::write(m_dir->filePath(QStringLiteral("missing/report.pdf")), rows(1), QString()));
}

void TestEventReport::largeAuditsPrintEveryRowOnOneLine_data()
{
    QTest::addColumn<int>("records");
    // The first two cases lie on both sides of the step from four to five digits in the row
    // number.
    QTest::newRow("9,999") << 9999;
    QTest::newRow("10,000") << 10000;
    QTest::newRow("16,250") << LargeAudit::kFullSize;
}

// Row numbers of five digits, dates with AM or PM, dynamic users: in either clock every row of
// the largest audits is one line of the report, whole, and the 12-hour clock needs no more
// pages than the 24-hour one.
void TestEventReport::largeAuditsPrintEveryRowOnOneLine()
{
    QFETCH(int, records);
    int pagesOfClock[2] = {0, 0};
    // 0 is the 24-hour clock and 1 the 12-hour clock; the value also serves as index into
    // pagesOfClock.
    for (int hourFormat : {0, 1}) {
        const QVector<audit::EventRowTexts> table = LargeAudit::eventRows(records, hourFormat);
        const QString path = m_dir->filePath(QStringLiteral("large-%1.pdf").arg(hourFormat));
        const QString label = hourFormat ? QStringLiteral("Download time and date: 31/12/2020 11.59.59 PM")
                                         : QStringLiteral("Download time and date: 31/12/2020 23.59.59");
        QVERIFY(EventReport::write(path, table, label));
        pagesOfClock[hourFormat] = ExportReaders::pdfPages(path);

        // Each row, whole, on a line of its own and in order: a number or a date broken over two
        // lines would leave its row unmatched and every row after it unfound.
        int next = 0;
        // next moves on only when a line equals the row it points to. Titles, footers and broken
        // lines are skipped, so if row 5 is broken, next stays at 4 and the message names row 5.
        for (const QString &text : ExportReaders::pdfText(path).split(QLatin1Char('\n'))) {
            // Stops before at(next) would read past the last row.
            if (next == table.size())
                break;
            const audit::EventRowTexts &row = table.at(next);
            const QString expected = QStringList{row.number, row.device, row.date, row.user, row.event}.join(QLatin1Char(' '));
            // Non-breaking blanks count as ordinary ones here, since they only keep a text from
            // wrapping.
            if (QString(text).replace(QChar::Nbsp, QLatin1Char(' ')).simplified() == expected)
                ++next;
        }
        QVERIFY2(next == records, qPrintable(QStringLiteral("row %1 is not on a line of its own").arg(next + 1)));
    }
    QCOMPARE(pagesOfClock[1], pagesOfClock[0]);
}

void TestEventReport::titleRowStandsOnEveryPage()
{
    const QString path = m_dir->filePath(QStringLiteral("titles.pdf"));
    QVERIFY(EventReport::write(path, rows(230), QString()));
    const QVector<QVector<ExportReaders::Word>> pages = ExportReaders::pdfWords(path);
    QVERIFY(pages.size() >= 4);
    for (int page = 0; page < pages.size(); ++page) {
        // The five titles on one line, under the header "Audit" and above every row of the page.
        const QVector<ExportReaders::Word> &words = pages.at(page);
        // -1 means not found, and the check after the loop fails if either word is missing.
        double titleLine = -1;
        double headerLine = -1;
        for (const ExportReaders::Word &word : words) {
            if (word.text == QLatin1String("#"))
                titleLine = word.yMin;
            if (word.text == QLatin1String("Audit"))
                headerLine = word.yMin;
        }
        QVERIFY2(titleLine > headerLine && headerLine >= 0, qPrintable(QString::number(page + 1)));
        // Keyed by the left edge, so the titles come out from left to right whatever order the
        // words were read in.
        QMap<double, QString> titles;
        for (const ExportReaders::Word &word : words) {
            if (qAbs(word.yMin - titleLine) < 0.5)
                titles.insert(word.xMin, word.text);
            else if (word.yMin > headerLine + 0.5)
                QVERIFY2(word.yMin > titleLine, qPrintable(word.text));
        }
        // The extra parentheses keep the macro from splitting the list at its commas.
        QCOMPARE(titles.values(), (QStringList{"#", "Device", "Date", "User", "Event"}));
    }
}

void TestEventReport::downloadLineKeepsItsDateTogether_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("folder");
    QTest::newRow("12-hour clock") << "Download time and date: 12/31/2021 11.59.59 PM" << "";
    QTest::newRow("24-hour clock") << "Download time and date: 31/12/2021 23.59.59" << "";
    QTest::newRow("long caption")
        << "Datum und Uhrzeit des Herunterladens der Pr\u00fcfdaten: 31/12/2021 11.59.59 PM" << "";
    QTest::newRow("long path") << "Download time and date: 12/31/2021 11.59.59 PM"
                               << "reports of the bank security desk/branch vaults/north";
}

// However the footer wraps, a date stays on one line with its time and its AM or PM.
void TestEventReport::downloadLineKeepsItsDateTogether()
{
    QFETCH(QString, label);
    QFETCH(QString, folder);
    QVERIFY(QDir(m_dir->path()).mkpath(folder.isEmpty() ? QStringLiteral(".") : folder));
    const QString path = QDir(m_dir->filePath(folder)).filePath(QStringLiteral("report.pdf"));
    QVERIFY(EventReport::write(path, rows(3), label));
    const QVector<ExportReaders::Word> words = ExportReaders::pdfWords(path).value(0);
    const double height = pageHeight(path);
    // Takes what follows the first ": ", so the caption's own words are not looked for. The
    // 12-hour label gives three parts, "12/31/2021", "11.59.59" and "PM"; the 24-hour one gives
    // two.
    const QStringList dateParts = label.section(QStringLiteral(": "), 1).split(QLatin1Char(' '));
    QVector<double> lines;
    for (const ExportReaders::Word &word : words) {
        if (word.yMin < height / 2)
            continue;
        // Parts held together by non-breaking blanks may be read as one word, so the word is split
        // again and its height noted once for each part.
        for (const QString &part : QString(word.text).replace(QChar::Nbsp, QLatin1Char(' ')).split(QLatin1Char(' '))) {
            if (dateParts.contains(part))
                lines << word.yMin;
        }
    }
    // Each part must be found exactly once; this also makes sure that lines is not empty before
    // first() is used.
    QCOMPARE(lines.size(), dateParts.size());
    for (double line : lines)
        QVERIFY2(qAbs(line - lines.first()) < 0.5, qPrintable(label));
}

QTEST_MAIN(TestEventReport)
#include "tst_eventreport.moc"
