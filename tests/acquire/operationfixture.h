#pragma once

// What the tests of the widget-free device operations share: a report that records everything
// an operation said, and the simulated interface found as the window finds it.

#include "acquire/core/operationreport.h"
#include "link/linktransport.h"

#include <QStringList>
#include <QVector>

#include <functional>

// Everything an operation reported, in order.
class RecordingReport : public OperationReport
{
public:
    QStringList critical;
    QStringList information;
    QStringList texts;
    QVector<int> progress;
    QVector<bool> determinate;
    // Called after each progress value; lets a test press Cancel at a chosen moment.
    std::function<void(int reports)> onProgress;

    void setProgress(bool value) override { determinate << value; }
    void updateProgress(int percent) override
    {
        progress << percent;
        if (onProgress)
            onProgress(progress.size());
    }
    void setText(const QString &message, bool) override { texts << message; }
    void errorCritical(const QString &message) override { critical << message; }
    void errorInformation(const QString &message) override { information << message; }
};

// Enumerates the interfaces like the window does: once, so that a probe that misses the box
// fails the test.
inline void enumerateSimulatedInterfaces(DeviceLinkList &links)
{
    enumerateInterfaces(links);
}

// True when the operation left the link closed.
inline bool linkClosed(const DeviceLink &link)
{
    return !link.usbHandle && (!link.serialPort || !link.serialPort->isOpen());
}
