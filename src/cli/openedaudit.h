#pragma once

#include "audit/auditdocument.h"
#include "audit/displayformat.h"

#include <QString>

#include <memory>

struct CliContext;

// An audit file opened as the window opens it: the file read, then the decoders run in the
// window's order, so every text below is the one the window would show.
struct OpenedAudit
{
    std::unique_ptr<AuditDocument> document = std::make_unique<AuditDocument>();
    QString downloadLabel; // what labelDlDate shows
    audit::DisplayOptions display;
};

// Reads and decodes `fileName`; the messages the window would show in boxes go to the context's
// error stream. Returns kExitRead when the audit was read, kExitRejected when it was not.
int openAudit(const QString &fileName, CliContext &context, OpenedAudit &opened);

// Decodes the Dallas key image in opened.document as the window does after a key read. The window
// shows one box per block that fails its check and one for an empty or unusable key; here they go
// to the context's error stream. Returns kExitRejected when the image is unusable.
int decodeDallasImage(CliContext &context, OpenedAudit &opened);
