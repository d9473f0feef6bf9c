// Downloads the audit of a lock from the simulated installation with the bytes travelling at 9600
// baud, on the serial path and on the USB bridge, with each reply ended where its frame ends (the
// default) and, beside it, ended on silence (the older rule). Each time is printed beside what the
// bus itself needs for the same exchanges: every byte at 10 bits and the pause after the wake-up
// byte, plus, for replies ended on silence, the quiet wait after each. The devices answer without
// latency, so the difference is the host's own cost. Then a download of 2,000 events whose reply
// to the request for event 1,000 is lost, beside the same download without the fault: what
// finding the read position again costs.
//
//   bench_auditdownload [EVENTS]      (default 1,000)

#include "silentreport.h"

#include "acquire/simulatedsite.h"

#include "acquire/core/auditdownload.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <cstdio>
#include <optional>

namespace {

constexpr int kDefaultEvents = 1000;
constexpr double kBitsPerByte = 10;
// Each path's wait after the last reply byte before it takes the reply as complete.
constexpr double kSerialReplyEndMs = 40;
constexpr double kUsbReplyEndMs = 25;
constexpr double kWakeUpPauseMs = 100;
constexpr int kFaultEvents = 2000;
constexpr int kFaultAtEvent = 1000;
// The lock's exchanges before its next-event requests: identification, information, first event.
constexpr int kExchangesBeforeEvents = 3;

struct BusCost
{
    double transferMs = 0;
    double replyEndMs = 0;
    double pauseMs = 0;
    int exchanges = 0;
    double totalMs() const { return transferMs + replyEndMs + pauseMs; }
};

BusCost busCost(const QVector<SimFrameRecord> &log, double replyEndMs)
{
    BusCost cost;
    for (const SimFrameRecord &record : log) {
        if (record.baud == 0)
            continue;
        cost.transferMs += (record.frame.size() + record.reply.size()) * kBitsPerByte * 1000.0 / record.baud;
        if (record.outcome == SimFrameOutcome::WakeUp)
            cost.pauseMs += kWakeUpPauseMs;
        if (!record.reply.isEmpty()) {
            cost.replyEndMs += replyEndMs;
            ++cost.exchanges;
        }
    }
    return cost;
}

struct Run
{
    bool done = false;
    double elapsedMs = 0;
    int eventsRead = 0;
    int resyncs = 0;
    BusCost cost;
    QString messages;
};

Run download(SimTransport transport, int events, ReplyEnd replyEnd, std::optional<SimFault> fault = std::nullopt)
{
    Run run;
    SimulatedSite site(transport, 1.0);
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
        run.messages = QStringLiteral("no pseudo-terminal available");
        return run;
    }
    DeviceLinkList links;
    for (int attempt = 0; attempt < 3 && links.empty(); ++attempt)
        enumerateInterfaces(links);
    if (links.empty()) {
        run.messages = QStringLiteral("the simulated interface was not found");
        return run;
    }
    links.front().replyEnd = replyEnd;
    site.installation().clearFrameLog();
    if (fault)
        site.installation().addFault(*fault);

    std::atomic<bool> stop{false};
    SilentReport report;
    const SecurityCodes codes = site.codes();
    AuditDownload download(&links.front(), 1, events, AuditDownload::Ostrel, &codes, &stop, &report);
    QElapsedTimer clock;
    clock.start();
    run.done = download.run();
    run.elapsedMs = double(clock.nsecsElapsed()) / 1e6;
    run.eventsRead = download.eventsRead();
    run.resyncs = download.result().resyncs;
    run.messages = report.messages.join(QStringLiteral("; "));
    run.cost = busCost(site.installation().frameLog(),
                       transport == SimTransport::Serial ? kSerialReplyEndMs : kUsbReplyEndMs);
    return run;
}

const char *pathName(SimTransport transport)
{
    return transport == SimTransport::Serial ? "serial path" : "USB bridge";
}

bool printDownload(QTextStream &out, SimTransport transport, int events)
{
    const Run framed = download(transport, events, ReplyEnd::Frame);
    const Run quiet = download(transport, events, ReplyEnd::Silence);
    for (const Run *run : {&framed, &quiet}) {
        if (!run->done || run->eventsRead != events) {
            out << "download failed: " << run->messages << "\n";
            return false;
        }
    }
    const BusCost &cost = quiet.cost;
    const double bytesMs = cost.transferMs + cost.pauseMs;
    out << QStringLiteral("lock audit, %1 events, %2 at 9600 baud, %3 exchanges\n")
               .arg(events)
               .arg(QLatin1String(pathName(transport)))
               .arg(cost.exchanges);
    out << QStringLiteral("  bytes' own time:           %1 s (bytes %2 s, wake-up pause %3 s)\n")
               .arg(bytesMs / 1000, 0, 'f', 3)
               .arg(cost.transferMs / 1000, 0, 'f', 3)
               .arg(cost.pauseMs / 1000, 0, 'f', 3);
    out << QStringLiteral("  replies ended at frames:   %1 s, ratio %2 to the bytes' time (goal 1.15 or less)\n")
               .arg(framed.elapsedMs / 1000, 0, 'f', 3)
               .arg(framed.elapsedMs / bytesMs, 0, 'f', 3);
    out << QStringLiteral("  replies ended on silence:  %1 s, ratio %2 to the bus cost of %3 s with its quiet waits\n")
               .arg(quiet.elapsedMs / 1000, 0, 'f', 3)
               .arg(quiet.elapsedMs / cost.totalMs(), 0, 'f', 3)
               .arg(cost.totalMs() / 1000, 0, 'f', 3);
    out << QStringLiteral("  per event: %1 ms at frames, %2 ms on silence, the bytes %3 ms\n")
               .arg(framed.elapsedMs / events, 0, 'f', 2)
               .arg(quiet.elapsedMs / events, 0, 'f', 2)
               .arg(bytesMs / events, 0, 'f', 2);
    out.flush();
    return true;
}

bool printDroppedReply(QTextStream &out)
{
    const Run clean = download(SimTransport::Serial, kFaultEvents, ReplyEnd::Frame);
    SimFault fault;
    fault.kind = SimFault::DropReply;
    fault.target = 1;
    fault.nth = kExchangesBeforeEvents + kFaultAtEvent;
    const Run faulty = download(SimTransport::Serial, kFaultEvents, ReplyEnd::Frame, fault);
    if (!clean.done || !faulty.done || faulty.eventsRead != kFaultEvents) {
        out << "download with a lost reply failed: " << clean.messages << " / " << faulty.messages << "\n";
        return false;
    }
    out << QStringLiteral("lock audit, %1 events, serial path, the reply for event %2 lost\n")
               .arg(kFaultEvents)
               .arg(kFaultAtEvent);
    out << QStringLiteral("  without the fault: %1 s\n").arg(clean.elapsedMs / 1000, 0, 'f', 3);
    out << QStringLiteral("  with the fault:    %1 s (%2 exchanges, the read position found again %3 time(s))\n")
               .arg(faulty.elapsedMs / 1000, 0, 'f', 3)
               .arg(faulty.cost.exchanges)
               .arg(faulty.resyncs);
    out << QStringLiteral("  ratio:             %1 (goal 1.6 or less)\n")
               .arg(faulty.elapsedMs / clean.elapsedMs, 0, 'f', 3);
    out.flush();
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int events = argc > 1 ? QByteArray(argv[1]).toInt() : kDefaultEvents;
    QTextStream out(stdout);
    bool ok = printDownload(out, SimTransport::Serial, events);
    ok = printDownload(out, SimTransport::UsbBridge, events) && ok;
    ok = printDroppedReply(out) && ok;
    return ok ? 0 : 1;
}
