#include "updateversion.h"

#include <QString>

namespace UpdateVersion {

QVersionNumber fromVersionFile(const QByteArray &content)
{
    const int zero = content.indexOf('\0');
    const QString text = QString::fromLatin1(zero < 0 ? content : content.left(zero));
    // QVersionNumber alone would also accept leading blanks or a sign.
    if (text.isEmpty() || text.at(0) < QLatin1Char('0') || text.at(0) > QLatin1Char('9'))
        return {};
    return QVersionNumber::fromString(text);
}

bool isNewer(const QVersionNumber &server, const QVersionNumber &own)
{
    return !server.isNull() && QVersionNumber::compare(server, own) > 0;
}

} // namespace UpdateVersion
