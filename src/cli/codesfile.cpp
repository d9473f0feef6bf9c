/*
 * Reads three security codes from a small text file of name=value lines. Ownership, permissions
 * and size are checked before the content is read; the lines then go into a map, and
 * SecurityCodeFormat turns three of its entries into codes. Each failure sets error and returns
 * false.
 */
#include "codesfile.h"

#include "acquire/core/securitycodeformat.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <unistd.h>

namespace {

constexpr QFileDevice::Permissions kOthersMayTouch = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                     | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                     | QFileDevice::WriteOther | QFileDevice::ExeOther;
// A codes file is a few lines; anything larger is not one.
constexpr qint64 kMaximumSize = 4096;

} // namespace

bool CodesFile::read(const QString &fileName, SecurityCodes *codes, QString *error)
{
    const QFileInfo info(fileName);
    if (!info.exists() || !info.isFile()) {
        *error = QStringLiteral("codes file %1 not found").arg(fileName);
        return false;
    }
    if (info.ownerId() != uint(geteuid())) {
        *error = QStringLiteral("codes file %1 refused: it belongs to another user").arg(fileName);
        return false;
    }
    // One bit of the mask is enough to refuse: 0600 and 0400 pass, 0640 fails on group read.
    if (info.permissions() & kOthersMayTouch) {
        *error = QStringLiteral("codes file %1 refused: others may read or change it (chmod 600 it)")
                     .arg(fileName);
        return false;
    }
    QFile file(fileName);
    // Exactly 4096 bytes still passes. The size test comes first, so an oversized file is not even
    // opened.
    if (info.size() > kMaximumSize || !file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("codes file %1 cannot be read").arg(fileName);
        return false;
    }
    QByteArray content = file.readAll();
    QMap<QString, QString> values;
    for (const QByteArray &rawLine : content.split('\n')) {
        const QString line = QString::fromLatin1(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        // Splits at the first '=' and lower-cases the name, so "Access = 0A1B2C3D" is stored as
        // access with 0A1B2C3D. A repeated name replaces the earlier value; an unknown one is
        // stored but not used.
        values.insert(line.left(equals).trimmed().toLower(), line.mid(equals + 1).trimmed());
    }
    content.fill('\0');
    const bool ok = SecurityCodeFormat::parse(values.value(QStringLiteral("access")),
                                              values.value(QStringLiteral("ostrel")),
                                              values.value(QStringLiteral("other")), codes);
    // Done before ok is tested, so the map's values are overwritten whether or not parsing worked.
    for (QString &value : values)
        value.fill(QLatin1Char('0'));
    if (!ok) {
        *error = QStringLiteral("codes file %1 needs the lines access= (8 hex digits), ostrel= and "
                                "other= (6 hex digits each)")
                     .arg(fileName);
        return false;
    }
    return true;
}
