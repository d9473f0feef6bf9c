#pragma once

#include "audit/auditoverview.h"
#include "audit/displayformat.h"

#include <QString>

#include <memory>

class AuditDocument;
class QPaintDevice;
class QTextDocument;

// The summary report for the security officer, one or two pages: the identification of the
// keypad or lock, the trail's first and last event, the counts by kind, the flags with their
// events, and the three charts of the summary page. It is printed with the event report's writer
// and page setup, under the title "Audit summary" (texts in the context "SummaryPage").
namespace SummaryReport {

// The most findings the report lists; it names how many more each flag has. They keep the
// report to two pages whatever the trail.
constexpr int kFindingsListed = 12;
constexpr int kFindingsListedPerFlag = 3;

// The body of the report, its charts drawn as images of `contentWidth` pixels at 96 dots per inch.
std::unique_ptr<QTextDocument> body(const AuditDocument &document, const audit::AuditOverview &overview,
                                    const audit::DisplayOptions &options, int contentWidth);

// Writes the report to `fileName` (used as it is; its absolute path is printed in the footer).
// False when the file could not be written; a file already there is then left as it was.
bool write(const QString &fileName, const AuditDocument &document, const audit::AuditOverview &overview,
           const audit::DisplayOptions &options, const QString &downloadLabel);

} // namespace SummaryReport
