/*
 * Keeps the three security codes in a small text file of key=value lines and reports failures
 * through an error string. Reading goes from an open that checks the file, through the size limit,
 * to parse, which gathers the lines in a map and hands three values to SecurityCodeFormat. Writing
 * builds the lines in fileText and passes them to writeOwnerOnly, which has one form for Unix and
 * one built on QSaveFile. Both directions use the same key constants, so a change to one of them
 * also makes files already written unreadable.
 */
#include "codesfile.h"

#include "securitycodeformat.h"

#include "audit/regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace {

// Must stay equal to the literal context in the QT_TRANSLATE_NOOP marks below: the texts are
// extracted under that literal and looked up under this constant.
const char kCodesFileContext[] = "CodesFile";
const char kFolder[] = "Quorvane/HalvexAudit";
const char kFileName[] = "securitycodes";

// Lower case is required here, since parse lowers each key it reads before these are looked up.
const char kAccessKey[] = "access";
const char kOstrelKey[] = "ostrel";
const char kOtherKey[] = "other";

QString message(const char *text, const QString &fileName)
{
    return QCoreApplication::translate(kCodesFileContext, text).arg(QDir::toNativeSeparators(fileName));
}

// None and CannotOpen both leave the switch for the general text at the end, the one message that
// carries the system's own error.
QString refusalMessage(RegularFile::Refusal refusal, const QString &fileName, const QString &systemError)
{
    switch (refusal) {
    case RegularFile::Refusal::None:
        break;
    case RegularFile::Refusal::Missing:
        return message(QT_TRANSLATE_NOOP("CodesFile", "codes file %1 not found"), fileName);
    case RegularFile::Refusal::SymbolicLink:
        return message(QT_TRANSLATE_NOOP("CodesFile", "codes file %1 refused: it is a symbolic link"), fileName);
    case RegularFile::Refusal::NotRegular:
        return message(QT_TRANSLATE_NOOP("CodesFile", "codes file %1 refused: it is not a regular file"), fileName);
    case RegularFile::Refusal::OtherOwner:
        return message(QT_TRANSLATE_NOOP("CodesFile", "codes file %1 refused: it belongs to another user"),
                       fileName);
    case RegularFile::Refusal::OthersMayAccess:
        return message(QT_TRANSLATE_NOOP("CodesFile",
                                         "codes file %1 refused: others may read or change it (chmod 600 it)"),
                       fileName);
    case RegularFile::Refusal::CannotOpen:
        break;
    }
    return QCoreApplication::translate(kCodesFileContext,
                                       QT_TRANSLATE_NOOP("CodesFile", "codes file %1 cannot be read: %2"))
        .arg(QDir::toNativeSeparators(fileName), systemError);
}

// The high half of each byte comes first, two digits per byte with zeros kept: 0x0A gives "0A",
// and the bytes 44 55 66 give "445566".
template <std::size_t N>
void appendLine(QByteArray *text, const char *key, const std::array<quint8, N> &bytes)
{
    static const char kDigits[] = "0123456789ABCDEF";
    text->append(key).append('=');
    for (quint8 byte : bytes)
        text->append(kDigits[byte >> 4]).append(kDigits[byte & 0x0F]);
    text->append('\n');
}

QByteArray fileText(const SecurityCodes &codes)
{
    QByteArray text;
    text.reserve(128);
    text.append("# Quorvane Halvex Audit security codes; keep this file readable by its owner only.\n");
    appendLine(&text, kAccessKey, codes.interfaceAccess);
    appendLine(&text, kOstrelKey, codes.ostrelIdentification);
    appendLine(&text, kOtherKey, codes.otherIdentification);
    return text;
}

// Unknown keys and lines without '=' are passed over, a repeated key keeps its last value, and a
// missing key reaches SecurityCodeFormat as an empty string.
bool parse(const QByteArray &content, SecurityCodes *codes)
{
    QMap<QString, QString> values;
    for (const QByteArray &rawLine : content.split('\n')) {
        // Trimming also removes the carriage return that a file with Windows line ends leaves on
        // each line.
        const QString line = QString::fromLatin1(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        // Splits at the first '=' and tolerates spaces and capitals: "Access = 0A1B2C3D" is stored
        // as "access" with "0A1B2C3D".
        values.insert(line.left(equals).trimmed().toLower(), line.mid(equals + 1).trimmed());
    }
    const bool ok = SecurityCodeFormat::parse(values.value(QLatin1String(kAccessKey)),
                                              values.value(QLatin1String(kOstrelKey)),
                                              values.value(QLatin1String(kOtherKey)), codes);
    // Overwrites the map's own strings, on success and failure alike; the loop needs the
    // reference, as a copy would be filled in their place.
    for (QString &value : values)
        value.fill(QLatin1Char('0'));
    return ok;
}

#ifdef Q_OS_UNIX

// Call this directly after the failing call, before anything else can change errno.
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// write may take only part of the bytes, so the loop continues from where it stopped. An
// interrupted call is repeated; a result of 0 counts as failure, which keeps the loop from
// spinning.
bool writeAll(int descriptor, const QByteArray &bytes)
{
    const char *next = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, next, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        next += written;
        left -= written;
    }
    return true;
}

// A new file beside the target, created owner-only from the start, then renamed over it: the
// codes are never in a file anyone else may read, and a reader sees the old file or the new one.
bool writeOwnerOnly(const QString &fileName, const QByteArray &bytes, QString *error)
{
    // mkstemp replaces the six X in place, so this buffer then holds the real name. Being in the
    // target's folder keeps both names on one file system, which rename needs.
    QByteArray temporary = QFile::encodeName(fileName) + ".XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) {
        *error = systemError();
        return false;
    }
    // The mode is set before the first byte is written, and the data is flushed before the rename,
    // so that the final name does not come to stand for content still unwritten. The chain stops
    // at the first failure, leaving its errno for the message.
    bool ok = ::fchmod(descriptor, S_IRUSR | S_IWUSR) == 0 && writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    if (!ok)
        *error = systemError();
    // The descriptor is closed in every case, but an error from closing is reported only when no
    // earlier one is.
    if (::close(descriptor) != 0 && ok) {
        *error = systemError();
        ok = false;
    }
    if (ok && ::rename(temporary.constData(), QFile::encodeName(fileName).constData()) != 0) {
        *error = systemError();
        ok = false;
    }
    // After any failure the target has not been replaced, so only the temporary file has to go.
    if (!ok)
        ::unlink(temporary.constData());
    return ok;
}

#else

// QSaveFile writes to a temporary file and puts it in place at commit; until then an earlier file
// stays as it was. Permissions are narrowed before the codes are written.
bool writeOwnerOnly(const QString &fileName, const QByteArray &bytes, QString *error)
{
    QSaveFile file(fileName);
    const bool ok = file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
                    && file.write(bytes) == bytes.size() && file.commit();
    if (!ok) {
        *error = file.errorString();
        file.cancelWriting();
    }
    return ok;
}

#endif

} // namespace

// The generic location does not depend on the application's name, so programs with different names
// arrive at the same path.
QString CodesFile::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
           + QLatin1String(kFolder) + QLatin1Char('/') + QLatin1String(kFileName);
}

bool CodesFile::read(const QString &fileName, SecurityCodes *codes, QString *error)
{
    QFile file;
    QString systemError;
    RegularFile::Requirements requirements;
    requirements.noFollow = true;
    requirements.ownerOnly = true;
    const RegularFile::Refusal refusal = RegularFile::openForReading(file, fileName, requirements, &systemError);
    if (refusal != RegularFile::Refusal::None) {
        *error = refusalMessage(refusal, fileName, systemError);
        return false;
    }
    // One byte more than allowed tells a file that is too large from one that just fits.
    QByteArray content = file.read(kMaximumSize + 1);
    const bool tooLarge = content.size() > kMaximumSize;
    // An oversized file is never parsed, so codes is not touched for it.
    const bool ok = !tooLarge && parse(content, codes);
    // Wiped before the outcome is looked at, so every path after the read passes here.
    content.fill('\0');
    if (tooLarge) {
        *error = message(QT_TRANSLATE_NOOP("CodesFile", "codes file %1 refused: it is larger than 4 KiB"), fileName);
    } else if (!ok) {
        *error = message(QT_TRANSLATE_NOOP("CodesFile", "codes file %1 needs the lines access= (8 hex digits), "
                                                        "ostrel= and other= (6 hex digits each)"),
                         fileName);
    }
    return ok;
}

// mkpath also succeeds when the folder is already there. The text holding the codes is overwritten
// whether or not the write succeeded.
bool CodesFile::write(const QString &fileName, const SecurityCodes &codes, QString *error)
{
    const QString folder = QFileInfo(fileName).absolutePath();
    if (!QDir().mkpath(folder)) {
        *error = message(QT_TRANSLATE_NOOP("CodesFile", "the folder %1 cannot be created"), folder);
        return false;
    }
    QByteArray text = fileText(codes);
    const bool ok = writeOwnerOnly(fileName, text, error);
    text.fill('\0');
    return ok;
}

bool CodesFile::exists(const QString &fileName)
{
    const QFileInfo info(fileName);
    // exists() follows a link and is false when its target is missing; isSymLink() answers for the
    // link itself.
    return info.exists() || info.isSymLink();
}

// A missing file counts as success and leaves error untouched.
bool CodesFile::remove(const QString &fileName, QString *error)
{
    if (!exists(fileName))
        return true;
    QFile file(fileName);
    if (file.remove())
        return true;
    *error = file.errorString();
    return false;
}
