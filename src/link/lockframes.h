#pragma once

#include "link/securitycodes.h"

#include <QtGlobal>

// Frames of the lock link. Every builder writes one frame into buffer and returns its length, or
// 0 when capacity is too small for it (or its length does not fit its length byte); it never
// writes past capacity.

// Command codes of the interface box's own frames (sent at 19200 baud).
namespace InterfaceCommand {
constexpr quint8 UnwrapFrame = 0x02;
constexpr quint8 WrapFrame = 0x03;
constexpr quint8 ReadKeyBlock = 0x04;
constexpr quint8 WriteKeyBlock = 0x05;
constexpr quint8 QueryKey = 0x06;
constexpr quint8 QueryVersion = 0x08;
}

// Command codes of bus frames (sent at a bus speed to the keypad or a lock).
namespace BusCommand {
constexpr quint8 ReadLockInfo = 0x23;
constexpr quint8 PingLock = 0x26;
constexpr quint8 ReadUserLogEntry = 0x2C;
constexpr quint8 ReadFirstEvent2D = 0x2D;
constexpr quint8 ReadFirstEvent6D = 0x6D;
constexpr quint8 ReadFirstEvent6E = 0x6E;
constexpr quint8 ReadNextEvent7D = 0x7D;
constexpr quint8 ReadNextEvent7E = 0x7E;
constexpr quint8 ReadNextEvent8D = 0x8D;
constexpr quint8 ReadWrapKey = 0xA2;
constexpr quint8 EndKeypadRead = 0xA3;
constexpr quint8 IdentifyDevice = 0xA4;
constexpr quint8 SecureReadMemory = 0xB4;
constexpr quint8 ReadMemory = 0xBC;
}

// The length byte counts the whole frame, so no frame is longer than this.
constexpr int kMaximumFrameLength = 255;
// CRC seed of the interface's own frames.
constexpr quint8 kInterfaceCrcSeed = 0x15;
// Every frame ends in a one-byte CRC.
constexpr int kFrameCrcLength = 1;
// The interface's frames carry their whole length in byte kInterfaceFrameLengthByte; none is
// shorter than length, command, CRC.
constexpr int kInterfaceFrameLengthByte = 0;
constexpr int kShortestInterfaceFrame = 3;
// The wake-up is one byte without length or CRC.
constexpr quint8 kWakeUpByte = 0xFF;
// Frames of the key reader move one page of a Dallas key at a time.
constexpr quint8 kKeyBlockSize = 0x20;

// Replies of the key reader. A key query brings kKeyQueryEmptyLength bytes when the reader is
// empty, or kKeyQueryKeyLength bytes holding the key's 8-byte 1-Wire identifier, whose first byte
// (reply byte kKeyFamilyByte) is the key's family code. A page read carries the page from byte
// kKeyPageDataStart; a page write is confirmed by a reply of exactly kKeyWrittenLength bytes.
constexpr int kKeyQueryEmptyLength = 4;
constexpr int kKeyQueryKeyLength = 11;
constexpr int kKeyFamilyByte = 2;
constexpr int kKeyPageDataStart = 2;
constexpr int kKeyWrittenLength = 3;
// The 1-Wire family of the 64-kbit memory keys that locks write their audit onto.
constexpr quint8 kAuditKeyFamily = 0x0C;

// Generic forms: [length, command, payload..., CRC] and [address, length, command, payload..., CRC].
int buildInterfaceFrame(quint8 *buffer, int capacity, quint8 command, const quint8 *payload, int payloadLength);
int buildBusFrame(quint8 *buffer, int capacity, quint8 address, quint8 command, const quint8 *payload,
                  int payloadLength, quint8 crcSeed);

// Interface frames.
int buildQueryInterfaceVersion(quint8 *buffer, int capacity);
int buildQueryKey(quint8 *buffer, int capacity);
int buildReadKeyBlock(quint8 *buffer, int capacity, quint8 addressHigh, quint8 addressLow);
int buildWriteKeyBlock(quint8 *buffer, int capacity, quint8 addressHigh, quint8 addressLow, const quint8 *data,
                       int dataLength);
int buildWrapFrame(quint8 *buffer, int capacity, const AccessCode &access, const WrapKey &wrapKey,
                   const quint8 *data, int dataLength);
int buildUnwrapFrame(quint8 *buffer, int capacity, const AccessCode &access, const WrapKey &wrapKey,
                     const quint8 *data, int dataLength);

// Bus frames.
int buildWakeUp(quint8 *buffer, int capacity);
int buildIdentifyDevice(quint8 *buffer, int capacity, quint8 address, quint8 familyCode);
int buildReadWrapKey(quint8 *buffer, int capacity, quint8 familyCode);
int buildEndKeypadRead(quint8 *buffer, int capacity, quint8 crcSeed);
int buildReadMemory(quint8 *buffer, int capacity, quint16 area, quint16 offset, quint8 count, quint8 familyCode);
int buildSecureReadRequest(quint8 *buffer, int capacity, quint8 random, const IdentificationCode &identification,
                           quint8 area, quint8 offset, quint8 count, quint8 familyCode);
int buildReadLockInfo(quint8 *buffer, int capacity, quint8 address, quint8 familyCode);
int buildPingLock(quint8 *buffer, int capacity, quint8 address, quint8 familyCode);
int buildReadUserLogEntry(quint8 *buffer, int capacity, quint8 address, quint8 entryIndex, quint8 familyCode);
int buildReadFirstEvent2D(quint8 *buffer, int capacity, quint8 address, quint8 familyCode);
int buildReadFirstEvent6D(quint8 *buffer, int capacity, quint8 address, quint8 familyCode);
int buildReadFirstEvent6E(quint8 *buffer, int capacity, quint8 address, quint8 familyCode);
int buildReadNextEvent8D(quint8 *buffer, int capacity, quint8 address, quint8 familyCode);
int buildReadNextEvent7D(quint8 *buffer, int capacity, quint8 address, quint8 familyCode);
int buildReadNextEvent7E(quint8 *buffer, int capacity, quint8 address, quint8 familyCode);
