#pragma once

#include "earlieraudit.h"
#include "operationrun.h"

#include "link/devicelink.h"
#include "link/replyframe.h"
#include "link/securitycodes.h"

#include <QtGlobal>

#include <atomic>
#include <optional>
#include <vector>

class AuditDocument;
class OperationReport;

// What became of the earlier audit a download was given.
enum class EarlierAuditUse {
    None,        // no earlier audit was given: a whole download
    Joined,      // the new events, then the earlier ones
    OtherDevice, // the earlier audit is of another device: a whole download
    NotFound,    // its newest events are no longer in the device: a whole download
    TooManyNew,  // more new events than the count asked for: the newest of them only
};

// What a download read, in buffers of its own: the two blocks of an AuditDocument it fills. The
// caller copies them into a document only once the download has succeeded.
struct AuditDownloadResult
{
    AuditDownloadResult();

    // AuditDocument::kDeviceAuditSize bytes: the 8-byte event records from offset 0, zero after.
    std::vector<quint8> deviceAudit;
    // AuditDocument::kDeviceInfoSize bytes: download time, identification area, lock information.
    std::vector<quint8> deviceInfo;
    // The events deviceAudit holds (with an earlier audit joined: the new ones and the earlier).
    int eventsRead = 0;
    EarlierAuditUse earlierUse = EarlierAuditUse::None;
    // Joined: the events that were not in the earlier audit, at the start of deviceAudit.
    int newEvents = 0;
    // Whether each device's replies were checked by their CRC (ReplyCrc::Checked) or taken
    // without one, by peerIndex: the target's and the keypad's.
    ReplyCrcs replyCrcs{};
    // How often the read position was found again after an answer in doubt, and how often the
    // trail changed during the download and was read from its start again.
    int resyncs = 0;
    int restarts = 0;

    // Puts both blocks into document's deviceAudit and deviceInfo; nothing else changes.
    void copyInto(AuditDocument &document) const;
};

// Downloads the audit trail of the keypad or of one lock into buffers of its own: contact
// at 9600 then 2400 baud, the keypad's identification area (plainly or through the interface's
// wrapping), the lock's information block, then the events one request at a time. No widgets:
// the GUI worker and the command-line tool both drive it.
class AuditDownload
{
public:
    // Model families as the download menu numbers them.
    enum Family { Ostrel = 0, Pavora = 1, Kelvra = 2, KelvraTwoUser = 3 };

    static constexpr int kKeypadMaximumEvents = 250;
    static constexpr int kEventRecordSize = 8;
    static constexpr quint16 kIdentificationArea = 0xF0;
    static constexpr quint8 kIdentificationAreaSize = 32;
    // The translation context of the download's texts: those of the worker that shows them.
    static constexpr char kTextContext[] = "DownloadAuditWorker";

    // codes is null when none are set; a download that needs the wrapped read then stops. stop is
    // read between steps and, through the link, between the attempts of each command; report
    // receives every message.
    AuditDownload(DeviceLink *link, quint8 target, int eventCount, int family,
                  const SecurityCodes *codes, const std::atomic<bool> *stop, OperationReport *report);
    ~AuditDownload();

    // What to say instead of "Interface codes are not set" when the codes are missing for a known
    // reason (a credential store that cannot be reached, for one).
    void setMissingCodesMessage(const QString &message);
    // Records every frame of the run in trace (which must outlive the run).
    void setTrace(LinkTrace *trace) { m_run.setTrace(trace); }

    // Reads only what is newer than earlier, when earlier is of the device the identification
    // names; otherwise says so and downloads the whole audit. The count limits the new events;
    // the events joined are cut to the family's maximum, the oldest dropped.
    void setEarlierAudit(EarlierAudit earlier);

    // Runs the whole download; true when it ended with "Done". Every failure has been reported
    // (or the run was cancelled) when it returns false. The link is closed in every case.
    bool run();

    // What the last run read; after a failed run, whatever it had read until then.
    const AuditDownloadResult &result() const { return m_result; }
    AuditDownloadResult takeResult() { return std::move(m_result); }

    // "New events found: N" in the current language, as the status line says it.
    static QString newEventsFoundText(int count);

    static quint8 familyCodeOf(int family);
    // The number of events a request for count events actually asks for.
    static int effectiveEventCount(int family, quint8 target, int count);

    quint8 familyCode() const { return m_familyCode; }
    int eventCount() const { return m_eventCount; }
    int eventsRead() const { return m_result.eventsRead; }
    bool usedSecureRead() const { return m_secureRead; }
    LinkSpeed linkSpeed() const { return m_speed; }

private:
    bool contact();
    bool identify();
    bool readIdentificationArea();
    bool readLockInformation();
    bool readEvents();
    void checkEarlierAudit();
    // After each stored record of an incremental read: the status line's count of new events;
    // true once the earlier audit has been met.
    bool metEarlierAudit();
    void finishEvents(bool trailEnded);
    int eventReadLimit() const;
    bool progressStep();
    void storeEvent(int index, const quint8 *record);
    // The trail changed during the read: it starts again from its new first record.
    void restartEvents(const quint8 *firstRecord);
    void writeDownloadTime();

    OperationRun m_run;
    AuditDownloadResult m_result;
    quint8 m_target;
    int m_eventCount;
    int m_maximumEvents;
    quint8 m_familyCode;
    std::optional<SecurityCodes> m_codes;
    QString m_missingCodesMessage;
    std::optional<EarlierAudit> m_earlier;
    // True while the read may stop at the earlier audit: it is of the device identified.
    bool m_incremental = false;
    QString m_status;

    LinkSpeed m_speed = LinkSpeed::Bus9600;
    bool m_secureRead = false;
    int m_progressStep = 0;
};
