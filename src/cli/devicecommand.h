#pragma once

#include "acquire/core/operationreport.h"
#include "link/devicelink.h"

#include <QCommandLineOption>
#include <QString>
#include <QStringList>

#include <atomic>

class QCommandLineParser;
class QTextStream;

// What the commands that talk to the interface box share: choosing the interface, checking and
// writing the output, showing the operation's reports on stderr and cancelling with Ctrl-C.

// --interface I: the position or name of the interface to use. A plain literal, since the
// commands' registrations build their options during static initialisation.
constexpr char kInterfaceOption[] = "interface";
QCommandLineOption interfaceOption();

// Enumerates the interfaces into links as the window does and returns the one --interface names
// (the first without it). Null, with the reason on err, when there is none such.
DeviceLink *chooseInterface(DeviceLinkList &links, const QCommandLineParser &options, QTextStream &err);

// Checked before the device is contacted, so that a long operation is not lost for a folder that
// does not exist or cannot be written. False, with the reason on err, when the file cannot be
// written there. The file itself is replaced through a new file beside it.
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
    // "Done" and any other result wait until the command has finished its own work (the file is
    // written): see flushResults.
    void errorInformation(const QString &message) override { m_results << message; }

    void flushResults();
    // A line of its own, below a progress line that may still be open.
    void printLine(const QString &message);
    // Closes a progress line that is still open, so that others may write below it.
    void endLine();

private:
    void show();

    QTextStream &m_err;
    bool m_terminal;
    bool m_determinate = false;
    bool m_lineOpen = false;
    int m_percent = -1;
    QString m_text;
    QStringList m_results;
};

// Writes an audit file whole or not at all. On failure the reason goes to report; on success the
// results it held back ("Done") follow.
bool writeAuditFile(const QString &fileName, const QByteArray &bytes, TerminalReport &report);

// While it lives, Ctrl-C does what Cancel does in the window: it sets the stop flag that the
// operation tests after the exchange in progress. A second Ctrl-C ends the program at once (status
// kInterruptedStatus), as a technician who does not want to wait expects.
class InterruptCancels
{
public:
    static const int kInterruptedStatus;

    InterruptCancels();
    ~InterruptCancels();
    InterruptCancels(const InterruptCancels &) = delete;
    InterruptCancels &operator=(const InterruptCancels &) = delete;

    const std::atomic<bool> *flag() const;
    bool requested() const { return flag()->load(); }

private:
    void (*m_previous)(int);
};
