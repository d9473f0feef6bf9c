// The Dallas key decoders: block checks, the data area, the record chain and the keypad and lock
// texts, followed by the merge, the refinement and the texts of the event table and the
// information page, as after a key read. Input: the image from its first byte; what the input
// does not reach stays unwritten (0x55), so a short input is a key with few written blocks.

#include "fuzzdocument.h"
#include "fuzzrequire.h"

#include "audit/auditdocument.h"
#include "audit/dallasaudit.h"
#include "audit/dallasimage.h"
#include "audit/deviceevents.h"
#include "audit/eventtexts.h"
#include "audit/infopage.h"
#include "link/lockbus.h"

#include <algorithm>

namespace {

// An event entry of the key: the time (4 bytes), the code and the value.
constexpr int kEventEntrySize = 6;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    AuditDocument &document = freshDocument();
    document.dallasImage.fill(audit::kDallasFillByte);
    std::copy_n(data, std::min(size, document.dallasImage.size()), document.dallasImage.begin());

    const audit::DallasDataArea area = audit::extractDallasDataArea(document.dallasImage);
    FUZZ_REQUIRE(area.length % audit::kDallasBlockDataSize == 0);
    FUZZ_REQUIRE(area.length <= audit::kDallasDataAreaCapacity);

    const audit::DallasAuditResult result = audit::decodeDallasAudit(document);
    FUZZ_REQUIRE(result.crcErrorBlocks == area.failedBlocks);
    if (result.status != audit::DallasAuditStatus::Decoded) {
        // A rejected key leaves nothing decoded behind, and neither does an empty one.
        FUZZ_REQUIRE(document.keypadEvents.isEmpty() && document.lockEvents.isEmpty());
    }
    if (result.status == audit::DallasAuditStatus::DataError)
        FUZZ_REQUIRE(!result.infoDecoded && document.keypadName.isEmpty() && document.lockName.isEmpty());

    const int decoded = document.keypadEvents.size() + document.lockEvents.size();
    // Every event is a 6-byte entry of the data area, and each went to the list of its source.
    FUZZ_REQUIRE(decoded <= area.length / kEventEntrySize);
    for (const AuditEvent &event : document.keypadEvents)
        FUZZ_REQUIRE(event.source == KEYPAD_ADDRESS);
    for (const AuditEvent &event : document.lockEvents)
        FUZZ_REQUIRE(event.source != KEYPAD_ADDRESS);
    audit::mergeEvents(document);
    FUZZ_REQUIRE(document.events.size() == decoded);
    audit::refineEvents(document);
    const audit::DisplayOptions options;
    const QVector<audit::EventRowTexts> rows = audit::eventTableRows(document.events, options);
    FUZZ_REQUIRE(rows.size() == document.events.size());
    audit::infoPageTexts(document, options);
    return 0;
}
