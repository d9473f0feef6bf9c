/*
 * Gives the exchange with the box its timing. write() hands the bytes to the installation at once
 * and queues each reply byte with the time it is due; the readers take only bytes whose time has
 * come. Times are microseconds on one clock, and one mutex guards queue, line state and counters.
 */
#include "sim/simline.h"

#include <QMutexLocker>

#include <cmath>

namespace {
constexpr int kBitsPerByte = 10;   // start bit, 8 data bits, stop bit
constexpr qint64 kMicrosPerSecond = 1000000;
}

SimLine::SimLine(std::shared_ptr<SimInstallation> installation) : m_installation(std::move(installation))
{
    m_clock.start();
}

void SimLine::reset()
{
    QMutexLocker locker(&m_mutex);
    m_rx.clear();
    m_state = SimLineState();
    m_installation->resetReceiver();
}

void SimLine::setBaudRate(quint32 baud)
{
    QMutexLocker locker(&m_mutex);
    m_state.baud = baud;
}

void SimLine::setDtr(bool asserted)
{
    QMutexLocker locker(&m_mutex);
    m_state.dtr = asserted;
}

void SimLine::setEightNOne(bool eightNOne)
{
    QMutexLocker locker(&m_mutex);
    m_state.eightNOne = eightNOne;
}

SimLineState SimLine::state() const
{
    QMutexLocker locker(&m_mutex);
    return m_state;
}

void SimLine::write(const QByteArray &bytes)
{
    QMutexLocker locker(&m_mutex);
    const SimTiming timing = m_installation->timing();
    // At 9600 baud and scale 1 a byte takes about 1042 µs. No speed set means no transfer time,
    // which also avoids dividing by zero.
    const double byteUs = m_state.baud == 0 ? 0.0
                                            : timing.timeScale * kBitsPerByte * double(kMicrosPerSecond) / m_state.baud;
    const qint64 now = nowUs();
    // A write made while an earlier one is still being sent queues behind it.
    const qint64 requestEnd = qMax(now, m_txFreeUs) + qint64(std::llround(byteUs * bytes.size()));
    m_txFreeUs = requestEnd;

    // Runs with m_mutex held, so nothing it calls may call back into this line: QMutex is not
    // recursive.
    const QVector<SimReply> replies = m_installation->receive(bytes, m_state);
    // Taken before serials are handed out, so that every reply to this write is protected from a
    // purge.
    m_protectedFrom = m_nextReply;
    const qint64 latencyUs = qint64(std::llround(timing.timeScale * timing.latencyMs * 1000.0));
    for (const SimReply &reply : replies) {
        const quint64 serial = m_nextReply++;
        // Never starts before the previous reply has ended, which keeps the queue in time order.
        const qint64 start = qMax(requestEnd + latencyUs + qint64(reply.delayMs) * 1000, m_rxFreeUs);
        for (int i = 0; i < reply.bytes.size(); ++i) {
            qint64 at = start + qint64(std::llround(byteUs * (i + 1)));
            // Byte pauseAfter is still on time; all later ones shift by the same pause, which the
            // time scale leaves alone.
            if (reply.pauseAfter >= 0 && i > reply.pauseAfter)
                at += qint64(reply.pauseMs) * 1000;
            m_rx.push_back({at, reply.bytes.at(i), serial});
            m_rxFreeUs = at;
        }
    }
    m_arrived.wakeAll();
}

void SimLine::purgeReceive()
{
    QMutexLocker locker(&m_mutex);
    const qint64 now = nowUs();
    std::deque<PendingByte> kept;
    for (const PendingByte &byte : m_rx) {
        if (byte.atUs > now || byte.reply >= m_protectedFrom)
            kept.push_back(byte);
    }
    m_rx.swap(kept);
}

QByteArray SimLine::takeArrivedLocked(int max)
{
    const qint64 now = nowUs();
    QByteArray out;
    // Bytes arrive in order of their times, which only grow along the queue.
    while (!m_rx.empty() && out.size() < max && m_rx.front().atUs <= now) {
        out.append(m_rx.front().value);
        m_rx.pop_front();
    }
    // Once the host has read something, the protection ends and a purge may drop the rest that has
    // arrived.
    if (!out.isEmpty())
        m_protectedFrom = m_nextReply;
    return out;
}

qint64 SimLine::usUntilNextLocked() const
{
    return m_rx.empty() ? -1 : qMax<qint64>(0, m_rx.front().atUs - nowUs());
}

QByteArray SimLine::read(int max, int timeoutMs, bool *vanished)
{
    QMutexLocker locker(&m_mutex);
    const qint64 deadline = nowUs() + qint64(timeoutMs) * 1000;
    for (;;) {
        // Checked before the queue: after an unplug, bytes already due are not delivered.
        const bool gone = m_installation->isUnplugged();
        if (vanished)
            *vanished = gone;
        if (gone)
            return QByteArray();
        const QByteArray out = takeArrivedLocked(max);
        if (!out.isEmpty())
            return out;
        const qint64 now = nowUs();
        if (now >= deadline)
            return out;
        qint64 waitUs = deadline - now;
        const qint64 next = usUntilNextLocked();
        if (next >= 0)
            waitUs = qMin(waitUs, next);
        // Releases the mutex while waiting, so write() can add bytes. Rounded up, 1200 µs becomes
        // 2 ms; the minimum of 1 keeps the loop from spinning.
        m_arrived.wait(&m_mutex, QDeadlineTimer(qMax<qint64>(1, (waitUs + 999) / 1000)));
    }
}

QByteArray SimLine::takeArrived(int max, qint64 *usUntilNext)
{
    QMutexLocker locker(&m_mutex);
    const QByteArray out = takeArrivedLocked(max);
    // Gives 0 when max left bytes behind that are already due.
    if (usUntilNext)
        *usUntilNext = usUntilNextLocked();
    return out;
}

void SimLine::wakeReaders()
{
    // A reader holds the mutex from its unplugged check until it waits, so locking here means the
    // wake-up cannot fall in between.
    QMutexLocker locker(&m_mutex);
    m_arrived.wakeAll();
}
