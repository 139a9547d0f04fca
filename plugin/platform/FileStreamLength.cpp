// The same on every system: built on the 64-bit seek and tell of each.
#include "platform/FileStream.h"

int64_t FileStreamLength(std::FILE* stream) {
    const int64_t position = TellFileStream(stream);
    if (position < 0 || SeekFileStream(stream, 0, SEEK_END) != 0) {
        return -1;
    }
    const int64_t size = TellFileStream(stream);
    SeekFileStream(stream, position, SEEK_SET);
    return size;
}
