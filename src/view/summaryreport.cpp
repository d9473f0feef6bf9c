/*
 * Composes the summary as one HTML text and exports it as a PDF. write() sets up the printer
 * first, because the width of its content area decides how large the charts are made. body() then
 * joins the sections: identification, trail, counts and flags, followed by the charts after a page
 * break. The section functions return finished HTML, but chart() also stores its image in the text
 * document, under the address its HTML refers to. The same document must therefore receive both
 * the images and the HTML.
 */
#include "summaryreport.h"

#include "eventreport.h"
#include "summarycharts.h"
#include "textprinter.h"

#include "audit/auditdocument.h"
#include "audit/infopage.h"
#include "audit/summarytexts.h"

#include <QChart>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>

namespace SummaryReport {

namespace {

// Converts the printer's dots to the pixels the HTML is measured in. A content width of 9000 dots
// at 1200 dots per inch gives 9000 * 96 / 1200 = 720 pixels, of which write() keeps 712.
constexpr int kScreenDpi = 96;
// Charts are laid out a quarter larger than they are shown, so their texts take less of them, and
// drawn at twice the pixels, so that they stay sharp on paper.
constexpr qreal kChartLayoutZoom = 1.25;
constexpr qreal kChartScale = 2;
// Heights by width: the three charts and their headings fill the second page of Letter paper.
constexpr qreal kHeatMapAspect = 0.40;
// Together the three heights are 1.04 times the width: at 600 pixels they are 240, 180 and 204, or
// 624 without the headings. Raising one factor can push the last chart onto a third page.
constexpr qreal kEventsPerDayAspect = 0.30;
constexpr qreal kOpeningsPerUserAspect = 0.34;
constexpr int kCountColumns = 2;

// Looks a text up at run time. The literals are marked with QT_TRANSLATE_NOOP where they are used,
// because the translation tools cannot collect them through this function; the context there must
// be the same as here.
QString translatedSummaryReportText(const char *text)
{
    return QCoreApplication::translate("SummaryPage", text);
}

QString windowText(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

// Texts from the audit or a translation may contain characters such as < or &, which would
// otherwise be read as markup.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// Expects plain text and escapes it here; text escaped beforehand would show its entities.
QString heading(const QString &text)
{
    return QStringLiteral("<p style=\"font-size: 10pt; margin-top: 10px; margin-bottom: 4px;\"><b>%1</b></p>")
        .arg(escaped(text));
}

// Only opens the table; the caller adds the rows and the closing tag.
QString tableTag()
{
    return QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\" "
                          "style=\"width: 100%; font-family: Tahoma,Arial,Calibri; font-size: 8pt;\">");
}

QString nameValueRow(const QString &name, const QString &value)
{
    return QStringLiteral("<tr><td width=\"30%\">%1</td><td>%2</td></tr>").arg(escaped(name), escaped(value));
}

QString identification(const AuditDocument &document, const audit::DisplayOptions &options)
{
    const audit::InfoPageTexts info = audit::infoPageTexts(document, options);
    const QString keypad = windowText(QT_TRANSLATE_NOOP("MainWindow", "Keypad"));
    const QString lock = windowText(QT_TRANSLATE_NOOP("MainWindow", "Lock"));
    // The group is already translated, while the name is still the source text and is translated
    // in the loop below.
    struct Field
    {
        QString group;
        const char *name;
        QString value;
    };
    const Field fields[] = {
        {keypad, QT_TRANSLATE_NOOP("MainWindow", "Name:"), info.keypadName},
        {keypad, QT_TRANSLATE_NOOP("MainWindow", "Firmware version:"), info.keypadVersion},
        {keypad, QT_TRANSLATE_NOOP("MainWindow", "Firmware date:"), info.keypadDate},
        {keypad, QT_TRANSLATE_NOOP("MainWindow", "Description:"), info.keypadDescription},
        {lock, QT_TRANSLATE_NOOP("MainWindow", "Name:"), info.lockName},
        {lock, QT_TRANSLATE_NOOP("MainWindow", "Serial number:"), info.lockSerial},
        {lock, QT_TRANSLATE_NOOP("MainWindow", "Firmware version:"), info.lockVersion},
        {lock, QT_TRANSLATE_NOOP("MainWindow", "Time delay:"), info.timeDelay},
        {lock, QT_TRANSLATE_NOOP("MainWindow", "Open window:"), info.openWindow},
    };
    QString rows;
    for (const Field &field : fields) {
        // Fields that are empty or only spaces get no row. The group goes before the name because
        // keypad and lock share labels such as "Name:". Trimming serves the test only; the value
        // is printed as it is.
        if (!field.value.trimmed().isEmpty())
            rows += nameValueRow(field.group + QLatin1Char(' ') + windowText(field.name), field.value);
    }
    rows += QStringLiteral("<tr><td colspan=\"2\">%1</td></tr>").arg(escaped(info.downloadLine));
    return heading(translatedSummaryReportText(QT_TRANSLATE_NOOP("SummaryPage", "Identification"))) + tableTag() + rows
           + QStringLiteral("</table>");
}

QString trail(const audit::AuditSummary &summary, const audit::SummaryTexts &texts)
{
    QString rows = nameValueRow(translatedSummaryReportText(QT_TRANSLATE_NOOP("SummaryPage", "Events")),
                                QString::number(summary.eventCount));
    rows += nameValueRow(translatedSummaryReportText(QT_TRANSLATE_NOOP("SummaryPage", "First event")),
                         texts.firstEvent(summary));
    rows += nameValueRow(translatedSummaryReportText(QT_TRANSLATE_NOOP("SummaryPage", "Last event")),
                         texts.lastEvent(summary));
    rows += nameValueRow(translatedSummaryReportText(QT_TRANSLATE_NOOP("SummaryPage", "Span in days")),
                         summary.hasTimes ? QString::number(summary.spanDays) : QString());
    return heading(translatedSummaryReportText(QT_TRANSLATE_NOOP("SummaryPage", "Trail"))) + tableTag() + rows
           + QStringLiteral("</table>");
}

QString counts(const audit::AuditSummary &summary)
{
    QString rows;
    // Rounds up, so that a last, incomplete column still has room: 12 kinds give (12 + 2 - 1) / 2
    // = 6 rows, 13 would give 7.
    const int perColumn = (audit::kEventKindCount + kCountColumns - 1) / kCountColumns;
    for (int row = 0; row < perColumn; ++row) {
        rows += QStringLiteral("<tr>");
        for (int column = 0; column < kCountColumns; ++column) {
            // Runs down the first column before starting the second: with 6 rows, row 1 of column
            // 1 is index 7. With an odd number of kinds the last index falls past the end and its
            // cells are left out.
            const int index = column * perColumn + row;
            if (index >= audit::kEventKindCount)
                continue;
            const audit::EventKind kind = audit::kEventKinds[std::size_t(index)];
            // The two widths add up to half the table, which fits kCountColumns = 2 and must
            // change with it.
            rows += QStringLiteral("<td width=\"38%\">%1</td><td width=\"12%\" align=\"right\">%2</td>")
                        .arg(escaped(audit::eventKindName(kind)))
                        .arg(summary.count(kind));
        }
        rows += QStringLiteral("</tr>");
    }
    return heading(translatedSummaryReportText(QT_TRANSLATE_NOOP("SummaryPage", "Events by kind"))) + tableTag() + rows
           + QStringLiteral("</table>");
}

QString flags(const audit::AuditOverview &overview, const AuditEventList &events, const audit::SummaryTexts &texts)
{
    QString rows;
    // Counts across all rules, because kFindingsListed limits the whole section and not a single
    // flag.
    int listed = 0;
    for (audit::FlagRule rule : audit::kFlagRules) {
        const QVector<int> flagged = audit::flaggedEvents(overview.findings, rule);
        if (flagged.isEmpty())
            continue;
        // Counted beforehand, since the rule's header comes before its findings and must already
        // say how many are left out.
        int findings = 0;
        for (const audit::Finding &finding : overview.findings)
            findings += finding.rule == rule ? 1 : 0;
        // The smallest of three limits wins. Were they 5 per flag and 20 in all, a rule with 9
        // findings after 18 listed ones would show 2 and name 7 more. Once the total is used up,
        // later rules show 0 findings but keep their header. Rules are served in the order of
        // kFlagRules, so the first ones get the room.
        const int shown = std::min({findings, kFindingsListedPerFlag, kFindingsListed - listed});
        // This number counts flagged events, whereas the "more" text below counts findings.
        QString header = QStringLiteral("<b>%1 (%2)</b>").arg(escaped(audit::flagRuleName(rule))).arg(flagged.size());
        // The rest are named in the flag's own line, so that a long trail keeps to its pages.
        if (shown < findings) {
            header += QStringLiteral(" &nbsp; <i>%1</i>")
                          .arg(escaped(translatedSummaryReportText(
                                           QT_TRANSLATE_NOOP("SummaryPage", "%1 more in the event table"))
                                           .arg(findings - shown)));
        }
        rows += QStringLiteral("<tr><td colspan=\"4\">%1</td></tr>").arg(header);
        int ofRule = 0;
        for (const audit::Finding &finding : overview.findings) {
            if (finding.rule != rule)
                continue;
            if (ofRule >= shown)
                break;
            const audit::FindingTexts line = texts.finding(finding, events);
            rows += QStringLiteral("<tr><td width=\"6%\">%1</td><td width=\"20%\">%2</td><td width=\"16%\">%3</td>"
                                   "<td>%4</td></tr>")
                        .arg(escaped(line.number), escaped(line.date), escaped(line.user), escaped(line.details));
            ++ofRule;
            ++listed;
        }
    }
    // Each rule with flagged events adds at least its header, so empty rows mean that there are no
    // flags. The table is then left out, and the note stands in its place.
    QString notes;
    if (rows.isEmpty())
        notes += QStringLiteral("<p style=\"font-size: 8pt;\">%1</p>").arg(escaped(audit::SummaryTexts::noFlags()));
    if (!overview.timeLocksChecked)
        notes += QStringLiteral("<p style=\"font-size: 8pt;\">%1</p>")
                     .arg(escaped(audit::SummaryTexts::noTimeLockCheck()));
    const QString table = rows.isEmpty() ? QString() : tableTag() + rows + QStringLiteral("</table>");
    return heading(translatedSummaryReportText(QT_TRANSLATE_NOOP("SummaryPage", "Flags"))) + table + notes;
}

// Uses up the chart: renderedChart() takes it, so the caller must not touch it afterwards. The
// name has to be unique within the document, or a later image would replace an earlier one under
// the same address.
QString chart(QTextDocument &document, const QString &name, const QString &title, QtCharts::QChart *chart,
              int width, qreal aspect)
{
    const QSize size(width, int(width * aspect));
    const QUrl url(QStringLiteral("summary-chart:") + name);
    // The zoom cancels out in the image size. At a width of 600 the heat map is 600 x 240, laid
    // out at 750 x 300 and drawn with scale 2 / 1.25 = 1.6, which gives 1200 x 480 pixels.
    document.addResource(QTextDocument::ImageResource, url,
                         SummaryCharts::renderedChart(chart, size * kChartLayoutZoom, kChartScale / kChartLayoutZoom));
    // The size is given explicitly because the image has twice as many pixels each way as the
    // place it should fill.
    return heading(title)
           + QStringLiteral("<p><img src=\"%1\" width=\"%2\" height=\"%3\"></p>")
                 .arg(url.toString())
                 .arg(size.width())
                 .arg(size.height());
}

} // namespace

// The content width is in pixels at kScreenDpi and sets the width of the charts; the tables take
// the full width by their own style. The caller owns the returned document, which holds the chart
// images as well.
std::unique_ptr<QTextDocument> body(const AuditDocument &document, const audit::AuditOverview &overview,
                                    const audit::DisplayOptions &options, int contentWidth)
{
    auto report = std::make_unique<QTextDocument>();
    const audit::SummaryTexts texts(options);
    // The report shows each chart under a heading of its own, so the chart itself goes untitled.
    const auto untitled = [](QtCharts::QChart *made) {
        made->setTitle(QString());
        return made;
    };
    QString html = QStringLiteral("<html><body style=\"font-family: Tahoma,Arial,Calibri;\">");
    html += identification(document, options);
    html += trail(overview.summary, texts);
    html += counts(overview.summary);
    html += flags(overview, document.events, texts);
    // The charts take the second page.
    html += QStringLiteral("<div style=\"page-break-before: always;\"></div>");
    html += chart(*report, QStringLiteral("heat-map"), SummaryCharts::heatMapTitle(),
                  untitled(SummaryCharts::openingsHeatMap(overview.summary)), contentWidth, kHeatMapAspect);
    html += chart(*report, QStringLiteral("per-user"), SummaryCharts::openingsPerUserTitle(),
                  untitled(SummaryCharts::openingsPerUser(overview.summary)), contentWidth,
                  kOpeningsPerUserAspect);
    html += chart(*report, QStringLiteral("per-day"), SummaryCharts::eventsPerDayTitle(),
                  untitled(SummaryCharts::eventsPerDay(overview.summary, options)), contentWidth,
                  kEventsPerDayAspect);
    html += QStringLiteral("</body></html>");
    // Set last, when all three images are already stored, so that their addresses can be resolved
    // when the document is laid out.
    report->setHtml(html);
    return report;
}

bool write(const QString &fileName, const AuditDocument &document, const audit::AuditOverview &overview,
           const audit::DisplayOptions &options, const QString &downloadLabel)
{
    TextPrinter printer;
    // Must come before the width is measured, because the content area depends on the page setup.
    EventReport::setUpPrinter(printer, QFileInfo(fileName).absoluteFilePath(), downloadLabel,
                              translatedSummaryReportText(QT_TRANSLATE_NOOP("SummaryPage", "Audit summary")));
    // A little narrower than the page's content, so that no rounding pushes a chart past it.
    const int contentWidth =
        int(printer.contentRect(printer.printer()).width() * kScreenDpi / printer.printer()->resolution()) - 8;
    const std::unique_ptr<QTextDocument> report = body(document, overview, options, contentWidth);
    // The result of the export is passed on unchanged, and it is the only outcome the caller gets.
    return printer.exportPdf(report.get(), fileName);
}

} // namespace SummaryReport
