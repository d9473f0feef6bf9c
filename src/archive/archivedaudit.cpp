/*
 * Decodes the bytes of an audit file into what the archive stores: their hash, the device and its
 * events shared out into trails. decodeAuditForArchive() reads the file into an AuditDocument,
 * lets the key branch or the device branch name the device, and goes on to the events only if that
 * left no problem. The events are then merged, copied with their raw records, and refined last, so
 * the copy still holds what refinement drops.
 */
#include "archive/archivedaudit.h"

#include "audit/auditfile.h"
#include "audit/dallasaudit.h"
#include "audit/dallasimage.h"
#include "audit/deviceevents.h"
#include "audit/deviceinfo.h"
#include "audit/eventtexts.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <memory>

namespace {

constexpr char kLockPrefix[] = "lock:";
constexpr char kKeypadPrefix[] = "keypad:";

constexpr int kDeviceRecordSize = kEventRecordLength;
// A key entry (a 32-bit time, code and value, as on the key) and the source of its record.
constexpr int kKeyEntrySize = 7;
constexpr quint8 kDallasKelvraBit = 0x20;

// What a device wrote into a fixed-size text field: without the zero bytes that pad it and the
// blanks around it.
QString fieldText(QString text)
{
    // simplified() also shrinks runs of blanks inside the text to one. A field of nothing but
    // zeros and blanks becomes empty, which the NoDevice checks rely on.
    return text.remove(QChar(0)).simplified();
}

qint64 secondsFrom2000(const QDateTime &time)
{
    static const QDateTime base(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    return base.secsTo(time);
}

QByteArray keyEntry(const AuditEvent &event)
{
    // The time goes in as 32 bits, highest byte first: 0x01020304 is stored as 01 02 03 04. Code,
    // value and source keep one byte each.
    const auto time = quint32(qint32(event.time));
    QByteArray entry(kKeyEntrySize, '\0');
    entry[0] = char(time >> 24);
    entry[1] = char(time >> 16);
    entry[2] = char(time >> 8);
    entry[3] = char(time);
    entry[4] = char(event.code);
    entry[5] = char(event.value);
    entry[6] = char(event.source);
    return entry;
}

// The trail records of the merged events (before refinement) and what refinement keeps of each,
// shared out into the audit's trails.
void fillTrails(AuditForArchive &audit, AuditDocument &document, bool fromKey)
{
    // refineEvents() below works on the document's own list, so the merged events are copied
    // first.
    const AuditEventList merged = document.events;
    QVector<TrailEvent> events;
    events.reserve(merged.size());
    for (const AuditEvent &event : merged) {
        TrailEvent trailEvent;
        if (!fromKey) {
            // In a device file, origin is the index of the event's record in deviceAudit: origin 2
            // starts at 2 * kDeviceRecordSize.
            const auto *record = reinterpret_cast<const char *>(document.deviceAudit.data())
                                 + event.origin * kDeviceRecordSize;
            trailEvent.record = QByteArray(record, kDeviceRecordSize);
        } else {
            trailEvent.record = keyEntry(event);
        }
        trailEvent.time = event.time;
        trailEvent.code = event.code;
        trailEvent.value = event.value;
        trailEvent.source = event.source;
        // Hidden until the loop after refinement finds the event again. An event that refinement
        // drops stays in its trail, with this flag false and its unrefined value.
        trailEvent.shown = false;
        events.append(trailEvent);
    }
    audit::refineEvents(document);
    for (const AuditEvent &event : qAsConst(document.events)) {
        // origin now serves as the position in the list built above, so that list must not be
        // reordered or thinned out before this loop.
        TrailEvent &trailEvent = events[event.origin];
        // The refined value replaces the first one, while the record keeps the bytes as they were.
        // The user number is worked out from the refined value.
        trailEvent.value = event.value;
        trailEvent.shown = true;
        trailEvent.userNumber = audit::eventUserNumber(event.code, event.value);
    }

    // The merge kept the order of each device's events, so each trail is newest first again.
    TrailPart device{TrailKind::DeviceRecords, kDeviceRecordSize, {}};
    TrailPart lock{TrailKind::KeyLockEntries, kKeyEntrySize, {}};
    TrailPart keypad{TrailKind::KeyKeypadEntries, kKeyEntrySize, {}};
    // Events of a device file all go into one trail. Those of a key are split by source:
    // KEYPAD_ADDRESS goes to the keypad's trail, everything else to the lock's.
    for (const TrailEvent &event : qAsConst(events)) {
        if (!fromKey)
            device.events.append(event);
        else if (event.source == KEYPAD_ADDRESS)
            keypad.events.append(event);
        else
            lock.events.append(event);
    }
    // Empty trails are left out, so parts has to be read by each trail's kind, not by position.
    for (TrailPart *part : {&device, &lock, &keypad}) {
        if (!part->events.isEmpty())
            audit.parts.append(*part);
    }
}

void identifyLock(AuditForArchive &audit, const AuditDocument &document)
{
    audit.device.kind = DeviceKind::Lock;
    audit.device.serial = fieldText(document.lockSerial);
    audit.device.name = fieldText(document.lockName);
    // The identity is built from the serial number; without this check, locks lacking one would
    // all share the identity "lock:".
    if (audit.device.serial.isEmpty())
        audit.problem = AuditForArchive::Problem::NoDevice;
}

void decodeDeviceFile(AuditForArchive &audit, const AuditFile::ReadResult &file, AuditDocument &document)
{
    // A file without an event source still goes on to name its device; it just has no events
    // decoded here.
    if (file.hasEventSource())
        audit::decodeDeviceEvents(document, file.source);
    audit::decodeDeviceInfo(document, file.infoSource());
    if (document.downloadTime.isValid())
        audit.downloadTime = secondsFrom2000(document.downloadTime);
    // This has to come before the device is identified, since that step may set NoDevice.
    audit.problem = AuditForArchive::Problem::None;
    // The source of the device information decides between keypad and lock, not the source of the
    // events.
    if (file.infoSource() > audit::kHighestLockSource) {
        audit.device.kind = DeviceKind::Keypad;
        audit.device.address = KEYPAD_ADDRESS;
        audit.device.keypadIdentification = fieldText(audit::identificationText(document.deviceInfo.data()));
        audit.device.name = fieldText(document.keypadName);
        if (audit.device.keypadIdentification.isEmpty())
            audit.problem = AuditForArchive::Problem::NoDevice;
    } else {
        identifyLock(audit, document);
    }
}

void decodeKeyFile(AuditForArchive &audit, AuditDocument &document)
{
    const audit::DallasAuditResult result = audit::decodeDallasAudit(document);
    // Returning before the problem is cleared keeps the audit from being taken further; any other
    // status goes on.
    if (result.status == audit::DallasAuditStatus::DataError)
        return;
    audit.problem = AuditForArchive::Problem::None;
    if (document.downloadTime.isValid())
        audit.downloadTime = secondsFrom2000(document.downloadTime);
    identifyLock(audit, document);
    const audit::DallasDataArea area = audit::extractDallasDataArea(document.dallasImage);
    const quint8 family = area.at(audit::kDallasFamilyPosition);
    // Only the one bit counts: a family byte of 0x21 gives Kelvra, 0x01 gives Pavora.
    audit.device.family = QLatin1String((family & kDallasKelvraBit) ? ArchiveFamily::Kelvra : ArchiveFamily::Pavora);
    audit.device.address = area.at(audit::kDallasLockNumberPosition);
}

} // namespace

// The prefix keeps a lock and a keypad with the same text apart: "lock:123" and "keypad:123".
// findDevice() looks devices up by this string.
QString ArchiveDevice::identity() const
{
    return kind == DeviceKind::Keypad ? QLatin1String(kKeypadPrefix) + keypadIdentification
                                      : QLatin1String(kLockPrefix) + serial;
}

QString ArchiveDevice::label() const
{
    return kind == DeviceKind::Keypad ? keypadIdentification : serial;
}

// Joins the records in the order of the trail, so three key entries of 7 bytes give 21 bytes.
QByteArray TrailPart::records() const
{
    QByteArray bytes;
    bytes.reserve(events.size() * recordSize);
    for (const TrailEvent &event : events)
        bytes += event.record;
    return bytes;
}

qint64 TrailPart::newestTime() const
{
    // The trail is newest first, so the first time that is not zero is the newest: 0, 500, 400
    // gives 500. The result is 0 when no event has a time.
    for (const TrailEvent &event : events) {
        if (event.time != 0)
            return event.time;
    }
    return 0;
}

// Events that refinement dropped are counted too, since they remain in the trails.
int AuditForArchive::eventCount() const
{
    int count = 0;
    for (const TrailPart &part : parts)
        count += part.events.size();
    return count;
}

AuditForArchive decodeAuditForArchive(const QByteArray &fileBytes)
{
    AuditForArchive audit;
    // The hash covers the whole file as given and is taken before any decoding, so a file that
    // turns out not to be valid has one as well.
    audit.sha256 = QCryptographicHash::hash(fileBytes, QCryptographicHash::Sha256);
    auto document = std::make_unique<AuditDocument>();
    const AuditFile::ReadResult file = AuditFile::read(fileBytes, *document);
    if (!file.valid)
        return audit;
    if (file.isDallas())
        decodeKeyFile(audit, *document);
    else
        decodeDeviceFile(audit, file, *document);
    if (audit.problem != AuditForArchive::Problem::None)
        return audit;
    // fillTrails() expects the events merged but not yet refined; it refines them itself.
    audit::mergeEvents(*document);
    fillTrails(audit, *document, file.isDallas());
    return audit;
}

QString auditProblemText(AuditForArchive::Problem problem)
{
    switch (problem) {
    case AuditForArchive::Problem::None:
        return QString();
    case AuditForArchive::Problem::NotValid:
        return AuditFile::notValidMessage();
    case AuditForArchive::Problem::NoDevice:
        return QCoreApplication::translate("Archive", "The audit does not name its device (no serial number of "
                                                      "a lock, no identification of a keypad), so it cannot be "
                                                      "archived.");
    }
    return QString();
}
