/*
 * Picks the identification code for a secure read by family code.
 */
#include "link/securitycodes.h"

#include "link/lockbus.h"

const IdentificationCode &SecurityCodes::identificationFor(quint8 familyCode) const
{
    return familyCode == FamilyOstrel ? ostrelIdentification : otherIdentification;
}
