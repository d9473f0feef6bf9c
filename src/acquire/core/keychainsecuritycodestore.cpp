#include "keychainsecuritycodestore.h"

#include "securitycodeformat.h"

#include <qt5keychain/keychain.h>

#include <QEventLoop>

const char *const KeychainSecurityCodeStore::kService = "Quorvane Halvex Audit";
const char *const KeychainSecurityCodeStore::kKey = "interface security codes";

namespace {

// The keychain jobs report through a signal; the callers want an answer now, so wait for it in
// a local event loop.
void runJob(QKeychain::Job &job)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(QString::fromLatin1(KeychainSecurityCodeStore::kKey));
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
}

} // namespace

bool KeychainSecurityCodeStore::load(SecurityCodes *codes, QString *error)
{
    SecurityCodeFormat::wipe(codes);
    error->clear();
    QKeychain::ReadPasswordJob job(QString::fromLatin1(kService));
    runJob(job);
    if (job.error() == QKeychain::EntryNotFound)
        return false;
    if (job.error() != QKeychain::NoError) {
        *error = job.errorString();
        return false;
    }
    QByteArray data = job.binaryData();
    const bool ok = SecurityCodeFormat::unpack(data, codes);
    data.fill('\0');
    return ok;
}

bool KeychainSecurityCodeStore::save(const SecurityCodes &codes, QString *error)
{
    error->clear();
    QKeychain::WritePasswordJob job(QString::fromLatin1(kService));
    QByteArray data = SecurityCodeFormat::pack(codes);
    job.setBinaryData(data);
    data.fill('\0');
    runJob(job);
    if (job.error() != QKeychain::NoError) {
        *error = job.errorString();
        return false;
    }
    return true;
}

bool KeychainSecurityCodeStore::remove(QString *error)
{
    error->clear();
    QKeychain::DeletePasswordJob job(QString::fromLatin1(kService));
    runJob(job);
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound) {
        *error = job.errorString();
        return false;
    }
    return true;
}
