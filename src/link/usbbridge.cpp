/*
 * Keeps the choice of USB bridge in one atomic pointer, where null stands for the vendor library,
 * built on first use.
 */
#include "link/usbbridge.h"

#include "link/siusbxplibrary.h"

#include <atomic>

namespace {
std::atomic<UsbBridgeApi *> g_bridge{nullptr};

UsbBridgeApi *vendorLibrary()
{
    static SiUsbXpLibrary library;
    return &library;
}
}

UsbBridgeApi *usbBridge()
{
    UsbBridgeApi *bridge = g_bridge.load();
    return bridge ? bridge : vendorLibrary();
}

void setUsbBridge(UsbBridgeApi *bridge)
{
    g_bridge.store(bridge);
}
