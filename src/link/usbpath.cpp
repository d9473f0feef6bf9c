/*
 * Carries requests and replies between the program and a device over the USB bridge. open leaves a
 * configured handle in the DeviceLink, and the other functions work through it until close clears
 * it. transceive and receiveLate set the wait for the first byte and then share collectPieces;
 * drainInput runs its own loop. Time-outs belong to the whole library rather than to a handle, so
 * each of these three sets its own before it reads.
 */
#include "link/linkpaths.h"
#include "link/linktransport.h"
#include "link/usbbridge.h"

#include <cstring>

namespace {
constexpr quint32 kOpenReadTimeoutMs = 2000;
constexpr quint32 kOpenWriteTimeoutMs = 2000;
constexpr quint32 kFirstByteTimeoutMs = kReplyFirstByteWaitMs;
constexpr quint32 kRequestWriteTimeoutMs = 500;
constexpr quint32 kEndOfReplyTimeoutMs = UsbPath::kEndOfReplyWaitMs;
constexpr quint32 kReplyWriteTimeoutMs = 1000;
constexpr quint32 kPieceSize = 128;

constexpr quint8 kDtrReleased = 0;
constexpr quint8 kDtrAsserted = 1;

// A read that brings nothing within this long finds the input empty.
constexpr quint32 kDrainTimeoutMs = 1;

// Forgets the handle even when closing it fails, unlike close below.
void dropHandle(UsbBridgeApi *bridge, DeviceLink &link)
{
    bridge->close(link.usbHandle);
    link.usbHandle = nullptr;
}

// Reads a reply piece by piece, the read time-out for its first byte already set: it ends at the
// first read after some data that brings nothing within kEndOfReplyTimeoutMs, or once the bytes
// are as many as end says make the whole frame (no byte past it is read). Returns the length (0
// when the first read brought nothing) or a negative code.
int collectPieces(UsbBridgeApi *bridge, UsbBridgeApi::Handle handle, quint8 *reply, int capacity,
                  const FrameEnd &end)
{
    quint8 piece[kPieceSize];
    int total = 0;
    for (;;) {
        // end judges the bytes gathered so far, and is first asked with none. Without end, or
        // while it gives 0, only silence or an error ends the reply.
        const int whole = end ? end(reply, total) : 0;
        if (whole > 0 && total >= whole)
            return total;
        // With whole at 300 and total at 256, only 44 bytes are asked for; while the length is
        // unknown, a full piece is.
        const quint32 wanted = whole > 0 ? qMin<quint32>(kPieceSize, quint32(whole - total)) : kPieceSize;
        quint32 received = 0;
        const int status = bridge->read(handle, piece, wanted, &received);
        // A time-out is no failure here, as the read may still have brought some bytes; received
        // decides what follows.
        if (status != UsbBridgeApi::kSuccess && status != UsbBridgeApi::kReadTimedOut)
            return UsbLinkError::Read;
        // Keeps the count within what was asked for, so that the copy below stays inside piece.
        received = qMin(received, wanted);
        if (total == 0) {
            if (received == 0)
                return 0;
            // Done once, after the first data: from here on silence means the end of the reply,
            // not a device still preparing it.
            if (bridge->setTimeouts(kEndOfReplyTimeoutMs, kReplyWriteTimeoutMs) != UsbBridgeApi::kSuccess)
                return UsbLinkError::SetTimeouts;
        }
        if (received == 0)
            return total;
        // Checked before the copy, so reply is not overrun: with a capacity of 200 and 128 bytes
        // held, 100 more give ReplyTooLong.
        if (total + int(received) > capacity)
            return UsbLinkError::ReplyTooLong;
        std::memcpy(reply + total, piece, received);
        total += int(received);
    }
}
}

namespace UsbPath {

bool open(DeviceLink &link, LinkSpeed speed)
{
    UsbBridgeApi *bridge = usbBridge();
    if (link.usbHandle)
        dropHandle(bridge, link);

    UsbBridgeApi::Handle handle = nullptr;
    if (bridge->open(quint32(link.index), &handle) != UsbBridgeApi::kSuccess)
        return false;
    // Stored before the setup, so that dropHandle can close it through the link when a step below
    // fails.
    link.usbHandle = handle;

    const quint8 dtr = speed == LinkSpeed::Interface19200 ? kDtrAsserted : kDtrReleased;
    const bool lineSet = bridge->setLineControl(handle, UsbBridgeApi::kLineControl8N1) == UsbBridgeApi::kSuccess
        && bridge->setFlowControl(handle, 0, 0, dtr, 0, 0, 0) == UsbBridgeApi::kSuccess
        && bridge->setBaudRate(handle, quint32(baudRateOf(speed))) == UsbBridgeApi::kSuccess;
    // The flush follows the line settings, so bytes received under earlier settings are thrown
    // away.
    const bool ready = lineSet && bridge->flushBuffers(handle, 1, 1) == UsbBridgeApi::kSuccess
        && bridge->setTimeouts(kOpenReadTimeoutMs, kOpenWriteTimeoutMs) == UsbBridgeApi::kSuccess;
    if (!ready) {
        dropHandle(bridge, link);
        return false;
    }
    return true;
}

bool close(DeviceLink &link)
{
    if (!link.usbHandle)
        return true;
    // On failure the handle stays in the link, and the caller can try again.
    if (usbBridge()->close(link.usbHandle) != UsbBridgeApi::kSuccess)
        return false;
    link.usbHandle = nullptr;
    return true;
}

bool purge(DeviceLink &link, bool input, bool output)
{
    if (!link.usbHandle)
        return false;
    // The bridge takes the transmit flag first, the reverse of this function's parameter order.
    return usbBridge()->flushBuffers(link.usbHandle, output ? 1 : 0, input ? 1 : 0) == UsbBridgeApi::kSuccess;
}

int transceive(DeviceLink &link, const quint8 *request, int requestLength, quint8 *reply, int replyCapacity,
               bool noReply, const FrameEnd &end)
{
    UsbBridgeApi *bridge = usbBridge();
    UsbBridgeApi::Handle handle = link.usbHandle;
    if (!handle)
        return UsbLinkError::Write;

    if (bridge->setTimeouts(kFirstByteTimeoutMs, kRequestWriteTimeoutMs) != UsbBridgeApi::kSuccess)
        return UsbLinkError::SetTimeouts;
    // Leftovers of an earlier exchange could otherwise be taken for this reply.
    if (bridge->flushBuffers(handle, 1, 1) != UsbBridgeApi::kSuccess)
        return UsbLinkError::Purge;
    quint32 written = 0;
    // The sign is tested first because -1 would become 4294967295 as a quint32. A partial write
    // counts as a failure.
    if (requestLength < 0 || bridge->write(handle, request, quint32(requestLength), &written) != UsbBridgeApi::kSuccess
        || written != quint32(requestLength))
        return UsbLinkError::Write;
    if (noReply)
        return 0;
    // Whatever arrived while the request went out is not the answer to it.
    if (bridge->flushBuffers(handle, 0, 1) != UsbBridgeApi::kSuccess)
        return UsbLinkError::Purge;

    const int collected = collectPieces(bridge, handle, reply, replyCapacity, end);
    // 0 is kept for a request sent with noReply, so silence becomes NoReply here; receiveLate
    // passes the 0 on.
    return collected == 0 ? UsbLinkError::NoReply : collected;
}

int receiveLate(DeviceLink &link, quint8 *buffer, int capacity, int waitMs, const FrameEnd &end)
{
    UsbBridgeApi *bridge = usbBridge();
    if (!link.usbHandle)
        return UsbLinkError::Read;
    // A wait of zero or less becomes 1 ms, which also keeps a negative one from turning into a
    // huge unsigned value.
    if (bridge->setTimeouts(quint32(qMax(1, waitMs)), kReplyWriteTimeoutMs) != UsbBridgeApi::kSuccess)
        return UsbLinkError::SetTimeouts;
    return collectPieces(bridge, link.usbHandle, buffer, capacity, end);
}

int drainInput(DeviceLink &link, quint8 *buffer, int capacity)
{
    UsbBridgeApi *bridge = usbBridge();
    if (!link.usbHandle || bridge->setTimeouts(kDrainTimeoutMs, kReplyWriteTimeoutMs) != UsbBridgeApi::kSuccess)
        return 0;
    int total = 0;
    // Stops at silence or when buffer is full: with a capacity of 200 and a full first read, the
    // requests are 128 and then 72 bytes.
    while (total < capacity) {
        quint32 received = 0;
        const int status = bridge->read(link.usbHandle, buffer + total, quint32(qMin<int>(kPieceSize, capacity - total)),
                                        &received);
        // An error ends the loop but keeps the bytes already gathered, where collectPieces would
        // return a code instead.
        if ((status != UsbBridgeApi::kSuccess && status != UsbBridgeApi::kReadTimedOut) || received == 0)
            break;
        total += int(qMin<quint32>(received, quint32(capacity - total)));
    }
    return total;
}

}
