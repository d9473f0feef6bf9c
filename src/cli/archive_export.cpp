// archive export AUDIT-ID OUT.aud: an archived audit's file, byte for byte as it was added.

#include "archivecommand.h"
#include "clicommand.h"
#include "devicecommand.h"

#include "audit/auditfile.h"

#include <QCoreApplication>
#include <QTextStream>

namespace ArchiveCommand {

// Needs two arguments, the audit number and the output file. Both are checked before the archive
// is opened, so a mistyped call costs no connection.
int exportAudit(const QStringList &arguments, CliContext &context)
{
    bool ok = false;
    const qint64 auditId = arguments.at(0).toLongLong(&ok);
    // Texts such as "12x" fail the conversion; 0 and negative numbers convert but are refused as
    // well.
    if (!ok || auditId <= 0)
        return usageError(context.err, QStringLiteral("AUDIT-ID must be the number of an archived audit"));
    const QString fileName = arguments.at(1);
    if (!DeviceCommand::checkOutput(fileName, context.err))
        return kExitRejected;
    Archive archive;
    const int opened = open(archive, context);
    if (opened != kExitRead)
        return opened;
    QByteArray content;
    const ArchiveStatus status = archive.auditContent(auditId, &content);
    if (!status.done()) {
        // Not done and without an error text means that the audit was not found; any other failure
        // brings its own text or is a cancellation, which reportStatus handles.
        if (status.error.isEmpty()) {
            context.err << QCoreApplication::translate("Archive", "The archive holds no audit %1.").arg(auditId)
                        << "\n";
            return kExitRejected;
        }
        return reportStatus(status, context);
    }
    QString error;
    if (!AuditFile::writeFile(fileName, content, &error)) {
        context.err << DeviceCommand::unableToSave(error) << "\n";
        return kExitRejected;
    }
    return kExitRead;
}

} // namespace ArchiveCommand
