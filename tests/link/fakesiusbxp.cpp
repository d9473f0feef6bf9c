// A stand-in for the vendor USB-bridge library, built as libSiUSBXp next to the test that loads
// it. It reports two devices with recognisable product strings and nothing else.
#include "link/siusbxpabi.h"

#include <cstring>

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
constexpr SiDword kDeviceCount = 2;
}

FAKE_EXPORT SiStatus SI_GetNumDevices(SiDword *numDevices)
{
    *numDevices = kDeviceCount;
    return 0;
}

FAKE_EXPORT SiStatus SI_GetProductString(SiDword deviceIndex, void *deviceString, SiDword)
{
    const char *text = deviceIndex == 0 ? "Fake bridge 0" : "Fake bridge 1";
    std::strcpy(static_cast<char *>(deviceString), text);
    return 0;
}

FAKE_EXPORT SiStatus SI_Open(SiDword, SiHandle *) { return 1; }
FAKE_EXPORT SiStatus SI_Close(SiHandle) { return 1; }
FAKE_EXPORT SiStatus SI_Read(SiHandle, void *, SiDword, SiDword *, void *) { return 1; }
FAKE_EXPORT SiStatus SI_Write(SiHandle, void *, SiDword, SiDword *, void *) { return 1; }
FAKE_EXPORT SiStatus SI_FlushBuffers(SiHandle, quint8, quint8) { return 1; }
FAKE_EXPORT SiStatus SI_SetTimeouts(SiDword, SiDword) { return 0; }
FAKE_EXPORT SiStatus SI_SetBaudRate(SiHandle, SiDword) { return 1; }
FAKE_EXPORT SiStatus SI_SetLineControl(SiHandle, quint16) { return 1; }
FAKE_EXPORT SiStatus SI_SetFlowControl(SiHandle, quint8, quint8, quint8, quint8, quint8, int) { return 1; }
