#include "eventreport.h"

#include "view/columnshares.h"
#include "view/pagetext.h"
#include "view/textprinter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr double kMargin = 12;
constexpr double kTopMargin = 11;
constexpr double kHeaderSize = 7;
constexpr double kFooterSize = 7;

const QString kFontFamilies = QStringLiteral("Tahoma,Arial,Calibri");

struct ReportColumn
{
    const char *title;
    double designedShare; // percent of the table's width
    bool whole;           // never wraps: the column takes the room of its widest text
};

// The number, the device, the date and the user show on one line; the event text gives up the
// room they need and wraps where it must.
const ReportColumn kColumns[] = {
    //: The row number; kept as "#" in every language.
    {QT_TRANSLATE_NOOP("MainWindow", "#"), 4, true},
    {QT_TRANSLATE_NOOP("MainWindow", "Device"), 10, true},
    {QT_TRANSLATE_NOOP("MainWindow", "Date"), 18, true},
    {QT_TRANSLATE_NOOP("MainWindow", "User"), 14, true},
    {QT_TRANSLATE_NOOP("MainWindow", "Event"), 54, false},
};
constexpr int kColumnCount = int(sizeof(kColumns) / sizeof(kColumns[0]));

// The footer's cells: the file path, "Page N of M" and the download line, in percent.
constexpr int kPathShare = 40;
constexpr int kPageShare = 20;
constexpr int kLabelShare = 40;

QString translatedReportText(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

QString headerText(const QString &title)
{
    return QStringLiteral("<table border=\"0\" style=\"width: 100%; font-family: %1; "
                          "font-size: 10pt;\"><tr valign=\"top\"><td width=\"50%\"><b>%2</b></td></tr></table>")
        .arg(kFontFamilies, title.toHtmlEscaped());
}

// A date keeps its time and its AM or PM on one line: the blanks between them do not break.
QString withUnbrokenDates(QString text)
{
    static const QRegularExpression blankInDate(QStringLiteral("(?<=\\d) (?=\\d|AM\\b|PM\\b)"));
    return text.replace(blankInDate, QString(QChar::Nbsp));
}

// The download line as the 12-hour clock would write it: with the marker it has, or with " PM".
// The footer is sized for that line, so that both clocks give the same pages.
QString withTwelveHourMarker(const QString &downloadLabel)
{
    static const QRegularExpression marker(QStringLiteral("\\b(AM|PM)\\s*$"));
    return marker.match(downloadLabel).hasMatch() ? downloadLabel : downloadLabel + QStringLiteral(" PM");
}

QString footerCell(int share, const QString &html)
{
    return QStringLiteral("<td width=\"%1%\" align=\"center\" valign=\"middle\" style=\"font-size: 9pt;\">%2</td>")
        .arg(share)
        .arg(html);
}

QString footerText(const QString &filePath, const QString &downloadLine)
{
    //: Footer of an exported page: %1 is the page number, %2 the number of pages.
    const QString pageOf = translatedReportText(QT_TRANSLATE_NOOP("MainWindow", "Page %1 of %2"))
                               .toHtmlEscaped()
                               .arg(PageText::pageToken, PageText::totalToken);
    return QStringLiteral("<table border=\"0\" style=\"width: 100%; font-family: %1;\"><tr>").arg(kFontFamilies)
           + footerCell(kPathShare, filePath.toHtmlEscaped()) + footerCell(kPageShare, pageOf)
           + footerCell(kLabelShare, downloadLine) + QStringLiteral("</tr></table>");
}

QString titleRow(const QVector<double> &shares)
{
    // A header row: printed again at the top of every page.
    QString row = QStringLiteral("<thead><tr>");
    for (int column = 0; column < kColumnCount; ++column) {
        row += QStringLiteral("<td width=\"%1%\" align=\"left\"><b>%2</b></td>")
                   .arg(shares.at(column), 0, 'f', 2)
                   .arg(translatedReportText(kColumns[column].title).toHtmlEscaped());
    }
    return row + QStringLiteral("</tr></thead>");
}

QVector<double> designedShares()
{
    QVector<double> shares;
    for (const ReportColumn &column : kColumns)
        shares << column.designedShare;
    return shares;
}

} // namespace

namespace EventReport {

TextTable bodyTable(const QVector<audit::EventRowTexts> &rows)
{
    TextTable table;
    table.tableTag = QStringLiteral("<table border=\"0\" style=\"width: 100%; padding: 50px; "
                                    "font-family: %1; font-size: 8pt;\">").arg(kFontFamilies);
    table.titleRow = titleRow(designedShares());
    table.columnCount = kColumnCount;
    table.cells.reserve(rows.size() * kColumnCount);
    for (const audit::EventRowTexts &row : rows)
        table.cells << row.number << row.device << row.date << row.user << row.event;
    return table;
}

TextTable bodyTable(const QVector<audit::EventRowTexts> &rows, const TextPrinter &printer)
{
    TextTable table = bodyTable(rows);
    QVector<bool> whole;
    for (const ReportColumn &column : kColumns)
        whole << column.whole;
    const QVector<double> shares = ColumnShares::fitted(table, designedShares(), whole, &titleRow, printer.printer(),
                                                        printer.contentRect(printer.printer()).size());
    table.titleRow = titleRow(shares);
    return table;
}

void setUpPrinter(TextPrinter &printer, const QString &filePath, const QString &downloadLabel)
{
    setUpPrinter(printer, filePath, downloadLabel, translatedReportText(QT_TRANSLATE_NOOP("MainWindow", "Audit")));
}

void setUpPrinter(TextPrinter &printer, const QString &filePath, const QString &downloadLabel,
                  const QString &title)
{
    printer.setMargins(kMargin);
    printer.setTopMargin(kTopMargin);
    printer.setHeaderText(headerText(title));
    printer.setHeaderSize(kHeaderSize);
    // At 9 pt a path or a download line longer than its cell wraps onto more lines than 7 mm
    // hold; the footer grows to show them whole. It is measured with the download line as the
    // 12-hour clock writes it, the longer one, so that both clocks give the same pages.
    printer.setFooterText(footerText(filePath, withUnbrokenDates(withTwelveHourMarker(downloadLabel).toHtmlEscaped())));
    const double footerSize = std::max(kFooterSize, printer.footerTextHeight());
    printer.setFooterText(footerText(filePath, withUnbrokenDates(downloadLabel.toHtmlEscaped())));
    printer.setFooterSize(footerSize);
}

bool write(const QString &fileName, const QVector<audit::EventRowTexts> &rows, const QString &downloadLabel)
{
    TextPrinter printer;
    setUpPrinter(printer, QFileInfo(fileName).absoluteFilePath(), downloadLabel);
    return printer.exportPdf(bodyTable(rows, printer), fileName);
}

} // namespace EventReport
