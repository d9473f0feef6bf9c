#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <optional>

// What the archive keeps of one audit file, decoded exactly as the window decodes it: the device
// the audit is of, and its trail of records, each with the event the window shows for it.

enum class DeviceKind { Lock = 1, Keypad = 2 };

// A device audit is one trail of 8-byte device records. A Dallas key holds two: the lock's 6-byte
// entries and the keypad's, which the archive keeps apart (each entry with its source byte), since
// each device adds to its own trail. Only trails of the same kind are ever compared.
enum class TrailKind { DeviceRecords = 0, KeyLockEntries = 1, KeyKeypadEntries = 2 };

// Product names of the families, as the archive keeps them (not translated).
namespace ArchiveFamily {
constexpr char Ostrel[] = "Ostrel";
constexpr char Pavora[] = "Pavora";
constexpr char Kelvra[] = "Kelvra";
}

// How an archived audit reached the program.
enum class ArchiveSource { File = 1, Download = 2, Key = 3 };

// The device an audit is of. A lock is known by its serial number; a keypad, which has none, by
// its identification text.
struct ArchiveDevice
{
    DeviceKind kind = DeviceKind::Lock;
    QString serial;               // locks
    QString name;                 // the lock's or the keypad's name
    QString keypadIdentification; // keypads: the whole identification text
    QString family;               // an ArchiveFamily name, empty when the audit does not tell
    int address = -1;             // the bus address (or Dallas lock number), -1 when not known

    // What tells two devices apart: "lock:SERIAL" or "keypad:IDENTIFICATION".
    QString identity() const;
    // How the device is named in lists and in the device column of a search: a lock by its serial
    // number, a keypad by its identification text.
    QString label() const;
};

// One record of a trail and the event the window shows for it.
struct TrailEvent
{
    QByteArray record;
    qint64 time = 0;     // seconds from 2000-01-01 00:00:00 of the device's clock, 0 for none
    int code = 0;
    int value = 0;       // as refineEvents leaves it
    int userNumber = -1; // audit::eventUserNumber, -1 for none
    int source = 0;
    bool shown = true;   // false for a record refineEvents drops (it keeps its place in the trail)
};

// The records of one trail in an audit, newest first.
struct TrailPart
{
    TrailKind trail = TrailKind::DeviceRecords;
    int recordSize = 0;
    QVector<TrailEvent> events;

    // The records one after another.
    QByteArray records() const;
    // The newest time of an event, 0 when none has one.
    qint64 newestTime() const;
};

struct AuditForArchive
{
    enum class Problem {
        None,
        NotValid, // not an audit file, its digest fails, or an unusable Dallas image
        NoDevice, // the audit does not name its device
    };
    Problem problem = Problem::NotValid;

    ArchiveDevice device;
    QVector<TrailPart> parts;           // the trails that hold records
    std::optional<qint64> downloadTime; // device clock, seconds from 2000-01-01 00:00:00
    QByteArray sha256;

    int eventCount() const;
};

AuditForArchive decodeAuditForArchive(const QByteArray &fileBytes);

// The texts of the two problems, in the current language.
QString auditProblemText(AuditForArchive::Problem problem);
