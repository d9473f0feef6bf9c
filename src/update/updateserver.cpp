/*
 * Turns a stored host, user name and password into ftp URLs for the files of a release. load()
 * reads the settings file first and asks the credential store only when the host is usable and a
 * user name is set. url() relies on a host that passed isValidHost(), since it puts the text into
 * the URL as it stands.
 */
#include "updateserver.h"

#include "acquire/core/secretstore.h"
#include "appcore/settingsfile.h"
#include "update/core/installermanifest.h"

#include <QSettings>

namespace {

constexpr char kInstallerName[] =
#ifdef Q_OS_WIN
    "QuorvaneHalvexAuditSetup.exe";
#else
    "QuorvaneHalvexAuditSetup.run";
#endif

} // namespace

QString UpdateServer::installerName()
{
    return QLatin1String(kInstallerName);
}

QString UpdateServer::installerFile()
{
    return QLatin1Char('/') + installerName();
}

QString UpdateServer::manifestFile()
{
    return installerFile() + QLatin1String(InstallerManifest::kFileSuffix);
}

QString UpdateServer::manifestSignatureFile()
{
    return manifestFile() + QLatin1String(InstallerManifest::kSignatureSuffix);
}

UpdateServer::Loaded UpdateServer::load(UpdateServer *server, QString *error)
{
    error->clear();
    // Wiped before the assignment below replaces it, which would drop the old text without
    // overwriting it.
    server->forgetPassword();
    *server = storedAddress();
    // A host edited into the file by hand that is no host at all counts as none.
    if (!isValidHost(server->host)) {
        *server = UpdateServer();
        return Loaded::NotSet;
    }
    if (server->userName.isEmpty())
        return Loaded::Ready;

    QByteArray secret;
    // A failed read without an error text is taken to mean that no password is stored; the server
    // is then Ready with an empty one.
    if (!secretStore()->read(QLatin1String(kPasswordSecret), &secret, error) && !error->isEmpty())
        return Loaded::PasswordUnreadable;
    server->password = QString::fromUtf8(secret);
    secret.fill('\0');
    return Loaded::Ready;
}

UpdateServer UpdateServer::storedAddress()
{
    const QSettings settings(settingsFilePath(), QSettings::IniFormat);
    UpdateServer server;
    server.host = settings.value(SettingsKey::UpdateHost).toString().trimmed();
    server.userName = settings.value(SettingsKey::UpdateUser).toString();
    return server;
}

void UpdateServer::storeAddress(const QString &host, const QString &userName)
{
    QSettings settings(settingsFilePathForWriting(), QSettings::IniFormat);
    if (host.isEmpty()) {
        settings.remove(SettingsKey::UpdateHost);
        settings.remove(SettingsKey::UpdateUser);
    } else {
        settings.setValue(SettingsKey::UpdateHost, host);
        settings.setValue(SettingsKey::UpdateUser, userName);
    }
    settings.sync();
}

bool UpdateServer::isValidHost(const QString &host)
{
    if (host.isEmpty())
        return false;
    for (const QChar c : host) {
        if (c.isSpace() || c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('@')
            || c == QLatin1Char('?') || c == QLatin1Char('#'))
            return false;
    }
    // What passes the loop is parsed in the same form url() builds: "example:21" is accepted as
    // host and port, while "example:x" fails because the port is no number.
    const QUrl url(QStringLiteral("ftp://") + host, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() && url.userInfo().isEmpty() && url.path().isEmpty();
}

QUrl UpdateServer::url(const QString &file) const
{
    QUrl url(QStringLiteral("ftp://") + host, QUrl::StrictMode);
    url.setPath(file);
    if (!userName.isEmpty()) {
        // DecodedMode takes the text literally, so a percent sign in a password such as a%41 is
        // not read as an escape.
        url.setUserName(userName, QUrl::DecodedMode);
        url.setPassword(password, QUrl::DecodedMode);
    }
    return url;
}

void UpdateServer::forgetPassword()
{
    password.fill(QLatin1Char('\0'));
    password.clear();
}
