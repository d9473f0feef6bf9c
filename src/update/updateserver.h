#pragma once

#include <QString>
#include <QUrl>

// The FTP server updates come from. Nothing is built in: the host and the user name are kept in
// Settings.ini, the password in the credential store (never in the settings file, never shown).
class UpdateServer
{
public:
    // The version file in the server's root.
    static constexpr char kVersionFile[] = "/updateHalvexAudit";
    // The installer in the server's root, "/QuorvaneHalvexAuditSetup.exe" on Windows. Elsewhere it
    // is a self-contained installer script, "/QuorvaneHalvexAuditSetup.run", that is run directly.
    static QString installerFile();
    // The installer's file name without the leading slash, the name it is started under.
    static QString installerName();
    // The installer's manifest (InstallerManifest) and the manifest's Ed25519 signature, published
    // beside it.
    static QString manifestFile();
    static QString manifestSignatureFile();

    // The name of the password's entry in the credential store.
    static constexpr char kPasswordSecret[] = "update server password";

    enum class Loaded {
        NotSet,             // no host (or no usable one) is set
        Ready,
        PasswordUnreadable, // a user name is set but the credential store cannot be reached
    };
    // Reads the host and the user name from Settings.ini and, when a user name is set, the password
    // from the credential store. Without a user name the server is logged in to anonymously. error
    // says why the store could not be reached.
    static Loaded load(UpdateServer *server, QString *error);

    // The host and the user name as Settings.ini holds them, without the password.
    static UpdateServer storedAddress();
    // Writes the host and the user name to Settings.ini; an empty host removes both.
    static void storeAddress(const QString &host, const QString &userName);

    // A host name, an IPv4 address or an IPv6 address in brackets, optionally followed by a colon
    // and a port, and nothing else: no user, path or query can slip into the requests this way.
    static bool isValidHost(const QString &host);

    // The ftp URL of a file of the server, carrying the user name and the password. Never show it
    // (nor a network error text made from it).
    QUrl url(const QString &file) const;

    // Forgets the password, overwriting it first.
    void forgetPassword();

    QString host;
    QString userName;
    QString password;
};
