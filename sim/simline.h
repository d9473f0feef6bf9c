#pragma once

#include "sim/siminstallation.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QMutex>
#include <QWaitCondition>

#include <deque>
#include <memory>

// The wire between the host and one interface box, with its timing: a request takes its transfer
// time at the line's baud rate (10 bits a byte), the device answers after its latency, and the
// reply bytes arrive one by one at the same rate. The bridge and the pseudo-terminal read from it.
class SimLine
{
public:
    explicit SimLine(std::shared_ptr<SimInstallation> installation);

    SimInstallation &installation() const { return *m_installation; }
    std::shared_ptr<SimInstallation> sharedInstallation() const { return m_installation; }

    // The line is (re)opened: nothing in flight, default settings (8N1, DTR released, no speed).
    void reset();
    void setBaudRate(quint32 baud);
    void setDtr(bool asserted);
    void setEightNOne(bool eightNOne);
    SimLineState state() const;

    void write(const QByteArray &bytes);
    // Discards what has arrived and not been read. The host is taken to be faster than any device,
    // so a purge right after a write never catches the beginning of the reply to it.
    void purgeReceive();

    // Waits up to timeoutMs for a byte; returns every byte that has arrived, at most max.
    // *vanished is set when the box is unplugged (the wait ends at once).
    QByteArray read(int max, int timeoutMs, bool *vanished = nullptr);
    // Without waiting: the bytes that have arrived; *usUntilNext is the time to the next byte in
    // flight, or -1 when none is.
    QByteArray takeArrived(int max, qint64 *usUntilNext);
    // Wakes every waiting read (the box was unplugged).
    void wakeReaders();

private:
    struct PendingByte
    {
        qint64 atUs;
        char value;
        quint64 reply;
    };

    qint64 nowUs() const { return m_clock.nsecsElapsed() / 1000; }
    QByteArray takeArrivedLocked(int max);
    qint64 usUntilNextLocked() const;

    std::shared_ptr<SimInstallation> m_installation;
    mutable QMutex m_mutex;
    QWaitCondition m_arrived;
    QElapsedTimer m_clock;
    SimLineState m_state;
    std::deque<PendingByte> m_rx;
    qint64 m_txFreeUs = 0;
    qint64 m_rxFreeUs = 0;
    quint64 m_nextReply = 1;
    quint64 m_protectedFrom = 0;   // replies from this serial on survive a receive purge
};
