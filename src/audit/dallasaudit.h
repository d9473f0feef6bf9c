#pragma once

#include "audit/auditdocument.h"
#include "audit/dallasimage.h"

#include <QVector>

namespace audit {

// Decoding of the record chain that a lock writes onto a Dallas audit key: date, events and
// information records after the 32-byte header, ended by a 0x00 type byte.

enum class DallasAuditStatus {
    Decoded,   // the chain ended properly and holds at least one record
    Empty,     // the chain ends right after the header: a prepared key not yet written
    DataError, // unknown family, or a malformed chain; the document has been cleared
};

struct DallasAuditResult
{
    DallasAuditStatus status = DallasAuditStatus::Decoded;
    QVector<int> crcErrorBlocks; // blocks that failed the check rule; their data was kept
    bool infoDecoded = false;    // at least one information record set identification fields
};

// Source texts of the messages, translated in the context "MainWindow".
extern const char kDallasCrcErrorText[];
extern const char kDallasDataErrorText[];
extern const char kDallasEmptyText[];

// The message of an outcome, or nullptr for Decoded.
const char *dallasStatusText(DallasAuditStatus status);

// Returned by the record decoders for a record that does not fit the data area or its own form.
constexpr int kDallasRecordMalformed = -1;

// Decodes doc.dallasImage: empties keypadEvents and lockEvents, then fills them, downloadTime and
// the identification fields from the chain. Blocks failing the check rule are listed and kept. On
// a data error the document is cleared, so records decoded before the fault are dropped.
DallasAuditResult decodeDallasAudit(AuditDocument &doc);

// Decodes the events record whose type byte is at typePosition and returns L + 3, the distance to
// the next record, or kDallasRecordMalformed. Whole 6-byte entries are read up to a zero entry or
// the end of the record.
int decodeDallasEvents(const DallasDataArea &area, int typePosition, int length,
                       AuditDocument &doc);

// Decodes the information record whose type byte is at typePosition into the keypad or lock
// fields and returns L + 3, or kDallasRecordMalformed when the record is too short for its text
// or a keypad text lacks the blanks and the "v" its fields are cut at.
int decodeDallasInfo(const DallasDataArea &area, int typePosition, int length,
                     AuditDocument &doc);

} // namespace audit
