#pragma once

#include "link/devicelink.h"
#include "link/securitycodes.h"

// The commands of the lock link. Each builds its frame, sends it with transceive up to retries
// times and returns the length of the first reply taken (at least 1), or the last transceive
// result (0 or negative) when no attempt gave one, or 0 when retries is 0 or the frame does not
// fit its length byte. Reply checksums are not verified; callers check the marker bytes.
// No further attempt is made once the link's stop flag is set.

// Interface commands (link open at LinkSpeed::Interface19200).
int queryKey(DeviceLink &link, quint8 *reply, int capacity, int retries);
int readKeyBlock(DeviceLink &link, quint8 *reply, int capacity, quint8 addressHigh, quint8 addressLow, int retries);
int writeKeyBlock(DeviceLink &link, quint8 *reply, int capacity, quint8 addressHigh, quint8 addressLow,
                  const quint8 *data, int dataLength, int retries);

// Bus commands (link open at a bus speed).
// Sends the wake-up byte without waiting for an answer; callers pause 100 ms afterwards.
int sendWakeUp(DeviceLink &link);
int identifyDevice(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode, int retries);
int readWrapKey(DeviceLink &link, quint8 *reply, int capacity, quint8 familyCode, int retries);
int endKeypadRead(DeviceLink &link, quint8 *reply, int capacity, quint8 crcSeed, int retries);
// An attempt counts only when the keypad answers it with its address and the echoed command
// (isKeypadMemoryReply); when none did, the last reply is returned as it came.
bool isKeypadMemoryReply(const quint8 *reply, int length);
int readMemory(DeviceLink &link, quint8 *reply, int capacity, quint16 area, quint16 offset, quint8 count,
               quint8 familyCode, int retries);
// Reads keypad memory through the interface's wrapping: the request is wrapped by the interface,
// sent on the bus, and the keypad's answer unwrapped by the interface again. The link is left
// open at busSpeed. Returns the unwrap reply's length M; reply then holds the keypad's header in
// bytes 0..2 and the clear bytes from byte 3 (the count data bytes from byte 7). Returns 0 when
// the interface refuses either step or an answer is too short to carry what the next step takes.
int secureReadMemory(DeviceLink &link, quint8 *reply, int capacity, const SecurityCodes &codes,
                     const WrapKey &wrapKey, quint8 area, quint8 offset, quint8 count, quint8 familyCode,
                     LinkSpeed busSpeed, int retries);
int readLockInfo(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode, int retries);
int pingLock(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode, int retries);
int readUserLogEntry(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 entryIndex,
                     quint8 familyCode, int retries);
// The event commands take a reply only when it carries an event (bytes 2..9, status other than
// the error status) or is the reply without data that ends the audit; anything else counts as a
// failed attempt, and a command whose attempts all fail returns 0. The first-event requests of the
// 6D and 6E pairs also take any reply that is not their confirmation: that tells the lock does not
// speak the pair.
int readFirstEvent2D(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode, int retries);
int readFirstEvent6D(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode, int retries);
int readFirstEvent6E(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode, int retries);
int readNextEvent8D(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode, int retries);
int readNextEvent7D(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode, int retries);
int readNextEvent7E(DeviceLink &link, quint8 *reply, int capacity, quint8 address, quint8 familyCode, int retries);

// Sends frame up to retries times; an attempt is taken when it brings a reply and, if accept is
// given, accept approves it. Returns as the command functions do.
using ReplyAcceptor = bool (*)(const quint8 *reply, int length);
int exchangeWithRetries(DeviceLink &link, const quint8 *frame, int frameLength, quint8 *reply, int capacity,
                        int retries, ReplyAcceptor accept = nullptr);
