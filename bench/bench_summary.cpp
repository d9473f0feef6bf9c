// Times the summary of the largest device audit (16,250 events over 5,000 days, with a weekly
// time lock so that the time-lock rule runs too): the counts, the chart figures and every flag;
// the summary page filled with its three charts and drawn; and the summary report written as a
// PDF file. Prints, in milliseconds, the best and the median wall-clock time of a few runs and the
// best processor time, which other work on a shared machine disturbs less.

#include "benchtiming.h"
#include "audit/largeaudit.h"

#include "audit/auditoverview.h"
#include "audit/deviceevents.h"
#include "audit/deviceinfo.h"
#include "view/summarypage.h"
#include "view/summaryreport.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>

namespace {

constexpr int kRuns = 7;

// Monday to Friday 08.00 to 18.00.
void putOfficeHours(AuditDocument &document)
{
    for (int day = 1; day <= 5; ++day) {
        quint8 *period = document.timeLock1.data() + day * 16;
        period[0] = 0;
        period[1] = 8;
        period[2] = 0;
        period[3] = 18;
    }
}

void dropWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtWarningMsg && type != QtDebugMsg && type != QtInfoMsg)
        QTextStream(stderr) << message << "\n";
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(dropWarnings);
    QApplication application(argc, argv);
    QTextStream out(stdout);

    auto document = std::make_unique<AuditDocument>();
    document->fromDevice = true;
    LargeAudit::writeAudit(*document, LargeAudit::kFullSize);
    putOfficeHours(*document);
    audit::decodeDeviceEvents(*document, 1);
    audit::mergeEvents(*document);
    audit::refineEvents(*document);
    const audit::NightHours night;

    Timing overviewTiming;
    audit::AuditOverview overview;
    for (int run = 0; run < kRuns; ++run)
        overviewTiming.measure([&] { overview = audit::overviewOf(*document, night); });

    SummaryPage page;
    page.resize(1100, 900);
    page.show();
    QCoreApplication::processEvents();
    Timing pageTiming;
    for (int run = 0; run < kRuns; ++run) {
        pageTiming.measure([&] {
            page.showOverview(audit::overviewOf(*document, night), document->events, audit::DisplayOptions());
            page.repaint();
        });
    }

    QTemporaryDir folder;
    const QString report = folder.filePath(QStringLiteral("summary.pdf"));
    Timing reportTiming;
    bool written = true;
    for (int run = 0; run < kRuns; ++run) {
        reportTiming.measure([&] {
            written = SummaryReport::write(report, *document, overview, audit::DisplayOptions(),
                                           QStringLiteral("Download time and date: 31/12/2020 12.00.00")) && written;
        });
    }

    int flagged = 0;
    for (const audit::Finding &finding : overview.findings)
        flagged += finding.events.size();
    out << "Summary of " << document->events.size() << " events (" << overview.findings.size() << " findings, "
        << flagged << " flagged events, " << overview.summary.eventsPerDay.size() << " days); ms as best wall / "
        << "median wall / best processor, " << kRuns << " runs\n";
    out << "  summary and flags                 " << overviewTiming.figures() << "   (goal 30)\n";
    out << "  page with its charts, drawn       " << pageTiming.figures() << "   (goal 100)\n";
    out << "  summary report (PDF)              " << reportTiming.figures() << "   (goal 1000)"
        << (written ? "" : "   NOT WRITTEN") << "\n";
    return written ? 0 : 1;
}
