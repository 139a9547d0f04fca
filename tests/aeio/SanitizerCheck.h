// Test support: whether this build runs under AddressSanitizer, and the heap in use where the
// C library can say (the leak checker replaces that measure under the sanitizer).
#pragma once

#include <cstddef>
#include <optional>

#if defined(__SANITIZE_ADDRESS__)
#define KARVOS_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KARVOS_TEST_ASAN 1
#endif
#endif

#if !defined(KARVOS_TEST_ASAN) && defined(__GLIBC__) && \
    (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
#include <malloc.h>
#define KARVOS_TEST_HEAP_MEASURE 1
#endif

namespace fixture {

// Bytes of heap in use, or nothing where that cannot be measured.
inline std::optional<std::size_t> HeapInUse() {
#if defined(KARVOS_TEST_HEAP_MEASURE)
    return mallinfo2().uordblks;
#else
    return std::nullopt;
#endif
}

}  // namespace fixture
