// An audit download through the link layer against the simulated installation, at the line's
// real speed: the time taken beside the bus's own transfer time (request and reply bytes at 10
// bits a byte, plus the device latency), and the same download with an instant line, which leaves
// only what the host adds per exchange.

#include "link/linktransport.h"
#include "link/lockbus.h"
#include "link/lockcommands.h"
#include "link/usbbridge.h"
#include "sim/simbuilder.h"
#include "sim/simulatedbridge.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

namespace {

constexpr int kEvents = 120;
constexpr int kLatencyMs = 15;
constexpr int kRequestBytes = 4;     // readNextEvent7E
constexpr int kReplyBytes = 11;      // address, status, 8 event bytes, CRC
constexpr int kBitsPerByte = 10;

struct Figures
{
    int events = 0;
    qint64 elapsedMs = 0;
};

Figures download(LinkSpeed speed, double timeScale)
{
    auto installation = std::make_shared<SimInstallation>();
    SimTiming timing;
    timing.timeScale = timeScale;
    timing.latencyMs = kLatencyMs;
    installation->setTiming(timing);
    SimLockSetup lock;
    lock.events = kEvents;
    addLock(*installation, lock);
    SimulatedBridge bridge;
    bridge.addInterface(installation);
    setUsbBridge(&bridge);

    DeviceLinkList links;
    enumerateInterfaces(links);
    Figures figures;
    if (links.empty() || !openLink(links.front(), speed))
        return figures;
    DeviceLink &link = links.front();
    sendWakeUp(link);

    quint8 reply[256];
    QElapsedTimer timer;
    timer.start();
    int length = readFirstEvent6E(link, reply, sizeof reply, 1, FamilyOstrel, 8);
    while (length > 0 && reply[1] != 0x80) {
        ++figures.events;
        length = readNextEvent7E(link, reply, sizeof reply, 1, FamilyOstrel);
    }
    figures.elapsedMs = timer.elapsed();
    closeLink(link);
    setUsbBridge(nullptr);
    return figures;
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    for (const auto &[speed, baud] : {std::pair{LinkSpeed::Bus9600, 9600}, std::pair{LinkSpeed::Bus2400, 2400}}) {
        const Figures real = download(speed, 1.0);
        const Figures instant = download(speed, 0.0);
        const int exchanges = real.events + 1;
        const double lineMs = exchanges * ((kRequestBytes + kReplyBytes) * kBitsPerByte * 1000.0 / baud + kLatencyMs);
        out << QStringLiteral("%1 baud: %2 events in %3 ms; bus time %4 ms (%5x); instant line %6 ms "
                              "(%7 ms per exchange added by the host)\n")
                   .arg(baud)
                   .arg(real.events)
                   .arg(real.elapsedMs)
                   .arg(qint64(lineMs))
                   .arg(real.elapsedMs / lineMs, 0, 'f', 2)
                   .arg(instant.elapsedMs)
                   .arg(double(instant.elapsedMs) / qMax(1, exchanges), 0, 'f', 1);
    }
    return 0;
}
