#pragma once

#include <cstdio>
#include <cstdlib>

// A broken promise of the code under test: printed and turned into a crash, which libFuzzer
// reports and keeps like any other finding.
#define FUZZ_REQUIRE(condition)                                                                    \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: broken: %s\n", __FILE__, __LINE__, #condition);          \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
