#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

// Where the programs find their translation catalogues (audit_XX.qm, qt_XX.qm): first the folder
// that holds the program (a build folder, or a program kept in a folder of its own), then, for an
// installed program, the share folder of its installation (PREFIX/share/halvex-audit/translations
// for PREFIX/bin/halvex-audit), wherever the installation was unpacked.
namespace Catalogues {

// The folders looked in, in order; needs the application object.
QStringList folders();

// Loads the catalogue fileName from the first folder that holds one; false when none does.
bool load(QTranslator &translator, const QString &fileName);

} // namespace Catalogues
