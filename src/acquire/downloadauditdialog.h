#pragma once

#include "operationprogressdialog.h"

#include "acquire/core/auditdownload.h"
#include "link/securitycodes.h"

#include <optional>

struct DeviceLink;

// The progress dialog of an audit download; closes itself once the download is over, accepted
// when it is done. The download reads into buffers of its own, handed back by result().
class DownloadAuditDialog : public OperationResultDialog<AuditDownloadResult>
{
    Q_OBJECT

public:
    // The worker runs on a closed copy of link, so the record itself may go at any time.
    // missingCodesReason: why no codes were found (a credential store that cannot be reached, for
    // one), said instead of the plain "not set" when a secure read needs them. earlier: the audit
    // to extend with the events recorded since (see AuditDownload::setEarlierAudit). traceFile:
    // the file the worker records the frames into (linktrace.h), none when empty.
    DownloadAuditDialog(QWidget *parent, const DeviceLink &link, quint8 target, int eventCount,
                        int family, const std::optional<SecurityCodes> &codes,
                        const QString &missingCodesReason = QString(),
                        std::optional<EarlierAudit> earlier = std::nullopt, const QString &traceFile = QString());
};
