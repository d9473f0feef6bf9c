#pragma once

#include "sim/simline.h"

#include <QString>

#include <atomic>
#include <memory>
#include <thread>

// The interface box on a pseudo-terminal, for the serial path: the simulator serves the master
// side on a thread of its own and the host opens the slave like a serial port. The line speed is
// read from the terminal settings the host applies. A pseudo-terminal has no modem lines, so DTR
// cannot be seen: the box takes 19200 baud for "DTR asserted" (its own commands) and the bus
// speeds 2400 and 9600 for "DTR released" (the bus), which is what a correct host does anyway.
class PtyInterface
{
public:
    // The USB product identifier under which the port is listed.
    static constexpr quint16 kProductIdentifier = 0xEA60;

    explicit PtyInterface(std::shared_ptr<SimInstallation> installation);
    ~PtyInterface();

    // Opens the pseudo-terminal and starts serving it; false when the system refuses one.
    bool start();
    void stop();
    // The path the host opens, e.g. /dev/pts/7.
    QString slavePath() const { return m_slavePath; }
    SimLine &line() { return m_line; }
    // The box vanishes: the master side is closed, the host's port reports an error.
    void unplug();

private:
    void serve();

    SimLine m_line;
    int m_master = -1;
    int m_slaveHold = -1;   // keeps the slave side alive while the host has it closed
    QString m_slavePath;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
