/*
 * Derives the program's own folder from Qt's per-application data location; the paths are only
 * composed here, and no folder is created.
 */
#include "audit/productfolder.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace audit {

QString dataParentFolder()
{
    QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString applicationName = QCoreApplication::applicationName();
    // With the name "tool", ".../share/tool" becomes ".../share/"; a location with another ending
    // stays whole.
    if (!applicationName.isEmpty() && location.endsWith(applicationName))
        location.chop(applicationName.length());
    if (!location.endsWith(QLatin1Char('/')))
        location += QLatin1Char('/');
    return location;
}

QString productFolder()
{
    return dataParentFolder() + QLatin1String(kCompanyFolder) + QLatin1Char('/') + QLatin1String(kProductFolder);
}

} // namespace audit
