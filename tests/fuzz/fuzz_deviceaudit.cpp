// The decoders of a device audit: the identification block as keypad or lock, the 8-byte event
// records, the merge with keypad events, the refinement and the texts of the event table and the
// information page. Input: display options, the source byte (as an opened file gives it, any
// value), the number k of keypad records, the 256-byte identification block, k keypad records,
// then the device audit.

#include "fuzzbytes.h"
#include "fuzzdocument.h"
#include "fuzzoptions.h"
#include "fuzzrequire.h"

#include "audit/auditdocument.h"
#include "audit/deviceevents.h"
#include "audit/deviceinfo.h"
#include "audit/eventtexts.h"
#include "audit/infopage.h"

namespace {

constexpr int kRecordSize = 8;

bool sameEvent(const AuditEvent &a, const AuditEvent &b)
{
    return a.time == b.time && a.code == b.code && a.value == b.value && a.source == b.source;
}

// Whether part appears in whole in its own order.
bool isSubsequence(const AuditEventList &part, const AuditEventList &whole)
{
    int next = 0;
    for (const AuditEvent &event : whole) {
        if (next < part.size() && sameEvent(part.at(next), event))
            ++next;
    }
    return next == part.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzBytes input(data, size);
    const audit::DisplayOptions options = fuzzDisplayOptions(input.byte());
    const quint8 source = input.byte();
    const int keypadRecords = input.byte();
    AuditDocument &document = freshDocument();
    input.fill(document.deviceInfo);
    const QByteArray keypadBytes = input.take(size_t(keypadRecords) * kRecordSize);
    input.fill(document.deviceAudit);

    // An opened file decodes the block as a signed source byte; a download with its address.
    audit::decodeDeviceInfo(document, int(qint8(source)));
    audit::decodeDeviceInfo(document, source);
    audit::decodeDeviceEvents(document, source);
    FUZZ_REQUIRE(document.lockEvents.size() <= AuditDocument::kDeviceAuditSize / kRecordSize);
    document.keypadEvents = audit::decodeDeviceEvents(
        reinterpret_cast<const quint8 *>(keypadBytes.constData()), keypadBytes.size(), KEYPAD_ADDRESS);
    FUZZ_REQUIRE(document.keypadEvents.size() <= keypadRecords);

    audit::mergeEvents(document);
    FUZZ_REQUIRE(document.events.size() == document.lockEvents.size() + document.keypadEvents.size());
    FUZZ_REQUIRE(isSubsequence(document.lockEvents, document.events));
    FUZZ_REQUIRE(isSubsequence(document.keypadEvents, document.events));

    const int merged = document.events.size();
    audit::refineEvents(document);
    FUZZ_REQUIRE(document.events.size() <= merged);
    for (int k = 0; k < document.events.size(); ++k)
        FUZZ_REQUIRE(document.events.at(k).text == QString::number(k + 1));

    const QVector<audit::EventRowTexts> rows = audit::eventTableRows(document.events, options);
    FUZZ_REQUIRE(rows.size() == document.events.size());
    const audit::InfoPageTexts info = audit::infoPageTexts(document, options);
    FUZZ_REQUIRE(info.users.size() <= AuditDocument::kUserCount);
    return 0;
}
