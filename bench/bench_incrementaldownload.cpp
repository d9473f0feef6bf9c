// A lock audit brought up to date: a whole download of a full lock on the serial path at 9600
// baud, then the lock records new events and a download with "only new events" reads them. Both
// are timed in the same run against the same simulated installation, at the line's real speed.
// Arguments: the events in the lock (15000) and the new events (100).

#include "silentreport.h"

#include "acquire/simulatedsite.h"

#include "acquire/core/auditdownload.h"
#include "acquire/core/earlieraudit.h"
#include "audit/auditdocument.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <memory>

namespace {

constexpr int kDefaultEvents = 15000;
constexpr int kDefaultNewEvents = 100;
constexpr double kGoalPercent = 3.0;

struct Timed
{
    bool done = false;
    double seconds = 0;
    int exchanges = 0;
    AuditDownloadResult result;
    QStringList messages;
};

int answeredExchanges(const QVector<SimFrameRecord> &log)
{
    return int(std::count_if(log.begin(), log.end(), [](const SimFrameRecord &record) {
        return record.baud != 0 && !record.reply.isEmpty();
    }));
}

Timed timedDownload(SimulatedSite &site, DeviceLink &link, const SecurityCodes &codes,
                    const std::optional<EarlierAudit> &earlier)
{
    site.installation().clearFrameLog();
    std::atomic<bool> stop{false};
    SilentReport report;
    AuditDownload download(&link, 1, 0, AuditDownload::Ostrel, &codes, &stop, &report);
    if (earlier)
        download.setEarlierAudit(*earlier);
    QElapsedTimer clock;
    clock.start();
    Timed timed;
    timed.done = download.run();
    timed.seconds = double(clock.nsecsElapsed()) / 1e9;
    timed.exchanges = answeredExchanges(site.installation().frameLog());
    timed.result = download.takeResult();
    timed.messages = report.messages;
    return timed;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int events = argc > 1 ? QByteArray(argv[1]).toInt() : kDefaultEvents;
    const int newEvents = argc > 2 ? QByteArray(argv[2]).toInt() : kDefaultNewEvents;
    QTextStream out(stdout);

    SimulatedSite site(SimTransport::Serial, 1.0);
    SimTiming timing = site.installation().timing();
    timing.latencyMs = 0;
    site.installation().setTiming(timing);
    site.addPlainKeypad();
    SimLockSetup lockSetup;
    lockSetup.events = events;
    // A full lock: each new event pushes out the oldest.
    lockSetup.capacity = events;
    SimLock &lock = site.addLock(lockSetup);
    if (!site.plugIn()) {
        out << "no pseudo-terminal available\n";
        return 1;
    }
    DeviceLinkList links;
    for (int attempt = 0; attempt < 3 && links.empty(); ++attempt)
        enumerateInterfaces(links);
    if (links.empty()) {
        out << "the simulated interface was not found\n";
        return 1;
    }
    const SecurityCodes codes = site.codes();

    out << QStringLiteral("lock audit of %1 events, %2 new, serial path at 9600 baud\n").arg(events).arg(newEvents);
    out.flush();
    const Timed full = timedDownload(site, links.front(), codes, std::nullopt);
    if (!full.done) {
        out << "whole download failed: " << full.messages.join(QStringLiteral("; ")) << "\n";
        return 1;
    }
    // A reply lost on a loaded machine makes the device skip a record on the retry; the timing
    // still holds, and the check against the lock below says whether the audits are whole.
    if (full.result.eventsRead != events)
        out << QStringLiteral("  (the whole download read %1 events)\n").arg(full.result.eventsRead);
    auto earlierDocument = std::make_unique<AuditDocument>();
    full.result.copyInto(*earlierDocument);
    const EarlierAudit earlier(*earlierDocument, 1);

    site.installation().recordEvents(1, newEvents, 29);
    const Timed incremental = timedDownload(site, links.front(), codes, earlier);
    if (!incremental.done || incremental.result.earlierUse != EarlierAuditUse::Joined
        || incremental.result.newEvents != newEvents) {
        out << "incremental download failed: " << incremental.messages.join(QStringLiteral("; ")) << "\n";
        return 1;
    }
    const QByteArray trail = lock.events().records();
    const bool sameAsLock = std::equal(trail.begin(), trail.end(), incremental.result.deviceAudit.begin(),
                                       [](char a, quint8 b) { return quint8(a) == b; });

    const double percent = 100.0 * incremental.seconds / full.seconds;
    out << QStringLiteral("  whole download:       %1 s, %2 exchanges, %3 ms per event\n")
               .arg(full.seconds, 0, 'f', 3)
               .arg(full.exchanges)
               .arg(1000 * full.seconds / events, 0, 'f', 2);
    out << QStringLiteral("  only new events:      %1 s, %2 exchanges, %3 events in the joined audit%4\n")
               .arg(incremental.seconds, 0, 'f', 3)
               .arg(incremental.exchanges)
               .arg(incremental.result.eventsRead)
               .arg(sameAsLock ? QStringLiteral(", as the lock holds them") : QStringLiteral(", NOT as the lock holds them"));
    out << QStringLiteral("  incremental / whole:  %1 % (goal %2 % or less)\n")
               .arg(percent, 0, 'f', 2)
               .arg(kGoalPercent, 0, 'f', 0);
    return sameAsLock ? 0 : 1;
}
