#include "link/lockcommands.h"

#include "link/linktransport.h"
#include "link/lockbus.h"
#include "link/lockframes.h"

namespace {
// Large enough for every frame with a fixed layout.
constexpr int kFrameBufferSize = 32;
constexpr int kMemoryReplyCommandByte = 2;

bool isKeypadMemoryReply(const quint8 *reply, int length)
{
    return length > kMemoryReplyCommandByte && reply[0] == (KEYPAD_ADDRESS | kReplyAddressFlag)
        && reply[kMemoryReplyCommandByte] == BusCommand::ReadMemory;
}

using AddressedBuilder = int (*)(quint8 *, int, quint8, quint8);

int sendAddressed(AddressedBuilder build, DeviceLink &link, quint8 *reply, int capacity, quint8 address,
                  quint8 familyCode, int retries)
{
    quint8 frame[kFrameBufferSize];
    const int length = build(frame, kFrameBufferSize, address, familyCode);
    return exchangeWithRetries(link, frame, length, reply, capacity, retries);
}
}

int exchangeWithRetries(DeviceLink &link, const quint8 *frame, int frameLength, quint8 *reply, int capacity,
                        int retries, ReplyAcceptor accept)
{
    if (frameLength < 1)
        return 0;
    int result = 0;
    for (int attempt = 0; attempt < retries; ++attempt) {
        result = transceive(link, frame, frameLength, reply, capacity, false);
        if (result > 0 && (!accept || accept(reply, result)))
            break;
    }
    return result;
}

int queryKey(DeviceLink &link, quint8 *reply, int capacity, int retries)
{
    quint8 frame[kFrameBufferSize];
    const int length = buildQueryKey(frame, kFrameBufferSize);
    return exchangeWithRetries(link, frame, length, reply, capacity, retries);
}

int readKeyBlock(DeviceLink &link, quint8 *reply, int capacity, quint8 addressHigh, quint8 addressLow, int retries)
{
    quint8 frame[kFrameBufferSize];
    const int length = buildReadKeyBlock(frame, kFrameBufferSize, addressHigh, addressLow);
    return exchangeWithRetries(link, frame, length, reply, capacity, retries);
}

int writeKeyBlock(DeviceLink &link, quint8 *reply, int capacity, quint8 addressHigh, quint8 addressLow,
                  const quint8 *data, int dataLength, int retries)
{
    quint8 frame[kMaximumFrameLength];
    const int length = buildWriteKeyBlock(frame, kMaximumFrameLength, addressHigh, addressLow, data, dataLength);
    return exchangeWithRetries(link, frame, length, reply, capacity, retries);
}

int sendWakeUp(DeviceLink &link)
{
    quint8 frame[1];
    const int length = buildWakeUp(frame, int(sizeof frame));
    return transceive(link, frame, length, nullptr, 0, true);
}

int identifyDevice(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode, int retries)
{
    return sendAddressed(buildIdentifyDevice, link, reply, capacity, address, familyCode, retries);
}

int readWrapKey(DeviceLink &link, quint8 *reply, int capacity, quint8 familyCode, int retries)
{
    quint8 frame[kFrameBufferSize];
    const int length = buildReadWrapKey(frame, kFrameBufferSize, familyCode);
    return exchangeWithRetries(link, frame, length, reply, capacity, retries);
}

int endKeypadRead(DeviceLink &link, quint8 *reply, int capacity, quint8 crcSeed, int retries)
{
    quint8 frame[kFrameBufferSize];
    const int length = buildEndKeypadRead(frame, kFrameBufferSize, crcSeed);
    return exchangeWithRetries(link, frame, length, reply, capacity, retries);
}

int readMemory(DeviceLink &link, quint8 *reply, int capacity, quint16 area, quint16 offset, quint8 count,
               quint8 familyCode, int retries)
{
    quint8 frame[kFrameBufferSize] = {};
    const int length = buildReadMemory(frame, kFrameBufferSize, area, offset, count, familyCode);
    return exchangeWithRetries(link, frame, length, reply, capacity, retries, isKeypadMemoryReply);
}

int readLockInfo(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode, int retries)
{
    return sendAddressed(buildReadLockInfo, link, reply, capacity, address, familyCode, retries);
}

int pingLock(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode, int retries)
{
    return sendAddressed(buildPingLock, link, reply, capacity, address, familyCode, retries);
}

int readUserLogEntry(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 entryIndex,
                     quint8 familyCode, int retries)
{
    quint8 frame[kFrameBufferSize];
    const int length = buildReadUserLogEntry(frame, kFrameBufferSize, address, entryIndex, familyCode);
    return exchangeWithRetries(link, frame, length, reply, capacity, retries);
}

int readFirstEvent2D(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode, int retries)
{
    return sendAddressed(buildReadFirstEvent2D, link, reply, capacity, address, familyCode, retries);
}

int readFirstEvent6D(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode, int retries)
{
    return sendAddressed(buildReadFirstEvent6D, link, reply, capacity, address, familyCode, retries);
}

int readFirstEvent6E(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode, int retries)
{
    return sendAddressed(buildReadFirstEvent6E, link, reply, capacity, address, familyCode, retries);
}

int readNextEvent8D(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode, int retries)
{
    return sendAddressed(buildReadNextEvent8D, link, reply, capacity, address, familyCode, retries);
}

int readNextEvent7D(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode, int retries)
{
    return sendAddressed(buildReadNextEvent7D, link, reply, capacity, address, familyCode, retries);
}

int readNextEvent7E(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode, int retries)
{
    return sendAddressed(buildReadNextEvent7E, link, reply, capacity, address, familyCode, retries);
}
