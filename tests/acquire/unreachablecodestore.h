#pragma once

#include "acquire/core/securitycodestore.h"

// A credential store that cannot be reached, as on a desktop without one, with a message that
// does not end a sentence, as the desktop's own messages often do not.
class UnreachableCodeStore : public SecurityCodeStore
{
public:
    static QString message() { return QStringLiteral("No keychain service available"); }

    bool load(SecurityCodes *, QString *error) override { return unreachable(error); }
    bool save(const SecurityCodes &, QString *error) override { return unreachable(error); }
    bool remove(QString *error) override { return unreachable(error); }

private:
    static bool unreachable(QString *error)
    {
        *error = message();
        return false;
    }
};
