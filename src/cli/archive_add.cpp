// archive add FILE.aud...: each file stored once, with what it brought to its device's history.

#include "archivecommand.h"
#include "clicommand.h"
#include "csvwriter.h"

#include "audit/auditfile.h"
#include "audit/regularfile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace ArchiveCommand {

namespace {

// The name the audits are archived under: --technician, or the account's login name.
QString technician(const QCommandLineParser &options)
{
    // An option given with an empty value still counts as set, so the account's name is used only
    // when the option is absent.
    return options.isSet(kTechnician) ? options.value(kTechnician) : Archive::accountName();
}

// The switch has no default, so a compiler can warn when a new status lacks a text; the return
// after it covers values outside the enumeration.
QString resultText(ArchiveAddResult::Status status)
{
    switch (status) {
    case ArchiveAddResult::Status::Added: return QStringLiteral("added");
    case ArchiveAddResult::Status::AlreadyArchived: return QStringLiteral("already archived");
    case ArchiveAddResult::Status::Rejected: return QStringLiteral("rejected");
    case ArchiveAddResult::Status::Cancelled: return QStringLiteral("cancelled");
    case ArchiveAddResult::Status::Failed: return QStringLiteral("failed");
    }
    return QString();
}

} // namespace

// Handles the files one by one and goes on after a rejected or failed one, so each file reached
// gets its own row. The exit code is kExitRead only if every file is stored at the end.
int add(const QStringList &files, CliContext &context)
{
    Archive archive;
    const int opened = open(archive, context);
    if (opened != kExitRead)
        return opened;
    // The same details go with every file of the call; without --site the site keeps its default.
    ArchiveAddDetails details;
    details.source = ArchiveSource::File;
    details.technician = technician(*context.parser);
    if (context.parser->isSet(kSite))
        details.site = context.parser->value(kSite);

    // The header is written only once the archive is open, so a failed opening leaves the output
    // empty.
    CsvWriter csv(context.out);
    csv.writeRow({QStringLiteral("File"), QStringLiteral("Audit"), QStringLiteral("Device"), QStringLiteral("Events"),
                  QStringLiteral("New events"), QStringLiteral("Result")});
    // One interrupt object spans the whole loop, so Ctrl-C is also caught between two files.
    InterruptProgress interrupt;
    int status = kExitRead;
    for (const QString &fileName : files) {
        QFile file;
        QString reason;
        ArchiveAddResult result;
        // A refused file never reaches the archive. An accepted one is read up to one byte past
        // kMaxFileSize, so a file over the limit arrives longer than the limit instead of being
        // cut to a length that looks allowed.
        const RegularFile::Refusal refusal =
            RegularFile::openForReading(file, fileName, RegularFile::Requirements(), &reason);
        if (refusal != RegularFile::Refusal::None) {
            result.status = ArchiveAddResult::Status::Rejected;
            result.error = AuditFile::notValidMessage() + QStringLiteral(": ")
                           + (refusal == RegularFile::Refusal::NotRegular
                                  ? QCoreApplication::translate("MainWindow", "not a regular file")
                                  : reason);
        } else {
            // The whole file is kept, so that an export gives back exactly what was added.
            result = archive.add(file.read(Archive::kMaxFileSize + 1), details, &interrupt);
        }
        // A file archived before counts as a success: its row shows the audit number and the event
        // count, but leaves "New events" empty.
        const bool stored = result.status == ArchiveAddResult::Status::Added
                            || result.status == ArchiveAddResult::Status::AlreadyArchived;
        csv.writeRow({QDir::toNativeSeparators(fileName), stored ? QString::number(result.auditId) : QString(),
                      result.deviceLabel, stored ? QString::number(result.eventCount) : QString(),
                      result.status == ArchiveAddResult::Status::Added ? QString::number(result.newEvents) : QString(),
                      resultText(result.status)});
        // Once set, the rejected status stays, even if later files are added. A cancelled file
        // comes through here too, so Ctrl-C also ends with kExitRejected.
        if (!stored) {
            status = kExitRejected;
            if (!result.error.isEmpty())
                context.err << QDir::toNativeSeparators(fileName) << ": " << result.error << "\n";
        }
        // Ctrl-C stops the file being added and every one after it.
        if (result.status == ArchiveAddResult::Status::Cancelled) {
            context.err << "Cancelled\n";
            break;
        }
    }
    return status;
}

} // namespace ArchiveCommand
