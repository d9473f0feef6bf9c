/*
 * Plays the keypad on the bus: identification, plain and secure memory reads, handing out the wrap
 * key, and audit trail events. handle() checks the frame length per command and answers itself or
 * falls through to the event code it shares with other bus devices. Plain and secure reads both
 * end in readArea(), so they see the same memory areas. Handing out the wrap key and ending a read
 * toggle one flag, which secure reads consult when the keypad is strict.
 */
#include "sim/simkeypad.h"

#include "sim/wrapcipher.h"

using namespace SimProtocol;

namespace {
constexpr int kIdentifyFrame = 4;
constexpr int kReadMemoryFrame = 10;
constexpr int kSecureReadFrame = 11;
constexpr int kKeypadFirstEventFrame = 6;
constexpr int kNextEventFrame = 4;
// Secure read request bytes 3..9: R, identification code[3], area, offset, count.
constexpr int kSecureFieldsStart = 3;
constexpr int kSecureFieldsSize = 7;
constexpr int kIdCodeSize = 3;
constexpr int kPlainReadMajor = 3;
}

SimKeypad::SimKeypad(quint8 familyCode) : SimBusDevice(kKeypadAddress, familyCode)
{
    setIdentificationText(defaultIdentificationText("KEYPAD", 1, 0));
}

void SimKeypad::setIdentificationText(const QByteArray &text)
{
    // A longer text is cut and a shorter one padded, so this area gets exactly 32 bytes either
    // way.
    m_areas.insert(kIdentificationArea, text.left(kIdentificationSize).leftJustified(kIdentificationSize, '\0'));
}

// The minor version takes two digits: major 3, minor 5 gives "v3.05".
QByteArray SimKeypad::defaultIdentificationText(const QString &name, int major, int minor)
{
    if (major >= kPlainReadMajor)
        return QStringLiteral("%1 v%2.%3.004 250315").arg(name).arg(major).arg(minor, 2, 10, QChar('0')).toLatin1();
    return QStringLiteral("%1 v%2.%3STANDARD 15/03/25").arg(name).arg(major).arg(minor, 2, 10, QChar('0')).toLatin1();
}

void SimKeypad::setIdentificationCodes(const QByteArray &ostrel, const QByteArray &others)
{
    m_codeOstrel = ostrel;
    m_codeOthers = others;
}

bool SimKeypad::plainReadSupported() const
{
    // The separate flag tells "set to false" from "never set"; only in the second case does the
    // firmware decide.
    return m_plainReadSet ? m_plainRead : firmwareMajor() >= kPlainReadMajor;
}

QByteArray SimKeypad::readArea(quint16 area, int offset, int count, bool *ok) const
{
    const auto found = m_areas.constFind(area);
    *ok = found != m_areas.constEnd() && count > 0 && offset + count <= found->size();
    return *ok ? found->mid(offset, count) : QByteArray();
}

// Unwraps seven bytes: a random byte, three of identification code, then area, offset and count,
// one byte each. The seed the request was sealed with selects the code it must carry.
QByteArray SimKeypad::secureRead(const QByteArray &frame, quint8 seed)
{
    if (m_wrapKeyRequestRequired && !m_wrapKeyHandedOut)
        return errorReply(ErrorAccessDenied);
    const QByteArray fields = unwrapBytes(m_wrapKey, frame.mid(kSecureFieldsStart, kSecureFieldsSize));
    const QByteArray expected = seed == kFamilyOstrel ? m_codeOstrel : m_codeOthers;
    // A code that is not exactly three bytes long matches nothing, so a keypad without codes
    // denies every secure read.
    if (expected.size() != kIdCodeSize || fields.mid(1, kIdCodeSize) != expected)
        return errorReply(ErrorAccessDenied);
    bool ok = false;
    const QByteArray data = readArea(quint8(fields.at(4)), quint8(fields.at(5)), quint8(fields.at(6)), &ok);
    if (!ok)
        return errorReply(ErrorBadArgument);
    // The echoed random byte and identification code travel wrapped in front of the data.
    return echoReply(BusSecureReadMemory, wrapBytes(m_wrapKey, fields.left(1 + kIdCodeSize) + data));
}

QByteArray SimKeypad::handle(const QByteArray &frame, quint8 seed)
{
    const quint8 command = quint8(frame.at(2));
    // The end of a read is the one command sent with a seed of its own.
    if (seed == kEndReadCrcSeed && command != BusEndKeypadRead)
        return QByteArray();
    auto lengthIs = [&](int length) { return frame.size() == length; };
    switch (command) {
    case BusIdentify:
        return lengthIs(kIdentifyFrame) ? identifyReply() : errorReply(ErrorBadArgument);
    case BusReadWrapKey:
        if (!lengthIs(kIdentifyFrame))
            return errorReply(ErrorBadArgument);
        // Stays set over any number of secure reads; only the end of a read clears it.
        m_wrapKeyHandedOut = true;
        return echoReply(BusReadWrapKey, m_wrapKey);
    case BusEndKeypadRead:
        if (!lengthIs(kIdentifyFrame))
            return errorReply(ErrorBadArgument);
        ++m_endReads;
        m_wrapKeyHandedOut = false;
        return echoReply(BusEndKeypadRead);
    case BusReadMemory: {
        // Tested before the length, so a keypad without plain reads answers "unsupported" even to
        // a malformed request.
        if (!plainReadSupported())
            return errorReply(ErrorUnsupported);
        if (!lengthIs(kReadMemoryFrame))
            return errorReply(ErrorBadArgument);
        // Area and offset are two bytes each, high byte first: 00 F0 00 04 means area 0xF0, offset
        // 4.
        const quint16 area = quint16((quint8(frame.at(4)) << 8) | quint8(frame.at(5)));
        const int offset = (quint8(frame.at(6)) << 8) | quint8(frame.at(7));
        bool ok = false;
        const QByteArray data = readArea(area, offset, quint8(frame.at(8)), &ok);
        return ok ? echoReply(BusReadMemory, data) : errorReply(ErrorBadArgument);
    }
    case BusSecureReadMemory:
        return lengthIs(kSecureReadFrame) ? secureRead(frame, seed) : errorReply(ErrorBadArgument);
    case BusFirstEvent2D:
        if (!lengthIs(kKeypadFirstEventFrame))
            return errorReply(ErrorBadArgument);
        break;
    case BusNextEvent8D:
        if (!lengthIs(kNextEventFrame))
            return errorReply(ErrorBadArgument);
        break;
    default:
        break;
    }
    // Unknown commands get here as well; an empty result from eventReply() turns into the
    // unsupported-command error.
    const QByteArray events = eventReply(command, {SimEventSet::Set2D8D});
    return events.isEmpty() ? errorReply(ErrorUnsupported) : events;
}
