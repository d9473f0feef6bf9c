/*
 * Starts a program, by default the built tool, waits for it to end and returns its exit code and
 * both output streams.
 */
#pragma once

// Runs the command-line tool as a process and keeps what it said.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

inline Run runCli(const QStringList &arguments, const QString &program = QStringLiteral(HALVEX_CLI_PATH),
                  const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run run;
    // A failed start, a crash or 60 seconds without an end leaves exitCode at -1 and both texts
    // empty.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}
