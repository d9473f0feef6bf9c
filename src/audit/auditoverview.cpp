#include "audit/auditoverview.h"

#include "audit/auditdocument.h"
#include "audit/timelockconfiguration.h"

namespace audit {

AuditOverview overviewOf(const AuditDocument &document, const NightHours &night)
{
    AuditOverview overview;
    overview.night = night;
    overview.summary = summarizeEvents(document.events);
    // A key audit carries no configuration; a device audit carries the one its keypad sent with it.
    const TimeLockConfiguration configuration = TimeLockConfiguration::of(document);
    overview.timeLocksChecked = document.fromDevice && hasTimeLockRules(configuration);
    overview.findings = findFlags(document.events, overview.timeLocksChecked ? &configuration : nullptr, night);
    return overview;
}

} // namespace audit
