/*
 * Plays the whole far end of a serial line: an interface box with its key reader, and the keypad
 * and locks on the bus behind it. Bytes from the host enter through receive, which picks the
 * listener from the line settings, collects bytes into frames, checks them and passes each valid
 * one through exchange, where faults are applied and the result is logged. Public methods take the
 * mutex themselves, while the private helpers expect it to be held already. Bus devices answer
 * only within a time window opened by a wake-up byte.
 */
#include "sim/siminstallation.h"

#include "sim/simbuilder.h"
#include "sim/simevents.h"

#include <QMutexLocker>

using namespace SimProtocol;

namespace {
constexpr quint32 kInterfaceBaud = 19200;
constexpr quint32 kBusBauds[] = {2400, 9600};
// The log keeps the latest frames of a long session.
constexpr int kLogLimit = 200000;
// A frame whose bytes stop coming for this long is given up, as a device's receiver does.
constexpr qint64 kFrameGapMs = 100;
}

SimInstallation::SimInstallation()
{
    // The frame gap and the awake window are measured on this clock, so it has to run before the
    // first byte arrives.
    m_clock.start();
}

SimInstallation::~SimInstallation() = default;

SimKeypad &SimInstallation::addKeypad(quint8 familyCode)
{
    QMutexLocker locker(&m_mutex);
    auto keypad = std::make_unique<SimKeypad>(familyCode);
    // The reference is taken before the move empties the local pointer. It stays valid until the
    // device is removed or another one is added at the same address, and the mutex no longer
    // guards its use after the return.
    SimKeypad &ref = *keypad;
    m_devices[kKeypadAddress] = std::move(keypad);
    return ref;
}

SimLock &SimInstallation::addLock(quint8 address, quint8 familyCode)
{
    // The assertion is absent from release builds, so callers must keep to the lock addresses
    // themselves. The keypad's address would put a lock where keypad() expects a SimKeypad.
    Q_ASSERT(address >= kFirstLock && address <= kLastLock);
    QMutexLocker locker(&m_mutex);
    auto lock = std::make_unique<SimLock>(address, familyCode);
    SimLock &ref = *lock;
    m_devices[address] = std::move(lock);
    return ref;
}

SimKeypad *SimInstallation::keypad() const
{
    QMutexLocker locker(&m_mutex);
    const auto found = m_devices.find(kKeypadAddress);
    // The downcast is unchecked and relies on addKeypad being what fills this address.
    return found == m_devices.end() ? nullptr : static_cast<SimKeypad *>(found->second.get());
}

SimLock *SimInstallation::lock(quint8 address) const
{
    // The range check also protects the cast below: asking for the keypad's address gives null
    // instead of a keypad treated as a lock.
    if (address < kFirstLock || address > kLastLock)
        return nullptr;
    QMutexLocker locker(&m_mutex);
    const auto found = m_devices.find(address);
    return found == m_devices.end() ? nullptr : static_cast<SimLock *>(found->second.get());
}

void SimInstallation::removeDevice(quint8 address)
{
    QMutexLocker locker(&m_mutex);
    // Destroys the device, so pointers and references to it end here. An address without a device
    // is ignored.
    m_devices.erase(address);
}

bool SimInstallation::recordEvents(quint8 address, int count, quint32 seed)
{
    QMutexLocker locker(&m_mutex);
    const auto found = m_devices.find(address);
    if (found == m_devices.end())
        return false;
    SimEventLog &log = found->second->events();
    // The log is newest first, so its first record is the newest. An empty log yields a short
    // record and thus an invalid time, which selects the default below.
    QDateTime newest = deviceRecordTime(log.records().left(kEventRecordSize));
    if (!newest.isValid())
        newest = simNewestEvent();
    const SimEventSource source = address == kKeypadAddress ? SimEventSource::Keypad : SimEventSource::Lock;
    // The new events start an hour after the newest one known, so the log stays in chronological
    // order.
    log.record(deviceEventRecords(generateEventsAfter(count, newest, seed, source)));
    return true;
}

bool SimInstallation::recordEventRecords(quint8 address, const QByteArray &newestFirst)
{
    QMutexLocker locker(&m_mutex);
    const auto found = m_devices.find(address);
    if (found == m_devices.end())
        return false;
    // The bytes are passed on unchecked; the caller answers for their layout and their order.
    found->second->events().record(newestFirst);
    return true;
}

SimTiming SimInstallation::timing() const
{
    QMutexLocker locker(&m_mutex);
    return m_timing;
}

void SimInstallation::setTiming(const SimTiming &timing)
{
    QMutexLocker locker(&m_mutex);
    m_timing = timing;
}

void SimInstallation::insertKey(const SimDallasKey &key)
{
    QMutexLocker locker(&m_mutex);
    m_box.key = key;
}

void SimInstallation::removeKey()
{
    QMutexLocker locker(&m_mutex);
    m_box.key.reset();
}

void SimInstallation::changeKeyAfterQueries(int queries, const std::optional<SimDallasKey> &key)
{
    QMutexLocker locker(&m_mutex);
    // The count is stored as an absolute query number: after 4 queries, a call with 2 stores 7, so
    // queries 5 and 6 come before the change.
    m_box.keyChanges.append({m_box.keyQueries + queries + 1, key});
}

int SimInstallation::keyQueries() const
{
    QMutexLocker locker(&m_mutex);
    return m_box.keyQueries;
}

std::optional<SimDallasKey> SimInstallation::key() const
{
    QMutexLocker locker(&m_mutex);
    return m_box.key;
}

void SimInstallation::addFault(const SimFault &fault)
{
    QMutexLocker locker(&m_mutex);
    // The list holds its own copy, with its own counter of exchanges. The caller's fault is not
    // updated, and adding it twice gives two independent counts.
    m_faults.append(fault);
}

void SimInstallation::clearFaults()
{
    QMutexLocker locker(&m_mutex);
    m_faults.clear();
}

QVector<SimFrameRecord> SimInstallation::frameLog() const
{
    QMutexLocker locker(&m_mutex);
    // Returns a snapshot, so the caller can go through it while further frames are logged.
    return m_log;
}

void SimInstallation::clearFrameLog()
{
    QMutexLocker locker(&m_mutex);
    m_log.clear();
}

bool SimInstallation::isUnplugged() const
{
    QMutexLocker locker(&m_mutex);
    return m_unplugged;
}

void SimInstallation::unplug()
{
    QMutexLocker locker(&m_mutex);
    m_unplugged = true;
}

void SimInstallation::replug()
{
    QMutexLocker locker(&m_mutex);
    m_unplugged = false;
    m_partial.clear();
    // No clock reading is as low as -1, so the bus is asleep until the next wake-up byte. Devices,
    // key, faults and log outlast the replug.
    m_awakeUntilMs = -1;
}

bool SimInstallation::busAwake() const
{
    QMutexLocker locker(&m_mutex);
    return nowMs() <= m_awakeUntilMs;
}

void SimInstallation::resetReceiver()
{
    QMutexLocker locker(&m_mutex);
    // Drops only a half-received frame; a bus that is awake stays awake.
    m_partial.clear();
}

SimInstallation::Mode SimInstallation::modeOf(const SimLineState &line) const
{
    if (!line.eightNOne)
        return Mode::Deaf;
    // Speed and DTR must match together: 19200 with DTR reaches the interface, 2400 or 9600
    // without it the bus. At 9600 with DTR nobody listens.
    if (line.baud == kInterfaceBaud && line.dtr)
        return Mode::Interface;
    for (quint32 baud : kBusBauds) {
        if (line.baud == baud && !line.dtr)
            return Mode::Bus;
    }
    return Mode::Deaf;
}

void SimInstallation::log(SimFrameRecord record)
{
    // Dropping the oldest tenth at once means the remaining records are moved once in 20,000
    // frames instead of for every new one.
    if (m_log.size() >= kLogLimit)
        m_log.remove(0, kLogLimit / 10);
    m_log.append(std::move(record));
}

SimFrameRecord SimInstallation::recordOf(const QByteArray &frame, const SimLineState &line, int target,
                                         SimFrameOutcome outcome) const
{
    SimFrameRecord record;
    record.atMs = nowMs();
    record.baud = line.baud;
    record.dtr = line.dtr;
    record.target = target;
    record.frame = frame;
    record.outcome = outcome;
    return record;
}

QVector<SimReply> SimInstallation::receive(const QByteArray &bytes, const SimLineState &line)
{
    QMutexLocker locker(&m_mutex);
    QVector<SimReply> replies;
    // Bytes sent while unplugged are logged but not collected, so they cannot become part of a
    // later frame.
    if (m_unplugged) {
        log(recordOf(bytes, line, SimFault::kAnyTarget, SimFrameOutcome::Unplugged));
        return replies;
    }
    const Mode mode = modeOf(line);
    // Compares with the state of the previous call, so it must come before the two assignments
    // below. A half frame cannot survive a change of mode, because the length byte sits at index 0
    // for the interface and at index 1 on the bus.
    if (mode != m_partialMode || nowMs() - m_lastByteMs > kFrameGapMs)
        m_partial.clear();
    m_partialMode = mode;
    m_lastByteMs = nowMs();
    if (mode == Mode::Deaf) {
        log(recordOf(bytes, line, SimFault::kAnyTarget, SimFrameOutcome::NobodyListening));
        return replies;
    }
    m_partial.append(bytes);
    if (mode == Mode::Interface)
        takeInterfaceFrames(line, replies);
    else
        takeBusFrames(line, replies);
    return replies;
}

SimInstallation::Take SimInstallation::takeFrame(int lengthAt, int shortest, int longest, int target,
                                                 const SimLineState &line, QByteArray *frame)
{
    // The bytes stay in m_partial until the rest arrives, so a frame may be spread over several
    // calls of receive.
    if (m_partial.size() <= lengthAt)
        return Take::Incomplete;
    const int length = quint8(m_partial.at(lengthAt));
    // The length counts the whole frame, itself included. After an impossible one just a single
    // byte is dropped, so the search for a frame start resumes at the next byte and the caller's
    // loop still moves forward.
    if (length < shortest || length > longest) {
        log(recordOf(m_partial.left(1), line, target, SimFrameOutcome::Malformed));
        m_partial.remove(0, 1);
        return Take::Noise;
    }
    if (m_partial.size() < length)
        return Take::Incomplete;
    *frame = m_partial.left(length);
    m_partial.remove(0, length);
    return Take::Frame;
}

void SimInstallation::takeInterfaceFrames(const SimLineState &line, QVector<SimReply> &replies)
{
    QByteArray frame;
    // An exchange can unplug the interface in the middle of the loop; the frames behind it then go
    // unanswered.
    while (!m_unplugged) {
        const Take take = takeFrame(0, kMinimumInterfaceFrame, 0xFF, SimFault::kInterfaceTarget, line, &frame);
        if (take == Take::Incomplete)
            return;
        if (take == Take::Noise)
            continue;
        // A frame with a bad check is consumed whole and gets no answer. It never reaches
        // exchange, so it does not count for any fault.
        if (!frameCrcValid(frame, kInterfaceCrcSeed)) {
            log(recordOf(frame, line, SimFault::kInterfaceTarget, SimFrameOutcome::BadCrc));
            continue;
        }
        const quint8 command = quint8(frame.at(1));
        // Tells exchange whether this is a key page transfer, since the two faults that remove the
        // key count nothing else.
        const KeyTransfer transfer = command == CommandReadKey    ? KeyTransfer::Read
                                     : command == CommandWriteKey ? KeyTransfer::Write
                                                                  : KeyTransfer::None;
        exchange(recordOf(frame, line, SimFault::kInterfaceTarget, SimFrameOutcome::Answered), transfer,
                 kInterfaceCrcSeed, [&] { return m_box.handle(frame); }, replies);
    }
}

void SimInstallation::takeBusFrames(const SimLineState &line, QVector<SimReply> &replies)
{
    QByteArray frame;
    while (!m_unplugged) {
        // Only a byte at the start of a frame is a wake-up; the same value further inside belongs
        // to the frame. It opens the window without producing a reply.
        if (!m_partial.isEmpty() && quint8(m_partial.at(0)) == kWakeUpByte) {
            m_awakeUntilMs = nowMs() + m_timing.awakeWindowMs;
            log(recordOf(m_partial.left(1), line, SimFault::kAnyTarget, SimFrameOutcome::WakeUp));
            m_partial.remove(0, 1);
            continue;
        }
        const Take take = takeFrame(1, kMinimumBusFrame, kMaximumBusFrame, SimFault::kAnyTarget, line, &frame);
        if (take == Take::Incomplete)
            return;
        if (take == Take::Frame)
            busFrame(frame, line, replies);
    }
}

void SimInstallation::busFrame(const QByteArray &frame, const SimLineState &line, QVector<SimReply> &replies)
{
    const quint8 address = quint8(frame.at(0));
    const auto found = m_devices.find(address);
    // The checks run from address through check value and speed to the awake window, and the first
    // that fails decides the logged outcome. Only a frame that passes them all counts as an
    // exchange.
    if (found == m_devices.end()) {
        log(recordOf(frame, line, SimFault::kAnyTarget, SimFrameOutcome::UnknownAddress));
        return;
    }
    SimBusDevice &device = *found->second;
    std::optional<quint8> seed;
    // The device's family codes serve as seeds of the frame check. The first that fits is kept,
    // because the request is handled and the reply sealed with the same one.
    for (quint8 code : device.familyCodes()) {
        if (frameCrcValid(frame, code)) {
            seed = code;
            break;
        }
    }
    if (!seed && address == kKeypadAddress && frameCrcValid(frame, kEndReadCrcSeed))
        seed = kEndReadCrcSeed;
    if (!seed) {
        log(recordOf(frame, line, address, SimFrameOutcome::BadCrc));
        return;
    }
    if (!device.answersAt(line.baud)) {
        log(recordOf(frame, line, address, SimFrameOutcome::WrongSpeed));
        return;
    }
    if (nowMs() > m_awakeUntilMs) {
        log(recordOf(frame, line, address, SimFrameOutcome::Asleep));
        return;
    }
    // Every accepted frame renews the window, so a host that keeps talking needs no further
    // wake-up.
    m_awakeUntilMs = nowMs() + m_timing.awakeWindowMs;
    // Read before the request is handled, so the reply follows the setting in force when the
    // request arrived.
    const bool sealed = device.sealsReplies();
    exchange(recordOf(frame, line, address, SimFrameOutcome::Answered), KeyTransfer::None, sealed ? std::optional<quint8>(*seed) : std::nullopt,
             [&] {
                 const QByteArray reply = device.handle(frame, *seed);
                 // An empty reply must stay empty, without trailing bytes, for exchange to log the
                 // device as silent.
                 if (reply.isEmpty())
                     return reply;
                 return (sealed ? sealFrame(reply, *seed) : reply) + device.bytesAfterReplies();
             },
             replies);
}

// Runs one request in two passes over the faults. Those that decide whether and how the request is
// handled act first; those that alter the reply are collected and applied once it exists. The
// handler runs at most once, and not at all after a lost request, an unplugging or an error reply.
template<typename Handler>
void SimInstallation::exchange(SimFrameRecord record, KeyTransfer transfer, std::optional<quint8> replySeed, Handler handler,
                               QVector<SimReply> &replies)
{
    SimReply reply;
    bool dropReply = false;
    const SimFault *errorInstead = nullptr;
    QVector<SimFault *> afterwards;
    for (SimFault &fault : m_faults) {
        if (!fault.appliesTo(record.target))
            continue;
        // These filters stand before strikes(), which counts on every call. A key removal set for
        // the third read thus counts key reads only, whatever other commands come between.
        if (fault.kind == SimFault::RemoveKeyWhileRead && transfer != KeyTransfer::Read)
            continue;
        if (fault.kind == SimFault::RemoveKeyWhileWrite && transfer != KeyTransfer::Write)
            continue;
        if (!fault.strikes())
            continue;
        switch (fault.kind) {
        case SimFault::LoseRequest:
            // Returning here leaves the device untouched. Faults later in the list do not count
            // this exchange, so the order in which faults were added matters.
            record.outcome = SimFrameOutcome::RequestLost;
            log(record);
            return;
        case SimFault::Unplug:
            m_unplugged = true;
            m_partial.clear();
            record.outcome = SimFrameOutcome::Unplugged;
            log(record);
            return;
        case SimFault::RemoveKeyWhileRead:
        case SimFault::RemoveKeyWhileWrite:
            // The key is gone before the handler runs, so the box handles this very request with
            // an empty reader.
            m_box.key.reset();
            break;
        case SimFault::ErrorReply:
            // The error reply has a bus device's form, so the interface ignores this fault, though
            // the exchange is still counted. If several strike at once, the last one added
            // supplies the code.
            if (record.target != SimFault::kInterfaceTarget)
                errorInstead = &fault;
            break;
        default:
            afterwards.append(&fault);
            break;
        }
    }
    if (errorInstead) {
        // The device refuses the request without acting on it: a retry finds it as it was.
        const char error[] = {char(record.target | kReplyAddressFlag), char(StatusError), char(errorInstead->errorCode)};
        const QByteArray bytes(error, int(sizeof error));
        reply.bytes = replySeed ? sealFrame(bytes, *replySeed) : bytes;
    } else {
        reply.bytes = handler();
    }
    // Judged before the reply is altered, so a reply cut to nothing by TruncateReply keeps the
    // outcome Answered.
    if (reply.bytes.isEmpty())
        record.outcome = SimFrameOutcome::Silent;
    for (SimFault *fault : afterwards) {
        switch (fault->kind) {
        case SimFault::DropReply:
            dropReply = true;
            break;
        case SimFault::CorruptByte:
            // An index outside the reply leaves it unchanged, including one beyond an earlier
            // truncation. With the default mask, 0x0F becomes 0xF0.
            if (fault->byteIndex >= 0 && fault->byteIndex < reply.bytes.size())
                reply.bytes[fault->byteIndex] = char(quint8(reply.bytes.at(fault->byteIndex)) ^ fault->xorMask);
            break;
        case SimFault::PauseInReply:
            // Nothing waits here: the pause and the delay travel with the reply for its receiver
            // to carry out, so the mutex is not held meanwhile.
            reply.pauseAfter = fault->byteIndex;
            reply.pauseMs = fault->pauseMs;
            break;
        case SimFault::DelayReply:
            reply.delayMs = fault->pauseMs;
            break;
        case SimFault::TruncateReply:
            reply.bytes.truncate(fault->byteIndex);
            break;
        default:
            break;
        }
    }
    // The log shows the reply after corruption and truncation. A dropped reply is logged too,
    // though the host gets nothing.
    record.reply = reply.bytes;
    if (dropReply && !reply.bytes.isEmpty()) {
        record.outcome = SimFrameOutcome::ReplyDropped;
        log(record);
        return;
    }
    log(record);
    if (!reply.bytes.isEmpty())
        replies.append(reply);
}
