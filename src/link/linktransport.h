#pragma once

#include "link/devicelink.h"

#include <functional>

// Results of transceive below zero. The codes are shared by both paths but mean different
// failures on each; callers only need "below 1 = no reply".
namespace UsbLinkError {
constexpr int SetTimeouts = -102;
constexpr int Purge = -120;
constexpr int Write = -121;
constexpr int Read = -122;
constexpr int NoReply = -123;
constexpr int ReplyTooLong = -124;
}

namespace SerialLinkError {
constexpr int Write = -121;
constexpr int NoReply = -122;
constexpr int ReplyTooLong = -123;
}

// The three bytes of the interface's version query, and the length of its answer.
constexpr quint8 kVersionQueryFrame[] = {0x03, 0x08, 0x84};
constexpr int kVersionReplyLength = 8;
constexpr int kVersionMajorByte = 5;
constexpr int kVersionMinorByte = 6;

// Both paths wait this long for the first byte of a reply.
constexpr int kReplyFirstByteWaitMs = 500;

// Tells from the bytes of a reply so far (from the start of the buffer being filled) the length at
// which the reply is whole and may end before the line is quiet; 0 while it ends on silence. The
// transport then reads no byte past that length.
using FrameEnd = std::function<int(const quint8 *bytes, int length)>;

// How long a quiet line ends a reply on the link's path.
int replyQuietMs(const DeviceLink &link);

// The USB product identifier of the interface box when it shows up as a serial port.
constexpr quint16 kInterfaceProductId = 0xEA60;

// Empties list, then appends every USB-bridge device and then every serial port of the interface
// box that answers the version query, in that order.
void enumerateInterfaces(DeviceLinkList &list);

// Opens the link at speed, closing whatever the record held first. False leaves it closed.
bool openLink(DeviceLink &link, LinkSpeed speed);
// True when the link is closed afterwards (also when it was not open).
bool closeLink(DeviceLink &link);
// Discards received bytes not yet read (input) and/or bytes not yet sent (output).
bool purgeLink(DeviceLink &link, bool input, bool output);
// Sends request; unless noReply, collects the reply into reply and returns its length (at least
// 1) or a negative error code. With noReply it returns 0 once the request is written. The reply
// ends when the line is quiet, or where end says it is whole.
int transceive(DeviceLink &link, const quint8 *request, int requestLength, quint8 *reply, int replyCapacity,
               bool noReply, const FrameEnd &end = {});

// After an exchange has ended: waits up to waitMs for bytes that come late (a reply after the
// first-byte wait, the rest of a frame cut by a pause) and takes them until the line is quiet,
// into buffer, or until they make what end says is whole. Returns how many came (0: none), or a
// negative code of transceive.
int receiveLate(DeviceLink &link, quint8 *buffer, int capacity, int waitMs, const FrameEnd &end = {});
// Takes, without waiting for more, the bytes that have arrived and were not read (at most
// capacity; the rest stays). Returns how many.
int drainInput(DeviceLink &link, quint8 *buffer, int capacity);
// Drops the bytes that have arrived and were not read: they answer no request in progress.
void discardInput(DeviceLink &link);
