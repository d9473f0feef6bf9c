#pragma once

#include "acquire/core/operationreport.h"
#include "link/devicelink.h"
#include "link/linktrace.h"

#include <QCommandLineOption>
#include <QString>
#include <QStringList>

#include <atomic>

class QCommandLineParser;
class QTextStream;
struct SecurityCodeLookup;

// What the commands that talk to the interface box share: the interface chosen with
// --interface, the check of the output before the device is contacted, the reports on standard
// error and Ctrl-C as Cancel.
namespace DeviceCommand {

QCommandLineOption interfaceOption();
QCommandLineOption codesFileOption();
// --trace FILE: every frame of the operation is appended to FILE (linktrace.h).
QCommandLineOption traceOption();
// --reply-end frame|silence: how the link ends each reply (replyend.h); silence rules the frame
// end out when a field problem is looked into.
QCommandLineOption replyEndOption();

// Enumerates the interfaces into links and returns the one named by wanted (its position in the
// list or its name; the first when wanted is empty). Null, with the reason on err, when there is
// none.
DeviceLink *chooseInterface(DeviceLinkList &links, const QString &wanted, QTextStream &err);

// The interface box and the link trace a device command works with, as --interface and --trace
// chose them.
class ChosenLink
{
public:
    ChosenLink() = default;
    ChosenLink(const ChosenLink &) = delete;
    ChosenLink &operator=(const ChosenLink &) = delete;

    // Applies --reply-end to the links found from now on, opens the trace --trace names, if it
    // names one, then finds the interface --interface names. False, with the reason on err, for a
    // --reply-end it does not know, a trace that cannot be written or no such interface.
    bool choose(const QCommandLineParser &options, QTextStream &err);

    DeviceLink *link() const { return m_link; }
    // The trace to hand to the operation: null when none is recorded.
    LinkTrace *trace() { return m_trace.isOpen() ? &m_trace : nullptr; }

private:
    LinkTrace m_trace;
    DeviceLinkList m_links;
    DeviceLink *m_link = nullptr;
};

// The security codes of a command that takes --codes-file, looked up as lookUpSecurityCodes
// does. False, with the reason on err, when the file named is refused.
bool lookUpCodes(const QCommandLineParser &options, SecurityCodeLookup *codes, QTextStream &err);
// What the operation says instead of "Interface codes are not set" when the codes are missing for
// a known reason; empty when there is none.
QString missingCodesMessage(const SecurityCodeLookup &codes);

// Checked before the device is contacted, so that a long download is not lost for a folder that
// does not exist or cannot be written: false, with "Unable to save file" and the reason on err,
// when fileName cannot be created or replaced. The file itself is replaced through a new file
// beside it.
bool checkOutput(const QString &fileName, QTextStream &err);

// "Unable to save file" and the reason, in the current language.
QString unableToSave(const QString &reason);

// Ctrl-C does what Cancel does in the window while an object of this class lives: the operation
// stops after the exchange in progress. A second Ctrl-C ends the program at once, as a technician
// who does not want to wait expects. The previous handler comes back when it is destroyed.
class InterruptAsCancel
{
public:
    InterruptAsCancel();
    ~InterruptAsCancel();
    InterruptAsCancel(const InterruptAsCancel &) = delete;
    InterruptAsCancel &operator=(const InterruptAsCancel &) = delete;

    // The stop flag to hand to the operation.
    const std::atomic<bool> *stopFlag() const;
    bool cancelled() const;

private:
    void (*m_previous)(int);
};

class TerminalReport;

// Runs operation(stopFlag) with Ctrl-C as Cancel; operation returns true when it is done. A run
// that was cancelled and is not done ends with "Cancelled" on report. True when done.
template <class Operation>
bool runInterruptible(TerminalReport &report, Operation &&operation);

// Writes what a device command read into fileName (through a new file beside it); false, with
// "Unable to save file" and the reason on report, when it cannot.
bool saveOutput(const QString &fileName, const QByteArray &bytes, TerminalReport &report);

// The operation's reports on stderr: on a terminal one line that updates itself, elsewhere a
// line per new text and per percent of the way. Results ("Done") wait for flushResults(), so
// that a command that still has to write what it read says Done only once it has.
class TerminalReport : public OperationReport
{
public:
    explicit TerminalReport(QTextStream &err);
    ~TerminalReport() override;

    void setProgress(bool determinate) override;
    void updateProgress(int percent) override;
    void setText(const QString &message, bool isError) override;
    void errorCritical(const QString &message) override;
    void errorInformation(const QString &message) override;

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

template <class Operation>
bool runInterruptible(TerminalReport &report, Operation &&operation)
{
    bool done = false;
    bool cancelled = false;
    {
        InterruptAsCancel interrupt;
        done = operation(interrupt.stopFlag());
        cancelled = interrupt.cancelled();
    }
    if (!done && cancelled)
        report.printLine(QStringLiteral("Cancelled"));
    return done;
}

} // namespace DeviceCommand
