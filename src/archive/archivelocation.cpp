/*
 * Turns the text address of an archive into an ArchiveLocation and back. parse() takes sqlite:PATH
 * or a postgresql: or postgres: URL and refuses passwords and options in it; address() writes a
 * location in one fixed form. credentialName() is built on that form, so a location parsed again
 * finds the same stored password. The TLS mode is not part of the address and has its own pair of
 * name conversions.
 */
#include "archive/archivelocation.h"

#include "audit/productfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

constexpr char kContext[] = "Archive";

constexpr char kSqliteScheme[] = "sqlite:";
constexpr char kPostgresScheme[] = "postgresql";
constexpr char kPostgresShortScheme[] = "postgres";
constexpr char kCredentialPrefix[] = "archive database password ";

struct TlsModeName
{
    ArchiveLocation::TlsMode mode;
    const char *name;
};

// Serves both directions of the conversion, so a mode missing here has no name and cannot be read
// back. The names are those of libpq's sslmode.
const TlsModeName kTlsModeNames[] = {
    {ArchiveLocation::TlsMode::Disable, "disable"},
    {ArchiveLocation::TlsMode::Require, "require"},
    {ArchiveLocation::TlsMode::VerifyCa, "verify-ca"},
    {ArchiveLocation::TlsMode::VerifyFull, "verify-full"},
};

QString translatedLocationText(const char *source)
{
    return QCoreApplication::translate(kContext, source);
}

// The reason must be marked for translation in the context kContext names, or it stays
// untranslated.
std::optional<ArchiveLocation> rejected(QString *error, const char *reason)
{
    *error = translatedLocationText(reason);
    return std::nullopt;
}

// "user:" before the host, even with nothing after the colon.
bool hasPasswordPart(const QString &address)
{
    const int authorityStart = address.indexOf(QLatin1String("://"));
    if (authorityStart < 0)
        return false;
    const QString authority = address.mid(authorityStart + 3).section(QLatin1Char('/'), 0, 0);
    const int at = authority.lastIndexOf(QLatin1Char('@'));
    return at >= 0 && authority.left(at).contains(QLatin1Char(':'));
}

std::optional<ArchiveLocation> parsePostgres(const QString &address, QString *error)
{
    // Strict mode refuses a malformed address, where the tolerant default would try to mend it.
    const QUrl url(address, QUrl::StrictMode);
    const QString form = QStringLiteral("postgresql://USER@HOST[:PORT]/DB");
    if (!url.isValid()) {
        *error = translatedLocationText(QT_TRANSLATE_NOOP("Archive", "The database address is not of the form %1."))
                     .arg(form);
        return std::nullopt;
    }
    if (!url.password().isEmpty() || hasPasswordPart(address))
        return rejected(error, QT_TRANSLATE_NOOP("Archive", "The database address must not hold a password: "
                                                            "the password is kept in the credential store."));
    // A location has no place for options, so accepting them would mean dropping them silently.
    if (url.hasQuery() || url.hasFragment())
        return rejected(error, QT_TRANSLATE_NOOP("Archive", "The database address must not hold options "
                                                            "after the database name."));
    ArchiveLocation location;
    location.kind = ArchiveLocation::Kind::Postgres;
    location.user = url.userName(QUrl::FullyDecoded);
    location.host = url.host(QUrl::FullyDecoded);
    location.port = url.port(ArchiveLocation::kDefaultPort);
    // Drops the slash before the database name; a further slash in what remains is refused below.
    location.database = url.path(QUrl::FullyDecoded).mid(1);
    if (location.user.isEmpty() || location.host.isEmpty() || location.database.isEmpty()
        || location.database.contains(QLatin1Char('/')) || location.port <= 0) {
        *error = translatedLocationText(QT_TRANSLATE_NOOP("Archive", "The database address is not of the form %1."))
                     .arg(form);
        return std::nullopt;
    }
    return location;
}

} // namespace

ArchiveLocation ArchiveLocation::defaultLocation()
{
    ArchiveLocation location;
    location.path = audit::productFolder() + QLatin1Char('/') + QLatin1String(kDefaultFileName);
    return location;
}

// error must not be null; it is emptied first, so text in it afterwards means a failure.
std::optional<ArchiveLocation> ArchiveLocation::parse(const QString &address, QString *error)
{
    error->clear();
    const QString trimmed = address.trimmed();
    if (trimmed.startsWith(QLatin1String(kSqliteScheme))) {
        // sizeof counts the closing zero too: 8 for "sqlite:", so 7 characters are skipped.
        const QString path = trimmed.mid(int(sizeof kSqliteScheme) - 1);
        if (path.isEmpty())
            return rejected(error, QT_TRANSLATE_NOOP("Archive", "The database address names no file."));
        ArchiveLocation location;
        // Made absolute, so the location does not change with the working directory.
        location.path = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
        return location;
    }
    const QString scheme = trimmed.section(QLatin1Char(':'), 0, 0);
    if (scheme == QLatin1String(kPostgresScheme) || scheme == QLatin1String(kPostgresShortScheme))
        return parsePostgres(trimmed, error);
    *error = translatedLocationText(QT_TRANSLATE_NOOP("Archive", "Unknown database address \"%1\": use sqlite:PATH "
                                                                 "or postgresql://USER@HOST[:PORT]/DB."))
                 .arg(trimmed);
    return std::nullopt;
}

QString ArchiveLocation::address() const
{
    if (kind == Kind::Sqlite)
        return QLatin1String(kSqliteScheme) + path;
    QUrl url;
    url.setScheme(QLatin1String(kPostgresScheme));
    url.setUserName(user, QUrl::DecodedMode);
    url.setHost(host, QUrl::DecodedMode);
    // Leaving out the default port gives an address typed with it and one typed without it the
    // same text.
    if (port != kDefaultPort)
        url.setPort(port);
    // As decoded text, a percent sign in the database name is escaped and not read as the start of
    // an escape.
    url.setPath(QLatin1Char('/') + database, QUrl::DecodedMode);
    return url.toString(QUrl::FullyEncoded);
}

QString ArchiveLocation::credentialName() const
{
    // A change to what address() writes also changes this name, and passwords stored under the old
    // one are no longer found.
    return QLatin1String(kCredentialPrefix) + address();
}

QString ArchiveLocation::tlsModeName(TlsMode mode)
{
    for (const TlsModeName &entry : kTlsModeNames) {
        if (entry.mode == mode)
            return QLatin1String(entry.name);
    }
    return QString();
}

// The match is exact, including case; an unknown name gives no mode, and no default is put in its
// place.
std::optional<ArchiveLocation::TlsMode> ArchiveLocation::tlsModeFromName(const QString &name)
{
    for (const TlsModeName &entry : kTlsModeNames) {
        if (name == QLatin1String(entry.name))
            return entry.mode;
    }
    return std::nullopt;
}
