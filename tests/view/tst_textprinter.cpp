/*
 * Checks TextPrinter, from its stored settings to the PDF files it exports and the dialogs it
 * opens. Most export tests set up a printer, write into a fresh temporary directory and read text
 * or word positions back through ExportReaders. Tables can be printed in two ways, as a TextTable
 * split into pages or as one HTML document, and several tests use the second as the yardstick for
 * the first. Dialog tests register their answer with a ModalDriver before the blocking call, since
 * nothing after that call runs until the dialog closes.
 */
#include "acquire/modaldriver.h"
#include "view/eventreport.h"
#include "view/exportreaders.h"
#include "view/tablepages.h"
#include "view/textprinter.h"

#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QPrintDialog>
#include <QPrinter>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// A4 at the printer's 1,200 dots per inch, both end pixels counted.
constexpr int kA4Width = 9917;
// Both numbers agree with A4 as 595 x 842 whole points times 1200 / 72, rounded: 9916.7 and
// 14033.3. Converting 210 x 297 mm directly would give 9921 x 14031 and shift the limits tested
// below.
constexpr int kA4Height = 14033;

// Turns the millimetres given to the printer into the points in which word positions are compared:
// 40 mm become 113.4.
constexpr double kPointsPerMillimetre = 72 / 25.4;

using Setter = std::function<void(TextPrinter &, double)>;
using Getter = std::function<double(const TextPrinter &)>;

// Lets a data row choose a setter and its getter by name, so that one test body serves all nine
// settings. A name that is not in the table yields a pair of empty functions, and calling one of
// those throws std::bad_function_call.
const QHash<QString, QPair<Setter, Getter>> &accessors()
{
    static const QHash<QString, QPair<Setter, Getter>> table = {
        {"left", {&TextPrinter::setLeftMargin, &TextPrinter::leftMargin}},
        {"right", {&TextPrinter::setRightMargin, &TextPrinter::rightMargin}},
        {"top", {&TextPrinter::setTopMargin, &TextPrinter::topMargin}},
        {"bottom", {&TextPrinter::setBottomMargin, &TextPrinter::bottomMargin}},
        {"spacing", {&TextPrinter::setSpacing, &TextPrinter::spacing}},
        {"header size", {&TextPrinter::setHeaderSize, &TextPrinter::headerSize}},
        {"footer size", {&TextPrinter::setFooterSize, &TextPrinter::footerSize}},
        {"header rule", {&TextPrinter::setHeaderRule, &TextPrinter::headerRule}},
        {"footer rule", {&TextPrinter::setFooterRule, &TextPrinter::footerRule}},
    };
    return table;
}

// Builds rows whose texts differ but stay valid and equally long in date and user: the day wraps
// after 28, the minute after 59 and the user after 89. Index 30 gives Id "31", "03/03/2015
// 14.30.09" and "User 30". The Id is one more than the index, while eventText receives the index
// itself.
QVector<audit::EventRowTexts> eventRows(int count, const std::function<QString(int)> &eventText)
{
    QVector<audit::EventRowTexts> rows;
    for (int i = 0; i < count; ++i) {
        rows.append({QString::number(i + 1), QStringLiteral("Lock 1"),
                     QStringLiteral("%1/03/2015 14.%2.09").arg(i % 28 + 1, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0')),
                     QStringLiteral("User %1").arg(i % 90, 2, 10, QLatin1Char('0')), eventText(i)});
    }
    return rows;
}

// Numbered words make a loss, a repeat or a change of order visible after printing: words("tall",
// 2) is "tall001 tall002". The three digits keep all words equally long up to a count of 999.
QString words(const QString &stem, int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << QStringLiteral("%1%2").arg(stem).arg(i, 3, 10, QLatin1Char('0'));
    return list.join(QLatin1Char(' '));
}

} // namespace

class TestTextPrinter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void setterRules_data();
    void setterRules();
    void setMarginsSetsAllFour_data();
    void setMarginsSetsAllFour();
    void paperOfTheCountry_data();
    void paperOfTheCountry();
    void rectanglesFollowTheDeviceResolution();
    void sheetsFollowCopiesCollationOrderAndRange_data();
    void sheetsFollowCopiesCollationOrderAndRange();
    void tokensAreReplacedOnEveryPage_data();
    void tokensAreReplacedOnEveryPage();
    void headerTallerThanItsAreaGrowsUpwards();
    void tableBodyLooksAsTheWholeDocument();
    void rowsLandWhereTheWholeDocumentPutsThem();
    void wrappedRowAtThePageEndMovesWhole();
    void rowTallerThanAPageGoesOnOverPages();
    void bodyWithoutATableTagIsPrintedWhole();
    void exportWithDialogUsesAnExistingNameAtOnce();
    void exportWithDialogAddsTheSuffix();
    void printDialogTitleAndCancel_data();
    void printDialogTitleAndCancel();

private:
    // Replaced by init() before every test function and every data row, which deletes the
    // directory before it. No test can therefore meet a file left by another, which the dialog
    // tests rely on when they need a name that does not exist yet.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestTextPrinter::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// A rejected value is stored as 0. The side margins must stay below 9917 / 2 = 4958 and the top
// and bottom margins below 14033 / 4 = 3508, so the limit itself is refused. Spacing, header size
// and footer size may equal their limit of 14033 / 8 = 1754.
void TestTextPrinter::setterRules_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("stored");

    // The limits are the paper's size in printer pixels (A4: 9917 x 14033) divided in integers.
    QTest::newRow("left margin") << "left" << 12.0 << 12.0;
    QTest::newRow("left margin 0") << "left" << 0.0 << 0.0;
    QTest::newRow("left margin negative") << "left" << -3.0 << 0.0;
    QTest::newRow("left margin under half the width") << "left" << 4957.9 << 4957.9;
    // Shows that the division is one of integers: 9917 / 2.0 would be 4958.5 and would let 4958.0
    // through.
    QTest::newRow("left margin of half the width") << "left" << 4958.0 << 0.0;
    QTest::newRow("right margin of half the width") << "right" << 4958.0 << 0.0;
    QTest::newRow("right margin") << "right" << 1.0 << 1.0;
    QTest::newRow("top margin under a quarter") << "top" << 3507.5 << 3507.5;
    QTest::newRow("top margin of a quarter of the height") << "top" << 3508.0 << 0.0;
    QTest::newRow("bottom margin of a quarter") << "bottom" << 3508.0 << 0.0;
    QTest::newRow("bottom margin") << "bottom" << 11.0 << 11.0;
    QTest::newRow("spacing of an eighth") << "spacing" << 1754.0 << 1754.0;
    // The exact eighth is 1754.125, so 1754.1 is refused only because the limit is cut to 1754.
    QTest::newRow("spacing just over the integer eighth") << "spacing" << 1754.1 << 0.0;
    QTest::newRow("spacing 0") << "spacing" << 0.0 << 0.0;
    QTest::newRow("header size of an eighth") << "header size" << 1754.0 << 1754.0;
    QTest::newRow("header size over the integer eighth") << "header size" << 1754.1 << 0.0;
    QTest::newRow("header size negative") << "header size" << -7.0 << 0.0;
    QTest::newRow("footer size") << "footer size" << 7.0 << 7.0;
    QTest::newRow("footer size over the integer eighth") << "footer size" << 1754.1 << 0.0;
    // The rules have no upper limit tested here; the rows only pin that a negative thickness
    // becomes 0.
    QTest::newRow("header rule") << "header rule" << 2.5 << 2.5;
    QTest::newRow("header rule negative") << "header rule" << -1.0 << 0.0;
    QTest::newRow("footer rule 0") << "footer rule" << 0.0 << 0.0;
    QTest::newRow("footer rule negative") << "footer rule" << -0.1 << 0.0;
}

void TestTextPrinter::setterRules()
{
    QFETCH(QString, setter);
    QFETCH(double, value);
    QFETCH(double, stored);
    TextPrinter printer;
    printer.setPageSize(QPageSize(QPageSize::A4));
    // The limits in the data rows hold for this paper size alone. Checking it first makes a
    // different size or resolution show up here and not as a puzzling margin.
    QCOMPARE(printer.printer()->pageLayout().fullRectPixels(printer.printer()->resolution()).size(),
             QSize(kA4Width, kA4Height));
    // Setters start from a value that a rejected one must replace.
    accessors().value(setter).first(printer, 1.5);
    // After the accepted 1.5, a refused value has to read back as 0. A setter that merely ignored
    // bad input would leave 1.5 and fail.
    accessors().value(setter).first(printer, value);
    QCOMPARE(accessors().value(setter).second(printer), stored);
}

void TestTextPrinter::setMarginsSetsAllFour_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("stored");
    QTest::newRow("accepted") << 12.0 << 12.0;
    // All four margins keep 4957, although setTopMargin() on its own refuses anything from 3508
    // up. setMargins() is thus held to the limit of half the width for every side, and routing it
    // through the single setters would break this row.
    QTest::newRow("under half the width") << 4957.0 << 4957.0;
    QTest::newRow("half the width") << 4958.0 << 0.0;
    QTest::newRow("zero") << 0.0 << 0.0;
}

void TestTextPrinter::setMarginsSetsAllFour()
{
    QFETCH(double, value);
    QFETCH(double, stored);
    TextPrinter printer;
    printer.setPageSize(QPageSize(QPageSize::A4));
    // Unequal values beforehand, so that the refused rows show each of these margins being reset
    // to 0 and not left as it was.
    printer.setLeftMargin(3);
    printer.setTopMargin(4);
    printer.setMargins(value);
    QCOMPARE(printer.leftMargin(), stored);
    QCOMPARE(printer.rightMargin(), stored);
    QCOMPARE(printer.topMargin(), stored);
    QCOMPARE(printer.bottomMargin(), stored);
}

// Letter is expected for the United States, its outlying islands, Canada and an unknown country;
// the other rows expect A4. Mexico is among those, so the rule does not cover the whole of North
// America. The enum values travel as ints and are cast back in the test.
void TestTextPrinter::paperOfTheCountry_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("paper");
    QTest::newRow("United States") << int(QLocale::UnitedStates) << int(QPageSize::Letter);
    QTest::newRow("Canada") << int(QLocale::Canada) << int(QPageSize::Letter);
    QTest::newRow("Minor Outlying Islands") << int(QLocale::UnitedStatesMinorOutlyingIslands) << int(QPageSize::Letter);
    QTest::newRow("no country") << int(QLocale::AnyCountry) << int(QPageSize::Letter);
    QTest::newRow("Germany") << int(QLocale::Germany) << int(QPageSize::A4);
    QTest::newRow("Italy") << int(QLocale::Italy) << int(QPageSize::A4);
    QTest::newRow("Mexico") << int(QLocale::Mexico) << int(QPageSize::A4);
    QTest::newRow("United Kingdom") << int(QLocale::UnitedKingdom) << int(QPageSize::A4);
}

void TestTextPrinter::paperOfTheCountry()
{
    QFETCH(int, country);
    QFETCH(int, paper);
    QCOMPARE(int(TextPrinter::paperSizeForCountry(QLocale::Country(country))), paper);
}

void TestTextPrinter::rectanglesFollowTheDeviceResolution()
{
    TextPrinter printer;
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setMargins(10);
    // Must follow setMargins(), which would overwrite it. A top margin unlike the others shows
    // which margin each rectangle uses.
    printer.setTopMargin(20);
    printer.setHeaderSize(7);
    printer.setFooterSize(9);
    printer.setSpacing(3);

    // A device of 300 dots per inch sees a quarter of the printer's 1,200.
    QImage device(10, 10, QImage::Format_RGB32);
    // QImage keeps its resolution in dots per metre: 300 / 0.0254 rounds to 11811, which reads
    // back as 300 dots per inch.
    device.setDotsPerMeterX(qRound(300 / 0.0254));
    device.setDotsPerMeterY(qRound(300 / 0.0254));
    const double dpi = device.logicalDpiX();
    // QCOMPARE allows doubles to differ by only about one part in 10^12, so this factor has to be
    // the very one the printer uses. The more exact 1 / 25.4 = 0.0393700787 already differs in the
    // seventh digit and would not compare equal. Ten millimetres come to 118.11 pixels.
    const auto px = [dpi](double mm) { return mm * 0.039370147 * dpi; };

    QCOMPARE(printer.paperRect(&device), QRectF(0, 0, kA4Width * dpi / 1200, kA4Height * dpi / 1200));
    const QRectF paper = printer.paperRect(&device);
    // The header starts at the top margin and lies below it, not inside it; the footer likewise
    // ends at the bottom margin.
    QCOMPARE(printer.headerRect(&device), QRectF(px(10), px(20), paper.width() - 2 * px(10), px(7)));
    QCOMPARE(printer.footerRect(&device),
             QRectF(px(10), paper.height() - px(10) - px(9), paper.width() - 2 * px(10), px(9)));
    const QRectF content = printer.contentRect(&device);
    QCOMPARE(content.left(), px(10));
    QCOMPARE(content.right(), paper.width() - px(10));
    // Header size and spacing are added to the margin: 20 + 7 + 3 puts the content 30 mm below the
    // paper's edge. At the bottom it ends 10 + 9 + 3 = 22 mm above the edge.
    QCOMPARE(content.top(), px(20) + px(7 + 3));
    QCOMPARE(content.bottom(), paper.height() - px(10) - px(9 + 3));

    // Without header and footer the content fills the margins.
    TextPrinter plain;
    plain.setPageSize(QPageSize(QPageSize::A4));
    // Also pins the default margins of a new printer at 5 mm a side, here 59.06 pixels.
    QCOMPARE(plain.contentRect(&device), paper.adjusted(px(5), px(5), -px(5), -px(5)));
}

// A range of 0 to 0 stands for all pages. The combined row can be traced step by step: pages 2 to
// 3 of the three, reversed to 3 2, then each doubled in place to 3 3 2 2. An end past the last
// page is cut, so 2 to 9 prints 2 3.
void TestTextPrinter::sheetsFollowCopiesCollationOrderAndRange_data()
{
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("collate");
    QTest::addColumn<bool>("lastFirst");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("sheets");

    QTest::newRow("each page once") << 1 << false << false << 0 << 0 << "1 2 3";
    QTest::newRow("two copies collated: each page twice in a row") << 2 << true << false << 0 << 0 << "1 1 2 2 3 3";
    QTest::newRow("two copies: the range twice") << 2 << false << false << 0 << 0 << "1 2 3 1 2 3";
    QTest::newRow("last page first") << 1 << false << true << 0 << 0 << "3 2 1";
    QTest::newRow("pages 2 to 3") << 1 << false << false << 2 << 3 << "2 3";
    QTest::newRow("range, copies collated, last first") << 2 << true << true << 2 << 3 << "3 3 2 2";
    QTest::newRow("range beyond the last page") << 1 << false << false << 2 << 9 << "2 3";
}

void TestTextPrinter::sheetsFollowCopiesCollationOrderAndRange()
{
    QFETCH(int, copies);
    QFETCH(bool, collate);
    QFETCH(bool, lastFirst);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, sheets);
    SKIP_WITHOUT_POPPLER();

    TextPrinter printer;
    printer.setFooterSize(10);
    printer.setFooterText(QStringLiteral("sheet &page; of &total;"));
    // Forced breaks give three pages whatever the font, and each body carries its own number to be
    // matched with the footer's.
    printer.setContent(QStringLiteral("<p style=\"page-break-after: always\">body1</p>"
                                      "<p style=\"page-break-after: always\">body2</p><p>body3</p>"));
    printer.printer()->setCopyCount(copies);
    printer.printer()->setCollateCopies(collate);
    printer.printer()->setPageOrder(lastFirst ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
    printer.printer()->setFromTo(from, to);
    const QString path = m_dir->filePath(QStringLiteral("sheets.pdf"));
    QVERIFY(printer.exportPdf(nullptr, path));

    // Copies are written out as pages of the file, so two copies of three pages are read back as
    // six sheets.
    const int count = ExportReaders::pdfPages(path);
    QStringList found;
    for (int sheet = 1; sheet <= count; ++sheet) {
        const QString text = ExportReaders::pdfText(path, sheet);
        // The total stays 3 even when only pages 2 to 3 are printed. If the footer does not match,
        // the captured text is empty and the comparison of the whole sequence fails.
        const QString page = QRegularExpression(QStringLiteral("sheet (\\d) of 3")).match(text).captured(1);
        QVERIFY2(text.contains(QStringLiteral("body") + page), qPrintable(text));
        found << page;
    }
    QCOMPARE(found.join(QLatin1Char(' ')), sheets);
}

void TestTextPrinter::tokensAreReplacedOnEveryPage_data()
{
    QTest::addColumn<QString>("dateFormat");
    QTest::addColumn<QString>("date");
    QTest::newRow("date format given") << "yyyy-MM-dd" << QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    QTest::newRow("default textual date") << "" << QDate::currentDate().toString(Qt::TextDate);
}

void TestTextPrinter::tokensAreReplacedOnEveryPage()
{
    QFETCH(QString, dateFormat);
    QFETCH(QString, date);
    SKIP_WITHOUT_POPPLER();

    TextPrinter printer;
    printer.setDateFormat(dateFormat);
    printer.setHeaderSize(10);
    // Tokens are matched by case, so &PAGE; has to come through unchanged. The footer uses &page;
    // twice to show that more than the first occurrence is replaced.
    printer.setHeaderText(QStringLiteral("<p>head &page;/&total; [&date;] &PAGE;</p>"));
    printer.setFooterSize(10);
    printer.setFooterText(QStringLiteral("<p>foot &page; &page; of &total;</p>"));
    printer.setContent(QStringLiteral("<p style=\"page-break-after: always\">one</p><p>two</p>"));
    const QString path = m_dir->filePath(QStringLiteral("tokens.pdf"));
    QVERIFY(printer.exportPdf(nullptr, path));
    QCOMPARE(ExportReaders::pdfPages(path), 2);
    for (int page = 1; page <= 2; ++page) {
        const QString text = ExportReaders::pdfText(path, page).simplified();
        QVERIFY2(text.contains(QStringLiteral("head %1/2 [%2] &PAGE;").arg(page).arg(date)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("foot %1 %1 of 2").arg(page)), qPrintable(text));
    }
}

// The header area reaches from 40 to 47 mm, too little for four paragraphs. The surplus has to go
// up into the top margin and not down into the body: the last line stays within the area while the
// first begins above it.
void TestTextPrinter::headerTallerThanItsAreaGrowsUpwards()
{
    SKIP_WITHOUT_POPPLER();
    TextPrinter printer;
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setMargins(20);
    // Set after setMargins(), which writes the top margin too. The 40 mm leave the header room to
    // grow into.
    printer.setTopMargin(40);
    printer.setHeaderSize(7);
    printer.setHeaderText(QStringLiteral("<p>alpha</p><p>beta</p><p>gamma</p><p>delta</p>"));
    printer.setContent(QStringLiteral("<p>body</p>"));
    const QString path = m_dir->filePath(QStringLiteral("header.pdf"));
    QVERIFY(printer.exportPdf(nullptr, path));

    // An unreadable or empty file gives an empty list here, and the check for each word below then
    // fails by name.
    const QVector<ExportReaders::Word> page = ExportReaders::pdfWords(path).value(0);
    QHash<QString, ExportReaders::Word> byText;
    for (const ExportReaders::Word &word : page)
        byText.insert(word.text, word);
    for (const char *text : {"alpha", "beta", "gamma", "delta", "body"})
        QVERIFY2(byText.contains(text), qPrintable(text));
    const double headerTop = 40 * kPointsPerMillimetre;
    const double headerBottom = 47 * kPointsPerMillimetre;
    QVERIFY(byText.value("alpha").yMin < headerTop);
    // Positions count downwards from the top of the page, so a smaller y is higher up. One point
    // of slack is allowed at the lower edge, 133.2 points.
    QVERIFY(byText.value("delta").yMax <= headerBottom + 1);
    QVERIFY(byText.value("body").yMin > headerBottom);
}

// Prints the same rows once as a TextTable and once as a single HTML document, then compares the
// two files word by word in text and position. Any change to how the table is split or drawn has
// to keep it alike to the document's own layout.
void TestTextPrinter::tableBodyLooksAsTheWholeDocument()
{
    SKIP_WITHOUT_POPPLER();
    // Single-line rows over three pages, and two rows whose event and user cells wrap early on
    // the first page.
    QVector<audit::EventRowTexts> rows = eventRows(150, [](int i) { return QStringLiteral("Bolt open (%1)").arg(i); });
    rows[1].event = words(QStringLiteral("long"), 40);
    rows[4].user = QStringLiteral("Dynamic user 0018 with a name too wide");
    // Characters with a meaning in HTML have to be escaped on the way into the cells; the last
    // check of this test looks for them as plain text.
    rows[7].event = QStringLiteral("A & B <c> \"d\"");
    const TextTable table = EventReport::bodyTable(rows);

    const QString fast = m_dir->filePath(QStringLiteral("fast.pdf"));
    const QString whole = m_dir->filePath(QStringLiteral("whole.pdf"));
    {
        TextPrinter printer;
        EventReport::setUpPrinter(printer, fast, QStringLiteral("label"));
        QVERIFY(printer.exportPdf(table, fast));
    }
    {
        TextPrinter printer;
        // Set up with the first file's path although it writes the second, so that whatever the
        // set-up takes from the path is the same in both.
        EventReport::setUpPrinter(printer, fast, QStringLiteral("label"));
        printer.setContent(table.html());
        QVERIFY(printer.exportPdf(nullptr, whole));
    }

    const QVector<QVector<ExportReaders::Word>> fastPages = ExportReaders::pdfWords(fast);
    const QVector<QVector<ExportReaders::Word>> wholePages = ExportReaders::pdfWords(whole);
    // Three pages mean at least two page changes and a page that is neither first nor last.
    QVERIFY(fastPages.size() >= 3);
    QCOMPARE(fastPages.size(), wholePages.size());
    for (int page = 0; page < fastPages.size(); ++page) {
        // Equal counts are needed before the loop, which uses one index for both lists.
        QCOMPARE(fastPages.at(page).size(), wholePages.at(page).size());
        for (int i = 0; i < fastPages.at(page).size(); ++i) {
            const ExportReaders::Word &a = fastPages.at(page).at(i);
            const ExportReaders::Word &b = wholePages.at(page).at(i);
            const QString where = QStringLiteral("page %1: %2 / %3").arg(page + 1).arg(a.text, b.text);
            QVERIFY2(a.text == b.text, qPrintable(where));
            // The tolerance is in points; 0.2 is about 0.07 mm.
            QVERIFY2(qAbs(a.xMin - b.xMin) < 0.2 && qAbs(a.yMin - b.yMin) < 0.2, qPrintable(where));
        }
    }
    QVERIFY(ExportReaders::pdfText(fast, 1).contains(QStringLiteral("A & B <c> \"d\"")));
}

// Compares TablePages' placing of every row with the position the same table gets in a
// QTextDocument. No file is written, so this test also runs without poppler.
void TestTextPrinter::rowsLandWhereTheWholeDocumentPutsThem()
{
    // Page heights over one row's pitch in small steps, so that every way a page can end below
    // its last row is met.
    TextPrinter printer;
    const TextTable table = EventReport::bodyTable(eventRows(30, [](int i) { return QStringLiteral("Event %1").arg(i); }));
    const qreal width = printer.contentRect(printer.printer()).width();
    QTextDocument whole;
    whole.setHtml(table.html());
    // The height of 2000 is provisional. It only has to hold the first rows on one page, as a page
    // change between rows 1 and 2 would falsify the pitch measured below.
    prepareDocumentForPages(&whole, printer.printer(), QSizeF(width, 2000));
    QTextTable *cells = qobject_cast<QTextTable *>(whole.rootFrame()->childFrames().value(0));
    QVERIFY(cells);
    // Row 0 of the document's table is the title row, hence the + 1. The position is asked from
    // the layout at each call, so it follows later changes of the page size.
    const auto rowTop = [&](int row) {
        return whole.documentLayout()->blockBoundingRect(cells->cellAt(row + 1, 0).firstCursorPosition().block()).top();
    };
    const qreal pitch = rowTop(2) - rowTop(1);
    QVERIFY(pitch > 0);

    for (int step = 0; step < 24; ++step) {
        // Heights run from 10 pitches up to just under 11 in steps of a 24th; step 12 gives 10.5
        // pitches, a page that ends with half a row to spare.
        const qreal height = 10 * pitch + step * pitch / 24;
        // Lays the document out anew, so it must come before the page count and the row positions
        // are read.
        whole.setPageSize(QSizeF(width, height));
        const TablePages pages(table, printer.printer(), QSizeF(width, height));
        QCOMPARE(pages.pageCount(), whole.pageCount());
        for (int row = 0; row < table.rowCount(); ++row) {
            const qreal top = rowTop(row);
            // The document counts y on through all pages, while placeOf() gives a page from 1 and
            // a y within it. With a height of 1000, a top of 2300 is page 3 at 300.
            const int page = int(top / height) + 1;
            const TablePages::Place place = pages.placeOf(row);
            const QString where = QStringLiteral("page height %1, row %2: page %3 at %4, painted on %5 at %6")
                                      .arg(height).arg(row).arg(page).arg(top - (page - 1) * height).arg(place.page).arg(place.y);
            QVERIFY2(place.page == page, qPrintable(where));
            // The document counts in 64ths of a pixel; 0.1 of a printer pixel is far below sight.
            QVERIFY2(qAbs(place.y - (top - (page - 1) * height)) < 0.1, qPrintable(where));
        }
    }
}

void TestTextPrinter::wrappedRowAtThePageEndMovesWhole()
{
    SKIP_WITHOUT_POPPLER();
    TextPrinter printer;
    printer.setPageSize(QPageSize(QPageSize::A4));
    EventReport::setUpPrinter(printer, QStringLiteral("/report.pdf"), QString());
    // Read after setUpPrinter(), because margins, header and footer decide how much room the
    // content has. The same printer does the export later, so the position found by the search
    // holds there too.
    const QSizeF pageSize = printer.contentRect(printer.printer()).size();

    // Single-line rows, then one row of four lines: the first position where that row would
    // reach past the end of page 1.
    const QString tall = words(QStringLiteral("tall"), 60);
    int tallRow = -1;
    // Tries the tall row as the last one at growing positions and stops at the first where it
    // falls on page 2 while its predecessor is still on page 1. The limit on y asks that it starts
    // near the top of that page. If no index from 20 to 119 fits, tallRow stays -1 and the test
    // fails.
    for (int index = 20; index < 120 && tallRow < 0; ++index) {
        QVector<audit::EventRowTexts> rows = eventRows(index + 1, [](int) { return QStringLiteral("short"); });
        rows[index].event = tall;
        const TextTable table = EventReport::bodyTable(rows);
        const TablePages pages(table, printer.printer(), pageSize);
        if (pages.placeOf(index).page == 2 && pages.placeOf(index - 1).page == 1 && pages.placeOf(index).y < pageSize.height() / 4)
            tallRow = index;
    }
    QVERIFY(tallRow > 0);

    // Two short rows follow the tall one here, so it is no longer the last row as it was in the
    // search.
    QVector<audit::EventRowTexts> rows = eventRows(tallRow + 3, [](int) { return QStringLiteral("short"); });
    rows[tallRow].event = tall;
    const QString path = m_dir->filePath(QStringLiteral("moved.pdf"));
    QVERIFY(printer.exportPdf(EventReport::bodyTable(rows), path));
    const QString first = ExportReaders::pdfText(path, 1);
    const QString second = ExportReaders::pdfText(path, 2);
    QVERIFY(!first.contains(QStringLiteral("tall")));
    for (int i = 1; i <= 60; ++i)
        QVERIFY2(second.contains(QStringLiteral("tall%1").arg(i, 3, 10, QLatin1Char('0'))), qPrintable(second));
    // Ids are one more than the index, so the row before index tallRow carries the Id tallRow.
    // Finding it at the start of a line on page 1 shows that only the tall row moved.
    QVERIFY(first.contains(QStringLiteral("\n%1 ").arg(tallRow)));
}

void TestTextPrinter::rowTallerThanAPageGoesOnOverPages()
{
    SKIP_WITHOUT_POPPLER();
    TextTable table;
    table.tableTag = QStringLiteral("<table border=\"0\" style=\"width: 100%; font-size: 8pt;\">");
    table.titleRow = QStringLiteral("<tr><td width=\"6%\"><b>Id</b></td><td width=\"94%\"><b>Text</b></td></tr>");
    table.columnCount = 2;
    // Cells are listed row by row: with two columns these four make two rows. The first cell holds
    // 300 words in a column 6% wide, which makes its row higher than a page.
    table.cells = {words(QStringLiteral("w"), 300), QStringLiteral("beside"), QStringLiteral("next"), QStringLiteral("row")};

    TextPrinter printer;
    printer.setFooterSize(10);
    printer.setFooterText(QStringLiteral("page &page;"));
    const QString path = m_dir->filePath(QStringLiteral("tall.pdf"));
    QVERIFY(printer.exportPdf(table, path));
    QVERIFY(ExportReaders::pdfPages(path) >= 3);
    const QString text = ExportReaders::pdfText(path);
    QStringList found;
    for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        if (QRegularExpression(QStringLiteral("^w\\d{3}$")).match(word).hasMatch())
            found << word;
    }
    // Comparing the full lists demands every word once and in order, so nothing may be dropped,
    // doubled or swapped where the row is cut at a page end.
    QCOMPARE(found, words(QStringLiteral("w"), 300).split(QLatin1Char(' ')));
    QVERIFY(text.contains(QStringLiteral("beside")) && text.contains(QStringLiteral("next")));
}

// With a paragraph tag in place of a table tag there is no table to split into rows. The export
// must still succeed and print the title and all cells in order.
void TestTextPrinter::bodyWithoutATableTagIsPrintedWhole()
{
    SKIP_WITHOUT_POPPLER();
    TextTable table;
    table.tableTag = QStringLiteral("<p>");
    table.titleRow = QStringLiteral("<b>Title</b>");
    table.columnCount = 2;
    table.cells = {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three"), QStringLiteral("four")};
    TextPrinter printer;
    const QString path = m_dir->filePath(QStringLiteral("notable.pdf"));
    QVERIFY(printer.exportPdf(table, path));
    const QString text = ExportReaders::pdfText(path).simplified();
    QVERIFY2(text.contains(QStringLiteral("Title")) && text.contains(QStringLiteral("one two three four")),
             qPrintable(text));
}

void TestTextPrinter::exportWithDialogUsesAnExistingNameAtOnce()
{
    SKIP_WITHOUT_POPPLER();
    const QString path = m_dir->filePath(QStringLiteral("existing.pdf"));
    QFile earlier(path);
    // The file has to exist and hold other content beforehand: its existence is what lets the
    // export go ahead without asking, and the content shows whether it was really replaced.
    QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("not yet a pdf") > 0);
    earlier.close();

    ModalDriver driver;
    TextPrinter printer;
    printer.setContent(QStringLiteral("<p>replaced at once</p>"));
    QVERIFY(printer.exportPdfWithDialog(nullptr, QString(), path));
    // No dialog was expected and none may have appeared.
    QVERIFY(driver.seen.isEmpty());
    QVERIFY(ExportReaders::pdfText(path).contains(QStringLiteral("replaced at once")));
}

void TestTextPrinter::exportWithDialogAddsTheSuffix()
{
    SKIP_WITHOUT_POPPLER();
    const QString typed = m_dir->filePath(QStringLiteral("typed"));
    ModalDriver driver;
    QString title;
    // Registered before the export, which blocks while the dialog is open. The title is copied out
    // because the dialog is not available after the call.
    driver.expect<QFileDialog>([&](QFileDialog *dialog) {
        title = dialog->windowTitle();
        dialog->selectFile(typed);
        // QFileDialog::accept() is protected, so it is called by name through the meta-object
        // system.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    TextPrinter printer;
    printer.setContent(QStringLiteral("<p>chosen</p>"));
    // The suggested file does not exist, which is what brings up the dialog here, unlike in the
    // test before.
    QVERIFY(printer.exportPdfWithDialog(nullptr, QString(), m_dir->filePath(QStringLiteral("missing.pdf"))));
    QVERIFY(driver.allMet());
    QCOMPARE(title, QStringLiteral("Export PDF"));
    // Only the name with the suffix may exist; the name as typed must not have been created as
    // well.
    QVERIFY(!QFile::exists(typed));
    QVERIFY(ExportReaders::pdfText(typed + QStringLiteral(".pdf")).contains(QStringLiteral("chosen")));

    // Cancelled: nothing is written.
    ModalDriver cancel;
    cancel.expect<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
    // Cancelling makes the export return false, which a caller can use to tell it from a finished
    // one.
    QVERIFY(!printer.exportPdfWithDialog(nullptr, QStringLiteral("Where to"), m_dir->filePath(QStringLiteral("other.pdf"))));
    QVERIFY(cancel.allMet());
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("other.pdf"))));
}

void TestTextPrinter::printDialogTitleAndCancel_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::newRow("default caption") << "" << "Print Document";
    QTest::newRow("given caption") << "Audit report" << "Audit report";
}

// The driver rejects the dialog, so the call returns false and needs no real printer. The title is
// noted before the rejection and compared once the call is back.
void TestTextPrinter::printDialogTitleAndCancel()
{
    QFETCH(QString, caption);
    QFETCH(QString, title);
    ModalDriver driver;
    QString shown;
    driver.expect<QPrintDialog>([&](QPrintDialog *dialog) {
        shown = dialog->windowTitle();
        dialog->reject();
    });
    TextPrinter printer;
    printer.setContent(QStringLiteral("<p>never printed</p>"));
    QVERIFY(!printer.printWithDialog(nullptr, caption));
    QVERIFY(driver.allMet());
    QCOMPARE(shown, title);
}

QTEST_MAIN(TestTextPrinter)
#include "tst_textprinter.moc"
