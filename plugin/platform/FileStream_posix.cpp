// POSIX systems: names go to the system as they are; off_t is 64 bits wide.
#include <sys/types.h>

#include "platform/FileStream.h"

static_assert(sizeof(off_t) == 8, "file positions need a 64-bit off_t");

std::FILE* OpenFileStream(const char* path, const char* mode) {
    return path != nullptr ? std::fopen(path, mode) : nullptr;
}

int SeekFileStream(std::FILE* stream, int64_t offset, int origin) {
    return fseeko(stream, static_cast<off_t>(offset), origin);
}

int64_t TellFileStream(std::FILE* stream) { return static_cast<int64_t>(ftello(stream)); }
