#pragma once

#include "link/usbbridgeapi.h"

#include <QByteArray>
#include <QVector>

#include <algorithm>
#include <cstring>

// A USB bridge with one interface box whose answers are given in advance: the first read after
// each request takes the next answer, in order (an empty answer is silence); a request after which
// nothing is read, such as the wake-up byte, takes none. Once the answers run out, everything is
// silence. One open, counted from 1, can be made to fail.
class ReplayBridge : public UsbBridgeApi
{
public:
    ReplayBridge(QVector<QByteArray> answers, int failingOpen)
        : m_answers(std::move(answers)), m_failingOpen(failingOpen)
    {
    }

    int openHandles() const { return m_openHandles; }

    int getNumDevices(quint32 *count) override
    {
        *count = 1;
        return kSuccess;
    }

    int getProductString(quint32, char *buffer, quint32) override
    {
        std::strcpy(buffer, "Replay");
        return kSuccess;
    }

    int open(quint32 index, Handle *handle) override
    {
        if (index != 0 || ++m_opens == m_failingOpen)
            return kDeviceNotFound;
        ++m_openHandles;
        *handle = reinterpret_cast<Handle>(quintptr(m_opens));
        return kSuccess;
    }

    int close(Handle) override
    {
        --m_openHandles;
        return kSuccess;
    }

    int write(Handle, const quint8 *, quint32 length, quint32 *bytesWritten) override
    {
        m_current.clear();
        m_awaitingAnswer = true;
        *bytesWritten = length;
        return kSuccess;
    }

    int read(Handle, quint8 *buffer, quint32 toRead, quint32 *bytesRead) override
    {
        if (m_awaitingAnswer) {
            m_awaitingAnswer = false;
            m_current = m_next < m_answers.size() ? m_answers.at(m_next++) : QByteArray();
        }
        const int taken = std::min(int(toRead), m_current.size());
        std::memcpy(buffer, m_current.constData(), size_t(taken));
        m_current.remove(0, taken);
        *bytesRead = quint32(taken);
        return taken > 0 ? kSuccess : kReadTimedOut;
    }

    int flushBuffers(Handle, quint8, quint8) override { return kSuccess; }
    int setTimeouts(quint32, quint32) override { return kSuccess; }
    int setBaudRate(Handle, quint32) override { return kSuccess; }
    int setLineControl(Handle, quint16) override { return kSuccess; }
    int setFlowControl(Handle, quint8, quint8, quint8, quint8, quint8, quint8) override { return kSuccess; }

private:
    static constexpr int kDeviceNotFound = 0xFF;

    QVector<QByteArray> m_answers;
    int m_failingOpen;
    int m_next = 0;
    int m_opens = 0;
    int m_openHandles = 0;
    bool m_awaitingAnswer = false;
    QByteArray m_current;
};
