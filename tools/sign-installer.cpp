// The maker's tool for publishing a release of the application.
//
//   sign-installer --generate SECRET_KEY PUBLIC_KEY
//       makes a new key pair: SECRET_KEY (64 bytes, readable by its owner only; an existing file is
//       never replaced) and PUBLIC_KEY (32 bytes). The public key is printed in hexadecimal, the
//       form in which the application holds it.
//   sign-installer --release VERSION SECRET_KEY INSTALLER
//       describes INSTALLER in INSTALLER.manifest (VERSION, the installer's file name, its size and
//       SHA-256) and signs the manifest into INSTALLER.manifest.sig (64 bytes). Both are published
//       beside the installer; the application starts only an installer they describe.
//
// Exit status 0 on success, 1 on failure, 2 for a wrong command line.
#include "update/core/installermanifest.h"
#include "update/core/installersignature.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>

namespace {

void fail(const QString &message)
{
    std::fprintf(stderr, "sign-installer: %s\n", qPrintable(message));
}

int usage()
{
    std::fprintf(stderr, "usage: sign-installer --generate SECRET_KEY PUBLIC_KEY\n"
                         "       sign-installer --release VERSION SECRET_KEY INSTALLER\n");
    return 2;
}

bool writeNewFile(const QString &path, const QByteArray &data, QFile::Permissions permissions)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        fail(QStringLiteral("cannot create %1: %2").arg(path, file.errorString()));
        return false;
    }
    // Narrowed before the first byte is written.
    if (!file.setPermissions(permissions) || file.write(data) != data.size() || !file.flush()) {
        fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
        file.remove();
        return false;
    }
    return true;
}

// Replaces path with data as a whole, or leaves it as it was.
bool replaceFile(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

bool readFile(const QString &path, QByteArray *data)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        return false;
    }
    *data = file.readAll();
    return true;
}

int generate(const QString &secretPath, const QString &publicPath)
{
    if (QFile::exists(secretPath) || QFile::exists(publicPath)) {
        fail(QStringLiteral("%1 or %2 exists already; keys are never replaced").arg(secretPath, publicPath));
        return 1;
    }
    QByteArray publicKey;
    QByteArray secretKey;
    if (!InstallerSignature::generateKeyPair(&publicKey, &secretKey)) {
        fail(QStringLiteral("the key pair could not be made"));
        return 1;
    }
    const bool written = writeNewFile(secretPath, secretKey, QFile::ReadOwner | QFile::WriteOwner)
        && writeNewFile(publicPath, publicKey,
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    secretKey.fill('\0');
    if (!written) {
        QFile::remove(secretPath);
        return 1;
    }
    std::printf("%s\n", publicKey.toHex().constData());
    return 0;
}

int release(const QString &version, const QString &secretPath, const QString &installerPath)
{
    if (!InstallerManifest::isReleaseVersion(version)) {
        fail(QStringLiteral("%1 is no version number such as 1.3.1").arg(version));
        return usage();
    }
    QByteArray secretKey;
    QByteArray installer;
    if (!readFile(secretPath, &secretKey) || !readFile(installerPath, &installer))
        return 1;
    const QByteArray manifest = InstallerManifest::describe(QVersionNumber::fromString(version),
                                                            QFileInfo(installerPath).fileName(), installer);
    if (manifest.isEmpty()) {
        secretKey.fill('\0');
        fail(QStringLiteral("%1 is empty or larger than %2 bytes")
                 .arg(installerPath).arg(InstallerManifest::kMaxInstallerSize));
        return 1;
    }
    const QByteArray signature = InstallerSignature::sign(manifest, secretKey);
    const QByteArray publicKey = InstallerSignature::publicKeyOf(secretKey);
    secretKey.fill('\0');
    if (signature.isEmpty()) {
        fail(QStringLiteral("%1 is not a secret key of %2 bytes")
                 .arg(secretPath).arg(InstallerSignature::kSecretKeySize));
        return 1;
    }
    // A damaged key file would give a signature that no copy of the application accepts.
    if (!InstallerManifest::fromSigned(manifest, signature, publicKey)) {
        fail(QStringLiteral("%1 does not hold a valid key pair").arg(secretPath));
        return 1;
    }
    const QString manifestPath = installerPath + QLatin1String(InstallerManifest::kFileSuffix);
    const QString signaturePath = manifestPath + QLatin1String(InstallerManifest::kSignatureSuffix);
    // A manifest without its matching signature is worth nothing; neither stays alone.
    if (!replaceFile(manifestPath, manifest) || !replaceFile(signaturePath, signature)) {
        QFile::remove(manifestPath);
        QFile::remove(signaturePath);
        return 1;
    }
    std::printf("%s\n%s\n", qPrintable(manifestPath), qPrintable(signaturePath));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() == 3 && arguments.at(0) == QLatin1String("--generate"))
        return generate(arguments.at(1), arguments.at(2));
    if (arguments.size() == 4 && arguments.at(0) == QLatin1String("--release"))
        return release(arguments.at(1), arguments.at(2), arguments.at(3));
    return usage();
}
