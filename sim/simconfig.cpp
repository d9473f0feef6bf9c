/*
 * Turns a JSON description into a complete simulated installation, taken either from a byte array
 * or from the file that an environment variable names. The sections pass through one shared
 * Reader, which puts a default in place of a refused value and remembers the complaint, so most
 * reading carries on and the outcome is decided at the end. The secrets are read before the
 * devices, because the box and the keypad must agree on them. A document without sections gives
 * the demo's devices and key, and configuredSecrets() reads just the codes from the same file
 * without building anything.
 */
#include "sim/simconfig.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

using namespace SimProtocol;

namespace {

// Bytes after a reply frame that a simulated device may send.
constexpr int kMostBytesAfterReply = 8;
// What such a device sends: not zero, which would make the bytes after a frame look like a longer
// frame that still checks (a zero after a CRC keeps the CRC of the whole at zero).
constexpr char kByteAfterReply = char(0xA5);

// Reading fails softly: the first problem is kept and every later read gives a default.
class Reader
{
public:
    // Empty stands for success, so a message passed to fail() must not be empty.
    QString error;

    bool ok() const { return error.isEmpty(); }
    void fail(const QString &what)
    {
        if (error.isEmpty())
            error = what;
    }

    // An integer as a JSON number or a "0x.." / decimal string.
    int number(const QJsonObject &o, const char *key, int fallback, int low, int high)
    {
        // Only a missing key gives the fallback silently, and the fallback itself is not checked
        // against low and high. A null or a boolean leaves good false and is refused.
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return fallback;
        bool good = v.isDouble();
        int value = v.toInt();
        // Base 0 lets the prefix choose the base: "0x10" gives 16, "16" gives 16, and "010" is
        // read as octal and gives 8.
        if (v.isString())
            value = v.toString().toInt(&good, 0);
        if (!good || value < low || value > high) {
            fail(QStringLiteral("\"%1\" must be a number from %2 to %3").arg(key).arg(low).arg(high));
            return fallback;
        }
        return value;
    }

    QByteArray hex(const QJsonObject &o, const char *key, const QByteArray &fallback, int size)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return fallback;
        const QByteArray bytes = QByteArray::fromHex(v.toString().toLatin1());
        // fromHex() skips characters that are not hexadecimal, so the bytes are turned back into
        // text and compared. With size 3, "4f 53 54" yields three bytes but fails the comparison
        // because of its spaces, while "4F5354" passes since case is levelled first.
        if (bytes.size() != size || bytes.toHex() != v.toString().toLatin1().toLower()) {
            fail(QStringLiteral("\"%1\" must be %2 bytes in hexadecimal").arg(key).arg(size));
            return fallback;
        }
        return bytes;
    }

    // "major.minor" with the minor as a plain number ("2.20" is 2, 20).
    void firmware(const QJsonObject &o, int *major, int *minor)
    {
        const QJsonValue v = o.value(QLatin1String("firmware"));
        if (v.isUndefined())
            return;
        // The text is split and never read as a fraction, so "2.2" is minor 2 and "2.20" is minor
        // 20. A JSON number such as 2.2 gives an empty string here and is refused.
        const QStringList parts = v.toString().split('.');
        bool a = false, b = false;
        const int ma = parts.value(0).toInt(&a);
        const int mi = parts.value(1).toInt(&b);
        // Each part must fit in a byte, because the identification reply carries major and minor
        // as one byte each. Both outputs stay untouched on failure, which keeps the caller's
        // defaults.
        if (parts.size() != 2 || !a || !b || ma < 0 || ma > 255 || mi < 0 || mi > 255) {
            fail(QStringLiteral("\"firmware\" must read major.minor"));
            return;
        }
        *major = ma;
        *minor = mi;
    }

    QVector<quint8> codes(const QJsonObject &o, const char *key)
    {
        QVector<quint8> out;
        for (const QJsonValue &v : o.value(QLatin1String(key)).toArray()) {
            // number() looks values up by key, so each element is wrapped in a small object to get
            // the same checks. A complaint therefore names "code" and not the key of the list.
            QJsonObject wrapper{{"code", v}};
            out.append(quint8(number(wrapper, "code", 0, 0, 255)));
        }
        return out;
    }

    QVector<quint32> speeds(const QJsonObject &o, const QVector<quint32> &fallback)
    {
        // A missing key gives the fallback, but an empty array is taken at its word and gives an
        // empty list.
        if (!o.contains(QLatin1String("speeds")))
            return fallback;
        QVector<quint32> out;
        for (const QJsonValue &v : o.value(QLatin1String("speeds")).toArray()) {
            // The refused value still goes into the list; that has no effect on the result, since
            // the recorded error makes installationFromJson() discard the installation.
            if (v.toInt() != 2400 && v.toInt() != 9600)
                fail(QStringLiteral("\"speeds\" may hold 2400 and 9600"));
            out.append(quint32(v.toInt()));
        }
        return out;
    }

    QVector<SimEventSet> eventSets(const QJsonObject &o, const QVector<SimEventSet> &fallback)
    {
        if (!o.contains(QLatin1String("eventSets")))
            return fallback;
        QVector<SimEventSet> out;
        for (const QJsonValue &v : o.value(QLatin1String("eventSets")).toArray()) {
            // Case does not matter, and each set is named by its first-event command: "6e" selects
            // Set6E7E.
            const QString name = v.toString().toUpper();
            if (name == QLatin1String("2D"))
                out.append(SimEventSet::Set2D8D);
            else if (name == QLatin1String("6D"))
                out.append(SimEventSet::Set6D7D);
            else if (name == QLatin1String("6E"))
                out.append(SimEventSet::Set6E7E);
            else
                fail(QStringLiteral("\"eventSets\" may hold \"6E\", \"6D\" and \"2D\""));
        }
        return out;
    }

    int target(const QJsonObject &o)
    {
        const QJsonValue v = o.value(QLatin1String("target"));
        if (v.isUndefined() || v.toString() == QLatin1String("any"))
            return SimFault::kAnyTarget;
        if (v.toString() == QLatin1String("interface"))
            return SimFault::kInterfaceTarget;
        if (v.toString() == QLatin1String("keypad"))
            return kKeypadAddress;
        // What is left must be a lock address, as a number or as a string such as "2"; any other
        // word fails in number().
        return number(o, "target", SimFault::kAnyTarget, kFirstLock, kLastLock);
    }
};

const QMap<QString, SimFault::Kind> &faultKinds()
{
    // Built on the first call and kept from then on, so the returned reference stays valid.
    static const QMap<QString, SimFault::Kind> kinds{
        {QStringLiteral("dropReply"), SimFault::DropReply},
        {QStringLiteral("loseRequest"), SimFault::LoseRequest},
        {QStringLiteral("corruptByte"), SimFault::CorruptByte},
        {QStringLiteral("pauseInReply"), SimFault::PauseInReply},
        {QStringLiteral("unplug"), SimFault::Unplug},
        {QStringLiteral("removeKeyWhileRead"), SimFault::RemoveKeyWhileRead},
        {QStringLiteral("truncateReply"), SimFault::TruncateReply},
        {QStringLiteral("errorReply"), SimFault::ErrorReply},
        {QStringLiteral("removeKeyWhileWrite"), SimFault::RemoveKeyWhileWrite},
        {QStringLiteral("delayReply"), SimFault::DelayReply},
    };
    return kinds;
}

// The access code of the box and the identification codes of the keypad.
SimSecrets readSecrets(Reader &r, const QJsonObject &box)
{
    SimSecrets secrets;
    // The defaults of SimSecrets serve as fallbacks, so a box section without codes leaves them as
    // they are.
    secrets.accessCode = r.hex(box, "accessCode", secrets.accessCode, kAccessCodeSize);
    const QJsonArray codes = box.value(QLatin1String("identificationCodes")).toArray();
    if (!codes.isEmpty()) {
        // With only one code in the array, at(1) is undefined and the object gets no "other" key,
        // so hex() keeps the default for it.
        QJsonObject pair{{"ostrel", codes.at(0)}, {"other", codes.at(1)}};
        secrets.ostrelCode = r.hex(pair, "ostrel", secrets.ostrelCode, 3);
        secrets.otherCode = r.hex(pair, "other", secrets.otherCode, 3);
    }
    return secrets;
}

// The document of the file named by HALVEX_SIM_CONFIG; an empty object when the variable is unset.
// False with *error set when the file cannot be read or is no JSON object.
bool configuredDocument(QJsonObject *root, QString *error)
{
    const QString path = qEnvironmentVariable(kSimConfigVariable);
    // A variable that is set but empty counts as unset.
    if (path.isEmpty()) {
        *root = QJsonObject();
        return true;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // A parse error leaves the document empty, so this one test covers broken JSON as well as
    // valid JSON with an array at the top; parseError tells the two apart for the message.
    if (!document.isObject()) {
        *error = QStringLiteral("%1: %2").arg(path, parseError.error != QJsonParseError::NoError
                                                        ? parseError.errorString()
                                                        : QStringLiteral("the file must hold one JSON object"));
        return false;
    }
    *root = document.object();
    return true;
}

void readKeypad(Reader &r, const QJsonObject &o, SimInstallation &installation, const SimSecrets &secrets)
{
    // Every field starts from the setup's own default and is passed back in as the fallback, so
    // changing a default in SimKeypadSetup changes it for configurations too.
    SimKeypadSetup setup;
    setup.family = quint8(r.number(o, "family", setup.family, 0, 255));
    setup.alsoAnswers = r.codes(o, "alsoAnswers");
    r.firmware(o, &setup.major, &setup.minor);
    setup.name = o.value(QLatin1String("name")).toString(setup.name);
    setup.identification = o.value(QLatin1String("identification")).toString().toLatin1();
    setup.events = r.number(o, "events", setup.events, 0, 16250);
    setup.seed = quint32(r.number(o, "seed", int(setup.seed), 0, 1 << 30));
    setup.wrapKey = r.hex(o, "wrapKey", setup.wrapKey, kWrapKeySize);
    setup.timeLocks = o.value(QLatin1String("timeLocks")).toBool(setup.timeLocks);
    setup.speeds = r.speeds(o, setup.speeds);
    setup.capacity = r.number(o, "capacity", setup.capacity, 0, 16250);
    setup.newEvents = r.number(o, "newEvents", setup.newEvents, 0, 16250);
    SimKeypad &keypad = addKeypad(installation, setup, secrets);
    // Identification and plain read are touched only when the key is present, so that otherwise
    // what addKeypad() set up stays in force.
    if (o.contains(QLatin1String("identifySupported")))
        keypad.setIdentifySupported(o.value(QLatin1String("identifySupported")).toBool());
    if (o.contains(QLatin1String("plainRead")))
        keypad.setPlainReadSupported(o.value(QLatin1String("plainRead")).toBool());
    // From here on the values are set in any case, and a missing key means no wrap key request
    // needed, replies with CRC and no bytes after them.
    keypad.setWrapKeyRequestRequired(o.value(QLatin1String("wrapKeyFirst")).toBool(false));
    keypad.setSealsReplies(o.value(QLatin1String("replyCrc")).toBool(true));
    keypad.setBytesAfterReplies(QByteArray(r.number(o, "bytesAfterReply", 0, 0, kMostBytesAfterReply), kByteAfterReply));
}

void readLock(Reader &r, const QJsonObject &o, SimInstallation &installation)
{
    SimLockSetup setup;
    setup.address = quint8(r.number(o, "address", 0, kFirstLock, kLastLock));
    // number() returns the fallback 0 for a missing key without complaint, and 0 is no lock
    // address, so the absence has to be reported here.
    if (!o.contains(QLatin1String("address")))
        r.fail(QStringLiteral("every lock needs an \"address\" from 1 to 5"));
    setup.family = quint8(r.number(o, "family", setup.family, 0, 255));
    setup.alsoAnswers = r.codes(o, "alsoAnswers");
    r.firmware(o, &setup.major, &setup.minor);
    SimLockIdentity &id = setup.identity;
    id.serial = o.value(QLatin1String("serial")).toString(id.serial);
    id.name = o.value(QLatin1String("name")).toString(id.name);
    // Must come after firmware(), since the default text is made from the numbers read there. The
    // minor is padded to two digits: 1 and 7 give "1.07", 2 and 20 give "2.20".
    id.version = o.value(QLatin1String("version")).toString(QStringLiteral("%1.%2").arg(setup.major).arg(setup.minor, 2, 10, QChar('0')));
    id.timeDelay = r.number(o, "timeDelay", id.timeDelay, 0, 99);
    id.openWindow = r.number(o, "openWindow", id.openWindow, 0, 99);
    setup.events = r.number(o, "events", setup.events, 0, 16250);
    // Adding the address gives locks without a "seed" different seeds: from the default 7, lock 1
    // gets 8 and lock 2 gets 9.
    setup.seed = quint32(r.number(o, "seed", int(setup.seed) + setup.address, 0, 1 << 30));
    setup.eventSets = r.eventSets(o, setup.eventSets);
    setup.usersLog = o.value(QLatin1String("usersLog")).toBool(setup.usersLog);
    setup.speeds = r.speeds(o, setup.speeds);
    setup.capacity = r.number(o, "capacity", setup.capacity, 0, 16250);
    setup.newEvents = r.number(o, "newEvents", setup.newEvents, 0, 16250);
    // No lock is added once anything has failed, in this section or an earlier one, because the
    // address may still be the fallback 0.
    if (!r.ok())
        return;
    SimLock &lock = addLock(installation, setup);
    if (o.contains(QLatin1String("identifySupported")))
        lock.setIdentifySupported(o.value(QLatin1String("identifySupported")).toBool());
    // Comes after addLock(), so that the characters given here replace those the lock was set up
    // with.
    if (o.contains(QLatin1String("statusCharacters")))
        lock.identity().statusCharacters = o.value(QLatin1String("statusCharacters")).toString().toLatin1();
    lock.setInfoReplyLength(r.number(o, "infoLength", 0, 0, SimLock::kInfoReplySize - 1));
    lock.setSealsReplies(o.value(QLatin1String("replyCrc")).toBool(true));
    lock.setBytesAfterReplies(QByteArray(r.number(o, "bytesAfterReply", 0, 0, kMostBytesAfterReply), kByteAfterReply));
}

// The key's memory lives in a file: read from it when it exists, written back after every page
// the host writes, so a key prepared by one program run can be read by the next.
void keepKeyMemoryIn(Reader &r, const QString &fileName, SimDallasKey &key, SimInterfaceBox &box)
{
    QFile file(fileName);
    if (file.exists()) {
        // Asking for one byte more than the key holds reveals a file that is too long without
        // reading all of it. A file that cannot be opened gives an empty array and fails the same
        // size check.
        const QByteArray memory = file.open(QIODevice::ReadOnly) ? file.read(kDallasKeySize + 1) : QByteArray();
        if (memory.size() != kDallasKeySize) {
            // The return skips the callback below, so a file of the wrong size is not overwritten
            // later.
            r.fail(QStringLiteral("\"memoryFile\" must hold %1 bytes").arg(kDallasKeySize));
            return;
        }
        key.memory = memory;
    }
    // The callback outlives this function, so it holds its own copy of the file name.
    box.keyWritten = [fileName](const QByteArray &memory) {
        // QSaveFile replaces the old file only on commit(), so a write that fails or falls short
        // leaves the earlier memory intact.
        QSaveFile out(fileName);
        if (out.open(QIODevice::WriteOnly) && out.write(memory) == memory.size())
            out.commit();
    };
}

void readKey(Reader &r, const QJsonObject &o, SimInstallation &installation)
{
    // This family goes into the key's identifier, while lockFamily below only shapes the audit or
    // blank content; the two are independent.
    const quint8 family = quint8(r.number(o, "family", kDallasKeyFamily, 0, 255));
    const quint64 serial = quint64(r.number(o, "serial", 0x1234, 0, 0x7FFFFFFF));
    const quint8 lockFamily = quint8(r.number(o, "lockFamily", 0x01, 0, 255));
    const quint8 lockNumber = quint8(r.number(o, "lock", 1, 1, 2));
    const QString content = o.value(QLatin1String("content")).toString(QStringLiteral("audit"));
    SimDallasKey key;
    if (content == QLatin1String("audit"))
        key = auditKey(lockFamily, lockNumber, r.number(o, "events", 300, 0, 1300),
                       r.number(o, "keypadEvents", 40, 0, 300), serial);
    else if (content == QLatin1String("blank"))
        key = blankAuditKey(lockFamily, lockNumber, serial);
    else if (content == QLatin1String("unwritten"))
        key = SimDallasKey::make(family, serial);
    else
        r.fail(QStringLiteral("\"content\" of the key is \"audit\", \"blank\" or \"unwritten\""));
    // The identifier carries the family asked for, whatever the memory holds.
    key = SimDallasKey{SimDallasKey::make(family, serial).romId, key.memory};
    // An existing memory file wins over the generated content, so "content" matters only until the
    // file is first written. This has to happen before the key is handed to the installation
    // below.
    const QString memoryFile = o.value(QLatin1String("memoryFile")).toString();
    if (!memoryFile.isEmpty())
        keepKeyMemoryIn(r, memoryFile, key, installation.interfaceBox());
    // With 0, the default, the key is in the reader from the start; otherwise it is handed over
    // together with the number of queries to wait for.
    const int afterQueries = r.number(o, "afterQueries", 0, 0, 1 << 30);
    if (afterQueries > 0)
        installation.changeKeyAfterQueries(afterQueries, key);
    else
        installation.insertKey(key);
}
}

std::shared_ptr<SimInstallation> installationFromJson(const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (!document.isObject()) {
        if (error)
            *error = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                   : QStringLiteral("the file must hold one JSON object");
        return nullptr;
    }
    const QJsonObject root = document.object();
    Reader r;
    auto installation = std::make_shared<SimInstallation>();

    // A section that is missing or is no object becomes an empty object, so each of its values
    // takes the default.
    const QJsonObject t = root.value(QLatin1String("timing")).toObject();
    SimTiming timing;
    timing.timeScale = t.value(QLatin1String("timeScale")).toDouble(timing.timeScale);
    // Checked by hand because number() deals in integers and the scale may be a fraction.
    if (timing.timeScale < 0)
        r.fail(QStringLiteral("\"timeScale\" must not be negative"));
    timing.latencyMs = r.number(t, "latencyMs", timing.latencyMs, 0, 5000);
    timing.awakeWindowMs = r.number(t, "awakeWindowMs", timing.awakeWindowMs, 0, 3600000);
    installation->setTiming(timing);

    const QJsonObject box = root.value(QLatin1String("interface")).toObject();
    // The same values go to the box and to the keypad below; reading them once keeps both sides in
    // step.
    const SimSecrets secrets = readSecrets(r, box);
    SimInterfaceBox &b = installation->interfaceBox();
    r.firmware(box, &b.firmwareMajor, &b.firmwareMinor);
    b.productString = box.value(QLatin1String("product")).toString(b.productString);
    b.serialNumber = box.value(QLatin1String("serial")).toString(b.serialNumber);
    b.accessCode = secrets.accessCode;
    b.refuseWrap = box.value(QLatin1String("refuseWrap")).toBool(false);

    // A device section left out is the demo's; null leaves the device out.
    const QJsonValue keypad = root.value(QLatin1String("keypad"));
    if (keypad.isUndefined())
        addDemoKeypad(*installation, secrets);
    else if (!keypad.isNull())
        readKeypad(r, keypad.toObject(), *installation, secrets);
    const QJsonValue locks = root.value(QLatin1String("locks"));
    if (locks.isUndefined()) {
        addDemoLocks(*installation);
    } else {
        // Null or an empty array runs the loop zero times and so leaves the installation without
        // locks, unlike a missing section.
        for (const QJsonValue &lock : locks.toArray())
            readLock(r, lock.toObject(), *installation);
    }
    const QJsonValue key = root.value(QLatin1String("key"));
    if (key.isUndefined())
        installation->insertKey(demoKey());
    else if (!key.isNull())
        readKey(r, key.toObject(), *installation);

    for (const QJsonValue &v : root.value(QLatin1String("faults")).toArray()) {
        const QJsonObject o = v.toObject();
        SimFault fault;
        const QString kind = o.value(QLatin1String("kind")).toString();
        // value() below gives a default kind for an unknown name, so the failure recorded here is
        // what keeps such a fault from being used.
        if (!faultKinds().contains(kind))
            r.fail(QStringLiteral("unknown fault \"%1\"").arg(kind));
        fault.kind = faultKinds().value(kind);
        fault.nth = r.number(o, "nth", 1, 1, 1 << 30);
        fault.count = r.number(o, "count", 1, 1, 1 << 30);
        fault.target = r.target(o);
        fault.byteIndex = r.number(o, "byte", 0, 0, 255);
        // The range starts at 1 because an XOR with 0 would leave the byte as it was. The default
        // 0xFF inverts all bits: 0x5A becomes 0xA5.
        fault.xorMask = quint8(r.number(o, "xor", 0xFF, 1, 255));
        fault.pauseMs = r.number(o, "pauseMs", 100, 0, 60000);
        fault.errorCode = quint8(r.number(o, "error", 0x8B, 0, 255));
        installation->addFault(fault);
    }

    // The only place where errors from the sections stop the build; the installation filled so far
    // is released with its last shared pointer.
    if (!r.ok()) {
        if (error)
            *error = r.error;
        return nullptr;
    }
    return installation;
}

std::shared_ptr<SimInstallation> configuredInstallation(QString *error)
{
    QJsonObject root;
    QString problem;
    if (!configuredDocument(&root, &problem)) {
        if (error)
            *error = problem;
        return nullptr;
    }
    // The object is turned back into text so that both ways in share one parser. With the variable
    // unset it is {}, which selects the demo's parts.
    auto installation = installationFromJson(QJsonDocument(root).toJson(), &problem);
    if (!installation && error)
        *error = QStringLiteral("%1: %2").arg(qEnvironmentVariable(kSimConfigVariable), problem);
    return installation;
}

bool configuredSecrets(SimSecrets *secrets, QString *error)
{
    QJsonObject root;
    QString problem;
    if (!configuredDocument(&root, &problem)) {
        if (error)
            *error = problem;
        return false;
    }
    Reader r;
    *secrets = readSecrets(r, root.value(QLatin1String("interface")).toObject());
    // *secrets has been written by now even on failure, with defaults in place of refused codes,
    // so the caller must go by the return value. Mistakes in other sections are not noticed here.
    if (!r.ok() && error)
        *error = QStringLiteral("%1: %2").arg(qEnvironmentVariable(kSimConfigVariable), r.error);
    return r.ok();
}
