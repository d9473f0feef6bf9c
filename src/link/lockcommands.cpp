#include "link/lockcommands.h"

#include "link/linktransport.h"
#include "link/lockbus.h"
#include "link/lockframes.h"

namespace {
// Large enough for every frame with a fixed layout.
constexpr int kFrameBufferSize = 32;
constexpr int kMemoryReplyCommandByte = 2;

constexpr int kReplyStatusByte = BusReplyStatus::kByte;
constexpr int kEventReplyLength = kEventReplyDataStart + kEventRecordLength;

bool isEndOfAudit(const quint8 *reply, int length)
{
    return length > kReplyStatusByte && reply[kReplyStatusByte] == BusReplyStatus::NoData;
}

bool carriesEvent(const quint8 *reply, int length)
{
    return length >= kEventReplyLength && reply[kReplyStatusByte] != BusReplyStatus::Error;
}

bool isEventReply(const quint8 *reply, int length)
{
    return isEndOfAudit(reply, length) || carriesEvent(reply, length);
}

// A confirmation must carry its event; any other answer is the lock saying it speaks another pair.
template <quint8 Confirmation>
bool isProbeReply(const quint8 *reply, int length)
{
    return length > kReplyStatusByte && (reply[kReplyStatusByte] != Confirmation || carriesEvent(reply, length));
}

using AddressedBuilder = int (*)(quint8 *, int, quint8, quint8);

int sendAddressed(AddressedBuilder build, DeviceLink &link, quint8 *reply, int capacity, quint8 address,
                  quint8 familyCode, int retries, ReplyAcceptor accept = nullptr)
{
    quint8 frame[kFrameBufferSize];
    const int length = build(frame, kFrameBufferSize, address, familyCode);
    return exchangeWithRetries(link, frame, length, reply, capacity, retries, accept);
}

// A reply that was never taken must not be read as data: it reports as no reply at all.
int sendEventCommand(AddressedBuilder build, DeviceLink &link, quint8 *reply, int capacity, quint8 address,
                     quint8 familyCode, int retries, ReplyAcceptor accept)
{
    const int result = sendAddressed(build, link, reply, capacity, address, familyCode, retries, accept);
    return result > 0 && !accept(reply, result) ? 0 : result;
}
}

bool isKeypadMemoryReply(const quint8 *reply, int length)
{
    return length > kMemoryReplyCommandByte && reply[0] == (KEYPAD_ADDRESS | kReplyAddressFlag)
        && reply[kMemoryReplyCommandByte] == BusCommand::ReadMemory;
}

int exchangeWithRetries(DeviceLink &link, const quint8 *frame, int frameLength, quint8 *reply, int capacity,
                        int retries, ReplyAcceptor accept)
{
    if (frameLength < 1)
        return 0;
    int result = 0;
    for (int attempt = 0; attempt < retries && !link.stopRequested(); ++attempt) {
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
    return sendEventCommand(buildReadFirstEvent2D, link, reply, capacity, address, familyCode, retries,
                            isEventReply);
}

int readFirstEvent6D(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode, int retries)
{
    return sendEventCommand(buildReadFirstEvent6D, link, reply, capacity, address, familyCode, retries,
                            isProbeReply<BusReplyStatus::FirstEvent6D>);
}

int readFirstEvent6E(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode, int retries)
{
    return sendEventCommand(buildReadFirstEvent6E, link, reply, capacity, address, familyCode, retries,
                            isProbeReply<BusReplyStatus::FirstEvent6E>);
}

int readNextEvent8D(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode, int retries)
{
    return sendEventCommand(buildReadNextEvent8D, link, reply, capacity, address, familyCode, retries,
                            isEventReply);
}

int readNextEvent7D(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode, int retries)
{
    return sendEventCommand(buildReadNextEvent7D, link, reply, capacity, address, familyCode, retries,
                            isEventReply);
}

int readNextEvent7E(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode, int retries)
{
    return sendEventCommand(buildReadNextEvent7E, link, reply, capacity, address, familyCode, retries,
                            isEventReply);
}
