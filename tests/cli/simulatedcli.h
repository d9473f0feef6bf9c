#pragma once

// The command-line tool run as a process against the simulator's drop-in bridge library, with an
// installation file of the test's own and no credential store within reach: the security codes
// come from a codes file, or not at all.

#include "sim/simbuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

struct CliRun
{
    int exitCode = -1; // -1: the program did not end normally in time
    QString out;
    QString err;
};

class SimulatedCli
{
public:
    SimulatedCli()
    {
        m_config = m_dir.filePath("installation.json");
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert("LD_LIBRARY_PATH", QFileInfo(QStringLiteral(HALVEX_SIM_DROPIN_PATH)).absolutePath());
        m_environment.insert("HALVEX_SIM_CONFIG", m_config);
        m_environment.remove("DBUS_SESSION_BUS_ADDRESS");
        m_environment.remove("DISPLAY");
        // The configuration folder, where the window keeps a codes file when there is no store.
        m_environment.insert("XDG_CONFIG_HOME", m_dir.filePath("config"));
    }

    bool isValid() const { return m_dir.isValid(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    const QProcessEnvironment &environment() const { return m_environment; }
    // The codes file the window keeps in the configuration folder.
    QString configCodesFile() const { return m_dir.filePath("config/Quorvane/HalvexAudit/securitycodes"); }

    // The installation the next runs play (format in sim/README.md).
    bool useInstallation(const QJsonObject &description) const
    {
        QFile file(m_config);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
               && file.write(QJsonDocument(description).toJson()) > 0;
    }

    // A codes file holding the simulator's codes (or another access code), with the given
    // permissions; in the test's folder unless named.
    QString writeCodesFile(QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner,
                           const QString &fileName = QString(),
                           const QByteArray &access = SimSecrets().accessCode) const
    {
        const SimSecrets secrets;
        const QString name = fileName.isEmpty() ? m_dir.filePath("codes") : fileName;
        QFile::remove(name);
        QDir().mkpath(QFileInfo(name).absolutePath());
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write("# interface and keypad codes\naccess=" + access.toHex() + "\nostrel="
                   + secrets.ostrelCode.toHex() + "\nother=" + secrets.otherCode.toHex() + "\n");
        file.close();
        file.setPermissions(permissions);
        return name;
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

    // Starts the program and waits until its messages contain text; err receives them so far.
    void startUntil(QProcess &process, const QStringList &arguments, const QString &text, QString *err) const
    {
        process.setProcessEnvironment(m_environment);
        process.start(QStringLiteral(HALVEX_CLI_PATH), arguments);
        QVERIFY(process.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT((*err += QString::fromUtf8(process.readAllStandardError())).contains(text), 30000);
    }

    // Ctrl-C for the program under test, and only for it: a process that is not running has no
    // id, and kill() with 0 would interrupt the whole process group, the test runner included.
    static void interrupt(const QProcess &process)
    {
        const qint64 pid = process.processId();
        QVERIFY2(process.state() == QProcess::Running && pid > 0, "the program is not running");
        ::kill(pid_t(pid), SIGINT);
    }

    // Whether an interrupt sent to the program is still waiting to be taken. Two sent before the
    // program takes the first arrive as one, so a second Ctrl-C waits until this is false.
    static bool interruptPending(const QProcess &process)
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(process.processId()));
        if (!status.open(QIODevice::ReadOnly))
            return false;
        const quint64 interruptBit = quint64(1) << (SIGINT - 1);
        for (const QByteArray &line : status.readAll().split('\n')) {
            // SigPnd: pending for the thread; ShdPnd: for the whole process, where kill() puts it.
            if (line.startsWith("SigPnd:") || line.startsWith("ShdPnd:")) {
                if (line.mid(7).trimmed().toULongLong(nullptr, 16) & interruptBit)
                    return true;
            }
        }
        return false;
    }

private:
    QTemporaryDir m_dir;
    QString m_config;
    QProcessEnvironment m_environment;
};
