/*
 * Carries bytes between a pseudo-terminal and the simulated line. start() prepares both ends and
 * launches a thread that alternates between sending the replies that are due and reading what the
 * host wrote. Before it hands over each chunk it applies the host's current terminal settings, so
 * a speed change takes effect with the bytes that follow it. stop() ends the thread before it
 * closes the descriptors the thread uses, and must come before another start().
 */
#include "sim/ptyinterface.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>

namespace {
constexpr int kIdlePollMs = 20;
constexpr int kChunk = 256;

quint32 baudOf(speed_t speed)
{
    switch (speed) {
    case B1200: return 1200;
    case B2400: return 2400;
    case B4800: return 4800;
    case B9600: return 9600;
    case B19200: return 19200;
    case B38400: return 38400;
    case B57600: return 57600;
    case B115200: return 115200;
    default: return 0;
    }
}

bool isEightNOne(const termios &t)
{
    return (t.c_cflag & CSIZE) == CS8 && !(t.c_cflag & PARENB) && !(t.c_cflag & CSTOPB);
}
}

PtyInterface::PtyInterface(std::shared_ptr<SimInstallation> installation) : m_line(std::move(installation)) {}

PtyInterface::~PtyInterface()
{
    stop();
}

bool PtyInterface::start()
{
    m_master = posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0)
        return false;
    if (grantpt(m_master) != 0 || unlockpt(m_master) != 0) {
        ::close(m_master);
        m_master = -1;
        return false;
    }
    m_slavePath = QString::fromLocal8Bit(ptsname(m_master));
    m_slaveHold = ::open(ptsname(m_master), O_RDWR | O_NOCTTY);
    if (m_slaveHold >= 0) {
        // Raw from the start: no echo of the box's replies back into the box.
        termios t;
        tcgetattr(m_slaveHold, &t);
        cfmakeraw(&t);
        tcsetattr(m_slaveHold, TCSANOW, &t);
    }
    m_line.reset();
    m_stop = false;
    m_thread = std::thread([this] { serve(); });
    return true;
}

void PtyInterface::stop()
{
    // The thread sees the flag after at most one poll, about 20 ms. A second call does nothing
    // more: the thread is no longer joinable and both descriptors are -1.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_slaveHold >= 0)
        ::close(m_slaveHold);
    if (m_master >= 0)
        ::close(m_master);
    m_slaveHold = -1;
    m_master = -1;
}

void PtyInterface::unplug()
{
    m_line.installation().unplug();
    stop();
}

void PtyInterface::serve()
{
    char buffer[kChunk];
    while (!m_stop) {
        qint64 untilNext = -1;
        const QByteArray due = m_line.takeArrived(kChunk, &untilNext);
        if (!due.isEmpty() && ::write(m_master, due.constData(), size_t(due.size())) < 0)
            break;
        int waitMs = kIdlePollMs;
        // Rounds microseconds up to whole milliseconds, so that the last fraction is slept and not
        // spent in a busy loop: 2500 gives 3, 1 gives 1, and 50000 is cut to the idle limit of 20.
        if (untilNext >= 0)
            waitMs = int(qMin<qint64>(kIdlePollMs, (untilNext + 999) / 1000));
        pollfd p{m_master, POLLIN, 0};
        if (::poll(&p, 1, waitMs) <= 0 || !(p.revents & POLLIN))
            continue;
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0)
            continue;
        // The host's terminal settings are shared with the master side.
        termios t;
        if (tcgetattr(m_master, &t) == 0) {
            const quint32 baud = baudOf(cfgetospeed(&t));
            m_line.setBaudRate(baud);
            m_line.setDtr(baud == 19200);
            m_line.setEightNOne(isEightNOne(t));
        }
        m_line.write(QByteArray(buffer, int(n)));
    }
}
