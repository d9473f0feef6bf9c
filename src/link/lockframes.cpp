/*
 * Turns the link's requests into bytes: a builder lays out its command's payload and hands it to
 * buildInterfaceFrame or buildBusFrame, which put the header in front and the CRC behind. The
 * wake-up byte alone bypasses both. Wrap and unwrap requests share buildWrapping, and the event
 * requests that carry padding share buildZeroPadded. Nothing is sent and no state is kept here, so
 * the builders can be called in any order. A 0 from the generic forms passes unchanged through the
 * builders above them.
 */
#include "link/lockframes.h"

#include "link/crc8.h"
#include "link/lockbus.h"

#include <cstring>

namespace {
// Bytes of a frame around its payload.
constexpr int kInterfaceOverhead = 3; // length, command, CRC
// The CRC is counted in, so the smallest bus frame is 4 bytes and the largest payload 255 - 4 =
// 251.
constexpr int kBusOverhead = 4;       // address, length, command, CRC

// Before the data of a wrap or unwrap: the access code, the wrap key and the data length.
constexpr int kWrapHeaderSize = 4 + 4 + 1; // access code, wrap key, data length

// Tests only the upper limits. A negative payload length could still give a total that passes, so
// callers reject it before they ask.
bool fits(int frameLength, int capacity)
{
    return frameLength <= kMaximumFrameLength && frameLength <= capacity;
}

// The payload is access code (bytes 0 to 3), wrap key (4 to 7), data length (8), then the data.
// The offsets hold only while both arrays are 4 bytes long, as kWrapHeaderSize assumes.
int buildWrapping(quint8 *buffer, int capacity, quint8 command, const AccessCode &access, const WrapKey &wrapKey,
                  const quint8 *data, int dataLength)
{
    // Must come before the copies: it limits dataLength to 255 - 3 - 9 = 243, which keeps the data
    // inside the local payload and the length within its single byte.
    if (dataLength < 0 || !fits(kInterfaceOverhead + kWrapHeaderSize + dataLength, capacity))
        return 0;
    quint8 payload[kMaximumFrameLength];
    std::memcpy(payload, access.data(), access.size());
    std::memcpy(payload + access.size(), wrapKey.data(), wrapKey.size());
    payload[kWrapHeaderSize - 1] = quint8(dataLength);
    // With no data the pointer may be null, and memcpy must not be given a null pointer even for
    // zero bytes.
    if (dataLength > 0)
        std::memcpy(payload + kWrapHeaderSize, data, size_t(dataLength));
    return buildInterfaceFrame(buffer, capacity, command, payload, kWrapHeaderSize + dataLength);
}

// The event commands carry zero bytes the devices expect but do not read.
int buildZeroPadded(quint8 *buffer, int capacity, quint8 address, quint8 command, int zeros, quint8 familyCode)
{
    // The array bounds zeros: a caller may ask for at most 3, and a request with more padding
    // needs a longer array here.
    const quint8 padding[3] = {0, 0, 0};
    return buildBusFrame(buffer, capacity, address, command, padding, zeros, familyCode);
}
}

// The payload may be null when payloadLength is 0. A page read has 3 payload bytes and becomes 6
// bytes: 06 04, address high, address low, 20, CRC.
int buildInterfaceFrame(quint8 *buffer, int capacity, quint8 command, const quint8 *payload, int payloadLength)
{
    const int length = kInterfaceOverhead + payloadLength;
    // Nothing is written before this check, so a refused frame leaves the buffer as it was.
    if (payloadLength < 0 || !fits(length, capacity))
        return 0;
    buffer[0] = quint8(length);
    buffer[1] = command;
    if (payloadLength > 0)
        std::memcpy(buffer + 2, payload, size_t(payloadLength));
    // Comes last because the CRC depends on the bytes already in the buffer. The index length - 2
    // is that of the last byte before the CRC.
    buffer[length - 1] = computeCrc8(buffer, 0, length - 2, kInterfaceCrcSeed);
    return length;
}

// Differs from the interface form in the leading address, which moves the length to byte 1 and the
// command to byte 2, and in the CRC seed, which the caller chooses. Two payload bytes give a
// length of 4 + 2 = 6.
int buildBusFrame(quint8 *buffer, int capacity, quint8 address, quint8 command, const quint8 *payload,
                  int payloadLength, quint8 crcSeed)
{
    const int length = kBusOverhead + payloadLength;
    if (payloadLength < 0 || !fits(length, capacity))
        return 0;
    buffer[0] = address;
    buffer[1] = quint8(length);
    buffer[2] = command;
    if (payloadLength > 0)
        std::memcpy(buffer + 3, payload, size_t(payloadLength));
    buffer[length - 1] = computeCrc8(buffer, 0, length - 2, crcSeed);
    return length;
}

int buildQueryInterfaceVersion(quint8 *buffer, int capacity)
{
    return buildInterfaceFrame(buffer, capacity, InterfaceCommand::QueryVersion, nullptr, 0);
}

int buildQueryKey(quint8 *buffer, int capacity)
{
    return buildInterfaceFrame(buffer, capacity, InterfaceCommand::QueryKey, nullptr, 0);
}

int buildReadKeyBlock(quint8 *buffer, int capacity, quint8 addressHigh, quint8 addressLow)
{
    // The last byte asks for a full page of 32 bytes; the address is sent high byte first.
    const quint8 payload[] = {addressHigh, addressLow, kKeyBlockSize};
    return buildInterfaceFrame(buffer, capacity, InterfaceCommand::ReadKeyBlock, payload, int(sizeof payload));
}

int buildWriteKeyBlock(quint8 *buffer, int capacity, quint8 addressHigh, quint8 addressLow, const quint8 *data,
                       int dataLength)
{
    constexpr int kHeaderSize = 3; // address high, address low, data length
    // Checked here as well as in buildInterfaceFrame, because the data is copied into the local
    // payload first. At most 255 - 3 - 3 = 249 data bytes pass.
    if (dataLength < 0 || !fits(kInterfaceOverhead + kHeaderSize + dataLength, capacity))
        return 0;
    quint8 payload[kMaximumFrameLength];
    payload[0] = addressHigh;
    payload[1] = addressLow;
    payload[2] = quint8(dataLength);
    if (dataLength > 0)
        std::memcpy(payload + kHeaderSize, data, size_t(dataLength));
    return buildInterfaceFrame(buffer, capacity, InterfaceCommand::WriteKeyBlock, payload, kHeaderSize + dataLength);
}

// Data is the content to be wrapped, for example a complete bus frame with its own CRC; it is
// carried as it stands inside the interface frame.
int buildWrapFrame(quint8 *buffer, int capacity, const AccessCode &access, const WrapKey &wrapKey,
                   const quint8 *data, int dataLength)
{
    return buildWrapping(buffer, capacity, InterfaceCommand::WrapFrame, access, wrapKey, data, dataLength);
}

int buildUnwrapFrame(quint8 *buffer, int capacity, const AccessCode &access, const WrapKey &wrapKey,
                     const quint8 *data, int dataLength)
{
    return buildWrapping(buffer, capacity, InterfaceCommand::UnwrapFrame, access, wrapKey, data, dataLength);
}

int buildWakeUp(quint8 *buffer, int capacity)
{
    // The generic builders' capacity check is not reached from here, so the one byte needs its
    // own.
    if (capacity < 1)
        return 0;
    buffer[0] = kWakeUpByte;
    return 1;
}

// The family code is not among the bytes sent: it only seeds the CRC. Requests for two codes
// therefore have the same first three bytes and can differ only in the last.
int buildIdentifyDevice(quint8 *buffer, int capacity, quint8 address, quint8 familyCode)
{
    return buildBusFrame(buffer, capacity, address, BusCommand::IdentifyDevice, nullptr, 0, familyCode);
}

int buildReadWrapKey(quint8 *buffer, int capacity, quint8 familyCode)
{
    return buildBusFrame(buffer, capacity, KEYPAD_ADDRESS, BusCommand::ReadWrapKey, nullptr, 0, familyCode);
}

int buildEndKeypadRead(quint8 *buffer, int capacity, quint8 crcSeed)
{
    return buildBusFrame(buffer, capacity, KEYPAD_ADDRESS, BusCommand::EndKeypadRead, nullptr, 0, crcSeed);
}

// Area and offset are 16 bits wide and go high byte first: area 0x0123 is sent as 01 23. The frame
// is always 4 + 6 = 10 bytes.
int buildReadMemory(quint8 *buffer, int capacity, quint16 area, quint16 offset, quint8 count, quint8 familyCode)
{
    // The first payload byte is unused by the keypad and always sent as 0.
    const quint8 payload[] = {0x00,
                              quint8(area >> 8), quint8(area),
                              quint8(offset >> 8), quint8(offset),
                              count};
    return buildBusFrame(buffer, capacity, KEYPAD_ADDRESS, BusCommand::ReadMemory, payload, int(sizeof payload),
                         familyCode);
}

// Area and offset are one byte each here, unlike in buildReadMemory. The random byte and the three
// identification bytes lead the payload, and the whole request is 4 + 7 = 11 bytes.
int buildSecureReadRequest(quint8 *buffer, int capacity, quint8 random, const IdentificationCode &identification,
                           quint8 area, quint8 offset, quint8 count, quint8 familyCode)
{
    const quint8 payload[] = {random, identification[0], identification[1], identification[2], area, offset, count};
    return buildBusFrame(buffer, capacity, KEYPAD_ADDRESS, BusCommand::SecureReadMemory, payload,
                         int(sizeof payload), familyCode);
}

int buildReadLockInfo(quint8 *buffer, int capacity, quint8 address, quint8 familyCode)
{
    return buildBusFrame(buffer, capacity, address, BusCommand::ReadLockInfo, nullptr, 0, familyCode);
}

int buildPingLock(quint8 *buffer, int capacity, quint8 address, quint8 familyCode)
{
    return buildBusFrame(buffer, capacity, address, BusCommand::PingLock, nullptr, 0, familyCode);
}

int buildReadUserLogEntry(quint8 *buffer, int capacity, quint8 address, quint8 entryIndex, quint8 familyCode)
{
    // The index is passed by address as a one-byte payload. It is copied into the buffer before
    // the call returns, so pointing at the parameter is enough.
    return buildBusFrame(buffer, capacity, address, BusCommand::ReadUserLogEntry, &entryIndex, 1, familyCode);
}

int buildReadFirstEvent2D(quint8 *buffer, int capacity, quint8 address, quint8 familyCode)
{
    return buildZeroPadded(buffer, capacity, address, BusCommand::ReadFirstEvent2D, 2, familyCode);
}

int buildReadFirstEvent6D(quint8 *buffer, int capacity, quint8 address, quint8 familyCode)
{
    return buildZeroPadded(buffer, capacity, address, BusCommand::ReadFirstEvent6D, 2, familyCode);
}

// Takes three padding bytes where the 2D and 6D requests take two, so this frame is 7 bytes long
// and theirs are 6.
int buildReadFirstEvent6E(quint8 *buffer, int capacity, quint8 address, quint8 familyCode)
{
    return buildZeroPadded(buffer, capacity, address, BusCommand::ReadFirstEvent6E, 3, familyCode);
}

int buildReadNextEvent8D(quint8 *buffer, int capacity, quint8 address, quint8 familyCode)
{
    return buildBusFrame(buffer, capacity, address, BusCommand::ReadNextEvent8D, nullptr, 0, familyCode);
}

int buildReadNextEvent7D(quint8 *buffer, int capacity, quint8 address, quint8 familyCode)
{
    return buildBusFrame(buffer, capacity, address, BusCommand::ReadNextEvent7D, nullptr, 0, familyCode);
}

int buildReadNextEvent7E(quint8 *buffer, int capacity, quint8 address, quint8 familyCode)
{
    return buildBusFrame(buffer, capacity, address, BusCommand::ReadNextEvent7E, nullptr, 0, familyCode);
}
