// The audit download against an installation that answers anything: every answer of the keypad,
// the locks and the interface box comes from the input, through the same transport seam the
// program uses (the USB bridge behind the link). Input layout in downloadfuzzinput.h.
//
// The download pauses 100 ms after each wake-up byte for the bus to wake; nothing here needs the
// pause, so this target is linked with QThread::msleep replaced by the no-op at the end.

#include "downloadfuzzinput.h"
#include "fuzzrequire.h"
#include "replaybridge.h"

#include "acquire/core/auditdownload.h"
#include "acquire/core/operationreport.h"
#include "audit/auditdocument.h"
#include "link/lockbus.h"
#include "link/usbbridge.h"

#include <QSet>

#include <algorithm>
#include <atomic>

namespace {

constexpr int kRecordSize = AuditDownload::kEventRecordSize;

// Counts what the download reports and presses Cancel after the chosen progress report.
class FuzzReport : public OperationReport
{
public:
    FuzzReport(std::atomic<bool> *stop, int cancelAfterReport) : m_stop(stop), m_cancelAfter(cancelAfterReport) {}

    void setProgress(bool) override {}
    void updateProgress(int percent) override
    {
        FUZZ_REQUIRE(percent >= 0 && percent <= 100);
        if (++reports == m_cancelAfter)
            m_stop->store(true);
    }
    void setText(const QString &, bool) override {}
    void errorCritical(const QString &) override { ++critical; }
    void errorInformation(const QString &) override { ++information; }

    int reports = 0;
    int critical = 0;
    int information = 0;

private:
    std::atomic<bool> *m_stop;
    int m_cancelAfter;
};

bool allZero(const quint8 *begin, const quint8 *end)
{
    return std::all_of(begin, end, [](quint8 byte) { return byte == 0; });
}

// The records that answers carrying an event hold; an error reply, an end-of-audit reply or one
// too short for a record carries none.
QSet<QByteArray> recordsCarried(const QVector<QByteArray> &answers)
{
    QSet<QByteArray> records;
    for (const QByteArray &answer : answers) {
        if (answer.size() < kEventReplyDataStart + kEventRecordLength)
            continue;
        const quint8 status = quint8(answer.at(BusReplyStatus::kByte));
        if (status != BusReplyStatus::Error && status != BusReplyStatus::NoData)
            records.insert(answer.mid(kEventReplyDataStart, kEventRecordLength));
    }
    return records;
}

} // namespace

extern "C" void __wrap__ZN7QThread6msleepEm(unsigned long) {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzBytes bytes(data, size);
    const DownloadFuzzInput input = DownloadFuzzInput::decode(bytes);
    ReplayBridge bridge(input.answers, input.failingOpen);
    setUsbBridge(&bridge);

    DeviceLink link;
    const SecurityCodes codes{{0x11, 0x22, 0x33, 0x44}, {0x55, 0x66, 0x77}, {0x88, 0x99, 0xAA}};
    std::atomic<bool> stop{false};
    FuzzReport report(&stop, input.cancelAfterReport);
    AuditDownload download(&link, input.target, input.eventCount, input.family, input.codesSet ? &codes : nullptr,
                           &stop, &report);
    const bool done = download.run();
    setUsbBridge(nullptr);

    // The link is closed however the download ends, and the outcome is told exactly once.
    FUZZ_REQUIRE(!link.usbHandle && bridge.openHandles() == 0);
    if (done) {
        FUZZ_REQUIRE(report.information == 1 && report.critical == 0);
    } else {
        FUZZ_REQUIRE(report.information == 0);
        FUZZ_REQUIRE(report.critical == 1 || (stop.load() && report.critical == 0));
    }
    // Events are stored one after another from the start, never beyond the count asked for, and
    // each one is the record of an answer that carried an event.
    const AuditDownloadResult &result = download.result();
    FUZZ_REQUIRE(result.deviceAudit.size() == size_t(AuditDocument::kDeviceAuditSize));
    FUZZ_REQUIRE(result.deviceInfo.size() == size_t(AuditDocument::kDeviceInfoSize));
    FUZZ_REQUIRE(download.eventsRead() <= download.eventCount());
    const quint8 *audit = result.deviceAudit.data();
    FUZZ_REQUIRE(allZero(audit + download.eventsRead() * kRecordSize, audit + AuditDocument::kDeviceAuditSize));
    const QSet<QByteArray> carried = recordsCarried(input.answers);
    for (int i = 0; i < download.eventsRead(); ++i)
        FUZZ_REQUIRE(carried.contains(QByteArray(reinterpret_cast<const char *>(audit) + i * kRecordSize, kRecordSize)));
    return 0;
}
