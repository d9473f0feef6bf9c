// The security codes file of the command-line tool: the input is the file's content, in a file
// that is its owner's alone, so that every read reaches the parsing of the lines.

#include "fuzzrequire.h"
#include "fuzzscratchfile.h"

#include "codesfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const FuzzScratchFile scratch(QStringLiteral("codes"));
    scratch.write(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    SecurityCodes codes;
    QString error;
    const bool read = CodesFile::read(scratch.path(), &codes, &error);
    FUZZ_REQUIRE(read == error.isEmpty());
    return 0;
}
