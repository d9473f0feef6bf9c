// Times the Excel and PDF exports of device audits up to the largest one (16,250 events), as the
// window and the command-line tool write them, and prints, for the workbook, the growth of the
// peak memory while it is written. Beside the PDF figures it prints the time of the literal way
// of printing the same report: the whole body laid out as one rich-text table and painted page
// by page. Times in milliseconds: best wall / median wall / best processor time of a few runs.

#include "benchtiming.h"
#include "audit/largeaudit.h"

#include "audit/deviceevents.h"
#include "audit/displayformat.h"
#include "audit/eventtexts.h"
#include "view/eventreport.h"
#include "view/eventworkbook.h"
#include "view/tablepages.h"
#include "view/textprinter.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <memory>

namespace {

constexpr int kRuns = 3;

// Memory figures of this process from /proc, in kB; 0 where the system has none.
qint64 statusKb(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// Starts the peak (VmHWM) over from the memory in use now.
bool resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// The pages of the report of `rows`, as the export cuts them.
int reportPages(const QVector<audit::EventRowTexts> &rows, const QString &label)
{
    TextPrinter printer;
    EventReport::setUpPrinter(printer, QStringLiteral("/audit.pdf"), label);
    const TextTable body = EventReport::bodyTable(rows, printer);
    return TablePages(body, printer.printer(), printer.contentRect(printer.printer()).size()).pageCount();
}

QString failed(bool written)
{
    return written ? QString() : QStringLiteral("  (FAILED)");
}

QString megabytes(qint64 bytes)
{
    return QStringLiteral("%1 MB").arg(bytes / 1e6, 0, 'f', 1);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir folder;
    const QString label = QStringLiteral("Download time and date: 31/12/2020 23.59.59");

    out << "Exports of device audits; ms as best wall / median wall / best processor, " << kRuns << " runs\n";
    for (const int records : {4000, LargeAudit::kFullSize}) {
        const QVector<audit::EventRowTexts> rows = LargeAudit::eventRows(records);
        const QString workbook = folder.filePath(QStringLiteral("audit.xlsx"));
        const QString report = folder.filePath(QStringLiteral("audit.pdf"));

        Timing xlsx;
        bool written = true;
        qint64 peakGrowthKb = 0;
        for (int run = 0; run < kRuns; ++run) {
            const bool peakKnown = resetPeakMemory();
            const qint64 before = statusKb("VmRSS");
            xlsx.measure([&] { written = EventWorkbook::write(workbook, rows) && written; });
            if (peakKnown)
                peakGrowthKb = std::max(peakGrowthKb, statusKb("VmHWM") - before);
        }
        out << qSetFieldWidth(6) << rows.size() << qSetFieldWidth(0) << " rows  XLSX  " << xlsx.figures() << failed(written)
            << "   peak memory growth " << megabytes(peakGrowthKb * 1000) << ", file "
            << megabytes(QFileInfo(workbook).size()) << "\n";
        out.flush();

        Timing pdf;
        for (int run = 0; run < kRuns; ++run)
            pdf.measure([&] { written = EventReport::write(report, rows, label) && written; });
        out << qSetFieldWidth(6) << rows.size() << qSetFieldWidth(0) << " rows  PDF   " << pdf.figures() << failed(written)
            << "   file " << megabytes(QFileInfo(report).size()) << "\n";
        out.flush();

        // The 12-hour clock adds " AM" or " PM" to every date; the columns make room for it, so
        // the report keeps its page count.
        const QVector<audit::EventRowTexts> twelveHourRows = LargeAudit::eventRows(records, 1);
        const QString twelveHourLabel = QStringLiteral("Download time and date: 31/12/2020 11.59.59 PM");
        Timing twelveHours;
        for (int run = 0; run < kRuns; ++run)
            twelveHours.measure([&] { written = EventReport::write(report, twelveHourRows, twelveHourLabel) && written; });
        out << qSetFieldWidth(6) << rows.size() << qSetFieldWidth(0) << " rows  PDF, 12-hour clock   "
            << twelveHours.figures() << failed(written) << "   pages: " << reportPages(rows, label)
            << " with the 24-hour clock, " << reportPages(twelveHourRows, twelveHourLabel) << " with the 12-hour clock\n";
        out.flush();
    }

    // The literal way, once: the same printer set-up with the whole table as the content.
    const QVector<audit::EventRowTexts> rows = LargeAudit::eventRows(LargeAudit::kFullSize);
    const QString report = folder.filePath(QStringLiteral("literal.pdf"));
    Timing literal;
    bool written = false;
    literal.measure([&] {
        TextPrinter printer;
        EventReport::setUpPrinter(printer, report, label);
        printer.setContent(EventReport::bodyTable(rows).html());
        written = printer.exportPdf(nullptr, report);
    });
    out << qSetFieldWidth(6) << rows.size() << qSetFieldWidth(0)
        << " rows  PDF as one rich-text document (for comparison, 1 run)  " << literal.figures() << failed(written) << "   file "
        << megabytes(QFileInfo(report).size()) << "\n";
    return 0;
}
