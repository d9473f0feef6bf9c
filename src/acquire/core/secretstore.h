#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>

// Small secrets kept between runs under a name of their own (the update server's password, for
// one). The application keeps them in the platform's credential store; tests use the in-memory
// store. Calls are synchronous and must be made on a thread with an event loop available.
class SecretStore
{
public:
    virtual ~SecretStore() = default;

    // True and data filled when a secret of that name is stored. False (data empty) with error
    // empty when none is; false with error set when the store could not be reached.
    virtual bool read(const QString &name, QByteArray *data, QString *error) = 0;
    virtual bool write(const QString &name, const QByteArray &data, QString *error) = 0;
    // True also when nothing of that name was stored.
    virtual bool remove(const QString &name, QString *error) = 0;
};

class MemorySecretStore : public SecretStore
{
public:
    bool read(const QString &name, QByteArray *data, QString *error) override;
    bool write(const QString &name, const QByteArray &data, QString *error) override;
    bool remove(const QString &name, QString *error) override;

private:
    QHash<QString, QByteArray> m_secrets;
};

// The store the application uses: the credential store unless a test installed another one.
SecretStore *secretStore();
void setSecretStore(std::unique_ptr<SecretStore> store);
