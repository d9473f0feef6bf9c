#pragma once

#include "acquire/core/operationreport.h"
#include "link/devicelink.h"
#include "link/securitycodes.h"

#include <QCommandLineOption>
#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>

class QTextStream;

// What the commands that talk to the interface box share: the interface chosen with
// --interface, the security codes, the reports on standard error and Ctrl-C as Cancel.
namespace DeviceCommand {

QCommandLineOption interfaceOption();
QCommandLineOption codesFileOption();

// Enumerates the interfaces into links and returns the one named by wanted (its position in the
// list or its name; the first when wanted is empty). Null, with the reason on err, when there is
// none.
DeviceLink *chooseInterface(DeviceLinkList &links, const QString &wanted, QTextStream &err);

// The codes from the credential store, or else from the codes file; none when neither has them.
// False when a codes file was named and refused (the reason went to err).
bool loadCodes(const QString &codesFile, std::optional<SecurityCodes> *codes, QTextStream &err);

// Ctrl-C does what Cancel does in the window while an object of this class lives: the operation
// stops at its next check. The previous handler comes back when it is destroyed.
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

// True when a file named fileName can be created or replaced; otherwise false with the reason on
// err. Checked before the device is contacted, so that a download is not made in vain.
bool canWriteOutput(const QString &fileName, QTextStream &err);

// The operation's reports on stderr: on a terminal one line that updates itself, elsewhere a
// line per new text and per percent of the way.
class TerminalReport : public OperationReport
{
public:
    // holdInformation: information messages ("Done") wait for releaseInformation(), so that a
    // command that still has to write its result says Done only once it has.
    explicit TerminalReport(QTextStream &err, bool holdInformation = false);
    ~TerminalReport() override;

    void releaseInformation();

    void setProgress(bool determinate) override;
    void updateProgress(int percent) override;
    void setText(const QString &message, bool isError) override;
    void errorCritical(const QString &message) override;
    void errorInformation(const QString &message) override;

private:
    void show();
    void endLine();
    void printLine(const QString &message);

    QTextStream &m_err;
    bool m_terminal;
    bool m_holdInformation;
    QStringList m_heldInformation;
    bool m_determinate = false;
    bool m_lineOpen = false;
    int m_percent = -1;
    QString m_text;
};

} // namespace DeviceCommand
