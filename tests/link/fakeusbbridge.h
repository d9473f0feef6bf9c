/*
 * Simulates a USB bridge for tests of the code that talks to one, without hardware or real
 * waiting. A test adds devices with a responder each and installs the bridge through BridgeInUse.
 * From then on open creates a line per handle, write passes the frame to the device's responder
 * and queues the pieces it returns, and read hands them out as far as the read time-out allows.
 * Calls are logged before their outcome is decided, so failed ones show up too. The bridge must
 * outlive the BridgeInUse that installs it.
 */
#pragma once

#include "link/usbbridgeapi.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <cstring>
#include <functional>

// One stretch of a device's answer: it arrives pauseMs after the previous stretch (or after the
// request) has been taken.
struct FakePiece
{
    // Counts down while reads time out, so it holds the wait still left, not the original pause.
    int pauseMs = 0;
    QByteArray bytes;
};

// Device and speed are copied at the moment of writing, so a later change of baud rate does not
// alter frames already recorded.
struct FakeFrame
{
    int device = -1;
    quint32 baud = 0;
    QByteArray bytes;
};

// A USB bridge in memory. Time is simulated: a read waits as long as the current read time-out
// allows, so a pause longer than the time-out makes that read come back empty. Every call is
// written to calls, every frame to frames, and answers come from respond.
class FakeUsbBridge : public UsbBridgeApi
{
public:
    using Responder = std::function<QVector<FakePiece>(const FakeFrame &frame)>;

    struct Device
    {
        QByteArray productString;
        // May be left empty: the frame is still recorded, but no answer is queued.
        Responder respond;
    };

    QVector<Device> devices;
    QVector<FakeFrame> frames;
    QStringList calls;

    // Results that replace the normal ones, by operation name ("open", "read", "write", ...).
    QHash<QString, int> forcedStatus;
    // Reads that bring bytes report a time-out all the same, as the library may.
    bool timeoutWithData = false;
    // A write that reports fewer bytes than asked.
    bool shortWrite = false;
    // Bytes that arrived before the next request; a purge of the receive side drops them.
    QByteArray staleInput;

    // Applies to the whole bridge, not to one handle. While it is 0, a piece with a pause does not
    // arrive however often it is read, since each empty read takes 0 off the wait.
    quint32 readTimeoutMs = 0;
    quint32 writeTimeoutMs = 0;
    int openHandles() const { return m_open.size(); }
    quint32 baudOf(Handle handle) const { return m_open.value(handle).baud; }
    quint8 dtrOf(Handle handle) const { return m_open.value(handle).dtr; }
    quint8 rtsOf(Handle handle) const { return m_open.value(handle).rts; }

    void addDevice(const QByteArray &productString, Responder respond)
    {
        devices.append({productString, std::move(respond)});
    }

    int getNumDevices(quint32 *count) override
    {
        calls << QStringLiteral("count");
        // Relies on kSuccess being zero: an operation without a forced result falls through, and a
        // forced one returns before any output or state is changed.
        if (int status = forced("count"))
            return status;
        *count = quint32(devices.size());
        return kSuccess;
    }

    int getProductString(quint32 index, char *buffer, quint32 option) override
    {
        calls << QStringLiteral("product %1 %2").arg(index).arg(option);
        if (index >= quint32(devices.size()))
            return 1;
        const QByteArray &text = devices.at(int(index)).productString;
        // Cut at kProductStringSize and copied without a terminating zero, so the end of the text
        // has to come from the caller's buffer.
        std::memcpy(buffer, text.constData(), size_t(std::min<int>(text.size(), int(kProductStringSize))));
        return kSuccess;
    }

    int open(quint32 index, Handle *handle) override
    {
        calls << QStringLiteral("open %1").arg(index);
        if (int status = forced("open"))
            return status;
        if (index >= quint32(devices.size()))
            return 1;
        *handle = reinterpret_cast<Handle>(quintptr(++m_lastHandle));
        // Handles count up from 1 and are not reused, so a closed handle stays unknown. Speed and
        // control lines read 0 until they are set.
        m_open.insert(*handle, Line{int(index), 0, 0, 0, {}});
        return kSuccess;
    }

    int close(Handle handle) override
    {
        calls << QStringLiteral("close %1").arg(handleNumber(handle));
        if (int status = forced("close"))
            return status;
        return m_open.remove(handle) ? kSuccess : 1;
    }

    int read(Handle handle, quint8 *buffer, quint32 toRead, quint32 *bytesRead) override
    {
        calls << QStringLiteral("read");
        *bytesRead = 0;
        if (int status = forced("read"))
            return status;
        if (!m_open.contains(handle))
            return 1;
        Line &line = m_open[handle];
        // Stale bytes come before any answer and ignore the time-out, so a caller that does not
        // purge first takes them for the start of its reply.
        if (!staleInput.isEmpty()) {
            const int taken = std::min<int>(int(toRead), staleInput.size());
            std::memcpy(buffer, staleInput.constData(), size_t(taken));
            staleInput.remove(0, taken);
            *bytesRead = quint32(taken);
            return kSuccess;
        }
        if (line.pending.isEmpty())
            return kReadTimedOut;
        FakePiece &next = line.pending.first();
        // With a time-out of 100, a pause of 250 drops to 150, then to 50, and the third read
        // brings the bytes. A pause equal to the time-out still arrives.
        if (quint32(next.pauseMs) > readTimeoutMs) {
            next.pauseMs -= int(readTimeoutMs);
            return kReadTimedOut;
        }
        // A read takes from one piece only, even if the next is due at once and the buffer has
        // room. What is left of this piece follows without a further pause.
        const int taken = std::min<int>(int(toRead), next.bytes.size());
        std::memcpy(buffer, next.bytes.constData(), size_t(taken));
        next.bytes.remove(0, taken);
        next.pauseMs = 0;
        if (next.bytes.isEmpty())
            line.pending.removeFirst();
        *bytesRead = quint32(taken);
        return timeoutWithData ? kReadTimedOut : kSuccess;
    }

    int write(Handle handle, const quint8 *buffer, quint32 length, quint32 *bytesWritten) override
    {
        calls << QStringLiteral("write %1").arg(length);
        *bytesWritten = 0;
        if (int status = forced("write"))
            return status;
        if (!m_open.contains(handle))
            return 1;
        Line &line = m_open[handle];
        const FakeFrame frame{line.device, line.baud,
                              QByteArray(reinterpret_cast<const char *>(buffer), int(length))};
        frames.append(frame);
        *bytesWritten = shortWrite ? length - 1 : length;
        // The new answer replaces the queue, so unread pieces of an earlier answer are lost. It is
        // queued after a short write as well. The responder must not open or close handles,
        // because line refers into m_open.
        const Responder &respond = devices.at(line.device).respond;
        if (respond)
            line.pending = respond(frame);
        return kSuccess;
    }

    int flushBuffers(Handle handle, quint8 flushTransmit, quint8 flushReceive) override
    {
        calls << QStringLiteral("flush %1 %2").arg(flushTransmit).arg(flushReceive);
        if (int status = forced("flush"))
            return status;
        if (!m_open.contains(handle))
            return 1;
        // Clears only the stale bytes; queued answer pieces survive a purge. The transmit flag is
        // logged and has no other effect.
        if (flushReceive)
            staleInput.clear();
        return kSuccess;
    }

    int setTimeouts(quint32 readMs, quint32 writeMs) override
    {
        calls << QStringLiteral("timeouts %1 %2").arg(readMs).arg(writeMs);
        if (int status = forced("timeouts"))
            return status;
        readTimeoutMs = readMs;
        writeTimeoutMs = writeMs;
        return kSuccess;
    }

    int setBaudRate(Handle handle, quint32 baudRate) override
    {
        calls << QStringLiteral("baud %1").arg(baudRate);
        if (int status = forced("baud"))
            return status;
        if (!m_open.contains(handle))
            return 1;
        m_open[handle].baud = baudRate;
        return kSuccess;
    }

    int setLineControl(Handle handle, quint16 lineControl) override
    {
        calls << QStringLiteral("line %1").arg(lineControl, 4, 16, QLatin1Char('0'));
        if (int status = forced("line"))
            return status;
        return m_open.contains(handle) ? kSuccess : 1;
    }

    int setFlowControl(Handle handle, quint8 ctsMode, quint8 rtsMode, quint8 dtrMode, quint8 dsrMode, quint8 dcdMode,
                       quint8 xonXoff) override
    {
        calls << QStringLiteral("flow %1 %2 %3 %4 %5 %6")
                     .arg(ctsMode).arg(rtsMode).arg(dtrMode).arg(dsrMode).arg(dcdMode).arg(xonXoff);
        if (int status = forced("flow"))
            return status;
        if (!m_open.contains(handle))
            return 1;
        m_open[handle].dtr = dtrMode;
        m_open[handle].rts = rtsMode;
        return kSuccess;
    }

    static int handleNumber(Handle handle) { return int(reinterpret_cast<quintptr>(handle)); }

    // The frames written while the line ran at baud.
    QVector<QByteArray> framesAt(quint32 baud) const
    {
        QVector<QByteArray> written;
        for (const FakeFrame &frame : frames) {
            if (frame.baud == baud)
                written.append(frame.bytes);
        }
        return written;
    }

private:
    // State of one open handle; closing it drops any answer not yet read.
    struct Line
    {
        int device;
        quint32 baud;
        quint8 dtr;
        quint8 rts;
        QVector<FakePiece> pending;
    };

    int forced(const char *operation) const { return forcedStatus.value(QLatin1String(operation), kSuccess); }

    QHash<Handle, Line> m_open;
    int m_lastHandle = 0;
};

// Answers every frame with one piece.
inline FakeUsbBridge::Responder answerWith(const QByteArray &bytes)
{
    // The lambda holds its own copy of the bytes, so it can outlive the argument. With a pause of
    // 0 the answer arrives even at a time-out of 0.
    return [bytes](const FakeFrame &) { return QVector<FakePiece>{{0, bytes}}; };
}

#include "link/usbbridge.h"

// Puts a bridge behind the transport for the life of a test.
class BridgeInUse
{
public:
    explicit BridgeInUse(UsbBridgeApi *bridge) { setUsbBridge(bridge); }
    // Sets no bridge at all rather than the previous one, so two of these must not be nested.
    ~BridgeInUse() { setUsbBridge(nullptr); }
    // A copy would remove the bridge when it is destroyed, while the original is still in use.
    BridgeInUse(const BridgeInUse &) = delete;
    BridgeInUse &operator=(const BridgeInUse &) = delete;
};
