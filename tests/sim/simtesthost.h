#pragma once

// A host that speaks raw frames to a simulated interface through the bridge interface, reading
// replies the way the transport does (first byte within firstWaitMs, end at a quiet read).

#include "sim/simprotocol.h"
#include "sim/simulatedbridge.h"

#include <QByteArray>

inline QByteArray interfaceFrame(const QByteArray &commandAndPayload)
{
    QByteArray frame = commandAndPayload;
    frame.prepend(char(frame.size() + 2));
    return SimProtocol::sealFrame(frame, SimProtocol::kInterfaceCrcSeed);
}

inline QByteArray busFrame(quint8 address, const QByteArray &commandAndPayload, quint8 seed)
{
    QByteArray frame;
    frame.append(char(address)).append(char(commandAndPayload.size() + 3)).append(commandAndPayload);
    return SimProtocol::sealFrame(frame, seed);
}

class RawHost
{
public:
    explicit RawHost(SimulatedBridge &bridge, quint32 index = 0) : m_bridge(bridge), m_index(index) {}
    ~RawHost() { close(); }

    bool open(quint32 baud, bool dtr)
    {
        close();
        if (m_bridge.open(m_index, &m_handle) != UsbBridgeApi::kSuccess)
            return false;
        return m_bridge.setLineControl(m_handle, UsbBridgeApi::kLineControl8N1) == UsbBridgeApi::kSuccess
            && m_bridge.setFlowControl(m_handle, 0, 0, dtr ? 1 : 0, 0, 0, 0) == UsbBridgeApi::kSuccess
            && m_bridge.setBaudRate(m_handle, baud) == UsbBridgeApi::kSuccess;
    }
    bool openInterface() { return open(19200, true); }
    bool openBus(quint32 baud = 9600) { return open(baud, false); }

    void close()
    {
        if (m_handle)
            m_bridge.close(m_handle);
        m_handle = nullptr;
    }

    void send(const QByteArray &bytes)
    {
        quint32 written = 0;
        m_bridge.write(m_handle, reinterpret_cast<const quint8 *>(bytes.constData()), quint32(bytes.size()), &written);
    }

    void wakeUp() { send(QByteArray(1, char(SimProtocol::kWakeUpByte))); }

    // Sends frame and collects the reply; lastStatus keeps the status of the last read.
    QByteArray exchange(const QByteArray &frame, quint32 firstWaitMs = 500, quint32 quietMs = 25)
    {
        m_bridge.flushBuffers(m_handle, 1, 1);
        send(frame);
        m_bridge.flushBuffers(m_handle, 0, 1);
        QByteArray reply;
        m_bridge.setTimeouts(firstWaitMs, 500);
        for (;;) {
            quint8 piece[128];
            quint32 got = 0;
            lastStatus = m_bridge.read(m_handle, piece, sizeof piece, &got);
            if (lastStatus != UsbBridgeApi::kSuccess && lastStatus != UsbBridgeApi::kReadTimedOut)
                return reply;
            if (got == 0)
                return reply;
            reply.append(reinterpret_cast<const char *>(piece), int(got));
            m_bridge.setTimeouts(quietMs, 500);
        }
    }

    UsbBridgeApi::Handle handle() const { return m_handle; }
    int lastStatus = 0;

private:
    SimulatedBridge &m_bridge;
    quint32 m_index;
    UsbBridgeApi::Handle m_handle = nullptr;
};

// A bridge with one installation on it and a host talking to it; the host goes first.
struct RawRig
{
    explicit RawRig(std::shared_ptr<SimInstallation> installation) { bridge.addInterface(std::move(installation)); }

    SimulatedBridge bridge;
    RawHost host{bridge};
};

// An instant installation (no latency, no transfer time) for protocol tests.
inline std::shared_ptr<SimInstallation> instantInstallation()
{
    auto installation = std::make_shared<SimInstallation>();
    SimTiming timing;
    timing.timeScale = 0;
    installation->setTiming(timing);
    return installation;
}
