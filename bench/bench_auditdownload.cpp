// Downloads the audit of a lock from the simulated installation on the serial path, with the
// bytes travelling at 9600 baud, and prints the time beside what the bus itself needs for the same
// exchanges: every byte at 10 bits, plus the quiet wait that ends each reply and the pause after
// the wake-up byte. The devices answer without latency, so the difference is the host's own cost.

#include "silentreport.h"

#include "acquire/simulatedsite.h"

#include "acquire/core/auditdownload.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr int kDefaultEvents = 1000;
constexpr double kBitsPerByte = 10;
// The serial path's wait after the last reply byte before it takes the reply as complete.
constexpr double kSerialReplyEndMs = 40;
constexpr double kWakeUpPauseMs = 100;

struct BusCost
{
    double transferMs = 0;
    double replyEndMs = 0;
    double pauseMs = 0;
    int exchanges = 0;
    double totalMs() const { return transferMs + replyEndMs + pauseMs; }
};

BusCost busCost(const QVector<SimFrameRecord> &log)
{
    BusCost cost;
    for (const SimFrameRecord &record : log) {
        if (record.baud == 0)
            continue;
        cost.transferMs += (record.frame.size() + record.reply.size()) * kBitsPerByte * 1000.0 / record.baud;
        if (record.outcome == SimFrameOutcome::WakeUp)
            cost.pauseMs += kWakeUpPauseMs;
        if (!record.reply.isEmpty()) {
            cost.replyEndMs += kSerialReplyEndMs;
            ++cost.exchanges;
        }
    }
    return cost;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int events = argc > 1 ? QByteArray(argv[1]).toInt() : kDefaultEvents;
    QTextStream out(stdout);

    SimulatedSite site(SimTransport::Serial, 1.0);
    SimTiming timing = site.installation().timing();
    timing.latencyMs = 0;
    site.installation().setTiming(timing);
    SimKeypadSetup keypadSetup;
    keypadSetup.major = 3;
    site.addKeypad(keypadSetup).setPlainReadSupported(true);
    SimLockSetup lockSetup;
    lockSetup.events = events;
    site.addLock(lockSetup);
    if (!site.plugIn()) {
        out << "no pseudo-terminal available\n";
        return 1;
    }

    DeviceLinkList links;
    enumerateInterfaces(links);
    if (links.empty()) {
        out << "the simulated interface was not found\n";
        return 1;
    }
    site.installation().clearFrameLog();

    std::atomic<bool> stop{false};
    SilentReport report;
    const SecurityCodes codes = site.codes();
    AuditDownload download(&links.front(), 1, events, AuditDownload::Ostrel, &codes, &stop, &report);
    QElapsedTimer clock;
    clock.start();
    const bool done = download.run();
    const double elapsedMs = double(clock.nsecsElapsed()) / 1e6;
    if (!done || download.eventsRead() != events) {
        out << "download failed: " << report.messages.join(QStringLiteral("; ")) << "\n";
        return 1;
    }

    const BusCost cost = busCost(site.installation().frameLog());
    out << QStringLiteral("lock audit, %1 events, serial path at 9600 baud, %2 exchanges\n")
               .arg(events)
               .arg(cost.exchanges);
    out << QStringLiteral("  download:  %1 s\n").arg(elapsedMs / 1000, 0, 'f', 3);
    out << QStringLiteral("  bus cost:  %1 s (bytes %2 s, reply ends %3 s, wake-up pause %4 s)\n")
               .arg(cost.totalMs() / 1000, 0, 'f', 3)
               .arg(cost.transferMs / 1000, 0, 'f', 3)
               .arg(cost.replyEndMs / 1000, 0, 'f', 3)
               .arg(cost.pauseMs / 1000, 0, 'f', 3);
    out << QStringLiteral("  ratio:     %1 (goal 1.05 or less)\n").arg(elapsedMs / cost.totalMs(), 0, 'f', 3);
    out << QStringLiteral("  per event: %1 ms, of which the bus %2 ms\n")
               .arg(elapsedMs / events, 0, 'f', 2)
               .arg(cost.totalMs() / events, 0, 'f', 2);
    return 0;
}
