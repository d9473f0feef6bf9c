/*
 * Turns the text of a link trace into lines a person can follow. readLinkTrace feeds the lines to
 * one Reader in file order; the Reader splits each into time, direction and rest, parses the bytes
 * into a frame and words it with the name tables and a CRC check. The order matters: the last open
 * line decides whether frames are read as interface or bus frames, and the last request decides
 * how the reply after it is worded. A hidden byte is carried along as unknown, and looking it up
 * gives -1.
 */
#include "link/linktracereader.h"

#include "link/crc8.h"
#include "link/linkpaths.h"
#include "link/linktrace.h"
#include "link/lockbus.h"
#include "link/lockframes.h"
#include "link/replyframe.h"

#include <QMap>
#include <QRegularExpression>
#include <QVector>

namespace {

constexpr int kDescriptionWidth = 60;
// The seed endKeypadRead is sealed with, whatever the keypad's family.
constexpr quint8 kEndReadSeed = 0x01;

// A byte of a traced frame; hidden bytes are unknown.
struct TracedByte
{
    // Stays 0 for a hidden byte, which is also a valid value, so test hidden first.
    quint8 value = 0;
    bool hidden = false;
};
using TracedFrame = QVector<TracedByte>;

const QMap<quint8, QString> &busCommandNames()
{
    static const QMap<quint8, QString> names{
        {BusCommand::ReadLockInfo, QStringLiteral("lock information")},
        {BusCommand::PingLock, QStringLiteral("ping")},
        {BusCommand::ReadUserLogEntry, QStringLiteral("users-log entry")},
        {BusCommand::ReadFirstEvent2D, QStringLiteral("first event (2D/8D)")},
        {BusCommand::ReadFirstEvent6D, QStringLiteral("first event (6D/7D)")},
        {BusCommand::ReadFirstEvent6E, QStringLiteral("first event (6E/7E)")},
        {BusCommand::ReadNextEvent7D, QStringLiteral("next event (6D/7D)")},
        {BusCommand::ReadNextEvent7E, QStringLiteral("next event (6E/7E)")},
        {BusCommand::ReadNextEvent8D, QStringLiteral("next event (2D/8D)")},
        {BusCommand::ReadWrapKey, QStringLiteral("wrap key")},
        {BusCommand::EndKeypadRead, QStringLiteral("end of keypad read")},
        {BusCommand::IdentifyDevice, QStringLiteral("identify")},
        {BusCommand::SecureReadMemory, QStringLiteral("secure memory read")},
        {BusCommand::ReadMemory, QStringLiteral("memory read")},
    };
    return names;
}

// Kept apart from the bus names: an interface frame has its command in byte 1, a bus frame in byte
// 2, and the kind of link picks the table.
const QMap<quint8, QString> &interfaceCommandNames()
{
    static const QMap<quint8, QString> names{
        {InterfaceCommand::UnwrapFrame, QStringLiteral("unwrap")},
        {InterfaceCommand::WrapFrame, QStringLiteral("wrap")},
        {InterfaceCommand::ReadKeyBlock, QStringLiteral("read key page")},
        {InterfaceCommand::WriteKeyBlock, QStringLiteral("write key page")},
        {InterfaceCommand::QueryKey, QStringLiteral("key query")},
        {InterfaceCommand::QueryVersion, QStringLiteral("version query")},
    };
    return names;
}

// Tried from top to bottom by familyOf, where the first seed that fits wins. The last entry is no
// lock family but lets the frame that ends a keypad read be named too.
const QVector<QPair<quint8, QString>> &families()
{
    static const QVector<QPair<quint8, QString>> list{
        {FamilyOstrel, QStringLiteral("Ostrel")},
        {FamilyPavora, QStringLiteral("Pavora")},
        {FamilyKelvra, QStringLiteral("Kelvra")},
        {FamilyKelvraTwoUser, QStringLiteral("Kelvra (2 users)")},
        {kEndReadSeed, QStringLiteral("end-of-read seed")},
    };
    return list;
}

QString hex(int value)
{
    return QStringLiteral("0x%1").arg(value, 2, 16, QLatin1Char('0')).toUpper().replace(QLatin1String("0X"),
                                                                                        QLatin1String("0x"));
}

// Covers both an index past the end of a short frame and a hidden byte, so callers may ask for a
// position without checking the length.
bool known(const TracedFrame &frame, int index)
{
    return index >= 0 && index < frame.size() && !frame.at(index).hidden;
}

// Gives -1 for a missing or hidden byte, which no real byte can be, so a comparison with a command
// or status simply fails.
int at(const TracedFrame &frame, int index)
{
    return known(frame, index) ? frame.at(index).value : -1;
}

QString deviceName(int address)
{
    if (address < 0)
        return QStringLiteral("hidden device");
    if (address == KEYPAD_ADDRESS)
        return QStringLiteral("keypad");
    if (address >= kFirstLockAddress && address <= kLastLockAddress)
        return QStringLiteral("lock %1").arg(address);
    return QStringLiteral("address %1").arg(hex(address));
}

// The family whose seed the frame's CRC checks with.
QString familyOf(const TracedFrame &frame)
{
    for (const TracedByte &byte : frame) {
        // One hidden byte is enough to give up, since the CRC can then be neither computed nor
        // compared.
        if (byte.hidden)
            return QStringLiteral("family hidden");
    }
    QByteArray bytes;
    for (const TracedByte &byte : frame)
        bytes.append(char(byte.value));
    for (const auto &family : families()) {
        const auto *data = reinterpret_cast<const quint8 *>(bytes.constData());
        // The last byte is the CRC and size - 2 is the index of the byte before it: for 01 04 A4
        // 21 the CRC over 01 04 A4 is compared with 21. The size test comes first because a single
        // byte has nothing before its CRC.
        if (bytes.size() > 1 && computeCrc8(data, 0, bytes.size() - 2, family.first) == quint8(bytes.back()))
            return family.second;
    }
    return QStringLiteral("CRC of no family");
}

// The bytes at the start of rest, up to the first word that is no byte.
TracedFrame parseBytes(const QString &rest, QString *after)
{
    TracedFrame frame;
    const QStringList words = rest.split(QLatin1Char(' '));
    int used = 0;
    for (const QString &word : words) {
        if (word.isEmpty())
            break;
        if (word == LinkTrace::hiddenMarker()) {
            frame.append({0, true});
        } else {
            bool ok = false;
            const int value = word.toInt(&ok, 16);
            // Two characters are demanded as well as valid hex, otherwise a word such as bad would
            // be read as a byte.
            if (!ok || word.size() != 2)
                break;
            frame.append({quint8(value), false});
        }
        // Counts the word and the space after it. For 81 06 15, two spaces and a verdict, used
        // ends at 9 and the verdict is what follows, trimmed. When the bytes end the line it is
        // one past the end, where mid gives an empty string.
        used += word.size() + 1;
    }
    *after = rest.mid(used).trimmed();
    return frame;
}

// Headings never reach this object, so its state carries over from one operation to the next until
// an open line or a request replaces it.
class Reader
{
public:
    QString line(const QString &text);

private:
    QString request(const TracedFrame &frame);
    QString reply(const TracedFrame &frame);
    QString busRequest(const TracedFrame &frame);
    QString busReply(const TracedFrame &frame);
    QString interfaceRequest(const TracedFrame &frame);
    QString interfaceReply(const TracedFrame &frame);

    // Set by each open line, also a failed one; before the first, frames are read as bus frames.
    bool m_interface = false;
    // The command byte of the latest request on either kind of link; -1 when there was none yet or
    // the byte was hidden.
    int m_lastCommand = -1;
};

QString Reader::busRequest(const TracedFrame &frame)
{
    // A wake-up is one byte without a command. It returns before m_lastCommand is set, so the
    // command before it stays remembered.
    if (frame.size() == 1 && at(frame, 0) == kWakeUpByte)
        return QStringLiteral("wake-up");
    const int command = at(frame, 2);
    m_lastCommand = command;
    QString text = deviceName(at(frame, 0)) + QStringLiteral(": ")
                   + busCommandNames().value(quint8(command), QStringLiteral("command %1").arg(hex(command)));
    if (command == BusCommand::ReadUserLogEntry && known(frame, 3))
        text += QStringLiteral(" %1").arg(at(frame, 3));
    // The parameters reach up to byte 8, so 9 bytes are the least that hold them. Area and offset
    // come high byte first: 01 and 20 in bytes 6 and 7 give offset 288.
    if (command == BusCommand::ReadMemory && frame.size() >= 9)
        text += QStringLiteral(" area %1 offset %2 count %3")
                    .arg(hex((at(frame, 4) << 8) | at(frame, 5)))
                    .arg((at(frame, 6) << 8) | at(frame, 7))
                    .arg(at(frame, 8));
    return text + QStringLiteral(", ") + familyOf(frame);
}

QString Reader::busReply(const TracedFrame &frame)
{
    // Replies carry the sender's address with the top bit set: 81 becomes lock 1, and FE becomes
    // 7E, the keypad.
    const QString from = deviceName(at(frame, 0) & ~kReplyAddressFlag) + QStringLiteral(": ");
    // The status is looked at before the remembered command, because errors, empty answers and
    // confirmations are told by it alone. A hidden or missing status is -1 and goes on to the
    // default.
    switch (at(frame, BusReplyStatus::kByte)) {
    case BusReplyStatus::Error:
        return from + QStringLiteral("error %1%2")
                          .arg(hex(at(frame, 2)))
                          .arg(at(frame, 2) == kUnsupportedCommandError ? QStringLiteral(" (command not supported)")
                                                                       : QString());
    case BusReplyStatus::NoData:
        return from + QStringLiteral("no data");
    case BusReplyStatus::FirstEvent6D:
    case BusReplyStatus::FirstEvent6E:
        return from + QStringLiteral("first event, pair confirmed");
    default:
        break;
    }
    // The minor number is padded to two digits: bytes 01 and 07 give firmware 1.07, not 1.7.
    if (m_lastCommand == BusCommand::IdentifyDevice && known(frame, 6) && known(frame, 7))
        return from + QStringLiteral("identification, firmware %1.%2").arg(at(frame, 6)).arg(at(frame, 7), 2, 10,
                                                                                              QLatin1Char('0'));
    const QString command = busCommandNames().value(quint8(m_lastCommand));
    if (m_lastCommand == BusCommand::ReadFirstEvent2D || m_lastCommand == BusCommand::ReadNextEvent7D
        || m_lastCommand == BusCommand::ReadNextEvent7E || m_lastCommand == BusCommand::ReadNextEvent8D)
        return from + QStringLiteral("event record");
    return from + QStringLiteral("reply to %1, %2 bytes").arg(command.isEmpty() ? QStringLiteral("?") : command)
                      .arg(frame.size());
}

QString Reader::interfaceRequest(const TracedFrame &frame)
{
    const int command = at(frame, 1);
    m_lastCommand = command;
    QString text = QStringLiteral("interface: ")
                   + interfaceCommandNames().value(quint8(command), QStringLiteral("command %1").arg(hex(command)));
    if ((command == InterfaceCommand::ReadKeyBlock || command == InterfaceCommand::WriteKeyBlock) && known(frame, 3))
        text += QStringLiteral(" at %1").arg((at(frame, 2) << 8) | at(frame, 3));
    return text;
}

QString Reader::interfaceReply(const TracedFrame &frame)
{
    if (at(frame, 1) == kInterfaceRefusalMarker)
        return QStringLiteral("interface: refused (%1)").arg(hex(at(frame, 2)));
    // The answers to a key query are told apart by their whole length; another length falls
    // through to the general text.
    if (m_lastCommand == InterfaceCommand::QueryKey) {
        if (frame.size() == kKeyQueryEmptyLength)
            return QStringLiteral("interface: no key in the reader");
        if (frame.size() == kKeyQueryKeyLength)
            return QStringLiteral("interface: key of family %1").arg(hex(at(frame, kKeyFamilyByte)));
    }
    const QString command = interfaceCommandNames().value(quint8(m_lastCommand));
    return QStringLiteral("interface: reply to %1, %2 bytes").arg(command.isEmpty() ? QStringLiteral("?") : command)
        .arg(frame.size());
}

QString Reader::request(const TracedFrame &frame)
{
    return m_interface ? interfaceRequest(frame) : busRequest(frame);
}

QString Reader::reply(const TracedFrame &frame)
{
    // Bytes hidden from the first on: nothing says what they were.
    if (!known(frame, 0))
        return QStringLiteral("hidden, %1 bytes").arg(frame.size());
    return m_interface ? interfaceReply(frame) : busReply(frame);
}

QString Reader::line(const QString &text)
{
    // The space and the rest are optional, so a bare close line matches too.
    static const QRegularExpression shape(QStringLiteral("^\\s*([0-9.]+) (\\S+) ?(.*)$"));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return text;
    const QString time = match.captured(1);
    const QString direction = match.captured(2);
    const QString rest = match.captured(3);
    auto formatted = [&](const QString &description, const QString &tail) {
        QString out = QStringLiteral("%1 %2  %3  %4").arg(time, 10).arg(direction).arg(description, -kDescriptionWidth)
                          .arg(tail);
        while (out.endsWith(QLatin1Char(' ')))
            out.chop(1);
        return out;
    };
    if (direction == QLatin1String("open")) {
        const QString baud = rest.section(QLatin1Char(' '), 0, 0);
        // The baud rate alone tells the kind of link: 19200 is the interface, another rate the
        // bus.
        m_interface = baud == QString::number(baudRateOf(LinkSpeed::Interface19200));
        return formatted(QStringLiteral("at %1 baud (%2)%3")
                             .arg(baud, m_interface ? QStringLiteral("interface") : QStringLiteral("bus"),
                                  rest.contains(QLatin1String("failed")) ? QStringLiteral(", failed") : QString()),
                         QString());
    }
    if (direction == QLatin1String("close"))
        return formatted(QString(), QString());
    QString after;
    const TracedFrame frame = parseBytes(rest, &after);
    // The verdict is the end of rest, so cutting off its length leaves the bytes. That holds only
    // while rest has no trailing spaces, which readLinkTrace ensures by trimming the line.
    const QString bytes = rest.left(rest.size() - after.size()).trimmed();
    if (direction == QLatin1String(">") && !frame.isEmpty())
        return formatted(request(frame), bytes);
    if (direction == QLatin1String("<") && !frame.isEmpty())
        return formatted(reply(frame), after + QStringLiteral("  ") + bytes);
    if (direction == QLatin1String("<"))
        return formatted(rest.startsWith(QLatin1Char('-')) ? rest.mid(1).trimmed() : rest, QString());
    if (direction == QLatin1String("x"))
        return formatted(QStringLiteral("discarded, %1 bytes").arg(frame.size()), bytes);
    if (direction == QLatin1String("#"))
        return formatted(rest, QString());
    return text;
}

} // namespace

// Empty lines are dropped, and trimming also removes a carriage return before the line break.
// Lines starting with # go around the Reader because they have no time or direction to split off.
QStringList readLinkTrace(const QByteArray &trace)
{
    Reader reader;
    QStringList lines;
    for (const QByteArray &raw : trace.split('\n')) {
        const QString text = QString::fromUtf8(raw).trimmed();
        if (text.isEmpty())
            continue;
        lines << (text.startsWith(QLatin1Char('#')) ? text : reader.line(text));
    }
    return lines;
}
