#pragma once

#include "archive/archivedaudit.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// What the archive hands out and takes in.

// A device as the archive lists it.
struct ArchivedDevice
{
    qint64 id = 0;
    ArchiveDevice device;
    std::optional<QString> site; // none until a site label was given (an empty label counts)
    int auditCount = 0;
    std::optional<qint64> lastDownloadTime; // device clock, seconds from 2000-01-01, of its newest audit
    std::optional<qint64> lastArchivedAt;   // UTC, milliseconds since 1970

    // The device column's text in a search: the label and, when there is one, the site.
    QString searchLabel() const;
};

// An audit as the archive lists it (without its bytes).
struct ArchivedAudit
{
    qint64 id = 0;
    qint64 deviceId = 0;
    ArchiveSource source = ArchiveSource::File;
    std::optional<qint64> downloadTime; // device clock, seconds from 2000-01-01
    QString technician;
    QString site;
    qint64 archivedAt = 0; // UTC, milliseconds since 1970
    int eventCount = 0;
    int newEvents = 0;
};

// One event found by a search or read from a device's history.
struct ArchivedEvent
{
    qint64 deviceId = 0;
    qint64 time = 0;
    int code = 0;
    int value = 0;
    int source = 0;
};

// What a search looks for. Each criterion that is set must hold; the lists hold when the event
// matches one of their entries.
struct ArchiveSearch
{
    std::optional<qint64> from; // device clock, seconds from 2000-01-01, inclusive
    std::optional<qint64> to;   // inclusive
    QVector<qint64> devices;
    QStringList sites;
    QVector<int> users;         // audit::eventUserNumber values
    QVector<int> codes;
    QString text;               // part of the event text (in the current language) or of the
                                // device's serial number, name, identification or site
    int limit = 0;              // the newest this many; 0 for all
};

// What the caller knows about an audit that its bytes do not tell.
struct ArchiveAddDetails
{
    ArchiveSource source = ArchiveSource::File;
    QString technician;
    // The site label a device gets when it has none yet; none leaves it without.
    std::optional<QString> site;
    QString family;   // an ArchiveFamily name, when the download knew it
    int address = -1; // the bus address of the download's target
};

struct ArchiveAddResult
{
    enum class Status {
        Added,
        AlreadyArchived, // the same bytes were archived before (auditId names them)
        Rejected,        // not an audit, or one that names no device (error says which)
        Cancelled,       // stopped on request: nothing was stored
        Failed,          // the database failed (error says how): nothing was stored
    };
    Status status = Status::Failed;
    QString error;
    qint64 auditId = 0;
    qint64 deviceId = 0;
    QString deviceLabel;
    int eventCount = 0;
    int newEvents = 0;     // the events this audit added to its device's history
    bool joined = false;   // it continued a trail the archive held (or lies inside one)
};

// The outcome of a reading operation.
struct ArchiveStatus
{
    enum class Outcome { Done, Cancelled, Failed };
    Outcome outcome = Outcome::Done;
    QString error;

    bool done() const { return outcome == Outcome::Done; }
    static ArchiveStatus failed(const QString &error) { return {Outcome::Failed, error}; }
    static ArchiveStatus cancelled() { return {Outcome::Cancelled, QString()}; }
};

struct ArchiveVerifyResult
{
    ArchiveStatus status;
    bool intact = false;
    qint64 audits = 0;
    qint64 events = 0;
    qint64 brokenAudit = 0; // the first audit whose link is broken, 0 for none (or the chain's end)
    QString problem;        // what is wrong there
    QByteArray head;        // the newest link's hash, when intact
};

// Told how far a long operation has come; answers whether it may go on. total is -1 when it is
// not known beforehand.
class ArchiveProgress
{
public:
    virtual ~ArchiveProgress() = default;
    virtual bool proceed(qint64 done, qint64 total) = 0;
};
