#pragma once

// A real FTP server on the loopback interface for the update tests (pyftpdlib, started as a
// process of the test): serves a folder read-only to one user with a password, on a free port.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

class FtpTestServer
{
public:
    static constexpr char kUser[] = "technician";
    static constexpr char kPassword[] = "p4ss:w@rd";

    FtpTestServer() = default;
    FtpTestServer(const FtpTestServer &) = delete;
    FtpTestServer &operator=(const FtpTestServer &) = delete;
    ~FtpTestServer() { stop(); }

    // Starts serving root(); rate limits the bytes a second of each transfer (0: no limit).
    bool start(int rate = 0)
    {
        stop();
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        QStringList arguments{QStringLiteral(FTP_SERVER_SCRIPT), m_root.path(), QLatin1String(kUser),
                              QLatin1String(kPassword)};
        if (rate > 0)
            arguments << QStringLiteral("--rate") << QString::number(rate);
        m_process.start(QStringLiteral(FTP_SERVER_PYTHON), arguments);
        if (!m_process.waitForStarted(10000))
            return false;
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(20000)) {
                qWarning("FTP server did not start: %s", m_process.readAllStandardError().constData());
                return false;
            }
        }
        m_port = m_process.readLine().trimmed().toUShort();
        return m_port != 0;
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel(); // the server ends when its input closes
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    quint16 port() const { return m_port; }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    QString root() const { return m_root.path(); }

    bool put(const QString &name, const QByteArray &data) const
    {
        QFile file(QDir(m_root.path()).filePath(name));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
    }
    void remove(const QString &name) const { QFile::remove(QDir(m_root.path()).filePath(name)); }

private:
    // Named apart from the folders the installer launch makes, which the tests look for.
    QTemporaryDir m_root{QDir::tempPath() + QStringLiteral("/ftp-root-XXXXXX")};
    QProcess m_process;
    quint16 m_port = 0;
};
