// The device operations besides the audit download, against the simulated installation with the
// bytes at the line's own speed and devices that answer without latency: the Dallas key read (256
// pages at 19200 baud), the users log (104 entries at 9600 baud) and the time-lock download, each
// with every reply ended on silence (the older rule) and where its frame ends (the default), on
// the serial path and on the USB bridge.
//
//   bench_devicereads

#include "silentreport.h"

#include "acquire/simulatedsite.h"

#include "acquire/core/dallaskeyread.h"
#include "acquire/core/timelockdownload.h"
#include "acquire/core/userslogdownload.h"
#include "link/lockframes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <functional>

namespace {

constexpr quint64 kKeySerial = 0x0000012345670ULL;
constexpr quint8 kLock = 1;

enum class Operation { DallasKey, UsersLog, TimeLocks };

const char *operationName(Operation operation)
{
    switch (operation) {
    case Operation::DallasKey: return "Dallas key read, 256 pages";
    case Operation::UsersLog: return "users log, 104 entries";
    case Operation::TimeLocks: return "time-lock download";
    }
    return "";
}

// The time of one run in seconds; negative when it did not end Done.
double timeOf(SimTransport transport, Operation operation, ReplyEnd replyEnd)
{
    SimulatedSite site(transport, 1.0);
    SimTiming timing = site.installation().timing();
    timing.latencyMs = 0;
    site.installation().setTiming(timing);
    if (operation == Operation::DallasKey)
        site.installation().insertKey(SimDallasKey::make(kAuditKeyFamily, kKeySerial));
    if (operation == Operation::TimeLocks)
        site.addKeypad(SimKeypadSetup());
    if (operation == Operation::UsersLog)
        site.addLockWithEvents(10, kLock);
    if (!site.plugIn())
        return -1;
    DeviceLinkList links;
    for (int attempt = 0; attempt < 3 && links.empty(); ++attempt)
        enumerateInterfaces(links);
    if (links.empty())
        return -1;
    DeviceLink &link = links.front();
    link.replyEnd = replyEnd;

    std::atomic<bool> stop{false};
    SilentReport report;
    const SecurityCodes codes = site.codes();
    QElapsedTimer clock;
    clock.start();
    bool done = false;
    switch (operation) {
    case Operation::DallasKey:
        done = DallasKeyRead(&link, &stop, &report).run().done();
        break;
    case Operation::UsersLog:
        done = UsersLogDownload(&link, kLock, &stop, &report).run().done;
        break;
    case Operation::TimeLocks:
        done = TimeLockDownload(&link, &codes, &stop, &report).run().done;
        break;
    }
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    return done ? seconds : -1;
}

const char *pathName(SimTransport transport)
{
    return transport == SimTransport::Serial ? "serial path" : "USB bridge";
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    bool ok = true;
    for (const Operation operation : {Operation::DallasKey, Operation::UsersLog, Operation::TimeLocks}) {
        for (const SimTransport transport : {SimTransport::Serial, SimTransport::UsbBridge}) {
            const double silence = timeOf(transport, operation, ReplyEnd::Silence);
            const double frame = timeOf(transport, operation, ReplyEnd::Frame);
            out << QStringLiteral("%1, %2\n").arg(QLatin1String(operationName(operation)), QLatin1String(pathName(transport)));
            if (silence < 0 || frame < 0) {
                out << "  failed\n";
                ok = false;
                continue;
            }
            out << QStringLiteral("  replies ended on silence:     %1 s\n").arg(silence, 0, 'f', 3);
            out << QStringLiteral("  replies ended at their frame: %1 s (%2 of the time)\n")
                       .arg(frame, 0, 'f', 3)
                       .arg(frame / silence, 0, 'f', 2);
            out.flush();
        }
    }
    return ok ? 0 : 1;
}
