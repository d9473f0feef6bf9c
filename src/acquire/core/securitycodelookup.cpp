/*
 * Finds the security codes by trying the places in order and returns them, or a reason for their
 * absence, in one lookup object. A named file ends the search whatever its result; otherwise the
 * store comes first and the default file second. Local copies of the codes are wiped once handed
 * over, and the lookup wipes its own when destroyed.
 */
#include "securitycodelookup.h"

#include "codesfile.h"
#include "securitycodeformat.h"
#include "securitycodestore.h"

#include <QCoreApplication>

// A moved-from optional still holds its value, so this also overwrites the codes left behind in a
// lookup that was moved from.
SecurityCodeLookup::~SecurityCodeLookup()
{
    wipe();
}

void SecurityCodeLookup::wipe()
{
    // The overwrite has to come before reset, after which the bytes can no longer be reached.
    if (codes)
        SecurityCodeFormat::wipe(&*codes);
    codes.reset();
}

namespace {

// Reads a codes file into the lookup; false (and the problem set) when it was refused.
bool readCodesFile(const QString &fileName, SecurityCodeLookup *lookup)
{
    SecurityCodes codes;
    QString error;
    const bool ok = CodesFile::read(fileName, &codes, &error);
    if (ok)
        lookup->codes = codes;
    else
        lookup->problem = error;
    SecurityCodeFormat::wipe(&codes);
    return ok;
}

} // namespace

SecurityCodeLookup lookUpSecurityCodes(const QString &namedFile)
{
    SecurityCodeLookup lookup;
    if (!namedFile.isEmpty()) {
        lookup.namedFileRefused = !readCodesFile(namedFile, &lookup);
        return lookup;
    }

    SecurityCodes codes;
    QString storeError;
    // storeError is kept for later rather than reported at once, because the default file may
    // still supply the codes.
    if (securityCodeStore()->load(&codes, &storeError)) {
        lookup.codes = codes;
        SecurityCodeFormat::wipe(&codes);
        return lookup;
    }
    const QString fileName = CodesFile::defaultPath();
    // The existence test keeps an absent file from counting as refused; having no file there is
    // normal and leaves problem empty.
    if (CodesFile::exists(fileName) && readCodesFile(fileName, &lookup))
        return lookup;
    // A refused file says more than a store that was not there.
    if (lookup.problem.isEmpty() && !storeError.isEmpty()) {
        lookup.problem = QCoreApplication::translate("SecurityCodeLookup",
                                                     "The credential store cannot be reached or is locked: %1")
                             .arg(storeError);
    }
    // Reached without codes; an empty problem then means that neither place reported an error.
    return lookup;
}
