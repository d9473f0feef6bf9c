#pragma once

#include "audit/displayformat.h"

#include <QtGlobal>

// Display options from one input byte: both choices take the values 0 to 3, so that stored values
// outside the two the settings dialog writes are tried as well.
inline audit::DisplayOptions fuzzDisplayOptions(quint8 byte)
{
    audit::DisplayOptions options;
    options.dateFormat = byte & 0x03;
    options.hourFormat = (byte >> 2) & 0x03;
    return options;
}
