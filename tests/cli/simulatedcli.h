#pragma once

// The command-line tool run as a process against the simulator's drop-in bridge library, with the
// installation that a JSON file of the test's own describes.

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <csignal>

#include <sys/types.h>

struct CliRun
{
    int exitCode = -1; // -1: the command did not end by itself
    QString out;
    QString err;
};

class SimulatedCli
{
public:
    explicit SimulatedCli(const QString &installationFile)
        : m_installationFile(installationFile)
        , m_environment(QProcessEnvironment::systemEnvironment())
    {
        m_environment.insert("LD_LIBRARY_PATH", QFileInfo(QStringLiteral(HALVEX_SIM_DROPIN_PATH)).absolutePath());
        m_environment.insert("HALVEX_SIM_CONFIG", installationFile);
        // No credential store to reach: codes come from the file given, or not at all.
        m_environment.remove("DBUS_SESSION_BUS_ADDRESS");
        m_environment.remove("DISPLAY");
    }

    const QProcessEnvironment &environment() const { return m_environment; }

    bool useInstallation(const QJsonObject &description) const
    {
        QFile file(m_installationFile);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
               && file.write(QJsonDocument(description).toJson()) > 0;
    }

    // standardInput: a file (or terminal) to read standard input from; none: an empty pipe.
    CliRun run(const QStringList &arguments, const QString &standardInput = QString()) const
    {
        QProcess process;
        process.setProcessEnvironment(m_environment);
        if (!standardInput.isEmpty())
            process.setStandardInputFile(standardInput);
        process.start(QStringLiteral(HALVEX_CLI_PATH), arguments);
        CliRun result;
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
            return result;
        result.exitCode = process.exitCode();
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    // Starts the command and presses Ctrl-C once `shown` is on its standard error.
    CliRun interruptWhenShown(const QStringList &arguments, const QString &shown) const
    {
        QProcess process;
        process.setProcessEnvironment(m_environment);
        process.start(QStringLiteral(HALVEX_CLI_PATH), arguments);
        CliRun result;
        if (!process.waitForStarted())
            return result;
        QElapsedTimer waited;
        waited.start();
        while (!result.err.contains(shown) && waited.elapsed() < 30000 && process.state() == QProcess::Running) {
            process.waitForReadyRead(100);
            result.err += QString::fromUtf8(process.readAllStandardError());
        }
        if (!result.err.contains(shown))
            return result;
        ::kill(pid_t(process.processId()), SIGINT);
        if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit)
            return result;
        result.exitCode = process.exitCode();
        result.err += QString::fromUtf8(process.readAllStandardError());
        return result;
    }

private:
    QString m_installationFile;
    QProcessEnvironment m_environment;
};
