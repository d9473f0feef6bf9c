#pragma once

#include "link/usbbridgeapi.h"

// The USB bridge the transport talks to: the one set with setUsbBridge, otherwise the vendor
// library loaded at run time (which, when no library is found, reports no devices). Never null.
UsbBridgeApi *usbBridge();

// Puts bridge (not owned) behind the transport, e.g. the simulator or a test double; nullptr
// goes back to the vendor library. Not to be called while a device operation runs.
void setUsbBridge(UsbBridgeApi *bridge);
