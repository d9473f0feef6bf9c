/*
 * Writes summary reports as PDF files, reads them back through the poppler tools and checks the
 * page count and the words on the pages. One test feeds a sample audit through decoding, merging
 * and refining; the other builds its events straight from text lines. Both then derive an overview
 * from the document and hand the two together to SummaryReport::write, so the overview must be
 * taken after the events are in place. The tests share only the temporary directory, in which each
 * writes a file of its own name.
 */
#include "audit/auditdocument.h"
#include "audit/auditoverview.h"
#include "audit/deviceevents.h"
#include "audit/deviceinfo.h"
#include "audit/summaryaudit.h"
#include "audit/trailfixture.h"
#include "view/exportreaders.h"
#include "view/summaryreport.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Runs the steps in the order the data needs: the raw sample is put into the document first, the
// decoders read it from there, and only then are there events to merge and refine. The caller owns
// the result and must keep it alive while it is being reported on.
std::unique_ptr<AuditDocument> decodedSummaryAudit(bool withTimeLock)
{
    auto document = std::make_unique<AuditDocument>();
    SummaryAudit::put(*document, withTimeLock);
    audit::decodeDeviceInfo(*document, 1);
    audit::decodeDeviceEvents(*document, 1);
    audit::mergeEvents(*document);
    audit::refineEvents(*document);
    return document;
}

// The text with every run of blanks made one blank, so that columns laid out by pdftotext
// compare as words.
QString words(const QString &text)
{
    return text.simplified();
}

} // namespace

class TestSummaryReport : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A skip in init() also skips the test function that would follow, so without poppler no
        // report is written at all.
        if (!ExportReaders::havePoppler())
            QSKIP("pdftotext and pdfinfo are missing (package poppler-utils)");
        QVERIFY(m_dir.isValid());
    }

    void reportReadsBack()
    {
        const std::unique_ptr<AuditDocument> document = decodedSummaryAudit(true);
        const audit::AuditOverview overview = audit::overviewOf(*document, audit::NightHours());
        const QString path = m_dir.filePath(QStringLiteral("summary.pdf"));
        QVERIFY(SummaryReport::write(path, *document, overview, audit::DisplayOptions(), QStringLiteral("the download line")));

        QCOMPARE(ExportReaders::pdfPages(path), 2);
        const QString first = words(ExportReaders::pdfText(path, 1));
        for (const char *expected : {
                 "Audit summary", "Serial number: 123456789", "Lock Name: OSTRL",
                 "Events 13", "First event 04/03/2024 09.00.00", "Last event 09/03/2024 11.05.00", "Span in days 6",
                 "Openings 4", "Wrong tries 3", "Silent alarms 1", "Emergency opens 0", "Clock changes 1",
                 "Silent alarm (1)", "7 04/03/2024 14.00.00 User 03 Valid code with silent alarm (12)",
                 "Three or more wrong tries within 10 minutes (3)",
                 "11 04/03/2024 10.00.00 User 04 3 wrong tries, the last at 04/03/2024 10.06.00",
                 "Opening at night or at the weekend (2)", "Opening while the time lock kept the safe shut (3)",
                 "4 04/03/2024 23.30.00 User 06 Opened outside the weekly time-lock hours",
                 "Opening by a disabled or deleted user (2)", "Opened after being disabled on 04/03/2024 18.00.00",
                 "the download line", "Page 1 of 2"}) {
            // The expected figures hang together: 4 to 9 March, both days counted, gives the span
            // of 6. On failure the whole page text is shown beside the missing piece.
            QVERIFY2(first.contains(QLatin1String(expected)), qPrintable(QStringLiteral("missing \"%1\" in:\n%2")
                                                                              .arg(QLatin1String(expected), first)));
        }
        // The counterpart of the last check in longListsStayOnTwoPages(): this sample was built
        // with a time lock, so the notice must be absent.
        QVERIFY(!first.contains(QLatin1String("holds no time-lock")));
        const QString second = words(ExportReaders::pdfText(path, 2));
        for (const char *expected : {"Openings by weekday and hour", "Openings per user", "Events per day", "Page 2 of 2"})
            QVERIFY2(second.contains(QLatin1String(expected)), qPrintable(second));
    }

    void longListsStayOnTwoPages()
    {
        // Forty silent alarms, forty emergency opens and forty power losses: the report lists a
        // few of each and names how many more the event table holds.
        QString lines;
        // Counts down so that the newest event comes first: k = 39 gives 11:19 and k = 0 gives
        // 10:10. Minutes run from 10 to 39, so they need no zero padding.
        for (int k = 39; k >= 0; --k) {
            for (int code : {12, 22, 240})
                lines += QStringLiteral("2024-03-04 %1:%2:00 %3 3\n").arg(10 + k / 30).arg(k % 30 + 10).arg(code);
        }
        auto document = std::make_unique<AuditDocument>();
        document->fromDevice = true;
        document->events = TrailFixture::trail(lines);
        const audit::AuditOverview overview = audit::overviewOf(*document, audit::NightHours());
        const QString path = m_dir.filePath(QStringLiteral("long.pdf"));
        QVERIFY(SummaryReport::write(path, *document, overview, audit::DisplayOptions(), QString()));

        QCOMPARE(ExportReaders::pdfPages(path), 2);
        const QString first = words(ExportReaders::pdfText(path, 1));
        // Three of the 40 are listed, which leaves 37 to be named as a number.
        QVERIFY2(first.contains(QLatin1String("Silent alarm (40) 37 more in the event table")), qPrintable(first));
        QVERIFY2(first.contains(QLatin1String("Power loss or restart (40) 37 more in the event table")), qPrintable(first));
        QVERIFY2(first.contains(QLatin1String("The audit holds no time-lock")), qPrintable(first));
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestSummaryReport)
#include "tst_summaryreport.moc"
