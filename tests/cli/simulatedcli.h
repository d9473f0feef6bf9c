#pragma once

// The command-line tool run as a process against the simulator's drop-in bridge library, with an
// installation file of the test's own and no credential store within reach: the security codes
// come from a codes file, or not at all.

#include "sim/simbuilder.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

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
    }

    bool isValid() const { return m_dir.isValid(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    const QProcessEnvironment &environment() const { return m_environment; }

    // The installation the next runs play (format in sim/README.md).
    bool useInstallation(const QJsonObject &description) const
    {
        QFile file(m_config);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
               && file.write(QJsonDocument(description).toJson()) > 0;
    }

    // A codes file holding the simulator's codes, with the given permissions.
    QString writeCodesFile(QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner) const
    {
        const SimSecrets secrets;
        const QString name = m_dir.filePath("codes");
        QFile::remove(name);
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write("# interface and keypad codes\naccess=" + secrets.accessCode.toHex() + "\nostrel="
                   + secrets.ostrelCode.toHex() + "\nother=" + secrets.otherCode.toHex() + "\n");
        file.close();
        file.setPermissions(permissions);
        return name;
    }

    CliRun run(const QStringList &arguments) const
    {
        QProcess process;
        process.setProcessEnvironment(m_environment);
        process.start(QStringLiteral(HALVEX_CLI_PATH), arguments);
        CliRun result;
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
            return result;
        result.exitCode = process.exitCode();
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

private:
    QTemporaryDir m_dir;
    QString m_config;
    QProcessEnvironment m_environment;
};
