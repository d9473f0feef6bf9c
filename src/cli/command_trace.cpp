/*
 * Prints a recorded link trace in readable form, one line per entry that readLinkTrace returns.
 * The file is opened through RegularFile, and a refusal is reported on standard error before
 * anything is printed.
 */
#include "clicommand.h"
#include "terminaltext.h"

#include "audit/regularfile.h"
#include "link/linktracereader.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

int runTrace(const QStringList &arguments, CliContext &context)
{
    const QString fileName = arguments.at(0);
    QFile file;
    QString error;
    if (RegularFile::openForReading(file, fileName, RegularFile::Requirements(), &error) != RegularFile::Refusal::None) {
        // A refusal can come without an error text; the fixed wording then stands in for it, so
        // the message does not end after the file name.
        context.err << "halvex-audit-cli: " << QDir::toNativeSeparators(fileName) << ": "
                    << (error.isEmpty() ? QStringLiteral("not a regular file") : error) << "\n";
        return kExitRejected;
    }
    // The whole trace is read into memory before decoding. Its lines come from file content, so
    // control characters are removed before they reach the terminal.
    for (const QString &line : readLinkTrace(file.readAll()))
        context.out << printableText(line) << "\n";
    return kExitRead;
}

const CliCommandRegistration traceRegistration({
        QStringLiteral("trace"), QStringLiteral("FILE"), 1,
        QStringLiteral("a link trace written with --trace (or by the window's \"Record a link\n"
                       "trace\" setting), one frame a line with the device, the command and its\n"
                       "family, and what the link made of each reply"),
        runTrace});

} // namespace
