#pragma once

#include <QtGlobal>

// The operations of the vendor USB-bridge library that the transport uses, with the library's
// own argument order and result codes. The production binding loads the library at run time;
// tests and the simulator put their own implementation behind this interface.
class UsbBridgeApi
{
public:
    using Handle = void *;

    static constexpr int kSuccess = 0;
    static constexpr int kReadTimedOut = 13;
    static constexpr quint32 kProductStringSize = 1024;
    static constexpr quint32 kProductStringOption = 1;
    static constexpr quint16 kLineControl8N1 = 0x0800;

    virtual ~UsbBridgeApi() = default;

    virtual int getNumDevices(quint32 *count) = 0;
    // buffer holds kProductStringSize bytes; the string comes back NUL-terminated.
    virtual int getProductString(quint32 index, char *buffer, quint32 option) = 0;
    virtual int open(quint32 index, Handle *handle) = 0;
    virtual int close(Handle handle) = 0;
    virtual int read(Handle handle, quint8 *buffer, quint32 toRead, quint32 *bytesRead) = 0;
    virtual int write(Handle handle, const quint8 *buffer, quint32 length, quint32 *bytesWritten) = 0;
    virtual int flushBuffers(Handle handle, quint8 flushTransmit, quint8 flushReceive) = 0;
    // Library-wide, not per handle.
    virtual int setTimeouts(quint32 readTimeoutMs, quint32 writeTimeoutMs) = 0;
    virtual int setBaudRate(Handle handle, quint32 baudRate) = 0;
    virtual int setLineControl(Handle handle, quint16 lineControl) = 0;
    virtual int setFlowControl(Handle handle, quint8 ctsMode, quint8 rtsMode, quint8 dtrMode,
                               quint8 dsrMode, quint8 dcdMode, quint8 xonXoff) = 0;
};
