#pragma once

#include <QtGlobal>

// The C entry points of the USB-bridge library as it is loaded at run time: on Windows
// SiUSBXp.dll reached by ordinal, elsewhere a shared library "SiUSBXp" exporting the same
// operations under these names. The simulator's drop-in library exports exactly these.
extern "C" {
using SiStatus = int;
using SiDword = quint32;
using SiHandle = void *;

using SiGetNumDevicesFn = SiStatus (*)(SiDword *numDevices);
using SiGetProductStringFn = SiStatus (*)(SiDword deviceIndex, void *deviceString, SiDword flags);
using SiOpenFn = SiStatus (*)(SiDword deviceIndex, SiHandle *handle);
using SiCloseFn = SiStatus (*)(SiHandle handle);
using SiReadFn = SiStatus (*)(SiHandle handle, void *buffer, SiDword bytesToRead, SiDword *bytesReturned,
                              void *overlapped);
using SiWriteFn = SiStatus (*)(SiHandle handle, void *buffer, SiDword bytesToWrite, SiDword *bytesWritten,
                               void *overlapped);
using SiFlushBuffersFn = SiStatus (*)(SiHandle handle, quint8 flushTransmit, quint8 flushReceive);
using SiSetTimeoutsFn = SiStatus (*)(SiDword readTimeoutMs, SiDword writeTimeoutMs);
using SiSetBaudRateFn = SiStatus (*)(SiHandle handle, SiDword baudRate);
using SiSetLineControlFn = SiStatus (*)(SiHandle handle, quint16 lineControl);
using SiSetFlowControlFn = SiStatus (*)(SiHandle handle, quint8 ctsMode, quint8 rtsMode, quint8 dtrMode,
                                        quint8 dsrMode, quint8 dcdMode, int flowXonXoff);
}

// Names and Windows ordinals of the entry points, in one table.
struct SiEntryPoint
{
    const char *name;
    int ordinal;
};

namespace SiEntry {
constexpr SiEntryPoint GetNumDevices{"SI_GetNumDevices", 1};
constexpr SiEntryPoint GetProductString{"SI_GetProductString", 2};
constexpr SiEntryPoint Open{"SI_Open", 3};
constexpr SiEntryPoint Close{"SI_Close", 4};
constexpr SiEntryPoint Read{"SI_Read", 6};
constexpr SiEntryPoint Write{"SI_Write", 7};
constexpr SiEntryPoint FlushBuffers{"SI_FlushBuffers", 9};
constexpr SiEntryPoint SetTimeouts{"SI_SetTimeouts", 10};
constexpr SiEntryPoint SetBaudRate{"SI_SetBaudRate", 13};
constexpr SiEntryPoint SetLineControl{"SI_SetLineControl", 15};
constexpr SiEntryPoint SetFlowControl{"SI_SetFlowControl", 16};
}
