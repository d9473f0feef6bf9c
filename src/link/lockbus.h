#pragma once

#include <QtGlobal>

// Addresses of the lock bus: the keypad answers at KEYPAD_ADDRESS, the locks at 1 to 5. A device
// answers with its own address plus kReplyAddressFlag in the first reply byte.
constexpr quint8 KEYPAD_ADDRESS = 0x7E;
constexpr quint8 kFirstLockAddress = 1;
constexpr quint8 kLastLockAddress = 5;
constexpr quint8 kReplyAddressFlag = 0x80;

// The CRC seed of every bus frame, one per lock model family.
enum FamilyCode : quint8 {
    FamilyOstrel = 0x15,
    FamilyPavora = 0xE1,
    FamilyKelvra = 0x6D,
    FamilyKelvraTwoUser = 0xF5,
};

// Byte 1 of a bus reply.
namespace BusReplyStatus {
constexpr int kByte = 1;
constexpr quint8 Error = 0x16;        // an error reply; byte 2 carries the error code
constexpr quint8 NoData = 0x80;       // no event (the end of an audit), an empty users-log entry
constexpr quint8 FirstEvent6D = 0xAC; // the 6D first-event request confirmed
constexpr quint8 FirstEvent6E = 0xAD; // the 6E first-event request confirmed
}
// Byte 2 of an error reply: the device does not know the command.
constexpr quint8 kUnsupportedCommandError = 0x8A;
// An event reply carries its 8-byte record in bytes 2..9.
constexpr int kEventReplyDataStart = 2;
constexpr int kEventRecordLength = 8;
