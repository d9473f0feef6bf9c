// The maker's tool for publishing a release of the application.
//
//   sign-installer --generate SECRET_KEY PUBLIC_KEY
//       makes a new key pair: SECRET_KEY (64 bytes, readable by its owner only; an existing file is
//       never replaced) and PUBLIC_KEY (32 bytes). The public key is printed in hexadecimal, the
//       form in which the application holds it.
//   sign-installer SECRET_KEY INSTALLER
//       signs INSTALLER into INSTALLER.sig (64 bytes), to be published beside it.
//
// Exit status 0 on success, 1 on failure, 2 for a wrong command line.
#include "update/core/installersignature.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>

namespace {

constexpr char kSignatureSuffix[] = ".sig";

void fail(const QString &message)
{
    std::fprintf(stderr, "sign-installer: %s\n", qPrintable(message));
}

int usage()
{
    std::fprintf(stderr, "usage: sign-installer --generate SECRET_KEY PUBLIC_KEY\n"
                         "       sign-installer SECRET_KEY INSTALLER\n");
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

int sign(const QString &secretPath, const QString &installerPath)
{
    QByteArray secretKey;
    QByteArray installer;
    if (!readFile(secretPath, &secretKey) || !readFile(installerPath, &installer))
        return 1;
    const QByteArray signature = InstallerSignature::sign(installer, secretKey);
    const QByteArray publicKey = InstallerSignature::publicKeyOf(secretKey);
    secretKey.fill('\0');
    if (signature.isEmpty()) {
        fail(QStringLiteral("%1 is not a secret key of %2 bytes")
                 .arg(secretPath).arg(InstallerSignature::kSecretKeySize));
        return 1;
    }
    // A damaged key file would give a signature that no copy of the application accepts.
    if (!InstallerSignature::isSignedBy(installer, signature, publicKey)) {
        fail(QStringLiteral("%1 does not hold a valid key pair").arg(secretPath));
        return 1;
    }
    QFile file(installerPath + QLatin1String(kSignatureSuffix));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(signature) != signature.size()
        || !file.flush()) {
        fail(QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString()));
        return 1;
    }
    std::printf("%s\n", qPrintable(file.fileName()));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() == 3 && arguments.at(0) == QLatin1String("--generate"))
        return generate(arguments.at(1), arguments.at(2));
    if (arguments.size() == 2 && !arguments.at(0).startsWith(QLatin1String("--")))
        return sign(arguments.at(0), arguments.at(1));
    return usage();
}
