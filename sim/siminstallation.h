#pragma once

#include "sim/simfault.h"
#include "sim/siminterfacebox.h"
#include "sim/simkeypad.h"
#include "sim/simlock.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QMutex>
#include <QVector>

#include <map>
#include <memory>
#include <optional>

// The line as the box sees it: speed, DTR and whether the character format is 8N1.
struct SimLineState
{
    quint32 baud = 0;
    bool dtr = false;
    bool eightNOne = true;
};

// How fast the simulated devices are. The time scale multiplies the device latency and the
// transfer time of bytes (0: instant); fault pauses and the wake-up window are real time, since
// they are meant to be compared with the host's own waits.
struct SimTiming
{
    double timeScale = 1.0;
    int latencyMs = 15;
    int awakeWindowMs = 10000;
};

enum class SimFrameOutcome {
    Answered,
    Silent,           // the target chose not to answer
    WakeUp,
    NobodyListening,  // no speed / DTR combination that anyone answers
    BadCrc,
    UnknownAddress,
    WrongSpeed,
    Asleep,           // no wake-up byte before the frame
    Malformed,        // a byte that cannot start a frame
    RequestLost,      // fault
    ReplyDropped,     // fault
    Unplugged,        // fault, or the box was gone
};

// One frame (or wake-up byte) the host sent, and what came of it.
struct SimFrameRecord
{
    qint64 atMs = 0;
    quint32 baud = 0;
    bool dtr = false;
    int target = SimFault::kAnyTarget;   // 0 interface, 0x7E keypad, 1..5 locks, -1 none
    QByteArray frame;
    SimFrameOutcome outcome = SimFrameOutcome::Silent;
    QByteArray reply;
};

// A reply on its way back, with the pause a fault puts into it.
struct SimReply
{
    QByteArray bytes;
    int pauseAfter = -1;
    int pauseMs = 0;
    int delayMs = 0;   // the whole reply starts this much later
};

// One interface box with the installation behind it: keypad, locks 1..5, the key in the reader.
// Configure it before the host starts talking; while it runs, the locked operations below
// (key, faults, unplug, log) may be used from any thread.
class SimInstallation
{
public:
    SimInstallation();
    ~SimInstallation();

    SimInterfaceBox &interfaceBox() { return m_box; }
    SimKeypad &addKeypad(quint8 familyCode);
    SimLock &addLock(quint8 address, quint8 familyCode);
    SimKeypad *keypad() const;
    SimLock *lock(quint8 address) const;
    void removeDevice(quint8 address);

    // What happens at a site between two visits: the device at address records count generated
    // events, all newer than its newest one (keypad events for the keypad). The records of
    // recordEventRecords go in as they are, newest first. Both may be used while the host talks
    // to the box; false when there is no device at address.
    bool recordEvents(quint8 address, int count, quint32 seed);
    bool recordEventRecords(quint8 address, const QByteArray &newestFirst);

    SimTiming timing() const;
    void setTiming(const SimTiming &timing);

    void insertKey(const SimDallasKey &key);
    void removeKey();
    std::optional<SimDallasKey> key() const;
    // The reader holds key (none: it is empty) once `queries` more key queries have been answered,
    // so a test can play a technician who puts a key in, or swaps it, while the host waits.
    void changeKeyAfterQueries(int queries, const std::optional<SimDallasKey> &key);
    // Key queries the box has answered so far.
    int keyQueries() const;

    void addFault(const SimFault &fault);
    void clearFaults();

    QVector<SimFrameRecord> frameLog() const;
    void clearFrameLog();

    bool isUnplugged() const;
    void unplug();
    void replug();

    bool busAwake() const;

    // The host's bytes as they reach the box; returns the replies in order.
    QVector<SimReply> receive(const QByteArray &bytes, const SimLineState &line);
    // A frame in the making is forgotten (the line was reopened or purged).
    void resetReceiver();

private:
    enum class Mode { Deaf, Interface, Bus };
    Mode modeOf(const SimLineState &line) const;
    enum class Take { Incomplete, Noise, Frame };
    // The next whole frame, its length byte at lengthAt. A length out of range makes the first
    // byte noise: it is logged and dropped.
    Take takeFrame(int lengthAt, int shortest, int longest, int target, const SimLineState &line, QByteArray *frame);
    void takeInterfaceFrames(const SimLineState &line, QVector<SimReply> &replies);
    void takeBusFrames(const SimLineState &line, QVector<SimReply> &replies);
    void busFrame(const QByteArray &frame, const SimLineState &line, QVector<SimReply> &replies);
    // Which key page transfer an exchange is, for the faults that pull the key out during one.
    enum class KeyTransfer { None, Read, Write };
    // Runs an exchange through the faults; handler gives the reply with its CRC, sealed with
    // replySeed (which an error reply put in by a fault is sealed with too; none: the device
    // sends its replies without a CRC).
    template<typename Handler>
    void exchange(SimFrameRecord record, KeyTransfer transfer, std::optional<quint8> replySeed, Handler handler,
                  QVector<SimReply> &replies);
    void log(SimFrameRecord record);
    SimFrameRecord recordOf(const QByteArray &frame, const SimLineState &line, int target, SimFrameOutcome outcome) const;
    qint64 nowMs() const { return m_clock.elapsed(); }

    mutable QMutex m_mutex;
    QElapsedTimer m_clock;
    SimTiming m_timing;
    SimInterfaceBox m_box;
    std::map<quint8, std::unique_ptr<SimBusDevice>> m_devices;
    QVector<SimFault> m_faults;
    QVector<SimFrameRecord> m_log;
    QByteArray m_partial;
    Mode m_partialMode = Mode::Deaf;
    qint64 m_lastByteMs = 0;
    qint64 m_awakeUntilMs = -1;
    bool m_unplugged = false;
};
