#pragma once

#include "link/replyframe.h"

#include <QString>

#include <vector>

// Where the link ends a reply. A reply carries no end marker, so there are two ways to know it is
// in: the line stays quiet for a while after its last byte (the silence rule, which costs that
// quiet wait on every exchange), or the bytes so far make the whole frame the command expects
// (frame-ended). A frame is ended early only where its length is known for certain and its CRC
// proves it: the device seals its replies, and the length follows from the frame itself (the
// interface's length byte, a status without data, an error), from the command (a fixed layout) or
// from an earlier reply of the same kind by the same device. Everything else ends on silence.
enum class ReplyEnd : quint8 {
    Frame,    // the whole frame ends the reply where its length is known; silence elsewhere
    Silence,  // every reply ends on silence, as a field check that rules the frame end out
};

// The way a newly made link record ends replies; the command-line option and the window's setting
// change it for the whole program.
ReplyEnd defaultReplyEnd();
void setDefaultReplyEnd(ReplyEnd end);
// "frame" / "silence".
QString replyEndName(ReplyEnd end);
bool replyEndFromName(const QString &name, ReplyEnd *end);

// What the link learns, during one operation, about the length of replies whose length the command
// does not fix (identification, lock information, memory reads): the first whole reply of a kind
// from a device gives the length of every later one. A later reply of another length makes the
// kind end on silence again. A device that sends bytes after a frame taken at its end ends all its
// replies on silence from then on.
class LearnedReplies
{
public:
    void clear();

    // The learned length of a reply of kind, with its CRC; 0 while unknown or no longer trusted.
    int lengthOf(int peer, quint8 command, int minimumLength) const;
    // A whole reply of kind came in on silence with length bytes.
    void learn(int peer, quint8 command, int minimumLength, int length);

    bool endsOnSilence(int peer) const;
    void endOnSilence(int peer);

    // How many bytes the device sends after each of its frames, as far as seen (0: none).
    int bytesAfterFrames(int peer) const;
    void setBytesAfterFrames(int peer, int count);

    // The device whose last reply was taken at its frame's end, -1 for none: stray bytes after
    // that reply are its own.
    int frameEndedPeer = -1;

private:
    struct Kind
    {
        int peer;
        quint8 command;
        int minimumLength;
        int length;  // -1: replies of this kind differ in length
    };
    // The position of kind in m_kinds, -1 when it was not seen.
    int find(int peer, quint8 command, int minimumLength) const;

    std::vector<Kind> m_kinds;
    std::array<bool, kLinkPeers> m_silenceOnly{};
    std::array<int, kLinkPeers> m_bytesAfter{};
};

// The first bytes of a reply, which tell its frame's length: the interface's length byte, a bus
// reply's address and status.
constexpr int kReplyHeadLength = 2;

// The length of the whole frame, its CRC included, that the bytes so far begin, when the link may
// end the reply there; 0 when it must wait for silence (or for more bytes to tell). Only the first
// kReplyHeadLength of the bytes are looked at. command is the request's command byte (bus requests
// only; 0 for the interface's).
int frameEndLength(const quint8 *bytes, int length, const ReplyShape &shape, quint8 command,
                   const LearnedReplies &learned);

// The frame at the start of bytes collected until silence: where every byte is its part (the
// judgement of judgeFrame); or else, with a CRC, where a whole frame ends that has the length
// expected of it or that leaves as many bytes after it as the device is known to send after its
// frames. Returns the frame's length and sets *verdict; bytes past the frame's length are not part
// of the reply.
int frameInBytes(const quint8 *bytes, int length, const ReplyShape &shape, quint8 command, bool withCrc,
                 const LearnedReplies &learned, FrameVerdict *verdict);
