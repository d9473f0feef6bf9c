#pragma once

#include "fakeusbbridge.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

// A device at the far end of a pseudo-terminal: the transport opens the slave side by its path
// as a serial port, and a thread on the master side answers each request it reads.
class PtyDevice
{
public:
    using Responder = std::function<QVector<FakePiece>(const QByteArray &request)>;

    PtyDevice()
    {
        m_master = posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master >= 0 && grantpt(m_master) == 0 && unlockpt(m_master) == 0)
            m_slavePath = QString::fromLocal8Bit(ptsname(m_master));
    }

    ~PtyDevice()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_master >= 0)
            ::close(m_master);
    }

    PtyDevice(const PtyDevice &) = delete;
    PtyDevice &operator=(const PtyDevice &) = delete;

    bool isValid() const { return !m_slavePath.isEmpty(); }
    QString slavePath() const { return m_slavePath; }

    void serve(Responder respond)
    {
        m_respond = std::move(respond);
        m_thread = std::thread([this] { run(); });
    }

    QByteArray received() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_received;
    }

    // Waits (without running an event loop) until count bytes have reached the device.
    bool waitForReceived(int count, int timeoutMs) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (received().size() < count) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

private:
    void run()
    {
        char buffer[512];
        while (!m_stop) {
            pollfd descriptor{m_master, POLLIN, 0};
            if (::poll(&descriptor, 1, 10) <= 0 || !(descriptor.revents & POLLIN)) {
                // Until the slave side is opened the master reports a hang-up; keep waiting.
                if (descriptor.revents & POLLHUP)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            const ssize_t got = ::read(m_master, buffer, sizeof buffer);
            if (got <= 0)
                continue;
            const QByteArray request(buffer, int(got));
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_received += request;
            }
            if (!m_respond)
                continue;
            for (const FakePiece &piece : m_respond(request)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(piece.pauseMs));
                if (::write(m_master, piece.bytes.constData(), size_t(piece.bytes.size())) < 0)
                    break;
            }
        }
    }

    int m_master = -1;
    QString m_slavePath;
    Responder m_respond;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    QByteArray m_received;
};
