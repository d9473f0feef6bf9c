// The audit file reader, then what the command-line reader prints of a file: the commands that
// open an .aud file run on the input as they run on a file from disk. Input: an .aud file.
//
// Nearly every change to a file breaks its digest, so each input is read twice: as it came (the
// reader's own checks), and with the digest made to match the content (everything after them).
// The reserved byte, which the reader ignores, chooses the display options and the command.

#include "auditfiledigest.h"
#include "fuzzdocument.h"
#include "fuzzoptions.h"
#include "fuzzrequire.h"
#include "fuzzscratchfile.h"

#include "clicommand.h"

#include "audit/auditdocument.h"
#include "audit/auditfile.h"

#include <QTextStream>

#include <array>
#include <memory>

namespace {

constexpr int kReservedByte = 1;

struct CommandLine
{
    const char *command;
    const char *table; // second argument, or null
};

// The commands that read an .aud file, each with every argument it takes.
constexpr CommandLine kFileCommands[] = {
    {"events", nullptr}, {"info", nullptr},   {"users", nullptr},   {"timelock", "T1"}, {"timelock", "T2"},
    {"timelock", "T3"},  {"timelock", "Cl"}, {"timelock", "Op"}, {"timelock", "Dst"}, {"summary", nullptr},
};
constexpr int kCommandCount = int(sizeof kFileCommands / sizeof kFileCommands[0]);

template <std::size_t N>
QByteArray bytesOf(const std::array<quint8, N> &block)
{
    return QByteArray(reinterpret_cast<const char *>(block.data()), int(N));
}

// size bytes of the file from at, zeros where the file ends first.
QByteArray fileBlock(const QByteArray &file, int at, int size)
{
    QByteArray block = at < file.size() ? file.mid(at, size) : QByteArray();
    return block + QByteArray(size - block.size(), '\0');
}

// A document as constructed: no block touched, nothing decoded.
bool asConstructed(const AuditDocument &document, bool fromDevice)
{
    static const auto constructed = std::make_unique<const AuditDocument>();
    const AuditDocument &c = *constructed;
    return document.dallasImage == c.dallasImage && document.deviceAudit == c.deviceAudit
           && document.deviceInfo == c.deviceInfo && document.timeLock1 == c.timeLock1
           && document.timeLock2 == c.timeLock2 && document.timeLock3 == c.timeLock3
           && document.closingPeriods == c.closingPeriods && document.openingPeriods == c.openingPeriods
           && document.dstTable == c.dstTable && document.userStatus == c.userStatus
           && document.usersLog == c.usersLog && document.timeLockFormat == c.timeLockFormat
           && document.events.isEmpty() && document.keypadEvents.isEmpty() && document.lockEvents.isEmpty()
           && document.keypadName.isEmpty() && document.lockName.isEmpty() && document.downloadTime.isNull()
           && document.fromDevice == fromDevice;
}

// The blocks of an accepted file are its bytes at the places its layout gives them, counted here
// from the layout alone.
bool blocksAsInFile(const QByteArray &file, const AuditDocument &document)
{
    using namespace AuditFile;
    const quint8 type = quint8(file.at(0));
    int at = kHeaderSize + file.at(2);
    if (type == kTypeDallas)
        return !document.fromDevice && bytesOf(document.dallasImage) == fileBlock(file, at, AuditDocument::kDallasImageSize);

    at += kSourceSize;
    const int auditSize = type == kTypeDeviceShortAudit ? kShortAuditSize : AuditDocument::kDeviceAuditSize;
    if (!document.fromDevice
        || bytesOf(document.deviceAudit) != fileBlock(file, at, auditSize) + QByteArray(AuditDocument::kDeviceAuditSize - auditSize, '\0'))
        return false;
    at += auditSize;
    for (const QByteArray &block : {bytesOf(document.timeLock1), bytesOf(document.timeLock2), bytesOf(document.timeLock3),
                                    bytesOf(document.closingPeriods), bytesOf(document.openingPeriods),
                                    bytesOf(document.dstTable), bytesOf(document.deviceInfo)}) {
        if (block != fileBlock(file, at, block.size()))
            return false;
        at += block.size();
    }
    // The format byte, from type 4 on (the type read as a signed number), selects the second
    // layout of the periods only when it is 1.
    const bool formatByte = qint8(type) > qint8(kTypeDeviceNoFormatByte) && at < file.size();
    return document.timeLockFormat == ((formatByte && file.at(at) == 1) ? 1 : 0);
}

// A rejected file leaves the document as constructed (only the type byte, when there is one,
// says whether it holds a device audit); an accepted one holds the file's blocks.
void checkRead(const QByteArray &file)
{
    static const bool constructedFromDevice = AuditDocument().fromDevice;
    AuditDocument &document = freshDocument(2);
    const AuditFile::ReadResult result = AuditFile::read(file, document);
    FUZZ_REQUIRE(result.typeRead == !file.isEmpty());
    if (!result.valid) {
        FUZZ_REQUIRE(asConstructed(document, result.typeRead ? !result.isDallas() : constructedFromDevice));
        return;
    }
    FUZZ_REQUIRE(blocksAsInFile(file, document));
}

// What is opened and saved again must read back the same.
void checkSavedAgain(const QByteArray &file)
{
    AuditDocument &opened = freshDocument(0);
    const AuditFile::ReadResult first = AuditFile::read(file, opened);
    if (!first.valid)
        return;
    const quint8 source = first.sourceRead ? first.source : AuditFile::kSourceNone;
    AuditDocument &again = freshDocument(1);
    const AuditFile::ReadResult second = AuditFile::read(AuditFile::write(opened, first.label, source), again);
    FUZZ_REQUIRE(second.valid);
    FUZZ_REQUIRE(second.isDallas() == first.isDallas());
    FUZZ_REQUIRE(again.fromDevice == opened.fromDevice);
    FUZZ_REQUIRE(again.dallasImage == opened.dallasImage);
    FUZZ_REQUIRE(again.deviceAudit == opened.deviceAudit);
    FUZZ_REQUIRE(again.deviceInfo == opened.deviceInfo);
    FUZZ_REQUIRE(again.timeLock1 == opened.timeLock1);
    FUZZ_REQUIRE(again.timeLock2 == opened.timeLock2);
    FUZZ_REQUIRE(again.timeLock3 == opened.timeLock3);
    FUZZ_REQUIRE(again.closingPeriods == opened.closingPeriods);
    FUZZ_REQUIRE(again.openingPeriods == opened.openingPeriods);
    FUZZ_REQUIRE(again.dstTable == opened.dstTable);
    FUZZ_REQUIRE(again.timeLockFormat == opened.timeLockFormat);
    FUZZ_REQUIRE(second.hasEventSource() == first.hasEventSource());
    FUZZ_REQUIRE(second.label == first.label);
}

// What the commands print is CSV that no text from the file can break: no control character but
// the CRLF at the end of each row, and as many fields on every row as on the first.
void checkCsv(const QString &text)
{
    const QStringList rows = text.split(QLatin1String("\r\n"));
    FUZZ_REQUIRE(rows.last().isEmpty());
    int fieldsPerRow = -1;
    for (int r = 0; r + 1 < rows.size(); ++r) {
        int fields = 1;
        bool quoted = false;
        for (const QChar c : rows.at(r)) {
            FUZZ_REQUIRE(c.category() != QChar::Other_Control);
            if (c == QLatin1Char('"'))
                quoted = !quoted;
            else if (c == QLatin1Char(',') && !quoted)
                ++fields;
        }
        FUZZ_REQUIRE(!quoted);
        FUZZ_REQUIRE(fieldsPerRow < 0 || fields == fieldsPerRow);
        fieldsPerRow = fields;
    }
}

void runCommand(const QByteArray &file)
{
    static const FuzzScratchFile scratch(QStringLiteral("input.aud"));
    scratch.write(file);
    const quint8 choice = file.size() > kReservedByte ? quint8(file.at(kReservedByte)) : 0;
    const audit::DisplayOptions options = fuzzDisplayOptions(choice);
    const CommandLine &line = kFileCommands[(choice >> 4) % kCommandCount];

    QString outText;
    QString errText;
    QTextStream out(&outText);
    QTextStream err(&errText);
    CliContext context{options.dateFormat, options.hourFormat, QStringLiteral("en"), out, err, nullptr};
    const CliCommand *command = CliCommands::find(QLatin1String(line.command));
    FUZZ_REQUIRE(command);
    QStringList arguments{scratch.path()};
    if (line.table)
        arguments << QLatin1String(line.table);
    const int status = command->run(arguments, context);
    FUZZ_REQUIRE(status == kExitRead || status == kExitRejected);
    out.flush();
    err.flush();
    FUZZ_REQUIRE(status == kExitRead || !errText.isEmpty());
    FUZZ_REQUIRE(status != kExitRead || !outText.isEmpty());
    checkCsv(outText);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    checkRead(input);

    const QByteArray stamped = withMatchingDigest(input);
    checkRead(stamped);
    checkSavedAgain(stamped);
    runCommand(stamped);
    return 0;
}
