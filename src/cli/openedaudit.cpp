#include "openedaudit.h"

#include "clicommand.h"

#include "audit/auditfile.h"
#include "audit/deviceevents.h"
#include "audit/deviceinfo.h"
#include "audit/infopage.h"

#include <QTextStream>

namespace {

// A device-kind file: events for the stored source, then the identification block, whose
// information page replaces the stored label.
void decodeDeviceFile(const AuditFile::ReadResult &file, OpenedAudit &opened)
{
    AuditDocument &document = *opened.document;
    if (file.hasEventSource())
        audit::decodeDeviceEvents(document, file.source);
    audit::decodeDeviceInfo(document, file.infoSource());
    opened.downloadLabel = audit::downloadTimeLine(document.downloadTime, opened.display);
}

} // namespace

int openAudit(const QString &fileName, CliContext &context, OpenedAudit &opened)
{
    opened.display.dateFormat = context.dateFormat;
    opened.display.hourFormat = context.hourFormat;
    const AuditFile::ReadResult file = AuditFile::readFile(fileName, *opened.document);
    if (!file.valid) {
        context.err << AuditFile::notValidMessage() << "\n";
        return kExitRejected;
    }
    opened.downloadLabel = file.label;
    if (file.isDallas()) {
        context.err << "Dallas files are not decoded yet\n";
        return kExitRejected;
    } else {
        decodeDeviceFile(file, opened);
    }
    audit::mergeEvents(*opened.document);
    audit::refineEvents(*opened.document);
    return kExitRead;
}
