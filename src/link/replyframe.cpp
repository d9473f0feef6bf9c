/*
 * Judges whether received bytes make one whole reply of the device asked. judgeFrame picks the
 * check by shape.peer: a bus reply's needed length follows from its status byte, an interface
 * reply's from the length it declares in byte 0. Both checks compare the CRC last, so a frame
 * still arriving counts as Short and not as BadCrc. Nothing is stored here; peerIndex only maps a
 * shape to its device's slot.
 */
#include "link/replyframe.h"

#include "link/crc8.h"
#include "link/lockbus.h"
#include "link/lockframes.h"

namespace {
constexpr int kInterfacePeer = 0;
constexpr int kKeypadPeer = kLinkPeers - 1;

// An error reply is [address, 0x16, error code]; a reply without data [address, 0x80].
constexpr int kErrorReplyLength = 3;
constexpr int kNoDataReplyLength = 2;
constexpr int kInterfaceMarkerByte = 1;

int bodyLength(int length, bool withCrc)
{
    return withCrc ? length - 1 : length;
}

FrameVerdict judgeBusFrame(const quint8 *bytes, int length, const ReplyShape &shape, bool withCrc)
{
    if (length < 1)
        return FrameVerdict::Short;
    // A device answers with its own address plus the reply flag, so a reply from lock 3 must begin
    // with 0x83.
    if (bytes[0] != quint8(shape.address | kReplyAddressFlag))
        return FrameVerdict::Foreign;
    if (length <= BusReplyStatus::kByte)
        return FrameVerdict::Short;
    const quint8 status = bytes[BusReplyStatus::kByte];
    int needed = shape.minimumLength;
    if (status == BusReplyStatus::Error)
        needed = kErrorReplyLength;
    else if (status == BusReplyStatus::NoData && shape.noDataReply)
        needed = kNoDataReplyLength;
    // With a CRC, an error reply needs 4 bytes: at 3 its body is only 2, below the 3 needed.
    if (bodyLength(length, withCrc) < needed)
        return FrameVerdict::Short;
    if (withCrc && !endsWithCrc(bytes, length, shape.crcSeed))
        return FrameVerdict::BadCrc;
    return FrameVerdict::Whole;
}

FrameVerdict judgeInterfaceFrame(const quint8 *bytes, int length, const ReplyShape &shape, bool withCrc)
{
    if (length < 1)
        return FrameVerdict::Short;
    const int declared = bytes[kInterfaceFrameLengthByte];
    if (declared < kShortestInterfaceFrame)
        return FrameVerdict::Foreign;
    if (length < declared)
        return FrameVerdict::Short;
    if (length > declared)
        return FrameVerdict::Long;
    // A refusal is whole whatever the command expected.
    const bool refusal = bytes[kInterfaceMarkerByte] == kInterfaceRefusalMarker;
    if (!refusal && bodyLength(declared, withCrc) < shape.minimumLength)
        return FrameVerdict::Short;
    if (withCrc && !endsWithCrc(bytes, declared, shape.crcSeed))
        return FrameVerdict::BadCrc;
    return FrameVerdict::Whole;
}
}

int peerIndex(const ReplyShape &shape)
{
    if (shape.peer == ReplyShape::Peer::Interface)
        return kInterfacePeer;
    // Locks use their address as slot; every other bus address lands in the keypad's slot, 6.
    if (shape.address >= kFirstLockAddress && shape.address <= kLastLockAddress)
        return shape.address;
    return kKeypadPeer;
}

bool endsWithCrc(const quint8 *bytes, int length, quint8 seed)
{
    // The length test must come first: a length of 0 would read before the buffer. The CRC covers
    // indexes 0 to length - 2, both included.
    return length >= 2 && computeCrc8(bytes, 0, length - 2, seed) == bytes[length - 1];
}

FrameVerdict judgeFrame(const quint8 *bytes, int length, const ReplyShape &shape, bool withCrc)
{
    return shape.peer == ReplyShape::Peer::Interface ? judgeInterfaceFrame(bytes, length, shape, withCrc)
                                                     : judgeBusFrame(bytes, length, shape, withCrc);
}
