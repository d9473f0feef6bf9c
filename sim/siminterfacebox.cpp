/*
 * Answers the interface box's own commands, one whole frame at a time. handle() picks the command
 * from byte 1 and passes the frame to a method that checks length, then key or access code, then
 * address range, and stops at the first check that fails with a refusal frame. Replies that
 * succeed go through seal(), which adds length and CRC. The key in the reader and the query and
 * page counters are state that lasts between frames.
 */
#include "sim/siminterfacebox.h"

#include "sim/simprotocol.h"
#include "sim/wrapcipher.h"

using namespace SimProtocol;

namespace {
constexpr int kVersionReplySize = 8;
constexpr char kModelId[] = "HLX";   // reply bytes 2..4 of the version query
constexpr int kKeyQueryFrame = 3;
constexpr int kReadKeyFrame = 6;
constexpr int kWriteKeyHeader = 5;   // length, command, address high, address low, n
constexpr int kNoKeyStatus = 0x00;

// Takes command and payload. The length counts itself and the CRC too, hence the 2: the version
// reply has 6 bytes of content and announces 8.
QByteArray seal(QByteArray reply)
{
    reply.prepend(char(reply.size() + 2));
    return sealFrame(reply, kInterfaceCrcSeed);
}

int keyAddress(const QByteArray &frame)
{
    return (quint8(frame.at(2)) << 8) | quint8(frame.at(3));
}

// A 1-Wire memory transfer stays inside one 32-byte page of the key.
bool withinOnePage(int address, int count, int keySize)
{
    return count > 0 && count <= kDallasPageSize && address + count <= keySize
        && address / kDallasPageSize == (address + count - 1) / kDallasPageSize;
}
}

// Bypasses seal() because the length is a fixed constant, and the marker stands where a normal
// reply echoes its command.
QByteArray SimInterfaceBox::refusal(quint8 reason)
{
    QByteArray r;
    r.append(char(kRefusalLength)).append(char(kRefusalMarker)).append(char(reason));
    return sealFrame(r, kInterfaceCrcSeed);
}

QByteArray SimInterfaceBox::versionReply() const
{
    QByteArray r(1, char(CommandVersion));
    r.append(kModelId).append(char(firmwareMajor)).append(char(firmwareMinor));
    return seal(r);
}

QByteArray SimInterfaceBox::keyQueryReply()
{
    // Counted before the scan, so a change with atQuery 1 already shows in the first reply. If two
    // changes name the same query, the later one in the list wins.
    ++keyQueries;
    for (const KeyChange &change : qAsConst(keyChanges)) {
        if (change.atQuery == keyQueries)
            key = change.key;
    }
    if (!key)
        return seal(QByteArray(1, char(CommandQueryKey)).append(char(kNoKeyStatus)));
    return seal(QByteArray(1, char(CommandQueryKey)) + key->romId);
}

QByteArray SimInterfaceBox::readKey(const QByteArray &frame)
{
    // The length check has to come first: the address and count below are read at fixed positions.
    if (frame.size() != kReadKeyFrame)
        return refusal(RefusedLength);
    if (!key)
        return refusal(RefusedNoKey);
    const int address = keyAddress(frame);
    const int count = quint8(frame.at(4));
    if (!withinOnePage(address, count, key->memory.size()))
        return refusal(RefusedAddress);
    ++keyPagesRead;
    return seal(QByteArray(1, char(CommandReadKey)) + key->memory.mid(address, count));
}

QByteArray SimInterfaceBox::writeKey(const QByteArray &frame)
{
    // Two steps: the frame must be long enough to hold n before n can say how long it should be.
    // With n = 32 the whole frame is 38 bytes.
    if (frame.size() < kWriteKeyHeader + 1)
        return refusal(RefusedLength);
    const int count = quint8(frame.at(4));
    if (frame.size() != kWriteKeyHeader + count + 1)
        return refusal(RefusedLength);
    if (!key)
        return refusal(RefusedNoKey);
    const int address = keyAddress(frame);
    if (!withinOnePage(address, count, key->memory.size()))
        return refusal(RefusedAddress);
    // Puts in exactly as many bytes as it takes out, so the key's memory keeps its size. The
    // callback below therefore sees the page already stored, before the reply is built.
    key->memory.replace(address, count, frame.mid(kWriteKeyHeader, count));
    ++keyPagesWritten;
    if (keyWritten)
        keyWritten(key->memory);
    return seal(QByteArray(1, char(CommandWriteKey)));
}

QByteArray SimInterfaceBox::transform(const QByteArray &frame, bool wrap) const
{
    if (frame.size() < kWrapHeaderLength + 1)
        return refusal(RefusedLength);
    const int count = quint8(frame.at(kWrapHeaderLength - 1));
    if (frame.size() != kWrapHeaderLength + count + 1)
        return refusal(RefusedLength);
    if (refuseWrap)
        return refusal(RefusedWrap);
    // An access code that was never set, or has the wrong size, refuses every wrap and unwrap.
    if (accessCode.size() != kAccessCodeSize || frame.mid(2, kAccessCodeSize) != accessCode)
        return refusal(RefusedAccessCode);
    const QByteArray wrapKey = frame.mid(2 + kAccessCodeSize, kWrapKeySize);
    const QByteArray data = frame.mid(kWrapHeaderLength, count);
    const quint8 command = quint8(frame.at(1));
    return seal(QByteArray(1, char(command)) + (wrap ? wrapBytes(wrapKey, data) : unwrapBytes(wrapKey, data)));
}

// The frame needs at least two bytes. A key query of the wrong length is refused here and does not
// advance the query counter.
QByteArray SimInterfaceBox::handle(const QByteArray &frame)
{
    switch (quint8(frame.at(1))) {
    case CommandVersion:
        return frame.size() == kMinimumInterfaceFrame ? versionReply() : refusal(RefusedLength);
    case CommandQueryKey:
        return frame.size() == kKeyQueryFrame ? keyQueryReply() : refusal(RefusedLength);
    case CommandReadKey:
        return readKey(frame);
    case CommandWriteKey:
        return writeKey(frame);
    case CommandWrap:
        return transform(frame, true);
    case CommandUnwrap:
        return transform(frame, false);
    default:
        return refusal(RefusedCommand);
    }
}
