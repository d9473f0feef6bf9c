#pragma once

#include "link/usbbridgeapi.h"
#include "sim/simline.h"

#include <QMutex>
#include <QString>

#include <map>
#include <memory>
#include <vector>

// The vendor USB-bridge library played in process: each added installation is one bridge device
// (index = position among the devices still plugged in), with the library's argument checks and
// result codes. Install it with setUsbBridge for tests, or behind the drop-in library.
class SimulatedBridge : public UsbBridgeApi
{
public:
    // Result codes of the library beyond success and read time-out.
    static constexpr int kInvalidHandle = 0x01;
    static constexpr int kReadError = 0x02;
    static constexpr int kWriteError = 0x04;
    static constexpr int kInvalidParameter = 0x06;
    static constexpr int kDeviceIoFailed = 0x08;
    static constexpr int kInvalidBaudRate = 0x09;
    static constexpr int kDeviceNotFound = 0xFF;

    // Product string options.
    static constexpr quint32 kSerialNumberOption = 0;
    static constexpr quint32 kDescriptionOption = 1;

    SimulatedBridge();
    ~SimulatedBridge() override;

    // Adds a device; returns its line (for inspection).
    SimLine &addInterface(std::shared_ptr<SimInstallation> installation);
    SimLine &line(int device) const { return *m_devices.at(size_t(device)).line; }
    int deviceCount() const { return int(m_devices.size()); }
    // Unplugs device (the installation vanishes; waiting reads end).
    void unplug(int device);

    // Process-wide timeouts as last set.
    quint32 readTimeoutMs() const;
    int openHandles() const;

    int getNumDevices(quint32 *count) override;
    int getProductString(quint32 index, char *buffer, quint32 option) override;
    int open(quint32 index, Handle *handle) override;
    int close(Handle handle) override;
    int read(Handle handle, quint8 *buffer, quint32 toRead, quint32 *bytesRead) override;
    int write(Handle handle, const quint8 *buffer, quint32 length, quint32 *bytesWritten) override;
    int flushBuffers(Handle handle, quint8 flushTransmit, quint8 flushReceive) override;
    int setTimeouts(quint32 readTimeoutMs, quint32 writeTimeoutMs) override;
    int setBaudRate(Handle handle, quint32 baudRate) override;
    int setLineControl(Handle handle, quint16 lineControl) override;
    int setFlowControl(Handle handle, quint8 ctsMode, quint8 rtsMode, quint8 dtrMode, quint8 dsrMode,
                       quint8 dcdMode, quint8 xonXoff) override;

private:
    struct Device
    {
        std::unique_ptr<SimLine> line;
        bool open = false;
    };
    // The device behind an open handle, or null; *status says why not.
    Device *deviceOf(Handle handle, int *status) const;
    Device *presentDevice(quint32 index) const;

    mutable QMutex m_mutex;
    std::vector<Device> m_devices;
    std::map<Handle, int> m_handles;
    quint32 m_readTimeoutMs = 0;
    quint32 m_writeTimeoutMs = 0;
    int m_nextHandle = 1;
};
