// The simulator in the place of the vendor USB-bridge library: copied next to the application as
// libSiUSBXp.so, it shows the installation of HALVEX_SIM_CONFIG (or the demo) as one bridge
// device.

#include "link/siusbxpabi.h"
#include "sim/simconfig.h"
#include "sim/simulatedbridge.h"

#include <cstdio>
#include <mutex>

namespace {

// Gives every entry point the same bridge, built on the first call into the library. The once flag
// is used up even when the configuration fails, because the lambda then returns normally: the
// error is printed a single time, no later call tries again, and the bridge stays without an
// interface for the life of the process.
SimulatedBridge &bridge()
{
    static SimulatedBridge instance;
    static std::once_flag built;
    std::call_once(built, [] {
        QString error;
        std::shared_ptr<SimInstallation> installation = configuredInstallation(&error);
        if (installation)
            instance.addInterface(installation);
        else
            std::fprintf(stderr, "simulated interface not started: %s\n", qPrintable(error));
    });
    return instance;
}

}

// C linkage keeps the plain names by which a loader looks the functions up, and the default
// visibility keeps them exported even when the library is built with hidden symbols.
#define SIM_EXPORT extern "C" __attribute__((visibility("default")))

SIM_EXPORT SiStatus SI_GetNumDevices(SiDword *numDevices)
{
    return bridge().getNumDevices(numDevices);
}

// No buffer length comes with the call, so the caller must provide room for the longest string the
// flags can ask for.
SIM_EXPORT SiStatus SI_GetProductString(SiDword deviceIndex, void *deviceString, SiDword flags)
{
    return bridge().getProductString(deviceIndex, static_cast<char *>(deviceString), flags);
}

SIM_EXPORT SiStatus SI_Open(SiDword deviceIndex, SiHandle *handle)
{
    return bridge().open(deviceIndex, handle);
}

SIM_EXPORT SiStatus SI_Close(SiHandle handle)
{
    return bridge().close(handle);
}

// The overlapped argument is there to match the signature and is dropped, so it cannot be used to
// wait for a transfer.
SIM_EXPORT SiStatus SI_Read(SiHandle handle, void *buffer, SiDword bytesToRead, SiDword *bytesReturned,
                            void * /*overlapped*/)
{
    return bridge().read(handle, static_cast<quint8 *>(buffer), bytesToRead, bytesReturned);
}

SIM_EXPORT SiStatus SI_Write(SiHandle handle, void *buffer, SiDword bytesToWrite, SiDword *bytesWritten,
                             void * /*overlapped*/)
{
    return bridge().write(handle, static_cast<const quint8 *>(buffer), bytesToWrite, bytesWritten);
}

SIM_EXPORT SiStatus SI_FlushBuffers(SiHandle handle, quint8 flushTransmit, quint8 flushReceive)
{
    return bridge().flushBuffers(handle, flushTransmit, flushReceive);
}

// There is no handle here, so the timeouts go to the shared bridge and not to one open device.
SIM_EXPORT SiStatus SI_SetTimeouts(SiDword readTimeoutMs, SiDword writeTimeoutMs)
{
    return bridge().setTimeouts(readTimeoutMs, writeTimeoutMs);
}

SIM_EXPORT SiStatus SI_SetBaudRate(SiHandle handle, SiDword baudRate)
{
    return bridge().setBaudRate(handle, baudRate);
}

SIM_EXPORT SiStatus SI_SetLineControl(SiHandle handle, quint16 lineControl)
{
    return bridge().setLineControl(handle, lineControl);
}

SIM_EXPORT SiStatus SI_SetFlowControl(SiHandle handle, quint8 ctsMode, quint8 rtsMode, quint8 dtrMode, quint8 dsrMode,
                                      quint8 dcdMode, int flowXonXoff)
{
    // The narrowing keeps the low eight bits: 0 and 1 pass unchanged, but 256 would arrive as 0.
    return bridge().setFlowControl(handle, ctsMode, rtsMode, dtrMode, dsrMode, dcdMode, quint8(flowXonXoff));
}

// The entry points must keep exactly the types the application resolves them with.
static_assert(std::is_same<decltype(&SI_GetNumDevices), SiGetNumDevicesFn>::value, "SI_GetNumDevices");
// A symbol with C linkage carries no parameter types, so a changed signature would still be found
// by name and then called with the wrong arguments. These checks turn that into a build error; a
// new entry point needs its own line.
static_assert(std::is_same<decltype(&SI_GetProductString), SiGetProductStringFn>::value, "SI_GetProductString");
static_assert(std::is_same<decltype(&SI_Open), SiOpenFn>::value, "SI_Open");
static_assert(std::is_same<decltype(&SI_Close), SiCloseFn>::value, "SI_Close");
static_assert(std::is_same<decltype(&SI_Read), SiReadFn>::value, "SI_Read");
static_assert(std::is_same<decltype(&SI_Write), SiWriteFn>::value, "SI_Write");
static_assert(std::is_same<decltype(&SI_FlushBuffers), SiFlushBuffersFn>::value, "SI_FlushBuffers");
static_assert(std::is_same<decltype(&SI_SetTimeouts), SiSetTimeoutsFn>::value, "SI_SetTimeouts");
static_assert(std::is_same<decltype(&SI_SetBaudRate), SiSetBaudRateFn>::value, "SI_SetBaudRate");
static_assert(std::is_same<decltype(&SI_SetLineControl), SiSetLineControlFn>::value, "SI_SetLineControl");
static_assert(std::is_same<decltype(&SI_SetFlowControl), SiSetFlowControlFn>::value, "SI_SetFlowControl");
