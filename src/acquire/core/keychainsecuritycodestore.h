#pragma once

#include "securitycodestore.h"

// Keeps the codes in the platform's credential store (Secret Service, Keychain, Credential
// Manager) as one binary secret of the application's entries (KeychainSecretStore). There is no
// fallback to a plain file: without a credential store the codes simply cannot be saved.
class KeychainSecurityCodeStore : public SecurityCodeStore
{
public:
    bool load(SecurityCodes *codes, QString *error) override;
    bool save(const SecurityCodes &codes, QString *error) override;
    bool remove(QString *error) override;

    static const char *const kKey;
};
