#pragma once

#include "link/securitycodes.h"
#include "sim/simbuilder.h"

#include <algorithm>

// The codes a host must be set up with to read the simulated keypad securely.
inline SecurityCodes simSecurityCodes(const SimSecrets &secrets = SimSecrets())
{
    SecurityCodes codes;
    std::copy_n(reinterpret_cast<const quint8 *>(secrets.accessCode.constData()), codes.interfaceAccess.size(),
                codes.interfaceAccess.begin());
    std::copy_n(reinterpret_cast<const quint8 *>(secrets.ostrelCode.constData()), codes.ostrelIdentification.size(),
                codes.ostrelIdentification.begin());
    std::copy_n(reinterpret_cast<const quint8 *>(secrets.otherCode.constData()), codes.otherIdentification.size(),
                codes.otherIdentification.begin());
    return codes;
}
