/*
 * Plays a lock on the bus: its information block, users log, ping and audit trail. handle() checks
 * each command's frame length, answers the simple ones directly and sends the event commands on to
 * shared code, together with the command sets this lock is configured for.
 */
#include "sim/simlock.h"

using namespace SimProtocol;

namespace {
constexpr int kShortFrame = 4;
constexpr int kUserLogFrame = 5;
constexpr int kLockFirstEventFrame = 6;
constexpr int kFirstEvent6EFrame = 7;
constexpr int kUserLogDateSize = 6;

// Cuts or pads the text to size, so replacing it never shifts the fields behind it: "AB" in 5
// characters becomes "AB" and three spaces.
void putText(QByteArray &bytes, int at, const QString &text, int size)
{
    bytes.replace(at, size, text.toLatin1().left(size).leftJustified(size, ' '));
}

QString twoDigits(int value)
{
    // Clamped to keep the field two characters wide: 7 gives "07", 120 gives "99".
    return QStringLiteral("%1").arg(qBound(0, value, 99), 2, 10, QChar('0'));
}
}

SimLock::SimLock(quint8 address, quint8 familyCode) : SimBusDevice(address, familyCode), m_usersLog(kUserSlots) {}

QByteArray SimLock::infoReply() const
{
    QByteArray r = echoReply(BusReadLockInfo);
    r.append(char(familyCode())).append(char(firmwareMajor())).append(char(firmwareMinor()));
    // Fills up to 159 bytes, the full 160 less the CRC, before the fields are written over fixed
    // positions. The status characters then take bytes 55 to 158.
    r.append(QByteArray(kInfoReplySize - 1 - r.size(), ' '));
    putText(r, kSerialAt, m_identity.serial, 9);
    putText(r, kNameAt, m_identity.name, 5);
    putText(r, kVersionAt, m_identity.version, 4);
    putText(r, kTimeDelayAt, twoDigits(m_identity.timeDelay), 2);
    putText(r, kOpenWindowAt, twoDigits(m_identity.openWindow), 2);
    r.replace(kStatusAt, kUserSlots, m_identity.statusCharacters.left(kUserSlots).leftJustified(kUserSlots, '0'));
    // Cut last, so a shortened block keeps its remaining fields in their usual places.
    return m_infoReplyLength > 0 ? r.left(m_infoReplyLength) : r;
}

QByteArray SimLock::handle(const QByteArray &frame, quint8 /*seed*/)
{
    const quint8 command = quint8(frame.at(2));
    auto lengthIs = [&](int length) { return frame.size() == length; };
    switch (command) {
    case BusIdentify:
        return lengthIs(kShortFrame) ? identifyReply() : errorReply(ErrorBadArgument);
    case BusReadLockInfo:
        return lengthIs(kShortFrame) ? infoReply() : errorReply(ErrorBadArgument);
    case BusPingLock:
        return lengthIs(kShortFrame) ? echoReply(BusPingLock) : errorReply(ErrorBadArgument);
    case BusReadUserLogEntry: {
        if (!m_usersLogSupported)
            return errorReply(ErrorUnsupported);
        const int index = quint8(frame.at(3));
        // Slots run from 0 to 103; 104 gets the same error as a wrong length.
        if (!lengthIs(kUserLogFrame) || index >= kUserSlots)
            return errorReply(ErrorBadArgument);
        const SimUserLogEntry &entry = m_usersLog.at(index);
        // An empty slot is a valid question, answered with a status and not with an error.
        if (!entry.logged)
            return reply(StatusNoData);
        // Forced to six bytes so that status and installer stay at data offsets 6 and 7.
        QByteArray data = entry.date.left(kUserLogDateSize).leftJustified(kUserLogDateSize, '\0');
        data.append(char(entry.status)).append(char(entry.installer));
        return reply(StatusOk, data);
    }
    case BusFirstEvent2D:
    case BusFirstEvent6D:
        if (!lengthIs(kLockFirstEventFrame))
            return errorReply(ErrorBadArgument);
        break;
    case BusFirstEvent6E:
        if (!lengthIs(kFirstEvent6EFrame))
            return errorReply(ErrorBadArgument);
        break;
    case BusNextEvent7D:
    case BusNextEvent7E:
    case BusNextEvent8D:
        if (!lengthIs(kShortFrame))
            return errorReply(ErrorBadArgument);
        break;
    default:
        return errorReply(ErrorUnsupported);
    }
    // Only event commands of the right length arrive here; m_sets goes along, and an empty result
    // is answered as unsupported.
    const QByteArray events = eventReply(command, m_sets);
    return events.isEmpty() ? errorReply(ErrorUnsupported) : events;
}
