#pragma once

#include <QtGlobal>

#include <array>

// How the link tells one whole reply frame from bytes that are not one. A reply is taken only as
// a whole frame of the device addressed: the bytes of an exchange either make one, or the
// attempt failed.
//
// Bus replies carry no length: [address | 0x80, status, payload..., CRC]. Their extent follows
// from the status (an error reply and a reply without data are short) and from what the command
// reads. Replies of the interface box carry their total length in byte 0: [length, command,
// payload..., CRC].

// What the answer to one request must look like.
struct ReplyShape
{
    enum class Peer { Interface, Bus };

    Peer peer = Peer::Bus;
    // Bus: the device addressed (the keypad's 0x7E or a lock's 1..5).
    quint8 address = 0;
    // The seed of the CRC that ends the reply, where the device sends one: the request's own.
    quint8 crcSeed = 0;
    // A normal reply holds at least this many bytes before its CRC: every byte the command reads.
    int minimumLength = 2;
    // The command fixes the layout of its normal reply: it holds exactly minimumLength bytes before
    // its CRC.
    bool exactLength = false;
    // A status "no data" reply (end of the audit, an empty users-log entry) is whole.
    bool noDataReply = false;
    // The request can be sent again without changing anything in the device (every read but the
    // next-event requests, which move the read position).
    bool repeatable = true;
};

// Whether a device ends its replies with a CRC, as the link learned it from the device's first
// whole reply of the run.
enum class ReplyCrc : quint8 {
    Unknown,  // no reply judged yet
    Checked,  // every reply must check, or the attempt failed
    Absent,   // replies are taken without a check
};

// The devices behind one interface: the box itself, the locks 1..5 and the keypad.
constexpr int kLinkPeers = 7;
using ReplyCrcs = std::array<ReplyCrc, kLinkPeers>;
int peerIndex(const ReplyShape &shape);

enum class FrameVerdict {
    Whole,
    Short,    // fewer bytes than the frame must have: more may still come
    Foreign,  // not a reply of the device addressed
    BadCrc,   // the CRC does not check (more bytes may still come)
    Long,     // bytes after the end of a frame that carries its length
};

// Judges bytes as the reply of shape: with withCrc the last byte must be the CRC of the others.
// A bus reply's extent is all the bytes given; an interface reply's is its length byte.
FrameVerdict judgeFrame(const quint8 *bytes, int length, const ReplyShape &shape, bool withCrc);

// True when the last byte of the length bytes is their CRC, seeded with seed.
bool endsWithCrc(const quint8 *bytes, int length, quint8 seed);

// Reply byte 1 of the interface's refusal ("E").
constexpr quint8 kInterfaceRefusalMarker = 0x45;
