#include "link/lockcommands.h"

#include "link/crc8.h"
#include "link/linktransport.h"
#include "link/lockframes.h"

#include <QRandomGenerator>

#include <cstring>

namespace {
// The keypad's request: 7E 0B B4 R id[3] area offset count CRC; bytes 3..9 travel wrapped.
constexpr int kRequestLength = 11;
constexpr int kWrappedFirst = 3;
constexpr int kWrappedCount = 7;
constexpr int kRequestCrcByte = kRequestLength - 1;

// The interface answers with its payload from byte 2 on, or refuses with 04 45.
constexpr int kInterfaceReplySize = 128;
constexpr int kInterfacePayloadByte = 2;
constexpr quint8 kRefusal[] = {0x04, 0x45};
// Besides its payload, an unwrap reply holds two header bytes and a CRC.
constexpr int kInterfaceFraming = 3;

// The keypad's reply: address, status, B4, the wrapped bytes from byte 3, CRC; the clear bytes
// replace the wrapped ones from byte 3 on.
constexpr int kLockReplyFraming = 4;
constexpr int kShortestLockReply = kLockReplyFraming + 1;
constexpr int kClearDataByte = 3;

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
}

int secureReadMemory(DeviceLink &link, quint8 *reply, int capacity, const SecurityCodes &codes,
                     const WrapKey &wrapKey, quint8 area, quint8 offset, quint8 count, quint8 familyCode,
                     LinkSpeed busSpeed, int retries)
{
    if (!reopenAt(link, LinkSpeed::Interface19200))
        return backToBus(link, busSpeed, 0);

    quint8 request[kRequestLength];
    buildSecureReadRequest(request, kRequestLength, drawRequestRandom(), codes.identificationFor(familyCode), area,
                           offset, count, familyCode);

    quint8 frame[kMaximumFrameLength];
    int frameLength = buildWrapFrame(frame, kMaximumFrameLength, codes.interfaceAccess, wrapKey,
                                     request + kWrappedFirst, kWrappedCount);
    quint8 answer[kInterfaceReplySize] = {};
    int result = exchangeWithRetries(link, frame, frameLength, answer, kInterfaceReplySize, retries);
    if (result < 1)
        return backToBus(link, busSpeed, result);
    if (isRefusal(answer, result) || result < kInterfacePayloadByte + kWrappedCount)
        return backToBus(link, busSpeed, 0);

    if (!reopenAt(link, busSpeed))
        return 0;
    std::memcpy(request + kWrappedFirst, answer + kInterfacePayloadByte, kWrappedCount);
    request[kRequestCrcByte] = computeCrc8(request, 0, kRequestCrcByte - 1, familyCode);
    const int lockLength = exchangeWithRetries(link, request, kRequestLength, reply, capacity, retries);
    if (lockLength < 1)
        return lockLength;
    if (lockLength < kShortestLockReply)
        return 0;

    if (!reopenAt(link, LinkSpeed::Interface19200))
        return backToBus(link, busSpeed, 0);
    frameLength = buildUnwrapFrame(frame, kMaximumFrameLength, codes.interfaceAccess, wrapKey, reply + kClearDataByte,
                                   lockLength - kLockReplyFraming);
    if (frameLength == 0)
        return backToBus(link, busSpeed, 0);
    std::memset(answer, 0, sizeof answer);
    result = exchangeWithRetries(link, frame, frameLength, answer, kInterfaceReplySize, retries);
    if (result < 1)
        return backToBus(link, busSpeed, result);
    if (isRefusal(answer, result) || result < kInterfaceFraming)
        return backToBus(link, busSpeed, 0);

    const int clearCount = qMin(result - kInterfaceFraming, capacity - kLockReplyFraming);
    if (clearCount > 0)
        std::memcpy(reply + kClearDataByte, answer + kInterfacePayloadByte, size_t(clearCount));
    return backToBus(link, busSpeed, result);
}
