#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

class QCommandLineParser;
class QCoreApplication;
class QTextStream;

// What every command is told: the display options shared by all commands and the two streams.
struct CliContext
{
    int dateFormat = 0; // the same choice as the "DateFormat" setting
    int hourFormat = 0; // the same choice as the "HourFormat" setting
    QString language;   // interface language code, "en" unless chosen
    QTextStream &out;
    QTextStream &err;
    const QCommandLineParser *parser = nullptr; // the command line, for a command's own options
};

// Exit statuses of every command.
enum CliExit {
    kExitRead = 0,     // the input was read and the output written
    kExitRejected = 1, // the input was rejected; the reason went to stderr
    kExitUsage = 2,    // the command line was wrong; a short usage went to stderr
};

// The argument count of a command that checks its positional arguments itself.
constexpr int kAnyArgumentCount = -1;

// One command of the reader. `arguments` are the positional arguments after the command name;
// `run` checks their count itself only through `argumentCount`, which the dispatcher enforces.
struct CliCommand
{
    QString name;
    QString arguments;   // as shown in the usage, e.g. "FILE TABLE"
    int argumentCount;   // exact number of positional arguments, or kAnyArgumentCount
    QString description; // one or more lines for --help
    int (*run)(const QStringList &arguments, CliContext &context);
    QList<QCommandLineOption> options = {}; // options only this command takes
    // Makes the application object for a command that needs more than Qt Core; none means a
    // QCoreApplication.
    QCoreApplication *(*makeApplication)(int &argc, char **argv) = nullptr;
};

// The commands known to the reader, in the order they registered. A command file registers
// itself with a static CliCommandRegistration.
namespace CliCommands {
const QVector<CliCommand> &all();
const CliCommand *find(const QString &name);
}

// Writes the message and a short usage to `err`; returns kExitUsage.
int usageError(QTextStream &err, const QString &message);
QString usageText();

struct CliCommandRegistration
{
    explicit CliCommandRegistration(const CliCommand &command);
};
