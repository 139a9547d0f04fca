// A finding of a fuzz target that the sanitizers cannot see themselves (a broken invariant,
// host resources left behind): it is printed and the process aborts, so that libFuzzer keeps
// the input as a crash.
#pragma once

namespace fuzz {

[[noreturn]] void Finding(const char* what, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// Aborts with the condition's text when it does not hold.
#define FUZZ_CHECK(condition, ...)                                  \
    do {                                                            \
        if (!(condition)) ::fuzz::Finding(#condition, __VA_ARGS__); \
    } while (0)

}  // namespace fuzz
