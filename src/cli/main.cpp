/*
 * Runs one command of the command line tool and turns its result into an exit status. The
 * arguments are parsed twice: first to find the command that decides the kind of application
 * object, then in full once that object exists, with errors reported. Options, command name,
 * foreign options and argument count are checked in that order before the translator is loaded and
 * the command runs. Standard output goes through one text stream over one QFile, and finish()
 * checks both before a status is returned for help or for a command.
 */
#include "clicommand.h"

#include "audit/catalogues.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QTranslator>

#include <csignal>
#include <cstdio>
#include <memory>

namespace {

// The code given with --lang must match an entry exactly, and it also becomes the suffix of the
// catalogue name, as in audit_it.
const QStringList kLanguages = {QStringLiteral("it"), QStringLiteral("en"), QStringLiteral("es"),
                                QStringLiteral("fr"), QStringLiteral("nl"), QStringLiteral("de")};
const QString kDefaultLanguage = QStringLiteral("en");

QString helpText()
{
    QString text = QStringLiteral(
            "Usage: halvex-audit-cli [options] COMMAND [ARGUMENTS]\n"
            "\n"
            "Reads Quorvane Halvex Audit files (.aud) and writes what the window shows as CSV\n"
            "(RFC 4180, UTF-8, lines ended by CRLF) on standard output; exports the event\n"
            "table to Excel and PDF files; downloads audits from the interface box into .aud\n"
            "files; reads and prepares Dallas audit keys; keeps audits in an archive and\n"
            "searches it.\n"
            "\n"
            "Commands:\n");
    // The command list comes from the same table that finds and runs commands, so a new entry
    // appears here by itself.
    for (const CliCommand &command : CliCommands::all()) {
        text += QStringLiteral("  %1 %2\n").arg(command.name, command.arguments);
        // A description may span several lines; each is indented separately.
        for (const QString &line : command.description.split(QLatin1Char('\n')))
            text += QStringLiteral("      %1\n").arg(line);
    }
    text += QStringLiteral(
            "\n"
            "Options:\n"
            "  --date-format N   date order as the DateFormat setting: 0 day first, 1 month\n"
            "                    first (default 0)\n"
            "  --hour-format N   clock as the HourFormat setting: 0 24-hour, 1 12-hour with\n"
            "                    AM/PM (default 0); any other combination of the two values\n"
            "                    shows month first with AM/PM, as the window does\n"
            "  --lang CODE       language of the texts: it, en, es, fr, nl or de (default en);\n"
            "                    uses audit_CODE.qm from the program's folder (or the\n"
            "                    installation's share folder) when present\n"
            "  -h, --help        this text\n"
            "\n"
            "The CSV headers are always the English column names. Messages the window would show\n"
            "in a box go to standard error. Texts taken from files and devices are printed\n"
            "without their control characters. Only regular files are opened (a FIFO or a\n"
            "device is refused).\n"
            "\n"
            "Exit status: 0 the file was read (or exported, or the device operation ended\n"
            "Done), 1 it was rejected (or the device operation failed or was cancelled, or the\n"
            "output or an export could not be written), 2 wrong command line; 130 when a\n"
            "second Ctrl-C ended a device operation at once.\n");
    return text;
}

bool ownsOption(const CliCommand &command, const QCommandLineOption &option)
{
    for (const QCommandLineOption &own : command.options) {
        // Commands hold their own option objects, so two options count as the same when their full
        // name lists are equal.
        if (own.names() == option.names())
            return true;
    }
    return false;
}

// Commands may share an option (--interface, --target, --wait): the parser takes each name once.
void addCommandOptions(QCommandLineParser &parser)
{
    QStringList names;
    for (const CliCommand &command : CliCommands::all()) {
        for (const QCommandLineOption &option : command.options) {
            // The parser refuses a name it already has, so the first command listing a shared
            // option registers it and later ones are skipped.
            if (names.contains(option.names().first()))
                continue;
            names << option.names();
            parser.addOption(option);
        }
    }
}

bool parseFormat(const QString &text, int &value)
{
    // toInt gives 0 on failure, which is also a valid format, so only ok tells them apart. The
    // range is not checked: 7 is accepted as an integer.
    bool ok = false;
    value = text.toInt(&ok);
    return ok;
}

// Output that did not reach its destination (a full disk, a reader that went away) must not end
// in a status that says it did.
int finish(int status, QTextStream &out, QFile &outFile, QTextStream &err)
{
    // Text may still sit in the stream's buffer, so a write error can first show up at this flush;
    // the checks have to follow it.
    out.flush();
    if (out.status() == QTextStream::Ok && outFile.error() == QFileDevice::NoError)
        return status;
    err << "halvex-audit-cli: the output could not be written: " << outFile.errorString() << "\n";
    err.flush();
    // Replaces whatever status the command gave, success included.
    return kExitRejected;
}

// The command named on the command line, looked for before the application object exists, since
// a command may need an application of its own kind. A command line that does not parse names
// none here; the full parse below reports it.
const CliCommand *commandOfArguments(int argc, char *argv[], const QList<QCommandLineOption> &options)
{
    // QCoreApplication::arguments() needs an application object, so the list is built from argv by
    // hand, program name first as the parser expects.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.addOptions(options);
    addCommandOptions(parser);
    // A null result is no error at this point: main then creates a plain QCoreApplication.
    if (!parser.parse(arguments) || parser.positionalArguments().isEmpty())
        return nullptr;
    return CliCommands::find(parser.positionalArguments().first());
}

} // namespace

int main(int argc, char *argv[])
{
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption dateOption(QStringLiteral("date-format"), QString(), QStringLiteral("N"),
                                        QStringLiteral("0"));
    const QCommandLineOption hourOption(QStringLiteral("hour-format"), QString(), QStringLiteral("N"),
                                        QStringLiteral("0"));
    const QCommandLineOption languageOption(QStringLiteral("lang"), QString(), QStringLiteral("CODE"),
                                            kDefaultLanguage);
    // Both parsers are given this same list, so the early parse and the full one agree on which
    // words are option values and which is the command.
    const QList<QCommandLineOption> sharedOptions = {helpOption, dateOption, hourOption, languageOption};

    const CliCommand *named = commandOfArguments(argc, argv, sharedOptions);
    // The named command may supply its own factory; without a command or a factory the plain
    // console application is used.
    const std::unique_ptr<QCoreApplication> application(
        named && named->makeApplication ? named->makeApplication(argc, argv) : new QCoreApplication(argc, argv));
    QCoreApplication::setApplicationName(QStringLiteral("halvex-audit-cli"));
#ifdef SIGPIPE
    // A closed pipe then fails the write, which is reported, instead of ending the program unseen.
    std::signal(SIGPIPE, SIG_IGN);
#endif

    // Declared before the stream that writes to it, so the stream is destroyed first and never
    // outlives its device.
    QFile outFile;
    outFile.open(stdout, QIODevice::WriteOnly);
    QTextStream out(&outFile);
    QTextStream err(stderr);
    // Set explicitly because the default codec follows the locale, while the help promises UTF-8.
    out.setCodec("UTF-8");
    err.setCodec("UTF-8");

    QCommandLineParser parser;
    parser.addOptions(sharedOptions);
    addCommandOptions(parser);
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(err, parser.errorText());

    // Answered before the other values are checked, so --help works without a command and next to
    // a wrong --lang.
    if (parser.isSet(helpOption)) {
        out << helpText();
        return finish(kExitRead, out, outFile, err);
    }

    // The two zeros are placeholders that the parseFormat calls below overwrite.
    CliContext context{0, 0, parser.value(languageOption), out, err, &parser};
    if (!parseFormat(parser.value(dateOption), context.dateFormat))
        return usageError(err, QStringLiteral("--date-format needs an integer"));
    if (!parseFormat(parser.value(hourOption), context.hourFormat))
        return usageError(err, QStringLiteral("--hour-format needs an integer"));
    if (!kLanguages.contains(context.language))
        return usageError(err, QStringLiteral("unknown language \"%1\"").arg(context.language));

    // takeFirst below removes the command name, leaving just the command's arguments; the error
    // for an unknown command therefore reads the name from the parser again.
    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return usageError(err, QStringLiteral("no command given"));
    const CliCommand *command = CliCommands::find(positional.takeFirst());
    if (!command)
        return usageError(err, QStringLiteral("unknown command \"%1\"").arg(parser.positionalArguments().first()));
    // The parser knows the options of all commands, so it accepts one that belongs to another
    // command. This loop rejects it, unless the chosen command lists the same option too.
    for (const CliCommand &other : CliCommands::all()) {
        if (other.name == command->name)
            continue;
        for (const QCommandLineOption &option : other.options) {
            if (parser.isSet(option) && !ownsOption(*command, option))
                return usageError(err, QStringLiteral("%1 does not take --%2").arg(command->name, option.names().first()));
        }
    }
    // For a command with a fixed count, positional no longer includes the command name: "NAME a b"
    // has a size of 2 here.
    if (command->argumentCount != kAnyArgumentCount && positional.size() != command->argumentCount)
        return usageError(err, command->arguments.isEmpty()
                                       ? QStringLiteral("%1 takes no arguments").arg(command->name)
                                       : QStringLiteral("%1 takes %2").arg(command->name, command->arguments));

    // Has to live until the command has run, as the application only keeps a pointer to it. If no
    // catalogue loads, the texts stay as written in the source.
    QTranslator translator;
    if (Catalogues::load(translator, QStringLiteral("audit_%1").arg(context.language)))
        QCoreApplication::installTranslator(&translator);

    // The command runs before finish() is entered, so its output is complete when the flush and
    // the error check happen.
    const int status = finish(command->run(positional, context), out, outFile, err);
    err.flush();
    return status;
}
