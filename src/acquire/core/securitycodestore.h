#pragma once

#include "link/securitycodes.h"

#include <QString>

#include <memory>

// Where the security codes are kept between runs. The application uses the platform's
// credential store; tests use the in-memory store. Calls are synchronous and must be made on a
// thread with an event loop available (the GUI thread, or the command-line tool's main thread).
class SecurityCodeStore
{
public:
    virtual ~SecurityCodeStore() = default;

    // True and codes filled when codes are stored. False (codes wiped) with error empty when none
    // are stored; false with error set when the store could not be reached.
    virtual bool load(SecurityCodes *codes, QString *error) = 0;
    virtual bool save(const SecurityCodes &codes, QString *error) = 0;
    virtual bool remove(QString *error) = 0;
};

class MemorySecurityCodeStore : public SecurityCodeStore
{
public:
    bool load(SecurityCodes *codes, QString *error) override;
    bool save(const SecurityCodes &codes, QString *error) override;
    bool remove(QString *error) override;

private:
    SecurityCodes m_codes;
    bool m_isSet = false;
};

// The store the application's dialogs and commands use: the credential store unless a test (or
// the command-line tool) installed another one.
SecurityCodeStore *securityCodeStore();
void setSecurityCodeStore(std::unique_ptr<SecurityCodeStore> store);
