#include "eventreport.h"

#include "view/pagetext.h"
#include "view/textprinter.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr double kMargin = 12;
constexpr double kTopMargin = 11;
constexpr double kHeaderSize = 7;
constexpr double kFooterSize = 7;

struct ColumnTitle
{
    const char *text;
    int widthPercent;
};

const ColumnTitle kColumnTitles[] = {
    //: The row number; kept as "#" in every language.
    {QT_TRANSLATE_NOOP("MainWindow", "#"), 4},     {QT_TRANSLATE_NOOP("MainWindow", "Device"), 10},
    {QT_TRANSLATE_NOOP("MainWindow", "Date"), 18}, {QT_TRANSLATE_NOOP("MainWindow", "User"), 14},
    {QT_TRANSLATE_NOOP("MainWindow", "Event"), 54},
};
constexpr int kColumnCount = int(sizeof(kColumnTitles) / sizeof(kColumnTitles[0]));

QString translated(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

QString headerText(const QString &title)
{
    return QStringLiteral("<table border=\"0\" style=\"width: 100%; font-family: Tahoma,Arial,Calibri; "
                          "font-size: 10pt;\"><tr valign=\"top\"><td width=\"50%\"><b>%1</b></td></tr></table>")
        .arg(title.toHtmlEscaped());
}

QString footerText(const QString &filePath, const QString &downloadLabel)
{
    const QString cell = QStringLiteral("<td width=\"%1%\" align=\"center\" valign=\"middle\" "
                                        "style=\"font-size: 9pt;\">%2</td>");
    //: Footer of an exported page: %1 is the page number, %2 the number of pages.
    const QString pageOf = translated(QT_TRANSLATE_NOOP("MainWindow", "Page %1 of %2"))
                               .toHtmlEscaped()
                               .arg(PageText::pageToken, PageText::totalToken);
    return QStringLiteral("<table border=\"0\" style=\"width: 100%; font-family: Tahoma,Arial,Calibri;\"><tr>")
           + cell.arg(40).arg(filePath.toHtmlEscaped()) + cell.arg(20).arg(pageOf)
           + cell.arg(40).arg(downloadLabel.toHtmlEscaped()) + QStringLiteral("</tr></table>");
}

} // namespace

namespace EventReport {

TextTable bodyTable(const QVector<audit::EventRowTexts> &rows)
{
    TextTable table;
    table.tableTag = QStringLiteral("<table border=\"0\" style=\"width: 100%; padding: 50px; "
                                    "font-family: Tahoma,Arial,Calibri; font-size: 8pt;\">");
    table.titleRow = QStringLiteral("<tr>");
    for (const ColumnTitle &title : kColumnTitles) {
        table.titleRow += QStringLiteral("<td width=\"%1%\" align=\"left\"><b>%2</b></td>")
                              .arg(title.widthPercent)
                              .arg(translated(title.text).toHtmlEscaped());
    }
    table.titleRow += QStringLiteral("</tr>");
    table.columnCount = kColumnCount;
    table.cells.reserve(rows.size() * kColumnCount);
    for (const audit::EventRowTexts &row : rows)
        table.cells << row.number << row.device << row.date << row.user << row.event;
    return table;
}

void setUpPrinter(TextPrinter &printer, const QString &filePath, const QString &downloadLabel)
{
    setUpPrinter(printer, filePath, downloadLabel, translated(QT_TRANSLATE_NOOP("MainWindow", "Audit")));
}

void setUpPrinter(TextPrinter &printer, const QString &filePath, const QString &downloadLabel,
                  const QString &title)
{
    printer.setMargins(kMargin);
    printer.setTopMargin(kTopMargin);
    printer.setHeaderText(headerText(title));
    printer.setHeaderSize(kHeaderSize);
    printer.setFooterText(footerText(filePath, downloadLabel));
    // At 9 pt a path or a download line longer than its cell wraps onto more lines than 7 mm
    // hold; the footer grows to show them whole.
    printer.setFooterSize(std::max(kFooterSize, printer.footerTextHeight()));
}

bool write(const QString &fileName, const QVector<audit::EventRowTexts> &rows, const QString &downloadLabel)
{
    TextPrinter printer;
    setUpPrinter(printer, QFileInfo(fileName).absoluteFilePath(), downloadLabel);
    return printer.exportPdf(bodyTable(rows), fileName);
}

} // namespace EventReport
