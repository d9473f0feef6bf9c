// Writes the seed corpora of the fuzz targets, one folder per target, from the builders the tests
// use: the simulator's event trails, identification texts, time-lock areas and key images, the
// Dallas test image builder, and audit downloads recorded from a simulated installation.
//
//     build/fuzz/fuzz_makecorpus tests/fuzz/corpus
//
// Existing seeds of the same name are replaced; inputs kept from findings are left alone. Seeds of
// downloads with a secure read differ from one run to the next: each wrapped request carries a
// fresh random byte, and the box's answer follows it.

#include "auditfiledigest.h"
#include "downloadfuzzinput.h"

#include "acquire/simulatedsite.h"
#include "audit/dallastestimage.h"

#include "acquire/core/auditdownload.h"
#include "acquire/core/operationreport.h"
#include "audit/auditdocument.h"
#include "audit/auditfile.h"
#include "audit/timelocktables.h"
#include "sim/simdallaskey.h"
#include "sim/simevents.h"
#include "sim/simtimelocks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// Stays empty until main sets it from the command line. Every put resolves its folder against it,
// so no writer may run before that.
QDir g_root;

// Callers don't check for failure: the first folder, open or short-write error ends the whole
// program with status 1, and seeds already written stay on disk. The folder is made before the
// open because QFile::open does not create missing folders.
void put(const char *target, const char *name, const QByteArray &bytes)
{
    const QString folder = g_root.filePath(QLatin1String(target));
    QFile file(QDir(folder).filePath(QLatin1String(name)));
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
}

// Writes bytes into a fixed block from at onwards. What would pass the end of the block is dropped
// without notice, and bytes the input does not reach keep their value: four bytes at offset 62 of
// a 64-byte block change only the last two. The offset must not be negative.
template <std::size_t N>
void copyInto(std::array<quint8, N> &block, const QByteArray &bytes, int at = 0)
{
    for (int i = 0; i < bytes.size() && at + i < int(N); ++i)
        block[std::size_t(at + i)] = quint8(bytes.at(i));
}

template <std::size_t N>
QByteArray bytesOf(const std::array<quint8, N> &block)
{
    return QByteArray(reinterpret_cast<const char *>(block.data()), int(N));
}

// ---- Device audits -------------------------------------------------------------------------

// A lock download keeps its information reply from this byte on, after the keypad's text.
constexpr int kLockInfoReplyStart = 8;

// 12/06/2025 17:42:05, the download moment of every seed.
QByteArray downloadMoment()
{
    // One plain binary byte per field, not BCD: 0x19 is 25 for the year within the century, then
    // month 6, day 12, and 0x11, 0x2a, 0x05 for 17:42:05. kLabel spells out the same moment and
    // has to be changed with it.
    return QByteArray::fromHex("19060c112a05");
}

QByteArray eventRecords(int count, quint32 seed, SimEventSource source)
{
    return deviceEventRecords(generateEvents(count, simNewestEvent(), seed, source));
}

// The text is set on a simulated keypad and read back from it, so the seeds hold it in the form
// the simulator gives out. The version numbers let a caller choose between an older and a newer
// text.
QByteArray keypadText(int major, int minor)
{
    SimKeypad keypad(SimProtocol::kFamilyOstrel);
    keypad.setIdentificationText(SimKeypad::defaultIdentificationText(QStringLiteral("OSTREL"), major, minor));
    return keypad.identificationText();
}

// The identification block a lock download leaves: the moment, the keypad's text, the lock's
// information block.
QByteArray lockInfoBlock()
{
    // The identity and the users log are filled in before infoReply() is called further down, so
    // that the reply is taken from the finished lock.
    SimLock lock(1, SimProtocol::kFamilyOstrel);
    lock.identity().serial = QStringLiteral("OS0004101");
    lock.identity().name = QStringLiteral("OSTRL");
    lock.identity().version = QStringLiteral("1.07");
    lock.identity().timeDelay = 10;
    lock.identity().openWindow = 5;
    fillUsersLog(lock, 7);
    QByteArray block = downloadMoment() + keypadText(2, 20);
    // The first eight bytes of the reply are skipped and the rest follows the keypad's text
    // directly. A wrong start would shift every lock field in the block.
    block.append(lock.infoReply().mid(kLockInfoReplyStart));
    // Cuts a block that is too long but does not pad a short one. Padding is left to the users of
    // the block: copyInto leaves the rest of the array alone, and deviceAuditInput fills up with
    // zeros.
    return block.left(AuditDocument::kDeviceInfoSize);
}

QByteArray keypadInfoBlock(int major, int minor)
{
    return downloadMoment() + keypadText(major, minor);
}

// The simulator's time-lock configuration, with the periods in either layout.
void fillTimeLocks(AuditDocument &document, bool pooled)
{
    // The areas are copied over whatever the document holds, without clearing it first, so an area
    // shorter than its table leaves the end of the table as it was.
    SimKeypad keypad(SimProtocol::kFamilyOstrel);
    fillTimeLockAreas(keypad, 2024);
    copyInto(document.timeLock1, keypad.area(1));
    copyInto(document.timeLock2, keypad.area(2));
    copyInto(document.timeLock3, keypad.area(3));
    // Only the closing and opening periods depend on the layout: areas 10 and 11 when pooled, 4
    // and 5 otherwise. The three time locks and the daylight-saving table come from the same areas
    // in both cases.
    copyInto(document.closingPeriods, keypad.area(pooled ? 10 : 4));
    copyInto(document.openingPeriods, keypad.area(pooled ? 11 : 5));
    copyInto(document.dstTable, keypad.area(6));
    // Has to agree with the areas chosen above, as the period tables themselves are copied without
    // any mark of their layout.
    document.timeLockFormat = pooled ? 1 : 0;
}

// ---- Audit files ---------------------------------------------------------------------------

const QString kLabel = QStringLiteral("Download time and date: 12/06/2025 17.42.05");

QByteArray keypadAuditFile()
{
    auto document = std::make_unique<AuditDocument>();
    document->fromDevice = true;
    copyInto(document->deviceInfo, keypadInfoBlock(2, 20));
    copyInto(document->deviceAudit, eventRecords(30, 1, SimEventSource::Keypad));
    fillTimeLocks(*document, false);
    return AuditFile::write(*document, kLabel, AuditFile::kSourceKeypad);
}

// Uses the pooled periods where keypadAuditFile uses the separate ones, so the two device seeds
// cover both values of the format byte.
QByteArray lockAuditFile()
{
    auto document = std::make_unique<AuditDocument>();
    document->fromDevice = true;
    copyInto(document->deviceInfo, lockInfoBlock());
    copyInto(document->deviceAudit, eventRecords(40, 8, SimEventSource::Lock));
    fillTimeLocks(*document, true);
    return AuditFile::write(*document, kLabel, AuditFile::kSourceLock);
}

// With fromDevice false the content is the key image, and the device blocks are not filled in. The
// label is a parameter so that one seed can start with an unusual character.
QByteArray dallasAuditFile(const QString &label = kLabel)
{
    auto document = std::make_unique<AuditDocument>();
    document->fromDevice = false;
    copyInto(document->dallasImage, auditKey(0x01, 1, 40, 10, 0x1234).memory);
    return AuditFile::write(*document, label, AuditFile::kSourceNone);
}

// The smallest device file: no label, no source, and no block filled in after the document is
// created.
QByteArray emptyDeviceFile()
{
    auto document = std::make_unique<AuditDocument>();
    document->fromDevice = true;
    return AuditFile::write(*document, QString(), AuditFile::kSourceNone);
}

// A type-4 file in an older layout: type 3 has no format byte, type 2 also a shorter audit block.
QByteArray olderLayout(const QByteArray &typeFour, quint8 type)
{
    // The third byte of the file is the label's length in bytes, and both offsets below build on
    // it. It is read as a char, so where char is signed this holds for labels of up to 127 bytes.
    const int labelBytes = typeFour.at(2);
    const int auditAt = AuditFile::kHeaderSize + labelBytes + AuditFile::kSourceSize;
    const int formatAt = auditAt + AuditDocument::kDeviceAuditSize + AuditFile::kDeviceTablesSize;
    // Cutting at formatAt removes the format byte and everything behind it, the old digest
    // included. For type 2 the end of the audit block is then taken out as well, so that the
    // tables move up to follow its first kShortAuditSize bytes.
    QByteArray file = typeFour.left(formatAt);
    if (type == AuditFile::kTypeDeviceShortAudit)
        file.remove(auditAt + AuditFile::kShortAuditSize, AuditDocument::kDeviceAuditSize - AuditFile::kShortAuditSize);
    file[0] = char(type);
    // The digest comes last because the cuts and the new type byte change the content it has to
    // match.
    return withMatchingDigest(file);
}

// The reserved byte, which the reader ignores, tells fuzz_auditfile which command to run (high
// four bits: events, info, users, then the time-lock tables T1, T2, T3, Cl, Op, Dst).
QByteArray forCommand(QByteArray file, int command)
{
    // The file is passed by value, so the caller's copy keeps its own reserved byte. Command 6
    // becomes 0x60 and command 8 becomes 0x80; a number above 15 would not fit the high four bits.
    file[1] = char(command << 4);
    return file;
}

void writeAuditFiles()
{
    // Built once and used for three seeds, so the type 4, type 3 and type 2 files carry the same
    // label and events, apart from what the older layouts leave out.
    const QByteArray keypad = keypadAuditFile();
    put("auditfile", "keypad.aud", forCommand(keypad, 1));
    put("auditfile", "lock-pooled-periods.aud", forCommand(lockAuditFile(), 6));
    put("auditfile", "dallas.aud", forCommand(dallasAuditFile(), 2));
    // A label stored from a text that starts with U+FFFE begins with the bytes of a big-endian mark.
    put("auditfile", "label-starting-with-fffe.aud", forCommand(dallasAuditFile(QChar(0xFFFE) + kLabel), 1));
    put("auditfile", "empty-device.aud", forCommand(emptyDeviceFile(), 8));
    put("auditfile", "type3.aud", forCommand(olderLayout(keypad, AuditFile::kTypeDeviceNoFormatByte), 3));
    // Does not go through forCommand, so the reserved byte stays as AuditFile::write left it.
    put("auditfile", "type2.aud", olderLayout(keypad, AuditFile::kTypeDeviceShortAudit));
}

// ---- Dallas images -------------------------------------------------------------------------

QByteArray imageBytes(const audit::DallasImage &image)
{
    // QByteArray copies the bytes here, so the result stays valid after the image is gone. That
    // matters because writeDallasImages passes in temporaries.
    return QByteArray(reinterpret_cast<const char *>(image.data()), int(image.size()));
}

// The image without its trailing fill blocks: the target supplies them again.
QByteArray writtenBlocks(const QByteArray &image)
{
    // Works back from the end in whole blocks and stops at the first that differs from the fill in
    // even one byte. Fill blocks between written ones therefore stay: written, fill, written,
    // fill, fill is cut to three blocks. An image of nothing but fill comes out empty.
    const QByteArray fill(audit::kDallasBlockSize, char(audit::kDallasFillByte));
    int end = image.size();
    while (end >= audit::kDallasBlockSize && image.mid(end - audit::kDallasBlockSize, audit::kDallasBlockSize) == fill)
        end -= audit::kDallasBlockSize;
    return image.left(end);
}

void writeDallasImages()
{
    const QByteArray key = auditKey(0x01, 1, 60, 12, 0x1234).memory;
    put("dallasimage", "audit-key", writtenBlocks(key));
    put("dallasimage", "blank-kelvra", writtenBlocks(blankDallasImage(0x21, 1)));
    // A key the lock has written to its last block: the chain runs to the end of the data area.
    put("dallasimage", "full-key", auditKey(0x21, 1, 1300, 60, 0x5678).memory);

    // Flips a single bit in the sixth byte of the second block and leaves the stored checksums as
    // they were. XOR is sure to change the byte, whatever it holds: 0x03 would become 0x43.
    QByteArray damaged = writtenBlocks(key);
    damaged[audit::kDallasBlockSize + 5] = char(damaged.at(audit::kDallasBlockSize + 5) ^ 0x40);
    put("dallasimage", "crc-error", damaged);

    // Puts both record kinds, 0x42 with a text and 0x41 with event entries, into one trail, each
    // once for the keypad and once for lock 1. The last events record ends in six zero bytes after
    // its entries.
    DallasTestImage records;
    records.date(24, 3, 15, 9, 30, 0)
        .record(0x42, KEYPAD_ADDRESS, DallasTestImage::keypadText())
        .record(0x42, 1, DallasTestImage::lockText())
        .record(0x41, KEYPAD_ADDRESS, DallasTestImage::entry(100, 5, 3) + DallasTestImage::entry(90, 93, 0))
        .record(0x41, 1, DallasTestImage::entry(95, 96, 7) + DallasTestImage::entry(80, 17, 93)
                             + DallasTestImage::entry(79, 2, 0) + QByteArray(6, '\0'))
        .end();
    records.put(109, QByteArray::fromHex("0f05")).put(116, QByteArray::fromHex("0d0c0f04"));
    put("dallasimage", "every-record", writtenBlocks(imageBytes(records.image())));

    // An events record that ends 6 bytes before the end of the only block, then a date record.
    DallasTestImage shortBlock;
    // The 77 zero bytes decide where this record ends. Changing the entry or the padding moves the
    // date record away from the end of the block, and the seed no longer tests that edge.
    shortBlock.record(0x41, 1, DallasTestImage::entry(100, 5, 3) + QByteArray(77, '\0'));
    // Appended to the raw area by hand instead of through date(), because just the start of the
    // record is wanted, without a date after it.
    shortBlock.area.append(QByteArray::fromHex("0040"));
    put("dallasimage", "date-record-past-the-end", writtenBlocks(imageBytes(shortBlock.image())));
}

// ---- Device audit decoders -----------------------------------------------------------------

// Options, source, keypad record count, identification block, keypad records, device audit.
QByteArray deviceAuditInput(quint8 options, quint8 source, const QByteArray &info, const QByteArray &keypadRecords,
                            const QByteArray &audit)
{
    QByteArray input;
    // The third byte counts keypad records of eight bytes each, so 160 bytes give 20. As it is a
    // single byte, no more than 255 records can be announced.
    input.append(char(options)).append(char(source)).append(char(keypadRecords.size() / 8));
    // Padded with zeros or cut to exactly kDeviceInfoSize, so the keypad records start at the same
    // offset whatever the length of the identification block.
    input.append(info.leftJustified(AuditDocument::kDeviceInfoSize, '\0', true));
    // The device audit has no length of its own; eight zero bytes, the size of one record, follow
    // it at the end of the input.
    input.append(keypadRecords).append(audit).append(QByteArray(8, '\0'));
    return input;
}

void writeDeviceAudits()
{
    put("deviceaudit", "keypad-older-text",
        deviceAuditInput(0x00, KEYPAD_ADDRESS, keypadInfoBlock(2, 20), {}, eventRecords(40, 1, SimEventSource::Keypad)));
    put("deviceaudit", "keypad-newer-text",
        deviceAuditInput(0x05, KEYPAD_ADDRESS, keypadInfoBlock(3, 1), {}, eventRecords(20, 2, SimEventSource::Keypad)));
    // The one seed here with keypad records of its own. In the other two the count is 0 and the
    // device audit follows the identification block directly.
    put("deviceaudit", "lock-with-keypad-events",
        deviceAuditInput(0x04, 1, lockInfoBlock(), eventRecords(20, 3, SimEventSource::Keypad),
                         eventRecords(40, 4, SimEventSource::Lock)));
}

// ---- Time-lock decoders --------------------------------------------------------------------

QByteArray timeLockInput(quint8 options, const AuditDocument &document)
{
    // The six tables follow the option byte in fixed order and at full size, with no lengths
    // between them, so whatever splits the input must use the same sizes. The document's
    // timeLockFormat is not part of it.
    return QByteArray(1, char(options)) + bytesOf(document.timeLock1) + bytesOf(document.timeLock2)
           + bytesOf(document.timeLock3) + bytesOf(document.closingPeriods) + bytesOf(document.openingPeriods)
           + bytesOf(document.dstTable);
}

void writeTimeLocks()
{
    auto document = std::make_unique<AuditDocument>();
    fillTimeLocks(*document, false);
    put("timelocks", "first-layout", timeLockInput(0x00, *document));
    fillTimeLocks(*document, true);
    put("timelocks", "second-layout", timeLockInput(0x05, *document));

    // A single period of each kind, a daylight-saving record, and a closing period erased to 0xFF.
    document = std::make_unique<AuditDocument>();
    // Day 1 and period 1, both counted from zero: the offset passes all periods of day 0 and the
    // first of day 1. The document is a new one because copyInto would otherwise leave the
    // simulator's periods around these few records.
    constexpr int kMondaySecondPeriod = (1 * audit::kPeriodsPerDay + 1) * audit::kWeeklyPeriodSize;
    copyInto(document->timeLock1, QByteArray::fromHex("00081e0c"), kMondaySecondPeriod);
    copyInto(document->closingPeriods, QByteArray::fromHex("191400081a940012"));
    // Starts one record further on, so the erased period comes after a valid one in the same
    // table.
    copyInto(document->closingPeriods, QByteArray::fromHex("ff04000804040012"), audit::kPeriodRecordSize);
    copyInto(document->openingPeriods, QByteArray::fromHex("8504000a05040010"));
    copyInto(document->dstTable, QByteArray::fromHex("1c031f0a12"));
    put("timelocks", "single-records", timeLockInput(0x01, *document));
}

// ---- Audit downloads -----------------------------------------------------------------------

// Passes everything on to the simulated bridge and keeps, for each request, what the first read
// after it and the reads that follow brought: the answers ReplayBridge gives back in the same order.
class RecordingBridge : public UsbBridgeApi
{
public:
    // The inner bridge is not owned and has to outlive the recorder.
    explicit RecordingBridge(UsbBridgeApi *inner) : m_inner(inner) {}

    QVector<QByteArray> answers;

    int getNumDevices(quint32 *count) override { return m_inner->getNumDevices(count); }
    int getProductString(quint32 index, char *buffer, quint32 option) override
    {
        return m_inner->getProductString(index, buffer, option);
    }
    int open(quint32 index, Handle *handle) override { return m_inner->open(index, handle); }
    int close(Handle handle) override { return m_inner->close(handle); }
    int read(Handle handle, quint8 *buffer, quint32 toRead, quint32 *bytesRead) override
    {
        // The bytes are kept whatever the status, since a read may report a time-out and still
        // bring some. The first read after a write opens a new entry even if it brings nothing,
        // which records silence. A write, another write, then reads of 3 and 2 bytes give one
        // entry of 5. A write must come before the very first read, or there is no entry to append
        // to.
        const int status = m_inner->read(handle, buffer, toRead, bytesRead);
        if (m_awaitingAnswer) {
            answers.append(QByteArray());
            m_awaitingAnswer = false;
        }
        answers.last().append(reinterpret_cast<const char *>(buffer), int(*bytesRead));
        return status;
    }
    int write(Handle handle, const quint8 *buffer, quint32 length, quint32 *bytesWritten) override
    {
        // Just a flag, so a request that nobody reads after, such as the wake-up byte, leaves no
        // entry. ReplayBridge counts in the same way; if the two differed, every later answer
        // would go to the wrong request.
        m_awaitingAnswer = true;
        return m_inner->write(handle, buffer, length, bytesWritten);
    }
    int flushBuffers(Handle handle, quint8 transmit, quint8 receive) override
    {
        return m_inner->flushBuffers(handle, transmit, receive);
    }
    int setTimeouts(quint32 readMs, quint32 writeMs) override { return m_inner->setTimeouts(readMs, writeMs); }
    int setBaudRate(Handle handle, quint32 baud) override { return m_inner->setBaudRate(handle, baud); }
    int setLineControl(Handle handle, quint16 control) override { return m_inner->setLineControl(handle, control); }
    int setFlowControl(Handle handle, quint8 cts, quint8 rts, quint8 dtr, quint8 dsr, quint8 dcd, quint8 xon) override
    {
        return m_inner->setFlowControl(handle, cts, rts, dtr, dsr, dcd, xon);
    }

private:
    UsbBridgeApi *m_inner;
    bool m_awaitingAnswer = false;
};

// Only critical errors get through, to stderr, so that a failed recording says why before
// recordDownload ends the program.
class SilentReport : public OperationReport
{
public:
    void setProgress(bool) override {}
    void updateProgress(int) override {}
    void setText(const QString &, bool) override {}
    void errorCritical(const QString &message) override { std::fprintf(stderr, "  %s\n", qPrintable(message)); }
    void errorInformation(const QString &) override {}
};

// Runs a download against the installation that setUp builds and returns it as a fuzz input.
DownloadFuzzInput recordDownload(int family, quint8 target, int count,
                                 const std::function<void(SimulatedSite &)> &setUp)
{
    SimulatedSite site(SimTransport::UsbBridge);
    setUp(site);
    if (!site.plugIn())
        std::exit(1);
    // Wraps the bridge in use at this point and then takes its place, so the simulated site still
    // gets every call. It is declared before the link and the download, which are therefore
    // destroyed first, while the recorder still exists.
    RecordingBridge recorder(usbBridge());
    setUsbBridge(&recorder);
    const SecurityCodes codes = site.codes();
    // Nothing sets this, so a recording runs to its end. The cancelled seed is made afterwards, by
    // changing the input.
    std::atomic<bool> stop{false};
    SilentReport report;
    DeviceLink link;
    AuditDownload download(&link, target, count, family, &codes, &stop, &report);
    // Only a download that succeeds becomes a seed, so each setUp has to describe an installation
    // that the requested family and target can be read from.
    if (!download.run()) {
        std::fprintf(stderr, "a recorded download failed\n");
        std::exit(1);
    }
    DownloadFuzzInput input;
    input.family = family;
    input.target = target;
    input.eventCount = count;
    input.answers = recorder.answers;
    // An answer that is too long stops the program instead of being cut, as a shortened answer
    // would no longer replay the recorded download.
    for (const QByteArray &answer : input.answers) {
        if (answer.size() > DownloadFuzzInput::kLongestAnswer) {
            std::fprintf(stderr, "an answer does not fit its length byte\n");
            std::exit(1);
        }
    }
    return input;
}

SimLockSetup lockSetup(int events, QVector<SimEventSet> sets)
{
    SimLockSetup setup;
    setup.events = events;
    setup.eventSets = std::move(sets);
    return setup;
}

void writeDownloads()
{
    const auto olderKeypad = [](SimulatedSite &site) {
        SimKeypadSetup setup;
        setup.events = 12;
        site.addKeypad(setup);
    };
    const DownloadFuzzInput secure = recordDownload(AuditDownload::Ostrel, KEYPAD_ADDRESS, 0, olderKeypad);
    put("auditdownload", "keypad-secure-read", secure.encode());
    // The variants keep the recorded answers and change one setting each, so the replay leaves the
    // recorded path at a chosen point. Starting again from secure below keeps the missing codes
    // out of the next variant.
    DownloadFuzzInput variant = secure;
    variant.codesSet = false;
    put("auditdownload", "keypad-without-codes", variant.encode());
    variant = secure;
    // ReplayBridge counts opens from 1, so the first two succeed and the third fails.
    variant.failingOpen = 3;
    put("auditdownload", "keypad-reopen-fails", variant.encode());

    put("auditdownload", "keypad-plain-read",
        recordDownload(AuditDownload::Ostrel, KEYPAD_ADDRESS, 0, [](SimulatedSite &site) { site.addPlainKeypad(10); })
            .encode());

    // The lambdas capture by reference, which is fine because recordDownload calls them before it
    // returns.
    DownloadFuzzInput lock = recordDownload(AuditDownload::Ostrel, 1, 0, [&](SimulatedSite &site) {
        olderKeypad(site);
        site.addLockWithEvents(10);
    });
    put("auditdownload", "lock-6e", lock.encode());
    lock.cancelAfterReport = 6;
    put("auditdownload", "lock-6e-cancelled", lock.encode());

    // Asks for 5 of the lock's 8 events, where the other recordings pass a count of 0. The address
    // set below has to equal the target, 2, for the lock to be the one asked.
    put("auditdownload", "lock-6d",
        recordDownload(AuditDownload::Ostrel, 2, 5, [&](SimulatedSite &site) {
            olderKeypad(site);
            SimLockSetup setup = lockSetup(8, {SimEventSet::Set6D7D, SimEventSet::Set2D8D});
            setup.address = 2;
            site.addLock(setup);
        }).encode());
    put("auditdownload", "lock-2d-no-events",
        recordDownload(AuditDownload::Ostrel, 1, 0, [&](SimulatedSite &site) {
            olderKeypad(site);
            site.addLock(lockSetup(0, {SimEventSet::Set2D8D}));
        }).encode());
    put("auditdownload", "pavora-keypad",
        recordDownload(AuditDownload::Pavora, KEYPAD_ADDRESS, 0, [](SimulatedSite &site) {
            SimKeypadSetup setup;
            setup.family = SimProtocol::kFamilyPavora;
            setup.events = 6;
            site.addKeypad(setup);
        }).encode());
    // The requested family and the keypad's family differ on purpose, and the download still has
    // to succeed for the seed to be written.
    put("auditdownload", "ostrel-answering-kelvra",
        recordDownload(AuditDownload::Ostrel, KEYPAD_ADDRESS, 0, [](SimulatedSite &site) {
            SimKeypadSetup setup;
            setup.family = SimProtocol::kFamilyKelvra;
            setup.events = 6;
            site.addKeypad(setup);
        }).encode());
    // Both devices are limited to 2400 baud, so the shared olderKeypad, which keeps its default
    // speeds, is not used here.
    put("auditdownload", "lock-at-2400-baud",
        recordDownload(AuditDownload::Ostrel, 1, 0, [&](SimulatedSite &site) {
            SimKeypadSetup keypad;
            keypad.events = 4;
            keypad.speeds = {2400};
            site.addKeypad(keypad);
            SimLockSetup setup = lockSetup(4, {SimEventSet::Set6E7E});
            setup.speeds = {2400};
            site.addLock(setup);
        }).encode());
}

// ---- Codes files and installation files ----------------------------------------------------

void writeCodesFiles()
{
    put("codesfile", "commented", "# interface and keypad codes\naccess=5a3cc35a\nostrel=4f5354\nother=504b56\n");
    // The same three values as in the first seed, with capitals, spaces, colons, CRLF line ends, a
    // blank line and no newline at the end.
    put("codesfile", "separators", "ACCESS = 5A:3C:C3:5A\r\n\r\nostrel= 4f 53 54\nother =50:4b:56");
    put("codesfile", "missing-line", "access=5a3cc35a\nostrel=4f5354\n");
    // One digit is a g, and the last line is an equals sign with neither name nor value.
    put("codesfile", "not-hexadecimal", "access=5a3cc35g\nostrel=4f5354\nother=504b56\n=\n");
}

// The example of the simulator's own description, and smaller ones around it.
void writeInstallationFiles()
{
    QFile readme(QStringLiteral(HALVEX_SIM_README));
    if (!readme.open(QIODevice::ReadOnly))
        std::exit(1);
    // The dot has to match line ends for the block to span lines, and the lazy .*? stops at the
    // first closing fence. A greedy match would run on to the last fence and take in the text
    // between.
    const QRegularExpression block(QStringLiteral("```json\\n(.*?)```"), QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = block.match(QString::fromUtf8(readme.readAll()));
    // If the description loses its JSON example, the program stops here instead of writing an
    // empty seed.
    if (!match.hasMatch())
        std::exit(1);
    put("simconfig", "readme-example.json", match.captured(1).toUtf8());
    put("simconfig", "keypad-only.json",
        R"({"timing": {"timeScale": 0}, "keypad": {"family": 225, "firmware": "3.01", "events": 5, "plainRead": false}})");
    // The adjacent literals join into one line of JSON. Some numbers are plain and others are
    // hexadecimal strings, and the faults name their target both by word and by address.
    put("simconfig", "key-and-faults.json",
        R"({"key": {"content": "blank", "lockFamily": "0x21", "lock": 2}, "locks": [{"address": "0x3", "events": 1,)"
        R"( "eventSets": ["2d"], "statusCharacters": "57CD"}], "faults": [{"kind": "unplug", "target": "interface"},)"
        R"( {"kind": "corruptByte", "target": 3, "byte": 2, "xor": "0x10", "nth": 2, "count": 3}]})");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_makecorpus CORPUS_FOLDER\n");
        return 2;
    }
    // A relative folder is taken from the working directory. The writers end the program
    // themselves on an error, so the return below is reached only when every seed was written;
    // wrong usage gives 2, a failure 1.
    g_root = QDir(QString::fromLocal8Bit(argv[1]));
    writeAuditFiles();
    writeDallasImages();
    writeDeviceAudits();
    writeTimeLocks();
    writeCodesFiles();
    writeInstallationFiles();
    writeDownloads();
    return 0;
}
