/*
 * Builds simulated devices from setup structures and assembles the demo installation from them.
 * addKeypad and addLock create the device inside the installation, configure it in place and
 * return a reference to it. Event trails come from a seed and a fixed newest time, not from the
 * clock, and events since the last visit are recorded on top with a derived seed. demoInstallation
 * puts the interface box, one keypad, two locks and an audit key together through the same
 * helpers.
 */
#include "sim/simbuilder.h"

#include "sim/simtimelocks.h"

#include <QRandomGenerator>

using namespace SimProtocol;

namespace {
constexpr int kDemoInterfaceMajor = 1;
constexpr int kDemoInterfaceMinor = 5;
constexpr int kDemoLockEvents = 2000;
constexpr int kDemoKeypadEvents = 250;
constexpr int kFirstDstYear = 2024;
constexpr quint8 kLoggedStatus = 0x01;
constexpr int kInstalledUsers = 24;
constexpr int kDemoKeyLockEvents = 600;
constexpr int kDemoKeyKeypadEvents = 60;
constexpr quint64 kDemoKeySerial = 0x0000A5C3112233;
// Sets the events recorded since the last visit apart from the trail of the same seed.
constexpr quint32 kNewEventsSeedMask = 0x5A5A0000;

// Status characters of installed users, by kind of user.
constexpr char kStatusCharacters[] = "4567CDEF";
}

QString familyName(quint8 family)
{
    switch (family) {
    case kFamilyPavora:
        return QStringLiteral("PAVORA");
    case kFamilyKelvra:
    case kFamilyKelvraTwoUser:
        return QStringLiteral("KELVRA");
    default:
        return QStringLiteral("OSTREL");
    }
}

QDateTime simNewestEvent()
{
    return QDateTime(QDate(2025, 6, 12), QTime(17, 42, 5), Qt::UTC);
}

quint32 newEventsSeed(quint32 seed)
{
    // The exclusive or maps different seeds to different results, so two devices with their own
    // seeds keep them here too: 101 (0x65) becomes 0x5A5A0065.
    return seed ^ kNewEventsSeedMask;
}

SimKeypad &addKeypad(SimInstallation &installation, const SimKeypadSetup &setup, const SimSecrets &secrets)
{
    SimKeypad &keypad = installation.addKeypad(setup.family);
    // The device's own family comes first in the list, followed by the extra ones it answers to.
    keypad.setFamilyCodes(QVector<quint8>{setup.family} + setup.alsoAnswers);
    keypad.setFirmware(setup.major, setup.minor);
    keypad.setSpeeds(setup.speeds);
    // A given identification text wins outright. Otherwise the default text is made from the
    // setup's name, or from the family name when that is empty, with the firmware version.
    keypad.setIdentificationText(setup.identification.isEmpty()
                                     ? SimKeypad::defaultIdentificationText(
                                         setup.name.isEmpty() ? familyName(setup.family) : setup.name, setup.major,
                                         setup.minor)
                                     : setup.identification);
    keypad.setWrapKey(setup.wrapKey);
    keypad.setIdentificationCodes(secrets.ostrelCode, secrets.otherCode);
    keypad.events().setRecords(
        deviceEventRecords(generateEvents(setup.events, simNewestEvent(), setup.seed, SimEventSource::Keypad)));
    keypad.events().setCapacity(setup.capacity);
    // Comes after the trail and its capacity are set: the new events have to follow the existing
    // ones, and setRecords after this point would replace them.
    if (setup.newEvents > 0)
        installation.recordEvents(kKeypadAddress, setup.newEvents, newEventsSeed(setup.seed));
    if (setup.timeLocks)
        fillTimeLockAreas(keypad, kFirstDstYear);
    return keypad;
}

SimLock &addLock(SimInstallation &installation, const SimLockSetup &setup)
{
    SimLock &lock = installation.addLock(setup.address, setup.family);
    lock.setFamilyCodes(QVector<quint8>{setup.family} + setup.alsoAnswers);
    lock.setFirmware(setup.major, setup.minor);
    lock.setSpeeds(setup.speeds);
    lock.identity() = setup.identity;
    lock.setEventSets(setup.eventSets);
    lock.setUsersLogSupported(setup.usersLog);
    lock.events().setRecords(
        deviceEventRecords(generateEvents(setup.events, simNewestEvent(), setup.seed, SimEventSource::Lock)));
    lock.events().setCapacity(setup.capacity);
    if (setup.newEvents > 0)
        installation.recordEvents(setup.address, setup.newEvents, newEventsSeed(setup.seed));
    // Must follow the assignment of the identity above, since it writes the status characters into
    // that identity and a later assignment would overwrite them. Status characters given in the
    // setup are therefore replaced when the users log is on.
    if (setup.usersLog)
        fillUsersLog(lock, setup.seed);
    return lock;
}

// Fills the first 24 slots from one seeded generator and leaves the status of the others at '0'.
// The draws depend on their order, so adding or removing one changes the slots after it. Slots
// that are skipped keep the log entry they already had.
void fillUsersLog(SimLock &lock, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray status(SimLock::kUserSlots, '0');
    QVector<SimUserLogEntry> &log = lock.usersLog();
    const QDateTime newest = simNewestEvent();
    for (int slot = 0; slot < kInstalledUsers; ++slot) {
        // The array size counts the closing zero byte: 9 - 1 = 8, so the index runs from 0 to 7
        // and the terminator is never picked.
        status[slot] = kStatusCharacters[random.bounded(int(sizeof kStatusCharacters) - 1)];
        // Slots installed by the setup keep no log entry.
        if (status[slot] == '5' || status[slot] == '7')
            continue;
        // The upper bound is exclusive, so this goes back 30 to 899 days and then forward by less
        // than one day. The latest possible entry is still 29 days and one second older than the
        // newest event.
        const QDateTime when = newest.addSecs(-qint64(random.bounded(30, 900)) * 86400 + random.bounded(86400));
        SimUserLogEntry &entry = log[slot];
        entry.logged = true;
        entry.date = QByteArray();
        // Six binary bytes, not digits, with the year counted from 2000: 14 May 2025 at 09:30:00
        // is stored as 25, 5, 14, 9, 30, 0.
        entry.date.append(char(when.date().year() - 2000)).append(char(when.date().month()))
            .append(char(when.date().day())).append(char(when.time().hour())).append(char(when.time().minute()))
            .append(char(when.time().second()));
        entry.status = kLoggedStatus;
        // The first two slots always get 0 and use no random draw; the later ones get 0 or 1.
        entry.installer = slot <= 1 ? 0x00 : quint8(random.bounded(2) ? 0x01 : 0x00);
    }
    lock.identity().statusCharacters = status;
}

SimDallasKey auditKey(quint8 lockFamily, quint8 lockNumber, int lockEvents, int keypadEvents, quint64 serial)
{
    DallasAuditContent content;
    content.lockFamily = lockFamily;
    content.lockNumber = lockNumber;
    // One hour after the newest event, so that the key is dated later than everything it holds.
    content.written = simNewestEvent().addSecs(3600);
    // The number is padded to six digits after the prefix: lock 1 gives PV0000001.
    content.lockText = dallasLockText(QStringLiteral("PV0%1").arg(lockNumber, 6, 10, QChar('0')),
                                      QStringLiteral("PAVRA"), QStringLiteral("2.04"));
    content.timeDelay = 15;
    content.openWindow = 5;
    content.userStates = QByteArray::fromHex("0d0c0f040000000000000000000000");
    content.keypadText = dallasKeypadText(QStringLiteral("PAVORA"), 2, 15, QStringLiteral("MAIN"), QStringLiteral("15/03/25"));
    // The seeds are fixed and differ between keypad and lock, so the two trails are set apart,
    // while keys made with equal event counts get the same generator input whatever their serial.
    content.keypadEvents = generateEvents(keypadEvents, simNewestEvent(), 11, SimEventSource::Keypad);
    content.lockEvents = generateEvents(lockEvents, simNewestEvent(), 13, SimEventSource::Lock);
    SimDallasKey key = SimDallasKey::make(kDallasKeyFamily, serial);
    key.memory = dallasAuditImage(content);
    return key;
}

SimDallasKey blankAuditKey(quint8 lockFamily, quint8 lockNumber, quint64 serial)
{
    SimDallasKey key = SimDallasKey::make(kDallasKeyFamily, serial);
    key.memory = blankDallasImage(lockFamily, lockNumber);
    return key;
}

void addDemoKeypad(SimInstallation &installation, const SimSecrets &secrets)
{
    SimKeypadSetup keypad;
    keypad.events = kDemoKeypadEvents;
    addKeypad(installation, keypad, secrets);
}

void addDemoLocks(SimInstallation &installation)
{
    for (quint8 address = 1; address <= 2; ++address) {
        SimLockSetup lock;
        lock.address = address;
        lock.events = kDemoLockEvents;
        // Gives the locks seeds 101 and 102, so that they do not share one trail.
        lock.seed = 100 + address;
        // Padded to seven digits: address 1 gives OS0004101.
        lock.identity.serial = QStringLiteral("OS%1").arg(4100 + address, 7, 10, QChar('0'));
        lock.identity.name = QStringLiteral("OSTRL");
        lock.identity.version = QStringLiteral("1.07");
        lock.identity.timeDelay = 10;
        lock.identity.openWindow = 5;
        // Lock 2 is an older model that knows only the second command set.
        if (address == 2)
            lock.eventSets = {SimEventSet::Set6D7D, SimEventSet::Set2D8D};
        addLock(installation, lock);
    }
}

SimDallasKey demoKey()
{
    return auditKey(0x01, 1, kDemoKeyLockEvents, kDemoKeyKeypadEvents, kDemoKeySerial);
}

std::shared_ptr<SimInstallation> demoInstallation(const SimSecrets &secrets)
{
    auto installation = std::make_shared<SimInstallation>();
    // Has to be a reference: the settings below go straight into the installation's own box, and a
    // copy would lose them.
    SimInterfaceBox &box = installation->interfaceBox();
    box.firmwareMajor = kDemoInterfaceMajor;
    box.firmwareMinor = kDemoInterfaceMinor;
    box.accessCode = secrets.accessCode;
    addDemoKeypad(*installation, secrets);
    addDemoLocks(*installation);
    installation->insertKey(demoKey());
    return installation;
}
