#pragma once

// What the update tests share: a key pair made with the maker's own tool, releases published with
// it, the update server's settings (the password in an in-memory credential store), and a record
// of the application's quit in place of the quit itself.

#include "acquire/core/secretstore.h"
#include "appcore/settingsfile.h"
#include "update/core/installersignature.h"
#include "update/updatedialog.h"
#include "update/updateserver.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class UpdateFixture
{
public:
    // Makes the key pair (once) and hands its public key to the update dialog.
    bool prepare()
    {
        if (m_publicKey.isEmpty()) {
            if (!m_keys.isValid()
                || runTool({QStringLiteral("--generate"), keyPath("maker.key"), keyPath("maker.pub")}) != 0)
                return false;
            m_publicKey = read(keyPath("maker.pub"));
        }
        UpdateDialog::setSigningKey(m_publicKey);
        UpdateDialog::setQuitAction([this] { ++quitCount; });
        return m_publicKey.size() == 32;
    }

    static void release()
    {
        UpdateDialog::setSigningKey({});
        UpdateDialog::setQuitAction({});
        setSecretStore(nullptr);
    }

    // What the maker's tool publishes for an installer: its manifest and the manifest's signature.
    struct Release
    {
        QByteArray manifest;
        QByteArray signature;
    };
    Release release(const QByteArray &installer, const QString &version = QStringLiteral("1.3.1"),
                    const QString &fileName = QStringLiteral("QuorvaneHalvexAuditSetup.run")) const
    {
        const QString file = QDir(m_keys.path()).filePath(fileName);
        QFile::remove(file + QStringLiteral(".manifest"));
        QFile::remove(file + QStringLiteral(".manifest.sig"));
        {
            QFile out(file);
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(installer) != installer.size())
                return {};
        }
        if (runTool({QStringLiteral("--release"), version, keyPath("maker.key"), file}) != 0)
            return {};
        return {read(file + QStringLiteral(".manifest")), read(file + QStringLiteral(".manifest.sig"))};
    }

    // The signature of the installer's bytes alone, as releases before manifests were published
    // (INSTALLER.sig). It covers no version, so it must count for nothing.
    QByteArray installerSignature(const QByteArray &installer) const
    {
        QByteArray secretKey = read(keyPath("maker.key"));
        const QByteArray signature = InstallerSignature::sign(installer, secretKey);
        secretKey.fill('\0');
        return signature;
    }

    // Sets the update server as the technician would, with a fresh in-memory credential store.
    static MemorySecretStore *configure(const QString &host, const QString &user, const QString &password)
    {
        auto owned = std::make_unique<MemorySecretStore>();
        MemorySecretStore *store = owned.get();
        setSecretStore(std::move(owned));
        UpdateServer::storeAddress(host, user);
        if (!password.isEmpty()) {
            QString error;
            store->write(QLatin1String(UpdateServer::kPasswordSecret), password.toUtf8(), &error);
        }
        return store;
    }

    static QByteArray settingsFileContents()
    {
        QFile file(settingsFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QByteArray publicKey() const { return m_publicKey; }
    int quitCount = 0;

private:
    QString keyPath(const char *name) const { return QDir(m_keys.path()).filePath(QLatin1String(name)); }

    static int runTool(const QStringList &arguments)
    {
        QProcess tool;
        tool.start(QStringLiteral(SIGN_INSTALLER_PATH), arguments);
        if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit)
            return -1;
        return tool.exitCode();
    }

    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_keys;
    QByteArray m_publicKey;
};

// Always answers the Keychain-less way: the credential store cannot be reached.
class UnreachableSecretStore : public SecretStore
{
public:
    bool read(const QString &, QByteArray *data, QString *error) override
    {
        data->clear();
        *error = QStringLiteral("no credential store on this desktop");
        return false;
    }
    bool write(const QString &, const QByteArray &, QString *error) override
    {
        *error = QStringLiteral("no credential store on this desktop");
        return false;
    }
    bool remove(const QString &, QString *error) override
    {
        *error = QStringLiteral("no credential store on this desktop");
        return false;
    }
};
