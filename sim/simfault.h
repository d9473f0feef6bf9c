#pragma once

#include <QtGlobal>

// A fault injected into a simulated installation. Faults count the exchanges of their target
// (1-based): an exchange is a frame that the target would answer.
struct SimFault
{
    enum Kind {
        DropReply,          // the target acts on the request, its reply is lost on the line
        LoseRequest,        // the request never reaches the target; nothing happens
        CorruptByte,        // reply byte byteIndex is XORed with xorMask
        PauseInReply,       // the reply stops for pauseMs (real time) after byte byteIndex
        Unplug,             // the interface vanishes instead of passing on this request
        RemoveKeyWhileRead, // the key leaves the reader just before this key page read
        TruncateReply,      // only the first byteIndex bytes of the reply reach the host
        ErrorReply,         // a bus device refuses the request, unread, with the error reply errorCode
        RemoveKeyWhileWrite, // the key leaves the reader just before this key page write
        DelayReply,         // the whole reply arrives pauseMs (real time) later than it would
    };

    static constexpr int kAnyTarget = -1;
    static constexpr int kInterfaceTarget = 0;   // the box's own commands; 0x7E keypad; 1..5 locks

    Kind kind = DropReply;
    int nth = 1;        // the first exchange affected
    int count = 1;      // how many exchanges in a row
    int target = kAnyTarget;
    int byteIndex = 0;
    quint8 xorMask = 0xFF;
    int pauseMs = 100;
    quint8 errorCode = 0x8B;

    int seen = 0;       // exchanges of the target counted so far

    bool appliesTo(int exchangeTarget) const { return target == kAnyTarget || target == exchangeTarget; }
    // Counts one exchange; true when this one is affected.
    bool strikes()
    {
        ++seen;
        return seen >= nth && seen < nth + count;
    }
};
