#pragma once

#include "sim/siminstallation.h"

#include <QDateTime>

#include <memory>

// Building installations in code: the standard keypad, locks and keys with generated contents.

// The values that a secure read needs on both sides: the box's access code and the two
// identification codes the keypad checks. Values of the simulator only.
struct SimSecrets
{
    QByteArray accessCode = QByteArray::fromHex("5a3cc35a");
    QByteArray ostrelCode = QByteArray::fromHex("4f5354");
    QByteArray otherCode = QByteArray::fromHex("504b56");
};

struct SimKeypadSetup
{
    quint8 family = SimProtocol::kFamilyOstrel;
    QVector<quint8> alsoAnswers;      // further family codes it accepts
    int major = 2;
    int minor = 20;
    QString name;                     // empty: the family's name
    QByteArray identification;        // empty: the text that goes with the firmware
    int events = 250;
    quint32 seed = 1;
    QByteArray wrapKey = QByteArray::fromHex("3a71c20e");
    bool timeLocks = true;
    QVector<quint32> speeds{2400, 9600};
    int capacity = 0;                 // the most events kept, oldest dropped; 0: no limit
    int newEvents = 0;                // recorded on top of the trail, as between two visits
};

struct SimLockSetup
{
    quint8 address = 1;
    quint8 family = SimProtocol::kFamilyOstrel;
    QVector<quint8> alsoAnswers;
    int major = 1;
    int minor = 7;
    SimLockIdentity identity;
    int events = 100;
    quint32 seed = 7;
    QVector<SimEventSet> eventSets{SimEventSet::Set6E7E, SimEventSet::Set6D7D, SimEventSet::Set2D8D};
    bool usersLog = true;
    QVector<quint32> speeds{2400, 9600};
    int capacity = 0;                 // the most events kept, oldest dropped; 0: no limit
    int newEvents = 0;                // recorded on top of the trail, as between two visits
};

// The name a keypad of the family shows in its identification.
QString familyName(quint8 family);

// Where generated trails end: a fixed moment, so that contents are the same on every run.
QDateTime simNewestEvent();

// The seed of the events a device set up with newEvents records on top of the trail of seed.
quint32 newEventsSeed(quint32 seed);

SimKeypad &addKeypad(SimInstallation &installation, const SimKeypadSetup &setup, const SimSecrets &secrets);
SimLock &addLock(SimInstallation &installation, const SimLockSetup &setup);
// A users log of installed users with dates and installers, the status characters to match.
void fillUsersLog(SimLock &lock, quint32 seed);

// An audit key (family 0x0C) holding the audit of a lock with the given number of events.
SimDallasKey auditKey(quint8 lockFamily, quint8 lockNumber, int lockEvents, int keypadEvents, quint64 serial);
// An audit key prepared for a lock and not yet written by it.
SimDallasKey blankAuditKey(quint8 lockFamily, quint8 lockNumber, quint64 serial);

// The parts of the demo: its keypad, its two locks, the key in its reader.
void addDemoKeypad(SimInstallation &installation, const SimSecrets &secrets);
void addDemoLocks(SimInstallation &installation);
SimDallasKey demoKey();

// The demo: interface v1.5, an Ostrel keypad with 250 events and a time-lock configuration,
// Ostrel locks 1 and 2 with 2,000 events each and a users log, and an audit key in the reader.
std::shared_ptr<SimInstallation> demoInstallation(const SimSecrets &secrets = SimSecrets());
