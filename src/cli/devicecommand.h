#pragma once

#include "acquire/core/operationreport.h"
#include "link/devicelink.h"

#include <QCommandLineOption>
#include <QString>

#include <atomic>
#include <csignal>

class QCommandLineParser;
class QTextStream;

// What the commands that talk to the interface box share: choosing the interface, showing the
// operation's reports on stderr and cancelling with Ctrl-C.

// --interface I: the position or name of the interface to use. A plain literal, since the
// commands' registrations build their options during static initialisation.
constexpr char kInterfaceOption[] = "interface";
QCommandLineOption interfaceOption();

// Enumerates the interfaces into links as the window does and returns the one --interface names
// (the first without it). Null, with the reason on err, when there is none such.
DeviceLink *chooseInterface(DeviceLinkList &links, const QCommandLineParser &options, QTextStream &err);

// Whether an output file can be written where it is named: its folder exists and may be written
// to, and the name is not a folder. Checked before the device is contacted; says why not on err.
bool outputWritable(const QString &fileName, QTextStream &err);

// The operation's reports on stderr: on a terminal one line that updates itself, elsewhere a line
// per new text and per percent of the way.
class TerminalReport : public OperationReport
{
public:
    explicit TerminalReport(QTextStream &err);
    ~TerminalReport() override;

    void setProgress(bool determinate) override { m_determinate = determinate; }
    void updateProgress(int percent) override;
    void setText(const QString &message, bool isError) override;
    void errorCritical(const QString &message) override { printLine(message); }
    void errorInformation(const QString &message) override { printLine(message); }

private:
    void show();
    void endLine();
    void printLine(const QString &message);

    QTextStream &m_err;
    bool m_terminal;
    bool m_determinate = false;
    bool m_lineOpen = false;
    int m_percent = -1;
    QString m_text;
};

// Writes an audit file whole or not at all; says so on err when it cannot.
bool writeAuditFile(const QString &fileName, const QByteArray &bytes, QTextStream &err);

// While it lives, Ctrl-C does what Cancel does in the window: it sets the stop flag that the
// operation tests at its next check.
class InterruptCancels
{
public:
    InterruptCancels();
    ~InterruptCancels();
    InterruptCancels(const InterruptCancels &) = delete;
    InterruptCancels &operator=(const InterruptCancels &) = delete;

    const std::atomic<bool> *flag() const;
    bool requested() const { return flag()->load(); }

private:
    void (*m_previous)(int);
};

// Runs a device operation with its reports on stderr and Ctrl-C as its stop flag:
// operation(stop, report) builds the core operation, runs it and returns its result.
template <typename Operation>
auto runOnTerminal(QTextStream &err, Operation operation)
{
    InterruptCancels interrupt;
    TerminalReport report(err);
    return operation(interrupt.flag(), static_cast<OperationReport *>(&report));
}
