#pragma once

#include "operationprogressdialog.h"

#include "acquire/core/timelockdownload.h"
#include "link/securitycodes.h"

#include <optional>

struct DeviceLink;

// The progress dialog of a time-lock download: fixed size, application-modal; closes itself once
// the download is over, accepted when it is done. The keypad's configuration is read into a
// configuration of its own, handed back by result().
class DownloadTlDialog : public OperationResultDialog<TimeLockDownload::Result>
{
    Q_OBJECT

public:
    // The worker runs on a closed copy of link. missingCodesReason: why no codes were found, said
    // instead of the plain "not set" when a wrapped read needs them. traceFile: the file the worker
    // records the frames into (linktrace.h), none when empty.
    DownloadTlDialog(QWidget *parent, const DeviceLink &link, const std::optional<SecurityCodes> &codes,
                     const QString &missingCodesReason = QString(), const QString &traceFile = QString());
};
