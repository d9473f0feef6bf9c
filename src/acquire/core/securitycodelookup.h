#pragma once

#include "link/securitycodes.h"

#include <QString>

#include <optional>

// The security codes for a device operation, looked up in this order: a codes file the technician
// named (the command line's --codes-file, which then is the only place looked at); the credential
// store; the owner-only codes file the window keeps in the user's configuration folder when no
// credential store can be reached (CodesFile::defaultPath). Runs on a thread with an event loop
// available, as the credential store needs.
struct SecurityCodeLookup
{
    std::optional<SecurityCodes> codes;
    // Why no codes were found where some may well be: a credential store that cannot be reached or
    // is locked, a codes file that was refused. Empty when none are set anywhere.
    QString problem;
    // The codes file that was named could not be used; nothing else was looked at.
    bool namedFileRefused = false;

    SecurityCodeLookup() = default;
    SecurityCodeLookup(SecurityCodeLookup &&) = default;
    SecurityCodeLookup &operator=(SecurityCodeLookup &&) = default;
    SecurityCodeLookup(const SecurityCodeLookup &) = delete;
    SecurityCodeLookup &operator=(const SecurityCodeLookup &) = delete;
    ~SecurityCodeLookup();

    // Overwrites and drops the codes once they have been handed on.
    void wipe();
};

SecurityCodeLookup lookUpSecurityCodes(const QString &namedFile = QString());
