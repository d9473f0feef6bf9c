// archive devices, archive audits SERIAL: what the archive holds, as CSV.

#include "archivecommand.h"
#include "clicommand.h"
#include "csvwriter.h"

#include "audit/displayformat.h"

#include <QDateTime>
#include <QTextStream>

namespace ArchiveCommand {

namespace {

// A moment of the device's clock, as the device read it.
QString deviceTime(const std::optional<qint64> &seconds)
{
    // No value gives an empty cell, while 0 is a real moment, the start of 2000.
    if (!seconds)
        return QString();
    // The device counts seconds from 2000-01-01 00:00, so 86400 becomes 2000-01-02T00:00:00. UTC
    // makes every day 86400 seconds long, and the text carries no zone mark because the device's
    // zone is not part of the value.
    static const QDateTime base(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    return base.addSecs(*seconds).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

// A moment of this computer's clock, in UTC.
QString archiveTime(const std::optional<qint64> &milliseconds)
{
    if (!milliseconds)
        return QString();
    // Milliseconds since 1970 here, unlike the seconds since 2000 above. The ISO form of a UTC
    // time ends in "Z", which sets these cells apart from device times.
    return QDateTime::fromMSecsSinceEpoch(*milliseconds, Qt::UTC).toString(Qt::ISODate);
}

// These words are CSV values and are not translated, so a script reading the output sees the same
// ones in every language.
QString sourceName(ArchiveSource source)
{
    switch (source) {
    case ArchiveSource::Download: return QStringLiteral("download");
    case ArchiveSource::Key: return QStringLiteral("key");
    case ArchiveSource::File: return QStringLiteral("file");
    }
    return QString();
}

} // namespace

// Reads the whole list before it writes the header, so a failed query leaves no partial table.
int devices(const QStringList &, CliContext &context)
{
    Archive archive;
    const int opened = open(archive, context);
    if (opened != kExitRead)
        return opened;
    QVector<ArchivedDevice> devices;
    const ArchiveStatus status = archive.devices(&devices);
    if (!status.done())
        return reportStatus(status, context);
    CsvWriter csv(context.out);
    csv.writeRow({QStringLiteral("Kind"), QStringLiteral("Family"), QStringLiteral("Serial"), QStringLiteral("Name"),
                  QStringLiteral("Identification"), QStringLiteral("Address"), QStringLiteral("Site"),
                  QStringLiteral("Audits"), QStringLiteral("Last download"), QStringLiteral("Last archived")});
    for (const ArchivedDevice &device : qAsConst(devices)) {
        const ArchiveDevice &d = device.device;
        // A negative address means that the device has none and gives an empty cell; 0 is a valid
        // address and is printed.
        csv.writeRow({d.kind == DeviceKind::Keypad ? QStringLiteral("keypad") : QStringLiteral("lock"), d.family,
                      d.serial, d.name, d.keypadIdentification, d.address >= 0 ? QString::number(d.address) : QString(),
                      device.site.value_or(QString()), QString::number(device.auditCount),
                      deviceTime(device.lastDownloadTime), archiveTime(device.lastArchivedAt)});
    }
    return kExitRead;
}

// Needs at least one argument, the label to look up. One label may match several devices; their
// audits follow one another in a single table, told apart by the "Device" column.
int audits(const QStringList &arguments, CliContext &context)
{
    Archive archive;
    const int opened = open(archive, context);
    if (opened != kExitRead)
        return opened;
    QVector<ArchivedDevice> devices;
    // devicesOf has already written the reason to the error stream, so only the exit code is left
    // to return.
    if (!devicesOf(archive, arguments.first(), context, &devices))
        return kExitRejected;
    CsvWriter csv(context.out);
    csv.writeRow({QStringLiteral("Audit"), QStringLiteral("Device"), QStringLiteral("Source"),
                  QStringLiteral("Download"), QStringLiteral("Technician"), QStringLiteral("Site"),
                  QStringLiteral("Archived"), QStringLiteral("Events"), QStringLiteral("New events")});
    for (const ArchivedDevice &device : qAsConst(devices)) {
        QVector<ArchivedAudit> audits;
        // Each device is queried after the header and the rows of earlier devices are out. A
        // failure here therefore leaves those rows in the output, and only the exit code and the
        // error text tell that the table is incomplete.
        const ArchiveStatus status = archive.audits(device.id, &audits);
        if (!status.done())
            return reportStatus(status, context);
        for (const ArchivedAudit &audit : qAsConst(audits)) {
            csv.writeRow({QString::number(audit.id), device.device.label(), sourceName(audit.source),
                          deviceTime(audit.downloadTime), audit.technician, audit.site,
                          archiveTime(audit.archivedAt), QString::number(audit.eventCount),
                          QString::number(audit.newEvents)});
        }
    }
    return kExitRead;
}

} // namespace ArchiveCommand
