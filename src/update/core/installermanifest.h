#pragma once

#include <QByteArray>
#include <QString>
#include <QVersionNumber>

#include <optional>

// The maker's statement about one installer: the version it installs, its file name, its size and
// its SHA-256. The maker signs the manifest rather than the installer, so that the version is
// signed as well: a server cannot offer an older release, signed as it is, as a newer version.
// It is published beside the installer as INSTALLER.manifest, with its Ed25519 signature (the 64
// bytes, nothing else) as INSTALLER.manifest.sig; "sign-installer --release" writes both.
//
// The text is five lines, each ended by a line feed, in this order and nothing else:
//
//     Quorvane Halvex Audit installer manifest 1
//     version=1.3.1
//     file=QuorvaneHalvexAuditSetup.run
//     size=48213776
//     sha256=<64 lower-case hexadecimal digits>
class InstallerManifest
{
public:
    static constexpr char kFileSuffix[] = ".manifest";
    static constexpr char kSignatureSuffix[] = ".sig";
    // The largest installer a manifest may announce, and the most a manifest may hold.
    static constexpr qint64 kMaxInstallerSize = qint64(512) * 1024 * 1024;
    static constexpr qint64 kMaxManifestSize = 4096;

    // The manifest text of installer, to be signed: empty when version is null, fileName is not a
    // plain file name, or the installer is empty or larger than kMaxInstallerSize.
    static QByteArray describe(const QVersionNumber &version, const QString &fileName,
                               const QByteArray &installer);

    // The manifest that text holds, when signature is a valid signature of text by the owner of
    // publicKey and text is a manifest of the form above; nothing otherwise. The text is read only
    // once its signature holds.
    static std::optional<InstallerManifest> fromSigned(const QByteArray &text, const QByteArray &signature,
                                                       const QByteArray &publicKey);

    // True when a version string is one a manifest may carry: dotted decimal numbers, nothing else.
    static bool isReleaseVersion(const QString &version);

    const QVersionNumber &version() const { return m_version; }
    const QString &fileName() const { return m_fileName; }
    qint64 size() const { return m_size; }

    // True when the manifest offers the installer named fileName in a version greater than
    // ownVersion.
    bool offers(const QString &fileName, const QVersionNumber &ownVersion) const;
    // True when installer has the size and the SHA-256 the manifest gives.
    bool matches(const QByteArray &installer) const;

private:
    InstallerManifest() = default;
    static std::optional<InstallerManifest> parse(const QByteArray &text);

    QVersionNumber m_version;
    QString m_fileName;
    qint64 m_size = 0;
    QByteArray m_sha256;
};
