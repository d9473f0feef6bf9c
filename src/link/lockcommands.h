#pragma once

#include "link/devicelink.h"
#include "link/securitycodes.h"

// The commands of the lock link. Each builds its frame and exchanges it (linkexchange.h) up to
// retries times: an attempt counts only when it brings one whole frame of the device addressed,
// checked by its CRC where that device sends one. A command returns the length of the frame it
// took (at least 1), with the frame in reply, or the last attempt's failure (0 or negative), or 0
// when retries is 0 or the frame does not fit its length byte. Callers check the marker bytes
// of the frame. No further attempt is made once the link's stop flag is set.

// Interface commands (link open at LinkSpeed::Interface19200).
int queryKey(DeviceLink &link, quint8 *reply, int capacity, int retries);
int readKeyBlock(DeviceLink &link, quint8 *reply, int capacity, quint8 addressHigh, quint8 addressLow, int retries);
int writeKeyBlock(DeviceLink &link, quint8 *reply, int capacity, quint8 addressHigh, quint8 addressLow,
                  const quint8 *data, int dataLength, int retries);

// Bus commands (link open at a bus speed).
// Sends the wake-up byte without waiting for an answer; callers pause 100 ms afterwards.
int sendWakeUp(DeviceLink &link);
int identifyDevice(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode, int retries);
// Identifies the device with each of the family codes in turn, one attempt each, and returns the
// code that was answered (0: none), its reply in reply and its length in *length. A reply that
// comes while a later code is tried, sealed with an earlier code's CRC, is that code's answer: the
// codes keep their order.
quint8 identifyWithCodes(DeviceLink &link, quint8 *reply, int capacity, quint8 address, const quint8 *familyCodes,
                         int codeCount, int *length);
int readWrapKey(DeviceLink &link, quint8 *reply, int capacity, quint8 familyCode, int retries);
int endKeypadRead(DeviceLink &link, quint8 *reply, int capacity, quint8 crcSeed, int retries);
// Where the keypad's replies hold what the operations take from them: the command echoed in
// byte 2, the firmware major of the identify reply, the key of the wrap-key reply and the data of
// a secure (secureReadMemory) and of a plain (readMemory) memory read.
namespace KeypadReply {
constexpr int kEchoByte = 2;
constexpr int kFirmwareMajorByte = 6;
constexpr quint8 kWrapKeyEcho = 0xA2;
constexpr int kWrapKeyStart = 3;
constexpr quint8 kSecureReadEcho = 0xB4;
constexpr int kSecureDataStart = 7;
constexpr int kPlainDataStart = 3;
// Keypads up to this firmware major keep their identification area and their configuration
// behind the wrapping: they are read with secureReadMemory, later ones with readMemory.
constexpr int kLastWrappedMajor = 2;
}
// An attempt counts only when the keypad's frame echoes the command (isKeypadMemoryReply); when
// none did, the last frame is returned as it came.
bool isKeypadMemoryReply(const quint8 *reply, int length);
int readMemory(DeviceLink &link, quint8 *reply, int capacity, quint16 area, quint16 offset, quint8 count,
               quint8 familyCode, int retries);
// Reads keypad memory through the interface's wrapping: the request is wrapped by the interface,
// sent on the bus, and the keypad's answer unwrapped by the interface again. The link is left
// open at busSpeed. Returns the unwrap reply's length M; reply then holds the keypad's header in
// bytes 0..2 and the clear bytes from byte 3 (the echoed random byte and identification code,
// checked against the request's, then the count data bytes from byte 7). A keypad that answers
// with an error reply has that reply returned as it came. Returns 0 when the interface refuses
// either step or an answer is too short to carry what the next step takes.
int secureReadMemory(DeviceLink &link, quint8 *reply, int capacity, const SecurityCodes &codes,
                     const WrapKey &wrapKey, quint8 area, quint8 offset, quint8 count, quint8 familyCode,
                     LinkSpeed busSpeed, int retries);
int readLockInfo(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode, int retries);
int pingLock(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode, int retries);
// Takes an entry, an empty entry, or the reply that the lock does not know the command; any other
// error reply is a failed attempt.
int readUserLogEntry(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 entryIndex,
                     quint8 familyCode, int retries);
// The first-event commands start the read of the trail over, so they are repeated freely. They
// take a reply only when it carries an event or is the reply without data; an error reply is a
// failed attempt, and a command whose attempts all fail returns 0. The 6D and 6E requests also
// take any answer that is not their confirmation, and the reply that the lock does not know them:
// that tells the lock speaks another pair.
int readFirstEvent2D(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode, int retries);
int readFirstEvent6D(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode, int retries);
int readFirstEvent6E(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode, int retries);
// A next-event request moves the device's read position, so it is sent once: when its answer is
// in doubt (0), the caller re-establishes the position from the device before it goes on. It
// returns an event or the reply without data that ends the trail.
int readNextEvent8D(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode);
int readNextEvent7D(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode);
int readNextEvent7E(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode);
