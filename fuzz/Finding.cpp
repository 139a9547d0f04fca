/*
 * Prints one tagged line to stderr, flushes it and aborts, so the message is out before the
 * process dies.
 */
#include "Finding.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

void Finding(const char* what, const char* format, ...) {
    std::fprintf(stderr, "==FINDING== %s: ", what);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    std::abort();
}

}  // namespace fuzz
