#include "audit/catalogues.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace Catalogues {

QStringList folders()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    // The installation's share folder as seen from its bin folder, set by the build.
    const QString shareFolder = QDir::cleanPath(programFolder + QLatin1Char('/')
                                                + QLatin1String(HALVEX_CATALOGUES_FROM_PROGRAM));
    return {programFolder, shareFolder};
}

bool load(QTranslator &translator, const QString &fileName)
{
    for (const QString &folder : folders()) {
        if (translator.load(fileName, folder))
            return true;
    }
    return false;
}

} // namespace Catalogues
