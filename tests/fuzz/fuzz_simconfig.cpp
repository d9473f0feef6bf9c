// The simulator's installation file: the input is the JSON document, and what it describes is
// built (devices, their generated trails and the key).

#include "fuzzrequire.h"

#include "sim/simconfig.h"
#include "sim/simkeypad.h"
#include "sim/simlock.h"
#include "sim/simprotocol.h"

// Qt 5.15's JSON parser loses the first value of a key that an object repeats when that value is
// an object or an array (some bytes a document, allocated inside QJsonDocument::fromJson). That
// leak is Qt's own and is let through; any other leak still counts. Qt is built without frame
// pointers, so allocation stacks are unwound the slow way to reach the parser's frame.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:QJsonDocument::fromJson\n";
}

extern "C" const char *__asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

namespace {

using namespace SimProtocol;

bool sameDevice(const SimBusDevice *a, const SimBusDevice *b)
{
    if (!a || !b)
        return a == b;
    return a->address() == b->address() && a->familyCodes() == b->familyCodes()
           && a->firmwareMajor() == b->firmwareMajor() && a->firmwareMinor() == b->firmwareMinor()
           && a->speeds() == b->speeds() && a->events().records() == b->events().records()
           && a->events().capacity() == b->events().capacity();
}

bool sameLock(const SimLock *a, const SimLock *b)
{
    if (!sameDevice(a, b))
        return false;
    return !a
           || (a->identity().serial == b->identity().serial && a->identity().name == b->identity().name
               && a->identity().version == b->identity().version && a->infoReply() == b->infoReply()
               && a->eventSets() == b->eventSets() && a->usersLogSupported() == b->usersLogSupported());
}

bool sameKey(const std::optional<SimDallasKey> &a, const std::optional<SimDallasKey> &b)
{
    if (!a || !b)
        return a.has_value() == b.has_value();
    return a->romId == b->romId && a->memory == b->memory;
}

// A key as a reader holds it: an 8-byte identifier and the whole memory of an audit key.
bool wholeKey(const std::optional<SimDallasKey> &key)
{
    return !key || (key->romId.size() == 8 && key->memory.size() == kDallasKeySize);
}

// Only the keypad's address and 1 to 5 have a device: a frame to any other address is met by
// nobody, whatever the file said.
bool onlyBusAddressesUsed(SimInstallation &installation)
{
    SimLineState bus;
    bus.baud = 9600;
    for (int address = 0; address < kWakeUpByte; ++address) {
        const bool lockAddress = address >= kFirstLock && address <= kLastLock;
        if (lockAddress || address == kKeypadAddress)
            continue;
        installation.clearFrameLog();
        QByteArray frame;
        frame.append(char(address)).append(char(kMinimumBusFrame)).append(char(0x26));
        installation.receive(sealFrame(frame, 0x15), bus);
        const QVector<SimFrameRecord> log = installation.frameLog();
        if (log.size() != 1 || log.first().outcome != SimFrameOutcome::UnknownAddress)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray json = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    QString error;
    const auto installation = installationFromJson(json, &error);
    // Either an installation or the reason there is none.
    FUZZ_REQUIRE(bool(installation) == error.isEmpty());

    // The same file describes the same installation every time it is read.
    QString againError;
    const auto again = installationFromJson(json, &againError);
    FUZZ_REQUIRE(againError == error);
    if (!installation)
        return 0;
    FUZZ_REQUIRE(again);
    FUZZ_REQUIRE(sameDevice(installation->keypad(), again->keypad()));
    FUZZ_REQUIRE(!installation->keypad() || installation->keypad()->address() == kKeypadAddress);
    for (quint8 address = kFirstLock; address <= kLastLock; ++address) {
        const SimLock *lock = installation->lock(address);
        FUZZ_REQUIRE(sameLock(lock, again->lock(address)));
        FUZZ_REQUIRE(!lock || lock->address() == address);
    }
    const SimInterfaceBox &box = installation->interfaceBox();
    const SimInterfaceBox &boxAgain = again->interfaceBox();
    FUZZ_REQUIRE(box.firmwareMajor == boxAgain.firmwareMajor && box.firmwareMinor == boxAgain.firmwareMinor);
    FUZZ_REQUIRE(box.productString == boxAgain.productString && box.serialNumber == boxAgain.serialNumber);
    FUZZ_REQUIRE(box.accessCode == boxAgain.accessCode && box.refuseWrap == boxAgain.refuseWrap);
    FUZZ_REQUIRE(sameKey(installation->key(), again->key()));
    FUZZ_REQUIRE(wholeKey(installation->key()));
    FUZZ_REQUIRE(box.keyChanges.size() == boxAgain.keyChanges.size());
    for (int i = 0; i < box.keyChanges.size(); ++i) {
        FUZZ_REQUIRE(box.keyChanges.at(i).atQuery == boxAgain.keyChanges.at(i).atQuery);
        FUZZ_REQUIRE(sameKey(box.keyChanges.at(i).key, boxAgain.keyChanges.at(i).key));
        FUZZ_REQUIRE(wholeKey(box.keyChanges.at(i).key));
    }
    FUZZ_REQUIRE(onlyBusAddressesUsed(*installation));
    return 0;
}
