/*
 * Forwards the calls to a second bridge kept by reference and puts a gate in front of read alone.
 * One thread closes and opens the gate with hold and release and can poll waitingReads to learn
 * that a worker has arrived at it. The flag and the counter are shared under one mutex. hold has
 * to come before the read it is to stop, since a read already past the gate is not called back.
 */
#pragma once

// A USB bridge that passes every call on to another one, except that its reads can be held: while
// held, a read waits inside the library until released, as a worker does whose box stopped
// answering in the middle of a call.

#include "link/usbbridgeapi.h"

#include <QMutex>
#include <QMutexLocker>
#include <QWaitCondition>

class HoldingBridge : public UsbBridgeApi
{
public:
    explicit HoldingBridge(UsbBridgeApi &inner) : m_inner(inner) {}
    ~HoldingBridge() override { release(); }

    void hold()
    {
        QMutexLocker lock(&m_mutex);
        m_held = true;
    }
    void release()
    {
        QMutexLocker lock(&m_mutex);
        m_held = false;
        // Several reads may sleep on the one condition, so all are woken and each looks at the
        // flag again.
        m_released.wakeAll();
    }
    // Reads waiting inside the library right now.
    int waitingReads() const
    {
        QMutexLocker lock(&m_mutex);
        return m_waiting;
    }

    int getNumDevices(quint32 *count) override { return m_inner.getNumDevices(count); }
    int getProductString(quint32 index, char *buffer, quint32 option) override
    {
        return m_inner.getProductString(index, buffer, option);
    }
    int open(quint32 index, Handle *handle) override { return m_inner.open(index, handle); }
    int close(Handle handle) override { return m_inner.close(handle); }
    int read(Handle handle, quint8 *buffer, quint32 toRead, quint32 *bytesRead) override
    {
        {
            // The lock ends with this block: the inner read may take long, and hold, release and
            // waitingReads must not wait for it.
            QMutexLocker lock(&m_mutex);
            ++m_waiting;
            // A loop, because hold may be set again before the woken read gets the mutex back.
            while (m_held)
                m_released.wait(&m_mutex);
            --m_waiting;
        }
        return m_inner.read(handle, buffer, toRead, bytesRead);
    }
    int write(Handle handle, const quint8 *buffer, quint32 length, quint32 *bytesWritten) override
    {
        return m_inner.write(handle, buffer, length, bytesWritten);
    }
    int flushBuffers(Handle handle, quint8 flushTransmit, quint8 flushReceive) override
    {
        return m_inner.flushBuffers(handle, flushTransmit, flushReceive);
    }
    int setTimeouts(quint32 readTimeoutMs, quint32 writeTimeoutMs) override
    {
        return m_inner.setTimeouts(readTimeoutMs, writeTimeoutMs);
    }
    int setBaudRate(Handle handle, quint32 baudRate) override { return m_inner.setBaudRate(handle, baudRate); }
    int setLineControl(Handle handle, quint16 lineControl) override
    {
        return m_inner.setLineControl(handle, lineControl);
    }
    int setFlowControl(Handle handle, quint8 ctsMode, quint8 rtsMode, quint8 dtrMode, quint8 dsrMode,
                       quint8 dcdMode, quint8 xonXoff) override
    {
        return m_inner.setFlowControl(handle, ctsMode, rtsMode, dtrMode, dsrMode, dcdMode, xonXoff);
    }

private:
    UsbBridgeApi &m_inner;
    // Mutable so that the const waitingReads can lock it.
    mutable QMutex m_mutex;
    QWaitCondition m_released;
    bool m_held = false;
    int m_waiting = 0;
};
