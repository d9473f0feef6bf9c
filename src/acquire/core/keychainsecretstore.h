#pragma once

#include "secretstore.h"

namespace QKeychain {
class Job;
}

// Keeps each secret in the platform's credential store (Secret Service, Keychain, Credential
// Manager) as one binary entry of the application's service, under the secret's name. There is no
// fallback to a plain file: without a credential store the secrets simply cannot be kept.
class KeychainSecretStore : public SecretStore
{
public:
    bool read(const QString &name, QByteArray *data, QString *error) override;
    bool write(const QString &name, const QByteArray &data, QString *error) override;
    bool remove(const QString &name, QString *error) override;

    // The service every entry of the application is filed under.
    static constexpr char kService[] = "Quorvane Halvex Audit";

private:
    // Runs a job on the entry name and waits for its answer in a local event loop.
    static void runJob(QKeychain::Job &job, const QString &name);
};
