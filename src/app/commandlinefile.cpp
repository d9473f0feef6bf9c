/*
 * Finds the audit file among the program's arguments in one pass that ends at the first match.
 */
#include "commandlinefile.h"

#include <QFileInfo>

QString commandLineAuditFile(const QStringList &arguments)
{
    bool optionsEnded = false;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        // Empty arguments are skipped even after "--". With "-x", "--", "-a.aud" the first is
        // passed over as an option and "-a.aud" is taken as the file.
        if (argument.isEmpty() || (!optionsEnded && argument.startsWith(QLatin1Char('-'))))
            continue;
        return QFileInfo(argument).absoluteFilePath();
    }
    return QString();
}
