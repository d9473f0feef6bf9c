#pragma once

#include <QString>

// What a device operation tells the person waiting for it. The GUI worker turns each call into
// the signal of the same name; the command-line tool prints it.
class OperationReport
{
public:
    virtual ~OperationReport() = default;

    // The end of a determinate bar: progress is reported in percent.
    static constexpr int kFullProgress = 100;

    // true: a bar from 0 to kFullProgress; false: a busy indicator.
    virtual void setProgress(bool determinate) = 0;
    virtual void updateProgress(int percent) = 0;
    virtual void setText(const QString &message, bool isError) = 0;
    virtual void errorCritical(const QString &message) = 0;
    virtual void errorInformation(const QString &message) = 0;
};
