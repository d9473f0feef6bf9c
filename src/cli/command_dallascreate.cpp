/*
 * Overwrites a Dallas key with an empty audit image for a chosen lock. The command line is checked
 * first, then the interface is chosen, then the user confirms, and only after that does
 * DallasKeyWrite run. Each early return therefore leaves the key as it was. The write shares a
 * stop flag with the Ctrl-C handler and sends its progress to a report on stderr, and its outcome
 * decides the exit status.
 */
#include "clicommand.h"
#include "dallaskeycommand.h"
#include "devicecommand.h"

#include "link/linktrace.h"

#include "acquire/core/dallaskeywrite.h"
#include "audit/dallasimage.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <iterator>

#include <unistd.h>

namespace {

const QString kLockOption = QStringLiteral("lock");
const QString kYesOption = QStringLiteral("yes");

// The locks a key can be prepared for, as the window's "Create Dallas audit key" menu lists them.
struct KeyLock
{
    const char *name;
    quint8 familyCode;
    quint8 lockNumber;
};
// The names are what --lock accepts, in lower case. The two pavora rows share a family code and
// differ only in the lock number, so both values are needed to build the image.
constexpr KeyLock kKeyLocks[] = {
    {"pavora1", audit::kDallasPavoraFamily, 1},
    {"pavora2", audit::kDallasPavoraFamily, 2},
    {"kelvra", audit::kDallasKelvraFamily, 1},
};

// Null when the name is not in the table. The pointer goes into a constant table, so it stays
// valid for the whole run.
const KeyLock *findLock(const QString &name)
{
    for (const KeyLock &lock : kKeyLocks) {
        if (name == QLatin1String(lock.name))
            return &lock;
    }
    return nullptr;
}

// The window's warning, answered on the terminal; anything but yes is No.
bool confirmedOnTerminal(QTextStream &err)
{
    err << QCoreApplication::translate(
               "MainWindow", "Warning: this operation will delete all data in Dallas key. Do you want to proceed?")
        << " [y/N] ";
    // The prompt ends without a newline and the stream is buffered, so without the flush the
    // program would wait for an answer to a question not yet shown.
    err.flush();
    QTextStream in(stdin);
    // End of input gives an empty string here, which counts as No. " YES " is trimmed and
    // lower-cased and counts as Yes.
    const QString answer = in.readLine().trimmed().toLower();
    return answer == QLatin1String("y") || answer == QLatin1String("yes");
}

int runDallasCreate(const QStringList &, CliContext &context)
{
    const QCommandLineParser &options = *context.parser;
    // A missing --lock gives an empty value, which matches no row and ends in the same usage error
    // as an unknown name.
    const KeyLock *lock = findLock(options.value(kLockOption).toLower());
    if (!lock)
        return usageError(context.err, QStringLiteral("--lock must be pavora1, pavora2 or kelvra"));
    int waitLimitMs = -1;
    if (!DallasKeyCommand::waitLimit(options, &waitLimitMs, context.err))
        return kExitUsage;
    const bool confirmed = options.isSet(kYesOption);
    // Without this test a script's redirected input would be read as the answer to the question.
    if (!confirmed && !isatty(STDIN_FILENO))
        return usageError(context.err, QStringLiteral("dallas-create overwrites the whole key: give --yes when "
                                                      "no terminal can confirm it"));

    // Chosen before the question is asked, so a wrong --interface ends the command before the user
    // has to decide.
    DeviceCommand::ChosenLink device;
    if (!device.choose(options, context.err))
        return kExitRejected;
    if (!confirmed && !confirmedOnTerminal(context.err)) {
        context.err << "Cancelled\n";
        return kExitRejected;
    }

    DeviceCommand::TerminalReport report(context.err);
    // Declared outside the block because the outcome is still needed after the write and the
    // Ctrl-C handler are gone.
    DallasKeyWriteResult result;
    {
        // Must come before write, which holds its stop flag: locals are destroyed in reverse
        // order, so the flag outlives its user.
        DeviceCommand::InterruptAsCancel interrupt;
        DallasKeyWrite write(device.link(), audit::buildDallasKeyImage(lock->familyCode, lock->lockNumber), interrupt.stopFlag(),
                             &report);
        // The wait limit and the trace have to be set before run(), which does the whole write.
        write.setWaitLimit(waitLimitMs);
        write.setTrace(device.trace());
        result = write.run();
    }
    if (!result.done()) {
        DallasKeyCommand::reportUnfinished(result.outcome, report);
        return kExitRejected;
    }
    report.flushResults();
    return kExitRead;
}

// The count of 0 lets the dispatcher refuse positional arguments, which is why runDallasCreate
// ignores its list.
const CliCommandRegistration dallasCreateRegistration({
    QStringLiteral("dallas-create"),
    QStringLiteral("--lock L [--interface I] [--wait SECONDS] [--yes] [--trace TRACE] [--reply-end frame|silence]"),
    0,
    QStringLiteral("prepares the Dallas key in the interface box's reader for a lock, as the\n"
                   "window's \"Create Dallas audit key\" menu does: the whole key is overwritten\n"
                   "with an empty audit for that lock. L: pavora1, pavora2 or kelvra.\n"
                   "Asks for confirmation on the terminal (default No) unless --yes is given;\n"
                   "without a terminal --yes is required. Waits for a key until one comes, or at\n"
                   "most SECONDS. I: position or name of the interface (default: the first).\n"
                   "Ctrl-C cancels after the page being written, a second Ctrl-C ends at once; a\n"
                   "key stopped part way keeps the pages written so far."),
    runDallasCreate,
    {QCommandLineOption(kLockOption, QString(), QStringLiteral("L")),
     DeviceCommand::interfaceOption(), DallasKeyCommand::waitOption(), DeviceCommand::traceOption(),
     DeviceCommand::replyEndOption(),
     QCommandLineOption(kYesOption, QString())}});

} // namespace
