#pragma once

#include <QString>

#include <optional>

// Where an archive is kept, named by a database address:
//
//     sqlite:PATH                              a file on this computer (the default)
//     postgresql://USER@HOST[:PORT]/DB         a database on a PostgreSQL server, for a team
//
// The address never holds a password: the server's password is kept in the credential store
// under credentialName(). How the connection to a server is protected is a setting of its own
// (TlsMode), not part of the address.
class ArchiveLocation
{
public:
    enum class Kind { Sqlite, Postgres };

    // libpq's sslmode values that keep the connection encrypted or say plainly that it is not;
    // "allow" and "prefer", which fall back to plain text unnoticed, are not offered.
    enum class TlsMode { Disable, Require, VerifyCa, VerifyFull };
    static constexpr TlsMode kDefaultTlsMode = TlsMode::VerifyFull;

    static constexpr int kDefaultPort = 5432;
    // The file of the default archive inside the program's folder.
    static constexpr char kDefaultFileName[] = "archive.sqlite";

    // sqlite:<data folder>/Quorvane/HalvexAudit/archive.sqlite
    static ArchiveLocation defaultLocation();

    // The location an address names; none, with the reason in error, for an address that is not
    // one of the two forms above (a password or query in it included).
    static std::optional<ArchiveLocation> parse(const QString &address, QString *error);

    // The address in its usual form: "sqlite:PATH", or "postgresql://USER@HOST[:PORT]/DB" with the
    // port only when it is not the default.
    QString address() const;

    // The name of the server password's entry in the credential store: one per server, user and
    // database.
    QString credentialName() const;

    // "disable", "require", "verify-ca", "verify-full": the values of the setting.
    static QString tlsModeName(TlsMode mode);
    static std::optional<TlsMode> tlsModeFromName(const QString &name);

    Kind kind = Kind::Sqlite;
    QString path;       // Sqlite
    QString user;       // Postgres
    QString host;
    int port = kDefaultPort;
    QString database;
    TlsMode tlsMode = kDefaultTlsMode;
};
