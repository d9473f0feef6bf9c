// Decoding the largest device audit (16,250 records) into table rows, step by step.
// Prints the best of several runs of each step in milliseconds.

#include "audit/auditdocument.h"
#include "audit/deviceevents.h"
#include "audit/deviceinfo.h"
#include "audit/eventtexts.h"
#include "audit/infopage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

constexpr int kRuns = 7;

// A full audit, newest first: one event every few minutes, a realistic mix of codes and users,
// now and then a dynamic-user pair or a counter-stamped configuration change.
void fillLargestAudit(AuditDocument &doc)
{
    // The fixed seed yields the same audit in every run of the program, so figures can be compared
    // between runs.
    QRandomGenerator random(1);
    QDateTime moment(QDate(2024, 6, 1), QTime(18, 0), Qt::UTC);
    const int codes[] = {1, 2, 5, 8, 9, 25, 249, 245, 16, 18, 51, 240, 160, 161};
    // Fills whole 8-byte records only; a shorter remainder at the end would stay untouched.
    for (std::size_t offset = 0; offset + 8 <= doc.deviceAudit.size(); offset += 8) {
        // Steps back 30 to 899 seconds before each record, about 7.7 minutes on average, so 16,250
        // records reach back some 87 days and stay within 2024.
        moment = moment.addSecs(-qint64(random.bounded(30, 900)));
        quint8 *record = doc.deviceAudit.data() + offset;
        const QDate date = moment.date();
        const QTime time = moment.time();
        // The year is stored as an offset from 2000: 2024 becomes 24.
        record[0] = quint8(date.year() - 2000);
        record[1] = quint8(date.month());
        record[2] = quint8(date.day());
        record[3] = quint8(time.hour());
        record[4] = quint8(time.minute());
        record[5] = quint8(time.second());
        record[6] = quint8(codes[random.bounded(int(std::size(codes)))]);
        record[7] = quint8(random.bounded(30));
        // Of 100 values, 0 to 2 change the last byte, 3 to 5 the code, and 6 both; the other 93
        // leave the record as drawn. The replacement values lie outside the ordinary draws above.
        const quint32 special = random.bounded(100);
        if (special < 3) {
            record[7] = 93;
        } else if (special < 6) {
            record[6] = quint8(random.bounded(96, 128));
        } else if (special == 6) {
            record[6] = 75;
            record[7] = 4;
        }
    }
    // The text's 63 characters land in bytes 6 to 68, so changing its spacing shifts every field
    // after that point.
    const QByteArray info("OSTREL LOCK IDENTIFICATION      SN1234567  OST50   2.07  15 03 ");
    std::copy(info.begin(), info.end(), doc.deviceInfo.begin() + 6);
    std::fill(doc.deviceInfo.begin() + 85, doc.deviceInfo.begin() + 176, quint8('5'));
}

// Takes the minimum, since other work on the machine can only lengthen a run. 2,500,000 ns comes
// back as 2.5.
double bestOf(const std::function<void()> &step)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        step();
        best = std::min(best, timer.nsecsElapsed());
    }
    return best / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    auto doc = std::make_unique<AuditDocument>();
    fillLargestAudit(*doc);

    // The steps share one document and must keep this order, each working on what the earlier ones
    // left there.
    const double info = bestOf([&] { audit::decodeDeviceInfo(*doc, 1); });
    const double decode = bestOf([&] { audit::decodeDeviceEvents(*doc, 1); });
    const double merge = bestOf([&] { audit::mergeEvents(*doc); });
    AuditEventList refined;
    // Refining changes the list in place, so every run starts from a fresh copy; the copying
    // counts towards the time.
    const double refine = bestOf([&] {
        refined = doc->events;
        audit::refineEvents(refined);
    });
    // Stored only after the timing, so that all runs above began with unrefined events. The row
    // steps below use the refined list.
    doc->events = refined;
    const double number = bestOf([&] { audit::numberEvents(refined); });
    QVector<audit::EventRowTexts> rows;
    const double rows24 = bestOf([&] { rows = audit::eventTableRows(doc->events, {0, 0}); });
    const double rows12 = bestOf([&] { rows = audit::eventTableRows(doc->events, {1, 1}); });
    const double page = bestOf([&] { audit::infoPageTexts(*doc, {0, 0}); });

    out << "events: " << doc->events.size() << "\n";
    out << "decodeDeviceInfo:        " << info << " ms\n";
    out << "decodeDeviceEvents:      " << decode << " ms\n";
    out << "mergeEvents:             " << merge << " ms\n";
    out << "refineEvents:            " << refine << " ms\n";
    out << "  of which numbering:    " << number << " ms\n";
    out << "eventTableRows 24-hour:  " << rows24 << " ms\n";
    out << "eventTableRows 12-hour:  " << rows12 << " ms\n";
    out << "infoPageTexts:           " << page << " ms\n";
    // Numbering is left out because refining already contains it, and only the 12-hour rows are
    // added, as the table is built once.
    out << "decode to rows, total:   " << info + decode + merge + refine + rows12 + page << " ms\n";
    return 0;
}
