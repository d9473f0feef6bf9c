// archive verify: the chain of hashes recomputed; the first broken link named.

#include "archivecommand.h"
#include "clicommand.h"

#include <QCoreApplication>
#include <QTextStream>

namespace ArchiveCommand {

int verify(const QStringList &, CliContext &context)
{
    Archive archive;
    const int opened = open(archive, context);
    if (opened != kExitRead)
        return opened;
    InterruptProgress interrupt;
    const ArchiveVerifyResult result = archive.verify(&interrupt);
    if (!result.status.done())
        return reportStatus(result.status, context);
    if (!result.intact) {
        context.out << QCoreApplication::translate("Archive", "The archive has been changed: %1").arg(result.problem)
                    << "\n";
        return kExitRejected;
    }
    // The newest link stands for everything before it: noted elsewhere, it shows later whether the
    // archive was rewritten from some point on.
    context.out << QCoreApplication::translate("Archive", "The archive is intact: %1 audits, %2 events. Newest link: %3")
                       .arg(result.audits)
                       .arg(result.events)
                       .arg(QString::fromLatin1(result.head.toHex()))
                << "\n";
    return kExitRead;
}

} // namespace ArchiveCommand
