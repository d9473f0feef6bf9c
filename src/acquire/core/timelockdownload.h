#pragma once

#include "operationrun.h"

#include "audit/timelockconfiguration.h"
#include "link/devicelink.h"
#include "link/replyframe.h"
#include "link/securitycodes.h"

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <optional>

class LinkTrace;
class OperationReport;

// Downloads the keypad's time-lock configuration: contact at 2400 then 9600 baud, the keypad's
// family found by trying the family codes in turn, then the memory areas its firmware keeps the
// configuration in (through the interface's wrapping up to firmware 2, plainly from firmware 3).
// Everything read goes into a configuration of its own, handed back by run(); the caller's
// document is never touched. No widgets: the GUI worker and the command-line tool both drive it.
class TimeLockDownload
{
public:
    // What the keypad's identification decides about the reads.
    struct Plan
    {
        bool plainReads = false;   // firmware 3 and later: plain reads, no wrap key, no end of read
        bool timeLocks = false;    // the weekly time locks are read
        bool periods = false;      // the closing and opening periods are read (wrapped reads only)
        quint8 timeLockFormat = 0;
        quint8 closingArea = 0;    // areas of the wrapped period reads
        quint8 openingArea = 0;
        int dstLength = 0;         // bytes of the daylight-saving table read: 100 or all 155
        int progressDivisor = 0;   // each read moves the bar by 100 / progressDivisor
    };

    struct Result
    {
        bool done = false;
        // Complete only when done; what was not read keeps its empty state.
        audit::TimeLockConfiguration configuration;
        quint8 familyCode = 0;     // the code the keypad answered; 0 when it did not
        int firmwareMajor = -1;
        int firmwareMinor = -1;
        LinkSpeed speed = LinkSpeed::Bus2400;
        // Whether each device's replies were checked by their CRC, by peerIndex.
        ReplyCrcs replyCrcs{};
    };

    // The codes the keypad is tried with, in this order, one attempt each.
    static constexpr quint8 kContactCodes[] = {0x15, 0x6D, 0xE1, 0x6D, 0xF5};

    static Plan planFor(quint8 familyCode, int firmwareMajor, int firmwareMinor);

    // codes is null when none are set; a keypad that is read through the wrapping then stops
    // the download. stop is read between steps; report receives every message.
    TimeLockDownload(DeviceLink *link, const SecurityCodes *codes, const std::atomic<bool> *stop,
                     OperationReport *report);
    ~TimeLockDownload();

    // What to say instead of "Interface codes are not set" when the codes are missing for a known
    // reason (a credential store that cannot be reached, for one).
    void setMissingCodesMessage(const QString &message) { m_missingCodesMessage = message; }
    // Records every frame of the run in trace (which must outlive the run).
    void setTrace(LinkTrace *trace) { m_run.setTrace(trace); }

    // Runs the whole download. Every failure has been reported (or the run was cancelled) when
    // the result is not done. The link is closed in every case.
    Result run();

private:
    bool contact();
    // The reads the keypad's identification calls for.
    bool readPlanned();
    bool identify(const quint8 *reply, int length);
    bool readWrapped();
    bool readPlain();
    bool readWrapKeyOfKeypad();
    bool readWrappedPiece(quint8 area, quint8 offset, quint8 count, quint8 *destination);
    bool readPlainPiece(quint16 area, quint16 offset, quint8 count, quint8 *destination);
    bool progressStep();

    OperationRun m_run;
    std::optional<SecurityCodes> m_codes;
    QString m_missingCodesMessage;

    Result m_result;
    Plan m_plan;
    WrapKey m_wrapKey{};
    int m_progressStep = 0;
};
