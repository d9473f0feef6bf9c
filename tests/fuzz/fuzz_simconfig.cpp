// The simulator's installation file: the input is the JSON document, and what it describes is
// built (devices, their generated trails and the key).

#include "fuzzrequire.h"

#include "sim/simconfig.h"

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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString error;
    const auto installation =
        installationFromJson(QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size)), &error);
    // Either an installation or the reason there is none.
    FUZZ_REQUIRE(bool(installation) == error.isEmpty());
    return 0;
}
