/*
 * Writes an audit to up to three files: a workbook, an event report and a summary report.
 * runExport checks the options before it opens the audit, then builds the event rows once for the
 * workbook and the event report, while the summary works from the document itself and the night
 * hours. The command is registered with makeGuiApplication, which supplies the application object
 * that the PDF code needs.
 */
#include "clicommand.h"
#include "nightoption.h"
#include "openedaudit.h"

#include "audit/auditoverview.h"
#include "audit/eventtexts.h"
#include "view/eventreport.h"
#include "view/eventworkbook.h"
#include "view/summaryreport.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace {

// These options are namespace-scope objects that exportRegistration copies during static
// initialisation. They must stay above it, because objects in one source file are initialised in
// the order of their definition.
const QCommandLineOption kXlsxOption(QStringLiteral("xlsx"), QString(), QStringLiteral("OUT.xlsx"));
const QCommandLineOption kPdfOption(QStringLiteral("pdf"), QString(), QStringLiteral("OUT.pdf"));
const QCommandLineOption kSummaryPdfOption(QStringLiteral("summary-pdf"), QString(), QStringLiteral("OUT.pdf"));

// The PDF is laid out with Qt Gui's fonts and printer, and the summary's charts are graphics items,
// which need a QApplication and so a windowing platform. The tool shows no window, so unless
// QT_QPA_PLATFORM chooses a platform it takes the offscreen one and runs the same with or without
// a display.
QCoreApplication *makeGuiApplication(int &argc, char **argv)
{
    // The variable counts as empty both when unset and when set to nothing. It has to be set
    // before the QApplication is constructed, since the constructor loads the platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
}

// Returns false in every case, so that a caller can print the message and clear its success flag
// in one statement.
bool reportUnwritten(CliContext &context, const QString &fileName)
{
    context.err << QCoreApplication::translate("MainWindow", "Unable to save file") << ": " << fileName << "\n";
    return false;
}

int runExport(const QStringList &arguments, CliContext &context)
{
    // value() gives an empty string for an option that was not passed, so an empty name means that
    // this output is not wanted.
    const QString xlsx = context.parser->value(kXlsxOption);
    const QString pdf = context.parser->value(kPdfOption);
    const QString summaryPdf = context.parser->value(kSummaryPdfOption);
    if (xlsx.isEmpty() && pdf.isEmpty() && summaryPdf.isEmpty())
        return usageError(context.err,
                          QStringLiteral("export needs --xlsx OUT.xlsx, --pdf OUT.pdf or --summary-pdf OUT.pdf"));
    audit::NightHours night;
    if (!nightHoursOption(context, &night))
        return kExitUsage;

    OpenedAudit opened;
    const int status = openAudit(arguments.at(0), context, opened);
    if (status != kExitRead)
        return status;
    const QVector<audit::EventRowTexts> rows = audit::eventTableRows(opened.document->events, opened.display);

    // The outputs are independent: a failed one is reported and the next is still tried. If the
    // workbook fails and the PDF succeeds, the PDF stays on disk and the command still returns
    // kExitRejected. The isEmpty test comes first in each condition, so no writer is called
    // without a file name.
    bool written = true;
    if (!xlsx.isEmpty() && !EventWorkbook::write(xlsx, rows))
        written = reportUnwritten(context, xlsx);
    if (!pdf.isEmpty() && !EventReport::write(pdf, rows, opened.downloadLabel))
        written = reportUnwritten(context, pdf);
    if (!summaryPdf.isEmpty()
        && !SummaryReport::write(summaryPdf, *opened.document, audit::overviewOf(*opened.document, night),
                                 opened.display, opened.downloadLabel))
        written = reportUnwritten(context, summaryPdf);
    return written ? kExitRead : kExitRejected;
}

const CliCommandRegistration exportRegistration({
        QStringLiteral("export"),
        QStringLiteral("FILE --xlsx OUT.xlsx | --pdf OUT.pdf | --summary-pdf OUT.pdf [--night HH:MM-HH:MM]"), 1,
        QStringLiteral("the event table as an Excel workbook (every value a text) and/or as\n"
                       "the PDF report the window exports, footer included, and/or the\n"
                       "summary report of \"Export summary to PDF\" (--night as for summary);\n"
                       "each file is replaced only once completely written. Runs without a\n"
                       "display: it takes Qt's offscreen platform unless QT_QPA_PLATFORM\n"
                       "names one"),
        runExport, {kXlsxOption, kPdfOption, kSummaryPdfOption, nightOption()}, makeGuiApplication});

} // namespace
