#pragma once

#include "link/devicelink.h"
#include "link/linktrace.h"
#include "link/replyframe.h"

// One request and its answer, judged: the link takes as the answer only one whole frame of the
// device addressed, checked by its CRC where the device sends one. Every command function of
// lockcommands.h goes through here.
//
// An attempt:
// 1. Bytes that have arrived and answer no request in progress are dropped.
// 2. The request is sent and the reply collected (transceive).
// 3. When that brought no whole frame, the link keeps listening for lateReplyBoundMs() before it
//    sends anything again: a late reply is still the answer, and a frame cut by a pause is joined
//    from its pieces.
// 4. The first whole frame of a device in a run decides whether that device ends its replies
//    with a CRC (ReplyCrc). A frame that does not check is asked for once more when the request is
//    repeatable: two frames alike without a CRC mean the device sends none, a second frame that
//    checks means the first was damaged.

// Approves a whole frame as the answer the command wants; a frame it refuses is a failed attempt.
using ReplyAcceptor = bool (*)(const quint8 *reply, int length);

struct ExchangeOptions
{
    ReplyAcceptor accept = nullptr;
    TraceMask requestMask;
    TraceMask replyMask;
    // The seeds of earlier requests to the same device whose answers may still come (one family
    // code after another): a frame sealed with one of them answers that request, not this one.
    const quint8 *earlierSeeds = nullptr;
    int earlierSeedCount = 0;
};

namespace FrameError {
// Bytes came, but no whole frame of the device addressed.
constexpr int NoWholeFrame = -130;
}

struct FrameExchange
{
    // The frame's length (at least 1), or the last failure: 0 or a negative code.
    int result = 0;
    // The seed that the frame's CRC checked with; 0 when it was not checked.
    quint8 sealedWith = 0;
    // The command took the frame (no acceptor, or the acceptor approved it).
    bool accepted = false;
};

// How long the link keeps listening after an attempt that brought no whole frame, for a reply of
// replyBytes at the speed: half the wait for a reply's first byte again, plus twice the time the
// reply itself takes on the line.
int lateReplyBoundMs(LinkSpeed speed, int replyBytes);

// Sends request up to attempts times (fewer once the link's stop flag is set) and stops at the
// first whole frame the command accepts, which is then in reply. When no attempt gives one, the
// result is that of the last attempt: a frame the acceptor refused (in reply) or a failure code.
FrameExchange exchangeFrame(DeviceLink &link, const quint8 *request, int requestLength, const ReplyShape &shape,
                            quint8 *reply, int capacity, int attempts, const ExchangeOptions &options = {});
