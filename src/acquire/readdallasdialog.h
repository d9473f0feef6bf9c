#pragma once

#include "operationprogressdialog.h"

#include "acquire/core/dallaskeyread.h"

struct DeviceLink;

// The progress dialog of a Dallas key read: waits for a key in the interface's reader, then reads
// it. Closes itself once the read is over, accepted when it is done; the image is handed back by
// result(). The success flag is set by the read's outcome report ("Done"), which the window waits
// for before it goes on.
class ReadDallasDialog : public OperationResultDialog<DallasKeyReadResult>
{
    Q_OBJECT

public:
    // The worker runs on a closed copy of link. *success becomes true only when the read ends Done.
    // traceFile: the file the worker records the frames into (linktrace.h), none when empty.
    ReadDallasDialog(QWidget *parent, const DeviceLink &link, int pageCount, bool *success,
                     const QString &traceFile = QString());

public slots:
    void ErrorInformation(QString message, bool done);
    void ErrorInformation(QString message);

private:
    bool *m_success;
};
