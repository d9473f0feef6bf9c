/*
 * Provides the in-memory code store and the process-wide store that securityCodeStore() hands out.
 * A KeychainSecurityCodeStore is created on the first request unless another store was installed
 * before.
 */
#include "securitycodestore.h"

#include "keychainsecuritycodestore.h"
#include "securitycodeformat.h"

bool MemorySecurityCodeStore::load(SecurityCodes *codes, QString *error)
{
    error->clear();
    *codes = m_codes;
    // The flag, not the content, says whether codes are stored, so codes made up of zeros can be
    // saved and loaded too.
    return m_isSet;
}

bool MemorySecurityCodeStore::save(const SecurityCodes &codes, QString *error)
{
    error->clear();
    m_codes = codes;
    m_isSet = true;
    return true;
}

bool MemorySecurityCodeStore::remove(QString *error)
{
    error->clear();
    // Wiped as well as flagged, because load copies m_codes out even when nothing is set.
    SecurityCodeFormat::wipe(&m_codes);
    m_isSet = false;
    return true;
}

namespace {

std::unique_ptr<SecurityCodeStore> &installedCodeStore()
{
    static std::unique_ptr<SecurityCodeStore> store;
    return store;
}

} // namespace

SecurityCodeStore *securityCodeStore()
{
    auto &store = installedCodeStore();
    if (!store)
        store = std::make_unique<KeychainSecurityCodeStore>();
    return store.get();
}

void setSecurityCodeStore(std::unique_ptr<SecurityCodeStore> store)
{
    // Replaces and destroys the previous store, so pointers from earlier securityCodeStore() calls
    // become invalid. After a null store, the next request creates the credential store again.
    installedCodeStore() = std::move(store);
}
