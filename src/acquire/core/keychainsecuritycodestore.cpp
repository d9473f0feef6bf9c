/*
 * Stores the security codes as one entry of KeychainSecretStore, with SecurityCodeFormat
 * converting between the struct and its packed bytes. The packed copy is overwritten after use on
 * both the load and the save path.
 */
#include "keychainsecuritycodestore.h"

#include "keychainsecretstore.h"
#include "securitycodeformat.h"

const char *const KeychainSecurityCodeStore::kKey = "interface security codes";

bool KeychainSecurityCodeStore::load(SecurityCodes *codes, QString *error)
{
    SecurityCodeFormat::wipe(codes);
    QByteArray data;
    if (!KeychainSecretStore().read(QString::fromLatin1(kKey), &data, error))
        return false;
    // An entry of the wrong size gives false with error still empty, which a caller cannot tell
    // from no codes stored.
    const bool ok = SecurityCodeFormat::unpack(data, codes);
    data.fill('\0');
    return ok;
}

bool KeychainSecurityCodeStore::save(const SecurityCodes &codes, QString *error)
{
    QByteArray data = SecurityCodeFormat::pack(codes);
    const bool saved = KeychainSecretStore().write(QString::fromLatin1(kKey), data, error);
    data.fill('\0');
    return saved;
}

bool KeychainSecurityCodeStore::remove(QString *error)
{
    return KeychainSecretStore().remove(QString::fromLatin1(kKey), error);
}
