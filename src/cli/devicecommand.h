#pragma once

#include "acquire/core/operationreport.h"
#include "link/devicelink.h"

#include <QCommandLineOption>
#include <QString>
#include <QStringList>

#include <atomic>

class LinkTrace;
class QCommandLineParser;
class QTextStream;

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
// Applies --reply-end to every link found from now on; false, with the reason in *error, for a
// value it does not know.
bool applyReplyEnd(const QCommandLineParser &options, QString *error);

// Opens the trace that --trace names, if it names one; false, with the reason on err, when the
// file cannot be written. trace stays closed without the option.
bool openTrace(const QCommandLineParser &options, LinkTrace &trace, QTextStream &err);
// The trace to hand to an operation: null when none is recorded.
LinkTrace *traceInUse(LinkTrace &trace);

// Enumerates the interfaces into links and returns the one named by wanted (its position in the
// list or its name; the first when wanted is empty). Null, with the reason on err, when there is
// none.
DeviceLink *chooseInterface(DeviceLinkList &links, const QString &wanted, QTextStream &err);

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

} // namespace DeviceCommand
