#pragma once

#include "operationprogressdialog.h"

#include "acquire/core/dallaskeywrite.h"
#include "audit/dallasimage.h"

struct DeviceLink;

// The progress dialog of a Dallas key creation: waits for a key in the interface's reader, then
// writes the image onto it. Closes itself once the write is over, accepted when it is done; the
// write stops after the page in progress when it is cancelled. result().pagesWritten tells how
// far a write that stopped part way came.
class WriteDallasDialog : public OperationResultDialog<DallasKeyWriteResult>
{
    Q_OBJECT

public:
    // The worker runs on a closed copy of link and a copy of the image (with its page count).
    // traceFile: the file the worker records the frames into (linktrace.h), none when empty.
    WriteDallasDialog(QWidget *parent, const DeviceLink &link, const audit::DallasKeyImage &image,
                      const QString &traceFile = QString());
};
