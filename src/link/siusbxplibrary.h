#pragma once

#include "link/siusbxpabi.h"
#include "link/usbbridgeapi.h"

#include <QLibrary>
#include <QStringList>

// The vendor USB-bridge library loaded at run time. On Windows SiUSBXp.dll is reached by
// ordinal; elsewhere libSiUSBXp is reached by the entry-point names. The library is looked for in
// the program's folder first, then on the system's library path. When it is missing, or lacks an
// entry point, the bridge reports no devices and every other operation fails.
class SiUsbXpLibrary : public UsbBridgeApi
{
public:
    // The files tried in order, as QLibrary names (prefix and suffix are added per platform).
    static QStringList defaultCandidates();

    explicit SiUsbXpLibrary(const QStringList &candidates = defaultCandidates());
    ~SiUsbXpLibrary() override;

    bool isLoaded() const { return m_loaded; }
    QString loadedFileName() const;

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
    bool load(const QString &candidate);
    bool resolveAll();
    QFunctionPointer resolve(const SiEntryPoint &entry);

    QLibrary m_library;
    bool m_loaded = false;
    SiGetNumDevicesFn m_getNumDevices = nullptr;
    SiGetProductStringFn m_getProductString = nullptr;
    SiOpenFn m_open = nullptr;
    SiCloseFn m_close = nullptr;
    SiReadFn m_read = nullptr;
    SiWriteFn m_write = nullptr;
    SiFlushBuffersFn m_flushBuffers = nullptr;
    SiSetTimeoutsFn m_setTimeouts = nullptr;
    SiSetBaudRateFn m_setBaudRate = nullptr;
    SiSetLineControlFn m_setLineControl = nullptr;
    SiSetFlowControlFn m_setFlowControl = nullptr;
};
