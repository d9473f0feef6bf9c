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
