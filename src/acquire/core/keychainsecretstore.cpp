/*
 * Turns QKeychain's asynchronous jobs into blocking calls. Each operation builds its job on the
 * stack, lets runJob wait for it, and then reads the outcome from the job. A missing entry is not
 * treated as an error: read returns false with error empty, and remove succeeds.
 */
#include "keychainsecretstore.h"

#include <qt5keychain/keychain.h>

#include <QEventLoop>

// Automatic deletion is off because the job belongs to the caller's stack and is still asked for
// its error and data after it has finished. The local loop goes on delivering other events of the
// thread while it waits, so other code can run before this returns.
void KeychainSecretStore::runJob(QKeychain::Job &job, const QString &name)
{
    // The jobs report through a signal; the callers want an answer now.
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(name);
    QEventLoop loop;
    // Connected before start, so that the finish cannot be missed and leave the loop waiting.
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
}

bool KeychainSecretStore::read(const QString &name, QByteArray *data, QString *error)
{
    data->clear();
    error->clear();
    QKeychain::ReadPasswordJob job(QString::fromLatin1(kService));
    runJob(job, name);
    // Tested before the general error check, which would otherwise report an absent secret as a
    // store failure.
    if (job.error() == QKeychain::EntryNotFound)
        return false;
    if (job.error() != QKeychain::NoError) {
        *error = job.errorString();
        return false;
    }
    *data = job.binaryData();
    return true;
}

bool KeychainSecretStore::write(const QString &name, const QByteArray &data, QString *error)
{
    error->clear();
    QKeychain::WritePasswordJob job(QString::fromLatin1(kService));
    job.setBinaryData(data);
    runJob(job, name);
    if (job.error() != QKeychain::NoError) {
        *error = job.errorString();
        return false;
    }
    return true;
}

bool KeychainSecretStore::remove(const QString &name, QString *error)
{
    error->clear();
    QKeychain::DeletePasswordJob job(QString::fromLatin1(kService));
    runJob(job, name);
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound) {
        *error = job.errorString();
        return false;
    }
    return true;
}
