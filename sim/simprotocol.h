#pragma once

#include <QByteArray>
#include <QtGlobal>

// The device side of the frames: what the interface box and the bus devices expect and send.
// Kept apart from the link's own constants on purpose: a wrong value on either side then shows up
// as a failed exchange instead of being shared by both.
namespace SimProtocol {

// Interface-local frames: length, command, payload, CRC seeded with kInterfaceCrcSeed.
constexpr quint8 kInterfaceCrcSeed = 0x15;
enum InterfaceCommand : quint8 {
    CommandUnwrap = 0x02,
    CommandWrap = 0x03,
    CommandReadKey = 0x04,
    CommandWriteKey = 0x05,
    CommandQueryKey = 0x06,
    CommandVersion = 0x08,
};
// A refusal is four bytes: kRefusalLength, kRefusalMarker ('E'), the reason, CRC.
constexpr quint8 kRefusalLength = 0x04;
constexpr quint8 kRefusalMarker = 0x45;
enum RefusalReason : quint8 {
    RefusedAccessCode = 0x01,
    RefusedNoKey = 0x02,
    RefusedAddress = 0x03,
    RefusedCommand = 0x04,
    RefusedLength = 0x05,
    RefusedWrap = 0x06,
};
constexpr int kMinimumInterfaceFrame = 3;
constexpr int kWrapHeaderLength = 11;      // length, command, access[4], key[4], n
constexpr int kAccessCodeSize = 4;
constexpr int kWrapKeySize = 4;

// Bus frames: address, length, command, payload, CRC seeded with the family code.
constexpr quint8 kWakeUpByte = 0xFF;
constexpr quint8 kKeypadAddress = 0x7E;
constexpr quint8 kFirstLock = 1;
constexpr quint8 kLastLock = 5;
constexpr quint8 kReplyAddressFlag = 0x80;
constexpr int kMinimumBusFrame = 4;
constexpr int kMaximumBusFrame = 64;
// The end of a keypad read is sent with this seed whatever the keypad's family.
constexpr quint8 kEndReadCrcSeed = 0x01;

// Reply byte 1.
enum BusStatus : quint8 {
    StatusOk = 0x06,
    StatusError = 0x16,
    StatusNoData = 0x80,
    StatusFirstEvent6D = 0xAC,
    StatusFirstEvent6E = 0xAD,
};
// Reply byte 2 of an error reply.
enum BusError : quint8 {
    ErrorUnsupported = 0x8A,
    ErrorBadArgument = 0x8B,
    ErrorAccessDenied = 0x8C,
    ErrorSequence = 0x8D,
};

enum BusCommand : quint8 {
    BusReadLockInfo = 0x23,
    BusPingLock = 0x26,
    BusReadUserLogEntry = 0x2C,
    BusFirstEvent2D = 0x2D,
    BusFirstEvent6D = 0x6D,
    BusFirstEvent6E = 0x6E,
    BusNextEvent7D = 0x7D,
    BusNextEvent7E = 0x7E,
    BusNextEvent8D = 0x8D,
    BusReadWrapKey = 0xA2,
    BusEndKeypadRead = 0xA3,
    BusIdentify = 0xA4,
    BusSecureReadMemory = 0xB4,
    BusReadMemory = 0xBC,
};

// Family codes (CRC seeds of bus frames).
constexpr quint8 kFamilyOstrel = 0x15;
constexpr quint8 kFamilyPavora = 0xE1;
constexpr quint8 kFamilyKelvra = 0x6D;
constexpr quint8 kFamilyKelvraTwoUser = 0xF5;

constexpr int kEventRecordSize = 8;
constexpr quint8 kDallasKeyFamily = 0x0C;
constexpr int kDallasKeySize = 8192;
constexpr int kDallasPageSize = 32;

// Appends the CRC of all bytes so far, seeded with seed.
QByteArray sealFrame(QByteArray frame, quint8 seed);
// True when the last byte is the CRC of the others, seeded with seed.
bool frameCrcValid(const QByteArray &frame, quint8 seed);

}
