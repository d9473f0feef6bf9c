#include "link/lockcommands.h"

#include "link/crc8.h"
#include "link/linkexchange.h"
#include "link/linktransport.h"
#include "link/lockbus.h"
#include "link/lockframes.h"

#include <QRandomGenerator>

#include <cstring>

namespace {
// The keypad's request: 7E 0B B4 R id[3] area offset count CRC; bytes 3..9 travel wrapped.
constexpr int kRequestLength = 11;
constexpr int kWrappedFirst = 3;
constexpr int kWrappedCount = 7;
constexpr int kRequestCrcByte = kRequestLength - 1;
// Of the wrapped bytes, the random byte and the identification code come back in front of the data.
constexpr int kEchoedCount = 4;

// The interface answers with its payload from byte 2 on, or refuses with 04 45.
constexpr int kInterfaceReplySize = 128;
constexpr int kInterfacePayloadByte = 2;
constexpr quint8 kRefusal[] = {0x04, kInterfaceRefusalMarker};
// Besides its payload, an interface reply holds its length, its command and a CRC.
constexpr int kInterfaceFraming = 3;

// The keypad's reply: address, status, B4, the wrapped bytes from byte 3, CRC; the clear bytes
// replace the wrapped ones from byte 3 on.
constexpr int kLockReplyHeader = 3;
constexpr int kClearDataByte = 3;

// What a trace must not show: everything after the interface's header (access code, wrap key,
// wrapped bytes), everything after the keypad's header, and of the clear reply the echoed
// identification code with the CRC over it.
const TraceMask kInterfaceMask = TraceMask::fromByte(kInterfacePayloadByte);
const TraceMask kBusMask = TraceMask::fromByte(kWrappedFirst);
const TraceMask kClearMask{kInterfacePayloadByte, kInterfacePayloadByte + kEchoedCount, true};

// A fresh byte from 0 to 254, scaled from a 32-bit draw rather than reduced modulo.
quint8 drawRequestRandom()
{
    return quint8((quint64(QRandomGenerator::global()->generate()) * 255) >> 32);
}

bool isRefusal(const quint8 *reply, int length)
{
    return length >= int(sizeof kRefusal) && reply[0] == kRefusal[0] && reply[1] == kRefusal[1];
}

bool reopenAt(DeviceLink &link, LinkSpeed speed)
{
    closeLink(link);
    return openLink(link, speed);
}

// Every way out of a secure read leaves the link at the bus speed.
int backToBus(DeviceLink &link, LinkSpeed busSpeed, int result)
{
    reopenAt(link, busSpeed);
    return result;
}

ReplyShape interfacePayloadShape(int payloadLength)
{
    ReplyShape shape;
    shape.peer = ReplyShape::Peer::Interface;
    shape.crcSeed = kInterfaceCrcSeed;
    shape.minimumLength = kInterfacePayloadByte + payloadLength;
    return shape;
}

ReplyShape keypadShape(quint8 familyCode, quint8 count)
{
    ReplyShape shape;
    shape.address = KEYPAD_ADDRESS;
    shape.crcSeed = familyCode;
    shape.minimumLength = kLockReplyHeader + kEchoedCount + count;
    return shape;
}

int exchangeMasked(DeviceLink &link, const quint8 *frame, int length, const ReplyShape &shape, quint8 *reply,
                   int capacity, int retries, const TraceMask &requestMask, const TraceMask &replyMask)
{
    ExchangeOptions options;
    options.requestMask = requestMask;
    options.replyMask = replyMask;
    return exchangeFrame(link, frame, length, shape, reply, capacity, retries, options).result;
}

// One secure read: wrap, bus, unwrap. Returns as secureReadMemory does; *echoed is set when the
// clear reply carries the random byte and identification code of this request.
int secureReadOnce(DeviceLink &link, quint8 *reply, int capacity, const SecurityCodes &codes, const WrapKey &wrapKey,
                   quint8 area, quint8 offset, quint8 count, quint8 familyCode, LinkSpeed busSpeed, int retries,
                   bool *echoed)
{
    *echoed = false;
    if (!reopenAt(link, LinkSpeed::Interface19200))
        return backToBus(link, busSpeed, 0);

    quint8 request[kRequestLength];
    buildSecureReadRequest(request, kRequestLength, drawRequestRandom(), codes.identificationFor(familyCode), area,
                           offset, count, familyCode);
    quint8 sentFields[kEchoedCount];
    std::memcpy(sentFields, request + kWrappedFirst, kEchoedCount);

    quint8 frame[kMaximumFrameLength];
    int frameLength = buildWrapFrame(frame, kMaximumFrameLength, codes.interfaceAccess, wrapKey,
                                     request + kWrappedFirst, kWrappedCount);
    quint8 answer[kInterfaceReplySize] = {};
    int result = exchangeMasked(link, frame, frameLength, interfacePayloadShape(kWrappedCount), answer,
                                kInterfaceReplySize, retries, kInterfaceMask, kInterfaceMask);
    if (result < 1)
        return backToBus(link, busSpeed, result);
    if (isRefusal(answer, result) || result < kInterfacePayloadByte + kWrappedCount)
        return backToBus(link, busSpeed, 0);

    if (!reopenAt(link, busSpeed))
        return 0;
    std::memcpy(request + kWrappedFirst, answer + kInterfacePayloadByte, kWrappedCount);
    request[kRequestCrcByte] = computeCrc8(request, 0, kRequestCrcByte - 1, familyCode);
    const int lockLength = exchangeMasked(link, request, kRequestLength, keypadShape(familyCode, count), reply, capacity,
                                          retries, kBusMask, kBusMask);
    if (lockLength < 1)
        return lockLength;
    // The keypad's error reply is an answer: the caller tells it by the missing echo.
    if (reply[BusReplyStatus::kByte] == BusReplyStatus::Error)
        return lockLength;

    // The wrapped bytes run from byte 3 to the CRC, when the keypad sends one.
    const bool withCrc = link.replyCrcs[size_t(peerIndex(keypadShape(familyCode, count)))] == ReplyCrc::Checked;
    const int wrappedLength = lockLength - kLockReplyHeader - (withCrc ? kFrameCrcLength : 0);
    if (!reopenAt(link, LinkSpeed::Interface19200))
        return backToBus(link, busSpeed, 0);
    frameLength = buildUnwrapFrame(frame, kMaximumFrameLength, codes.interfaceAccess, wrapKey, reply + kClearDataByte,
                                   wrappedLength);
    if (frameLength == 0)
        return backToBus(link, busSpeed, 0);
    std::memset(answer, 0, sizeof answer);
    result = exchangeMasked(link, frame, frameLength, interfacePayloadShape(kEchoedCount + count), answer,
                            kInterfaceReplySize, retries, kInterfaceMask, kClearMask);
    if (result < 1)
        return backToBus(link, busSpeed, result);
    if (isRefusal(answer, result) || result < kInterfaceFraming)
        return backToBus(link, busSpeed, 0);

    const int clearCount = qMin(result - kInterfaceFraming, capacity - kClearDataByte - kFrameCrcLength);
    if (clearCount > 0)
        std::memcpy(reply + kClearDataByte, answer + kInterfacePayloadByte, size_t(clearCount));
    *echoed = clearCount >= kEchoedCount && std::memcmp(reply + kClearDataByte, sentFields, kEchoedCount) == 0;
    return backToBus(link, busSpeed, result);
}
}

int secureReadMemory(DeviceLink &link, quint8 *reply, int capacity, const SecurityCodes &codes,
                     const WrapKey &wrapKey, quint8 area, quint8 offset, quint8 count, quint8 familyCode,
                     LinkSpeed busSpeed, int retries)
{
    int result = 0;
    // A clear reply that does not echo this request's random byte and identification code answers
    // another request (or was damaged): the whole read is made again, with a new random byte.
    for (int attempt = 0; attempt < retries && !link.stopRequested(); ++attempt) {
        bool echoed = false;
        result = secureReadOnce(link, reply, capacity, codes, wrapKey, area, offset, count, familyCode, busSpeed,
                                retries, &echoed);
        if (result < 1 || echoed || reply[BusReplyStatus::kByte] == BusReplyStatus::Error)
            return result;
        if (link.trace)
            link.trace->note(QStringLiteral("secure read: the clear reply does not echo the request"));
        result = 0;
    }
    return result;
}
