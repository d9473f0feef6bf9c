/*
 * Sends the commands of the keypad, the locks and the interface box and collects their replies. A
 * command builds its frame in a local buffer, describes the reply it expects as a ReplyShape
 * (peer, CRC seed, length before the CRC) and hands both to exchangeFrame, directly or through
 * exchange or exchangeTaken. The reply goes into the caller's buffer, which is worth reading only
 * when the resulting length is above zero. The wake-up expects no reply and goes straight to the
 * transport. Nothing is remembered between calls here, so the order of commands is up to the
 * caller.
 */
#include "link/lockcommands.h"

#include "link/linkexchange.h"
#include "link/linktransport.h"
#include "link/lockbus.h"
#include "link/lockframes.h"

namespace {
// Large enough for every frame with a fixed layout.
constexpr int kFrameBufferSize = 32;
constexpr int kEchoByte = 2;
// The same byte as the echo: it is an error code only when the status byte says error, so
// isUnsupportedReply tests the status first.
constexpr int kErrorCodeByte = 2;
constexpr int kReplyStatusByte = BusReplyStatus::kByte;

// The fewest bytes before the CRC of each command's normal reply: every byte its callers read.
constexpr int kStatusOnlyReplyLength = 2;                      // address, status (ping, end of a read)
constexpr int kIdentifyReplyLength = 8;                        // the firmware version in bytes 6 and 7
constexpr int kWrapKeyReplyLength = 7;                         // the key in bytes 3..6
constexpr int kMemoryReplyHeader = 3;                          // address, status, echo, then the data
constexpr int kLockInfoReplyLength = 3;                        // the block's length differs by model
// 2 + 8 = 10 bytes: address, status and the record in bytes 2 to 9, with the CRC after them.
constexpr int kEventReplyLength = kEventReplyDataStart + kEventRecordLength;
constexpr int kUserLogReplyLength = kEventReplyDataStart + kEventRecordLength;
constexpr int kKeyQueryReplyLength = 3;                        // length, command, reader status
constexpr int kKeyPageReplyLength = kKeyPageDataStart + kKeyBlockSize;
constexpr int kKeyWrittenReplyLength = kKeyWrittenLength - 1;  // length, command

// The wrap key the keypad hands out is a secret: a trace does not show it.
constexpr int kWrapKeyStart = 3;

// The reply is checked with the seed its request was sealed with, so familyCode must be the one
// given to the frame builder. The length is a minimum here; fixedShape makes it exact.
ReplyShape busShape(quint8 address, quint8 familyCode, int minimumLength)
{
    ReplyShape shape;
    shape.peer = ReplyShape::Peer::Bus;
    shape.address = address;
    shape.crcSeed = familyCode;
    shape.minimumLength = minimumLength;
    return shape;
}

// A reply whose layout the command fixes: exactly length bytes before the CRC.
ReplyShape fixedShape(quint8 address, quint8 familyCode, int length)
{
    ReplyShape shape = busShape(address, familyCode, length);
    shape.exactLength = true;
    return shape;
}

// noDataReply allows for the short answer at the end of an audit, which does not have the exact
// length of 10. repeatable is true for the first-event requests and false for the next-event ones.
ReplyShape eventShape(quint8 address, quint8 familyCode, bool repeatable)
{
    ReplyShape shape = fixedShape(address, familyCode, kEventReplyLength);
    shape.noDataReply = true;
    shape.repeatable = repeatable;
    return shape;
}

ReplyShape interfaceShape(int minimumLength)
{
    ReplyShape shape;
    shape.peer = ReplyShape::Peer::Interface;
    shape.crcSeed = kInterfaceCrcSeed;
    shape.minimumLength = minimumLength;
    return shape;
}

// The length is tested before the byte is read. A reply too short to hold a status does not count
// as an error.
bool isErrorReply(const quint8 *reply, int length)
{
    return length > kReplyStatusByte && reply[kReplyStatusByte] == BusReplyStatus::Error;
}

bool isUnsupportedReply(const quint8 *reply, int length)
{
    return isErrorReply(reply, length) && length > kErrorCodeByte && reply[kErrorCodeByte] == kUnsupportedCommandError;
}

// An event or the reply without data; a whole frame of another status is long enough to carry
// its event.
bool isEventReply(const quint8 *reply, int length)
{
    return !isErrorReply(reply, length);
}

// The lock either confirms the pair with its first event, or tells it speaks another pair.
bool isProbeReply(const quint8 *reply, int length)
{
    // So 81 16 8A is taken and its length returned to the caller, while an error with another code
    // is refused and exchangeTaken reports 0.
    return !isErrorReply(reply, length) || isUnsupportedReply(reply, length);
}

bool isUserLogReply(const quint8 *reply, int length)
{
    return !isErrorReply(reply, length) || isUnsupportedReply(reply, length);
}

// Passes on the result without looking at the accepted flag; use exchangeTaken where a refused
// frame must turn into 0.
int exchange(DeviceLink &link, const quint8 *frame, int frameLength, const ReplyShape &shape, quint8 *reply,
             int capacity, int retries, const ExchangeOptions &options = {})
{
    return exchangeFrame(link, frame, frameLength, shape, reply, capacity, retries, options).result;
}

// A frame that the command did not take must not be read as data: it reports as no reply at all.
int exchangeTaken(DeviceLink &link, const quint8 *frame, int frameLength, const ReplyShape &shape, quint8 *reply,
                  int capacity, int retries, ReplyAcceptor accept)
{
    ExchangeOptions options;
    options.accept = accept;
    const FrameExchange result = exchangeFrame(link, frame, frameLength, shape, reply, capacity, retries, options);
    // Only a positive result is changed; negative codes pass through, so a failed exchange can
    // still be told from a refused frame.
    return result.result > 0 && !result.accepted ? 0 : result.result;
}

using AddressedBuilder = int (*)(quint8 *, int, quint8, quint8);

int sendEventCommand(AddressedBuilder build, DeviceLink &link, quint8 *reply, int capacity, quint8 address,
                     quint8 familyCode, int retries, bool repeatable, ReplyAcceptor accept)
{
    quint8 frame[kFrameBufferSize];
    const int length = build(frame, kFrameBufferSize, address, familyCode);
    return exchangeTaken(link, frame, length, eventShape(address, familyCode, repeatable), reply, capacity, retries,
                         accept);
}

// Fixes retries at 1 and repeatable at false. The readNextEvent functions take no retry count, so
// their callers cannot change this.
int sendNextEvent(AddressedBuilder build, DeviceLink &link, quint8 *reply, int capacity, quint8 address,
                  quint8 familyCode)
{
    return sendEventCommand(build, link, reply, capacity, address, familyCode, 1, false, isEventReply);
}
}

// The keypad's reply address is 7E | 80 = FE. The echo in byte 2 must name the memory command, so
// that the answer to another keypad command is not read as memory data.
bool isKeypadMemoryReply(const quint8 *reply, int length)
{
    return length > kEchoByte && reply[0] == (KEYPAD_ADDRESS | kReplyAddressFlag)
        && reply[kEchoByte] == BusCommand::ReadMemory;
}

int queryKey(DeviceLink &link, quint8 *reply, int capacity, int retries)
{
    quint8 frame[kFrameBufferSize];
    const int length = buildQueryKey(frame, kFrameBufferSize);
    return exchange(link, frame, length, interfaceShape(kKeyQueryReplyLength), reply, capacity, retries);
}

int readKeyBlock(DeviceLink &link, quint8 *reply, int capacity, quint8 addressHigh, quint8 addressLow, int retries)
{
    quint8 frame[kFrameBufferSize];
    const int length = buildReadKeyBlock(frame, kFrameBufferSize, addressHigh, addressLow);
    return exchange(link, frame, length, interfaceShape(kKeyPageReplyLength), reply, capacity, retries);
}

int writeKeyBlock(DeviceLink &link, quint8 *reply, int capacity, quint8 addressHigh, quint8 addressLow,
                  const quint8 *data, int dataLength, int retries)
{
    // This frame carries the caller's data, so it gets a buffer of the largest frame length
    // instead of the 32 bytes that suffice for fixed layouts.
    quint8 frame[kMaximumFrameLength];
    const int length = buildWriteKeyBlock(frame, kMaximumFrameLength, addressHigh, addressLow, data, dataLength);
    return exchange(link, frame, length, interfaceShape(kKeyWrittenReplyLength), reply, capacity, retries);
}

int sendWakeUp(DeviceLink &link)
{
    quint8 frame[1];
    const int length = buildWakeUp(frame, int(sizeof frame));
    // Bytes left from an earlier exchange are dropped first. The wake-up does not pass through
    // exchangeFrame, so it does this and its trace line itself.
    discardInput(link);
    if (link.trace)
        link.trace->sent(frame, length, TraceMask());
    return transceive(link, frame, length, nullptr, 0, true);
}

int identifyDevice(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode, int retries)
{
    quint8 frame[kFrameBufferSize];
    const int length = buildIdentifyDevice(frame, kFrameBufferSize, address, familyCode);
    return exchange(link, frame, length, busShape(address, familyCode, kIdentifyReplyLength), reply, capacity, retries);
}

// Tries the family codes in order and returns the one the device answered to, or 0 when none did,
// so 0 cannot serve as a code. length holds the result of the last attempt and stays 0 when none
// was made.
quint8 identifyWithCodes(DeviceLink &link, quint8 *reply, int capacity, quint8 address, const quint8 *familyCodes,
                         int codeCount, int *length)
{
    *length = 0;
    for (int i = 0; i < codeCount && !link.stopRequested(); ++i) {
        quint8 frame[kFrameBufferSize];
        const int frameLength = buildIdentifyDevice(frame, kFrameBufferSize, address, familyCodes[i]);
        ExchangeOptions options;
        // A device may answer an earlier attempt late, sealed with that attempt's seed. For i = 2
        // the seeds of codes 0 and 1 are passed along; for i = 0 there are none.
        options.earlierSeeds = familyCodes;
        options.earlierSeedCount = i;
        const FrameExchange result = exchangeFrame(link, frame, frameLength,
                                                   busShape(address, familyCodes[i], kIdentifyReplyLength), reply,
                                                   capacity, 1, options);
        *length = result.result;
        // sealedWith goes before the code just tried: with the codes 15 and E1, a late answer to
        // 15 that comes in the second round must give 15.
        if (result.result > 0)
            return result.sealedWith != 0 ? result.sealedWith : familyCodes[i];
    }
    return 0;
}

int readWrapKey(DeviceLink &link, quint8 *reply, int capacity, quint8 familyCode, int retries)
{
    quint8 frame[kFrameBufferSize];
    const int length = buildReadWrapKey(frame, kFrameBufferSize, familyCode);
    ExchangeOptions options;
    // Hides from byte 3 to the end of the frame, so the four key bytes and the CRC computed over
    // them are masked together.
    options.replyMask = TraceMask::fromByte(kWrapKeyStart);
    return exchange(link, frame, length, fixedShape(KEYPAD_ADDRESS, familyCode, kWrapKeyReplyLength), reply, capacity,
                    retries, options);
}

int endKeypadRead(DeviceLink &link, quint8 *reply, int capacity, quint8 crcSeed, int retries)
{
    quint8 frame[kFrameBufferSize];
    const int length = buildEndKeypadRead(frame, kFrameBufferSize, crcSeed);
    return exchange(link, frame, length, busShape(KEYPAD_ADDRESS, crcSeed, kStatusOnlyReplyLength), reply, capacity,
                    retries);
}

int readMemory(DeviceLink &link, quint8 *reply, int capacity, quint16 area, quint16 offset, quint8 count,
               quint8 familyCode, int retries)
{
    quint8 frame[kFrameBufferSize] = {};
    const int length = buildReadMemory(frame, kFrameBufferSize, area, offset, count, familyCode);
    ExchangeOptions options;
    options.accept = isKeypadMemoryReply;
    // The sum is computed as int: a count of 255 asks for at least 258 bytes before the CRC,
    // without wrapping at the width of count.
    return exchange(link, frame, length, busShape(KEYPAD_ADDRESS, familyCode, kMemoryReplyHeader + count), reply,
                    capacity, retries, options);
}

int readLockInfo(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode, int retries)
{
    quint8 frame[kFrameBufferSize];
    const int length = buildReadLockInfo(frame, kFrameBufferSize, address, familyCode);
    return exchange(link, frame, length, busShape(address, familyCode, kLockInfoReplyLength), reply, capacity, retries);
}

int pingLock(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode, int retries)
{
    quint8 frame[kFrameBufferSize];
    const int length = buildPingLock(frame, kFrameBufferSize, address, familyCode);
    return exchange(link, frame, length, busShape(address, familyCode, kStatusOnlyReplyLength), reply, capacity,
                    retries);
}

int readUserLogEntry(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 entryIndex,
                     quint8 familyCode, int retries)
{
    quint8 frame[kFrameBufferSize];
    const int length = buildReadUserLogEntry(frame, kFrameBufferSize, address, entryIndex, familyCode);
    ReplyShape shape = fixedShape(address, familyCode, kUserLogReplyLength);
    // An empty entry comes as a reply without data, not with the 10 bytes of the exact shape.
    shape.noDataReply = true;
    return exchangeTaken(link, frame, length, shape, reply, capacity, retries, isUserLogReply);
}

// Takes no error reply, so a lock that does not know the command gives 0 here, unlike with the 6D
// and 6E requests.
int readFirstEvent2D(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode, int retries)
{
    return sendEventCommand(buildReadFirstEvent2D, link, reply, capacity, address, familyCode, retries, true,
                            isEventReply);
}

// A lock that does not know this pair gives a positive result with 16 in byte 1 and 8A in byte 2,
// so the caller must look at the status before it takes the reply as a confirmation.
int readFirstEvent6D(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode, int retries)
{
    return sendEventCommand(buildReadFirstEvent6D, link, reply, capacity, address, familyCode, retries, true,
                            isProbeReply);
}

int readFirstEvent6E(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode, int retries)
{
    return sendEventCommand(buildReadFirstEvent6E, link, reply, capacity, address, familyCode, retries, true,
                            isProbeReply);
}

// Continues the audit begun with readFirstEvent2D; a reply with status 80 marks its end.
int readNextEvent8D(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode)
{
    return sendNextEvent(buildReadNextEvent8D, link, reply, capacity, address, familyCode);
}

int readNextEvent7D(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode)
{
    return sendNextEvent(buildReadNextEvent7D, link, reply, capacity, address, familyCode);
}

// Belongs with readFirstEvent6E. Unlike there, even the unknown-command error counts as no reply
// and gives 0.
int readNextEvent7E(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode)
{
    return sendNextEvent(buildReadNextEvent7E, link, reply, capacity, address, familyCode);
}
