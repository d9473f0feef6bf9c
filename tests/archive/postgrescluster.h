#pragma once

// A throwaway PostgreSQL server for the tests and the benchmarks: a cluster made by Debian's
// initdb in a folder of its own, listening on the loopback interface only, at a free port, with a
// password of its own for its one user. initdb and postgres refuse to run as root, so under root
// (as in CI) the cluster belongs to the unprivileged "postgres" user of the Debian package and
// its programs run through runuser.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <optional>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

class PostgresCluster
{
public:
    QString folder; // holds data/, the log and the socket
    int port = 0;
    QString user = QStringLiteral("halvex");
    QString password;
    // Without fsync (the tests): a commit is then lost only when the computer itself fails, never
    // when the server is killed, which is what the tests do. The benchmarks keep it.
    bool fsync = false;

    // The newest installed server's programs (/usr/lib/postgresql/N/bin), or HALVEX_PG_BIN.
    static QString binFolder()
    {
        const QString chosen = qEnvironmentVariable("HALVEX_PG_BIN");
        if (!chosen.isEmpty())
            return chosen;
        QDir versions(QStringLiteral("/usr/lib/postgresql"));
        QStringList names = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
        for (auto name = names.crbegin(); name != names.crend(); ++name) {
            const QString bin = versions.filePath(*name + QStringLiteral("/bin"));
            if (QFileInfo::exists(bin + QStringLiteral("/initdb")))
                return bin;
        }
        return QString();
    }

    // Makes the cluster in a new folder under the temporary folder and starts it.
    bool start(QString *error)
    {
        const QString bin = binFolder();
        if (bin.isEmpty())
            return fail(error, QStringLiteral("no PostgreSQL server installed (package postgresql)"));
        QByteArray pattern = QDir::temp().filePath(QStringLiteral("halvex-pg-XXXXXX")).toLocal8Bit();
        if (!mkdtemp(pattern.data()))
            return fail(error, QStringLiteral("cannot make a temporary folder"));
        folder = QString::fromLocal8Bit(pattern);
        password = QString::number(QRandomGenerator::system()->generate64(), 36);
        port = freePort();
        const QString passwordFile = folder + QStringLiteral("/password");
        QFile file(passwordFile);
        if (!file.open(QIODevice::WriteOnly) || file.write(password.toUtf8() + '\n') < 0)
            return fail(error, QStringLiteral("cannot write ") + passwordFile);
        file.close();
        if (asRoot() && !handToServerUser(error))
            return false;
        if (!runServerProgram(bin + QStringLiteral("/initdb"),
                              {QStringLiteral("-D"), dataFolder(), QStringLiteral("-U"), user,
                               QStringLiteral("--pwfile=") + passwordFile, QStringLiteral("-A"),
                               QStringLiteral("scram-sha-256"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                               QStringLiteral("--no-sync")},
                              error))
            return false;
        QFile::remove(passwordFile);
        return startServer(error);
    }

    // Starts the server of a cluster made before (after stopServer).
    bool startServer(QString *error)
    {
        const QString options = QStringLiteral("-c listen_addresses=127.0.0.1 -p %1 -c unix_socket_directories=%2%3")
                                    .arg(port)
                                    .arg(folder)
                                    .arg(fsync ? QString() : QStringLiteral(" -c fsync=off -c full_page_writes=off"));
        return runServerProgram(binFolder() + QStringLiteral("/pg_ctl"),
                                {QStringLiteral("-D"), dataFolder(), QStringLiteral("-l"),
                                 folder + QStringLiteral("/server.log"), QStringLiteral("-o"), options,
                                 QStringLiteral("-w"), QStringLiteral("start")},
                                error);
    }

    // immediate: as a crash would, without letting the clients finish.
    bool stopServer(QString *error, bool immediate = false)
    {
        return runServerProgram(binFolder() + QStringLiteral("/pg_ctl"),
                                {QStringLiteral("-D"), dataFolder(), QStringLiteral("-m"),
                                 immediate ? QStringLiteral("immediate") : QStringLiteral("fast"),
                                 QStringLiteral("-w"), QStringLiteral("stop")},
                                error);
    }

    // Stops the server and removes the cluster's folder.
    bool stop(QString *error)
    {
        const bool stopped = stopServer(error);
        if (!folder.isEmpty() && folder.startsWith(QDir::tempPath()))
            QDir(folder).removeRecursively();
        return stopped;
    }

    // A new, empty database of the cluster, owned by its user.
    bool createDatabase(const QString &name) const
    {
        const QString connection = QStringLiteral("halvex-cluster-admin");
        bool done = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
            db.setHostName(QStringLiteral("127.0.0.1"));
            db.setPort(port);
            db.setUserName(user);
            db.setPassword(password);
            db.setDatabaseName(QStringLiteral("postgres"));
            // The name is the caller's own, made of letters and digits.
            done = db.open() && QSqlQuery(db).exec(QStringLiteral("CREATE DATABASE ") + name);
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
        return done;
    }

    bool save(const QString &fileName) const
    {
        QFile::remove(fileName);
        QSettings settings(fileName, QSettings::IniFormat);
        settings.setValue(QStringLiteral("folder"), folder);
        settings.setValue(QStringLiteral("port"), port);
        settings.setValue(QStringLiteral("user"), user);
        settings.setValue(QStringLiteral("password"), password);
        settings.sync();
        QFile(fileName).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return settings.status() == QSettings::NoError;
    }

    static std::optional<PostgresCluster> load(const QString &fileName)
    {
        if (!QFileInfo::exists(fileName))
            return std::nullopt;
        const QSettings settings(fileName, QSettings::IniFormat);
        PostgresCluster cluster;
        cluster.folder = settings.value(QStringLiteral("folder")).toString();
        cluster.port = settings.value(QStringLiteral("port")).toInt();
        cluster.user = settings.value(QStringLiteral("user")).toString();
        cluster.password = settings.value(QStringLiteral("password")).toString();
        if (cluster.folder.isEmpty() || cluster.port <= 0)
            return std::nullopt;
        return cluster;
    }

private:
    QString dataFolder() const { return folder + QStringLiteral("/data"); }

    static bool fail(QString *error, const QString &text)
    {
        *error = text;
        return false;
    }

    static bool asRoot() { return geteuid() == 0; }

    static int freePort()
    {
        const int socketHandle = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof address;
        int port = 0;
        if (::bind(socketHandle, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
            && ::getsockname(socketHandle, reinterpret_cast<sockaddr *>(&address), &length) == 0)
            port = ntohs(address.sin_port);
        ::close(socketHandle);
        return port;
    }

    bool handToServerUser(QString *error) const
    {
        const passwd *account = getpwnam("postgres");
        if (!account)
            return fail(error, QStringLiteral("running as root, but there is no user \"postgres\" to run the server"));
        QProcess chown;
        chown.start(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("postgres:"), folder});
        if (!chown.waitForFinished(60000) || chown.exitCode() != 0)
            return fail(error, QStringLiteral("cannot hand ") + folder + QStringLiteral(" to postgres"));
        return true;
    }

    static bool runServerProgram(const QString &program, const QStringList &arguments, QString *error)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        if (asRoot())
            process.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), QStringLiteral("postgres"),
                                                                  QStringLiteral("--"), program}
                                                         + arguments);
        else
            process.start(program, arguments);
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0)
            return fail(error, program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAll()));
        return true;
    }
};
