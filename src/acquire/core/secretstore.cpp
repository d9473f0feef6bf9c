/*
 * Provides the in-memory store and the single process-wide store that secretStore() hands out.
 * Unless setSecretStore has installed another one, the first request creates a
 * KeychainSecretStore, which later requests share.
 */
#include "secretstore.h"

#include "keychainsecretstore.h"

bool MemorySecretStore::read(const QString &name, QByteArray *data, QString *error)
{
    error->clear();
    *data = m_secrets.value(name);
    // A missing name yields an empty array, just as a stored empty secret does; only this result
    // tells them apart.
    return m_secrets.contains(name);
}

bool MemorySecretStore::write(const QString &name, const QByteArray &data, QString *error)
{
    error->clear();
    m_secrets.insert(name, data);
    return true;
}

bool MemorySecretStore::remove(const QString &name, QString *error)
{
    error->clear();
    auto found = m_secrets.find(name);
    if (found != m_secrets.end()) {
        found->fill('\0');
        m_secrets.erase(found);
    }
    return true;
}

namespace {

std::unique_ptr<SecretStore> &installedSecretStore()
{
    static std::unique_ptr<SecretStore> store;
    return store;
}

} // namespace

SecretStore *secretStore()
{
    auto &store = installedSecretStore();
    // Also true after a null store was installed, so passing null brings the credential store back
    // on the next request.
    if (!store)
        store = std::make_unique<KeychainSecretStore>();
    return store.get();
}

void setSecretStore(std::unique_ptr<SecretStore> store)
{
    // The previous store is destroyed here, so pointers obtained from secretStore() before this
    // call must no longer be used.
    installedSecretStore() = std::move(store);
}
