#pragma once

#include <QString>

// Texts that come from files and devices, made safe to print: every control character (C0, DEL
// and C1) is removed, so that a crafted label or identification text can neither move the cursor,
// recolour the terminal nor break a CSV line.
QString printableText(const QString &text);
