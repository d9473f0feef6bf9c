#pragma once

#include <QtGlobal>

#include <array>

using AccessCode = std::array<quint8, 4>;
using IdentificationCode = std::array<quint8, 3>;
// The key the keypad hands out for wrapping its memory reads; held for one download.
using WrapKey = std::array<quint8, 4>;

// The codes that must match the interfaces and keypads this installation talks to. They come
// from the configuration, never from the code.
struct SecurityCodes
{
    AccessCode interfaceAccess{};                 // unlocks the interface's wrap and unwrap
    IdentificationCode ostrelIdentification{};    // secure reads with the Ostrel family code
    IdentificationCode otherIdentification{};     // secure reads with every other family code

    const IdentificationCode &identificationFor(quint8 familyCode) const;
};
