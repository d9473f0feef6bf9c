/*
 * Writes and reads the text that describes one installer, and checks a downloaded installer
 * against it. describe builds the text to be signed; fromSigned checks the signature and only then
 * lets parse turn the text into an object. parse expects the lines in the order describe writes
 * them and applies the same file-name rule and size limit. offers and matches then compare that
 * object with the file name, the application's version and the installer's bytes.
 */
#include "installermanifest.h"

#include "installersignature.h"
#include "updateversion.h"

#include <QCryptographicHash>
#include <QList>

#include <algorithm>

namespace {

constexpr char kHeader[] = "Quorvane Halvex Audit installer manifest 1";
constexpr char kVersionKey[] = "version";
constexpr char kFileKey[] = "file";
constexpr char kSizeKey[] = "size";
constexpr char kSha256Key[] = "sha256";
// The header and the four key lines.
constexpr int kLineCount = 5;
constexpr int kSha256HexSize = 64;
// More digits than any size up to the largest installer has.
constexpr int kMaxSizeDigits = 12;

QByteArray sha256Of(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

// A name without folders, the name the installer is started under.
bool isPlainFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // Control characters include the line feed, which would split the name over two lines of the
    // manifest. Both slashes are refused on every platform.
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QByteArray line(const char *key, const QByteArray &value)
{
    return QByteArray(key) + '=' + value + '\n';
}

// The value of a "key=value" line, or nothing when the line has another key.
std::optional<QByteArray> valueOf(const QByteArray &line, const char *key)
{
    const QByteArray prefix = QByteArray(key) + '=';
    if (!line.startsWith(prefix))
        return std::nullopt;
    // Only the key and its first equals sign are cut off, so file=a=b.run gives a=b.run.
    return line.mid(prefix.size());
}

bool isDecimal(const QByteArray &text)
{
    // The test for empty text is needed because all_of is true when there is nothing to check.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// True for empty text as well; parse checks the length first.
bool isLowerHex(const QByteArray &text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace

bool InstallerManifest::isReleaseVersion(const QString &version)
{
    // Only the plain form: no blanks, signs, suffixes, leading zeros or empty segments, so that
    // what the maker wrote is what the application compares.
    const QVersionNumber parsed = QVersionNumber::fromString(version);
    // Writing the parsed version back shows any difference: 1.03 comes back as 1.3 and 1.3-rc
    // loses its suffix, so both are refused, while 1.3.1 passes.
    return !parsed.isNull() && parsed.toString() == version;
}

QByteArray InstallerManifest::describe(const QVersionNumber &version, const QString &fileName,
                                       const QByteArray &installer)
{
    if (version.isNull() || !isPlainFileName(fileName) || installer.isEmpty()
        || installer.size() > kMaxInstallerSize)
        return {};
    return QByteArray(kHeader) + '\n' + line(kVersionKey, version.toString().toUtf8())
        + line(kFileKey, fileName.toUtf8()) + line(kSizeKey, QByteArray::number(installer.size()))
        + line(kSha256Key, sha256Of(installer).toHex());
}

std::optional<InstallerManifest> InstallerManifest::fromSigned(const QByteArray &text, const QByteArray &signature,
                                                               const QByteArray &publicKey)
{
    if (!InstallerSignature::isSignedBy(text, signature, publicKey))
        return std::nullopt;
    return parse(text);
}

std::optional<InstallerManifest> InstallerManifest::parse(const QByteArray &text)
{
    if (text.size() > kMaxManifestSize || !text.endsWith('\n'))
        return std::nullopt;
    // Only the last line feed is removed, so five ended lines give five parts; an extra blank line
    // at the end gives a sixth and is refused.
    const QList<QByteArray> lines = text.left(text.size() - 1).split('\n');
    if (lines.size() != kLineCount || lines.at(0) != kHeader)
        return std::nullopt;
    const std::optional<QByteArray> version = valueOf(lines.at(1), kVersionKey);
    const std::optional<QByteArray> file = valueOf(lines.at(2), kFileKey);
    const std::optional<QByteArray> size = valueOf(lines.at(3), kSizeKey);
    const std::optional<QByteArray> sha256 = valueOf(lines.at(4), kSha256Key);
    if (!version || !file || !size || !sha256)
        return std::nullopt;

    InstallerManifest manifest;
    // Latin-1 turns each byte into one character, so a byte outside ASCII survives to fail the
    // version check.
    const QString versionText = QString::fromLatin1(*version);
    if (!isReleaseVersion(versionText))
        return std::nullopt;
    manifest.m_version = QVersionNumber::fromString(versionText);

    manifest.m_fileName = QString::fromUtf8(*file);
    // A name that is not valid UTF-8 does not come back as written.
    if (!isPlainFileName(manifest.m_fileName) || manifest.m_fileName.toUtf8() != *file)
        return std::nullopt;

    // The digits are limited before the conversion, so toLongLong cannot overflow.
    if (!isDecimal(*size) || size->size() > kMaxSizeDigits)
        return std::nullopt;
    manifest.m_size = size->toLongLong();
    // Twelve digits still reach 999999999999, so the real limit of 536870912 bytes is tested here.
    if (manifest.m_size < 1 || manifest.m_size > kMaxInstallerSize)
        return std::nullopt;

    // Checked before fromHex, which skips invalid characters instead of failing. The 64 digits
    // become the 32 raw bytes that matches compares.
    if (sha256->size() != kSha256HexSize || !isLowerHex(*sha256))
        return std::nullopt;
    manifest.m_sha256 = QByteArray::fromHex(*sha256);
    return manifest;
}

bool InstallerManifest::offers(const QString &fileName, const QVersionNumber &ownVersion) const
{
    // The name must be equal to the letter, case included.
    return fileName == m_fileName && UpdateVersion::isNewer(m_version, ownVersion);
}

bool InstallerManifest::matches(const QByteArray &installer) const
{
    // The size is compared first, so an installer of the wrong length is refused without being
    // hashed.
    return installer.size() == m_size && sha256Of(installer) == m_sha256;
}
