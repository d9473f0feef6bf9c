#pragma once

#include "audit/auditsummary.h"
#include "audit/summaryrules.h"

#include <QVector>

class AuditDocument;

namespace audit {

// Everything the summary page, its report and the command-line summary show of one audit.
struct AuditOverview
{
    AuditSummary summary;
    QVector<Finding> findings;
    // The audit holds a time-lock configuration that sets hours or closing periods, and the
    // openings were checked against it.
    bool timeLocksChecked = false;
    NightHours night;
};

// The overview of the document's events and, for a device audit, its time-lock configuration.
AuditOverview overviewOf(const AuditDocument &document, const NightHours &night);

} // namespace audit
