#pragma once

// The reports of a device operation in a benchmark: progress and status texts are dropped, the
// messages kept to say why a run failed.

#include "acquire/core/operationreport.h"

#include <QStringList>

class SilentReport : public OperationReport
{
public:
    void setProgress(bool) override {}
    void updateProgress(int) override {}
    void setText(const QString &, bool) override {}
    void errorCritical(const QString &message) override { messages << message; }
    void errorInformation(const QString &message) override { messages << message; }
    QStringList messages;
};
