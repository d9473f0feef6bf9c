// The security codes file: the input is the file's content, in a file that is its owner's alone,
// so that every read gets past the checks of the file to the parsing of the lines.

#include "fuzzrequire.h"
#include "fuzzscratchfile.h"

#include "acquire/core/codesfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const FuzzScratchFile scratch(QStringLiteral("codes"));
    scratch.write(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    SecurityCodes codes;
    QString error;
    const bool read = CodesFile::read(scratch.path(), &codes, &error);
    FUZZ_REQUIRE(read == error.isEmpty());
    if (!read)
        return 0;

    // Codes that were read are written back as the same codes.
    static const FuzzScratchFile rewritten(QStringLiteral("rewritten"));
    FUZZ_REQUIRE(CodesFile::write(rewritten.path(), codes, &error));
    SecurityCodes again;
    FUZZ_REQUIRE(CodesFile::read(rewritten.path(), &again, &error));
    FUZZ_REQUIRE(again.interfaceAccess == codes.interfaceAccess);
    FUZZ_REQUIRE(again.ostrelIdentification == codes.ostrelIdentification);
    FUZZ_REQUIRE(again.otherIdentification == codes.otherIdentification);
    return 0;
}
