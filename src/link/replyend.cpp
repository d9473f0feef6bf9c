/*
 * Works out where a reply ends, so that reading need not wait for the line to fall silent.
 * expectedLength derives a length from the bytes received, the shape of the awaited reply and what
 * LearnedReplies holds about earlier ones. frameEndLength offers that length while a reply is
 * arriving, and frameInBytes uses it afterwards to find a whole frame among bytes with extra ones
 * behind it. LearnedReplies keeps its knowledge per peer until clear.
 */
#include "link/replyend.h"

#include "link/lockbus.h"
#include "link/lockframes.h"

#include <atomic>

namespace {
// Atomic, so one thread may change the default while another reads it.
std::atomic<ReplyEnd> g_defaultReplyEnd{ReplyEnd::Frame};

// An error reply is [address, 0x16, error code, CRC]; a reply without data [address, 0x80, CRC].
constexpr int kErrorFrameLength = 3 + kFrameCrcLength;
constexpr int kNoDataFrameLength = 2 + kFrameCrcLength;

int peerOf(const ReplyShape &shape)
{
    return peerIndex(shape);
}

// The length the frame must have, with its CRC, as far as the bytes so far and what was learned
// tell; 0 when they do not tell (yet).
int expectedLength(const quint8 *bytes, int length, const ReplyShape &shape, quint8 command,
                   const LearnedReplies &learned)
{
    if (length < 1)
        return 0;
    // An interface reply states its length in its first byte, so one byte is enough: 0x0B means
    // 11. A value below 3 cannot be a frame and counts as unknown.
    if (shape.peer == ReplyShape::Peer::Interface) {
        const int declared = bytes[kInterfaceFrameLengthByte];
        return declared >= kShortestInterfaceFrame ? declared : 0;
    }
    // A bus reply is recognised by the requested address with the reply flag set, and nothing is
    // concluded until the status byte is in.
    if (bytes[0] != quint8(shape.address | kReplyAddressFlag) || length <= BusReplyStatus::kByte)
        return 0;
    const quint8 status = bytes[BusReplyStatus::kByte];
    // Tested before the shape's own length, since an error reply is 4 bytes whatever the command
    // would normally bring.
    if (status == BusReplyStatus::Error)
        return kErrorFrameLength;
    if (status == BusReplyStatus::NoData && shape.noDataReply)
        return kNoDataFrameLength;
    // minimumLength leaves out the CRC, so it is added here.
    if (shape.exactLength)
        return shape.minimumLength + kFrameCrcLength;
    return learned.lengthOf(peerOf(shape), command, shape.minimumLength);
}
}

ReplyEnd defaultReplyEnd()
{
    return g_defaultReplyEnd.load();
}

void setDefaultReplyEnd(ReplyEnd end)
{
    g_defaultReplyEnd.store(end);
}

QString replyEndName(ReplyEnd end)
{
    return end == ReplyEnd::Silence ? QStringLiteral("silence") : QStringLiteral("frame");
}

// The match is exact and case-sensitive; an unknown name leaves *end untouched.
bool replyEndFromName(const QString &name, ReplyEnd *end)
{
    if (name == QLatin1String("frame"))
        *end = ReplyEnd::Frame;
    else if (name == QLatin1String("silence"))
        *end = ReplyEnd::Silence;
    else
        return false;
    return true;
}

void LearnedReplies::clear()
{
    m_kinds.clear();
    m_silenceOnly.fill(false);
    m_bytesAfter.fill(0);
    frameEndedPeer = -1;
}

// Minimum length is part of the key, so one command awaited in two shapes is learned separately
// for each.
int LearnedReplies::find(int peer, quint8 command, int minimumLength) const
{
    for (size_t i = 0; i < m_kinds.size(); ++i) {
        const Kind &kind = m_kinds[i];
        if (kind.peer == peer && kind.command == command && kind.minimumLength == minimumLength)
            return int(i);
    }
    return -1;
}

int LearnedReplies::lengthOf(int peer, quint8 command, int minimumLength) const
{
    const int at = find(peer, command, minimumLength);
    return at >= 0 && m_kinds[size_t(at)].length > 0 ? m_kinds[size_t(at)].length : 0;
}

// A second, different length marks the kind as varying with -1, and it stays so until clear: after
// 12 and then 14, another 12 changes nothing and lengthOf gives 0.
void LearnedReplies::learn(int peer, quint8 command, int minimumLength, int length)
{
    const int at = find(peer, command, minimumLength);
    if (at < 0)
        m_kinds.push_back(Kind{peer, command, minimumLength, length});
    else if (m_kinds[size_t(at)].length != length)
        m_kinds[size_t(at)].length = -1;
}

bool LearnedReplies::endsOnSilence(int peer) const
{
    return peer >= 0 && peer < kLinkPeers && m_silenceOnly[size_t(peer)];
}

void LearnedReplies::endOnSilence(int peer)
{
    if (peer >= 0 && peer < kLinkPeers)
        m_silenceOnly[size_t(peer)] = true;
}

int LearnedReplies::bytesAfterFrames(int peer) const
{
    return peer >= 0 && peer < kLinkPeers ? m_bytesAfter[size_t(peer)] : 0;
}

void LearnedReplies::setBytesAfterFrames(int peer, int count)
{
    if (peer >= 0 && peer < kLinkPeers)
        m_bytesAfter[size_t(peer)] = count;
}

int frameEndLength(const quint8 *bytes, int length, const ReplyShape &shape, quint8 command,
                   const LearnedReplies &learned)
{
    // A peer marked this way gets no early end. frameInBytes does not make this test and still
    // tries the expected length.
    if (learned.endsOnSilence(peerOf(shape)))
        return 0;
    return expectedLength(bytes, length, shape, command, learned);
}

int frameInBytes(const quint8 *bytes, int length, const ReplyShape &shape, quint8 command, bool withCrc,
                 const LearnedReplies &learned, FrameVerdict *verdict)
{
    *verdict = judgeFrame(bytes, length, shape, withCrc);
    // Without a CRC nothing shows where a frame ends before the last byte.
    if (*verdict == FrameVerdict::Whole || !withCrc || length < 1)
        return length;
    // Two guesses at the true end: the expected length, and the total less the peer's usual
    // surplus. With 12 bytes received and a surplus of 1, the second is 11.
    const int candidates[] = {expectedLength(bytes, length, shape, command, learned),
                              length - learned.bytesAfterFrames(peerOf(shape))};
    for (const int end : candidates) {
        // A guess counts only if it is shorter than what was judged above and its own CRC holds;
        // this also skips an unknown length of 0.
        if (end > 0 && end < length && judgeFrame(bytes, end, shape, true) == FrameVerdict::Whole) {
            *verdict = FrameVerdict::Whole;
            return end;
        }
    }
    // The verdict stays that of all the bytes together.
    return length;
}
