/*
 * Reads an audit file into a document and decodes it by kind, Dallas image or device file, then
 * merges and refines its events. The display options are set first because the download label is
 * formatted with them during decoding. Errors go to the context's stream, and a rejected file
 * returns before the merge.
 */
#include "openedaudit.h"

#include "clicommand.h"

#include "audit/auditfile.h"
#include "audit/dallasaudit.h"
#include "audit/deviceevents.h"
#include "audit/deviceinfo.h"
#include "audit/infopage.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

// A device-kind file: events for the stored source, then the identification block, whose
// information page replaces the stored label.
void decodeDeviceFile(const AuditFile::ReadResult &file, OpenedAudit &opened)
{
    AuditDocument &document = *opened.document;
    // Events are decoded only when the file stores a source for them; the identification block is
    // decoded either way.
    if (file.hasEventSource())
        audit::decodeDeviceEvents(document, file.source);
    audit::decodeDeviceInfo(document, file.infoSource());
    opened.downloadLabel = audit::downloadTimeLine(document.downloadTime, opened.display);
}

QString message(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

} // namespace

int decodeDallasImage(CliContext &context, OpenedAudit &opened)
{
    const audit::DallasAuditResult result = audit::decodeDallasAudit(*opened.document);
    // The message does not name the block, so three failed blocks print the same line three times.
    for (int i = 0; i < result.crcErrorBlocks.size(); ++i)
        context.err << message(audit::kDallasCrcErrorText) << "\n";
    if (const char *text = audit::dallasStatusText(result.status))
        context.err << message(text) << "\n";
    // Only a data error rejects the image; another status may have printed a text above and still
    // counts as read.
    if (result.status == audit::DallasAuditStatus::DataError)
        return kExitRejected;
    // Without decoded information the label set by the caller stays.
    if (result.infoDecoded)
        opened.downloadLabel = audit::downloadTimeLine(opened.document->downloadTime, opened.display);
    return kExitRead;
}

int openAudit(const QString &fileName, CliContext &context, OpenedAudit &opened)
{
    opened.display.dateFormat = context.dateFormat;
    opened.display.hourFormat = context.hourFormat;
    const AuditFile::ReadResult file = AuditFile::readFile(fileName, *opened.document);
    if (!file.valid) {
        context.err << AuditFile::notValidMessage();
        if (file.notRegularFile)
            context.err << ": " << QCoreApplication::translate("MainWindow", "not a regular file");
        context.err << "\n";
        return kExitRejected;
    }
    // Provisional: the decoders below replace it when they have a download time to show.
    opened.downloadLabel = file.label;
    if (file.isDallas()) {
        const int status = decodeDallasImage(context, opened);
        if (status != kExitRead)
            return status;
    } else {
        decodeDeviceFile(file, opened);
    }
    // Both kinds of file meet here, and refining works on the merged events.
    audit::mergeEvents(*opened.document);
    audit::refineEvents(*opened.document);
    return kExitRead;
}
