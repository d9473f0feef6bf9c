/*
 * Gives an interface record its list text (version 205 shows as "v2.5") and a copy without handle,
 * port or run state.
 */
#include "link/devicelink.h"

QString linkItemText(const DeviceLink &link)
{
    return QStringLiteral("%1 - v%2.%3").arg(link.name).arg(link.version / 100).arg(link.version % 100);
}

DeviceLink DeviceLink::closedCopy() const
{
    DeviceLink copy;
    copy.name = name;
    copy.index = index;
    copy.kind = kind;
    copy.version = version;
    copy.replyEnd = replyEnd;
    return copy;
}
