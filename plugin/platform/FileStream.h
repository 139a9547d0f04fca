// Opening a file by its 8-bit name, and 64-bit positions in it: the one place where the plug-in
// meets the system's file functions. Names are UTF-8 (on macOS the file system's own form); on
// Windows they are opened by their UTF-16 form, so that names outside the code page work.
#pragma once

#include <cstdint>
#include <cstdio>

// std::fopen's modes ("rb", "wb"); null when the file cannot be opened or the name is not valid
// UTF-8 where the system needs it converted. For reading only a regular file is opened: a
// directory, a FIFO or a device is refused at once (errno EISDIR or ENXIO), so that a reader
// never waits on a FIFO without a writer or reads a device without end.
std::FILE* OpenFileStream(const char* path, const char* mode);

// What a name is on the file system, asked without opening it.
enum class FileKind {
    kRegular,    // a regular file (after symbolic links)
    kDirectory,  // a folder
    kSpecial,    // a FIFO, a device, a socket
    kMissing,    // nothing of that name (ENOENT, ENOTDIR)
    kUnknown     // the system could not tell: *error holds why (EACCES, ENAMETOOLONG, EIO...)
};
FileKind StatFile(const char* path, int* error);

// std::fseek and std::ftell with 64-bit positions on every system (long is 32 bits on Windows).
int SeekFileStream(std::FILE* stream, int64_t offset, int origin);
int64_t TellFileStream(std::FILE* stream);

// The size of the file in bytes, found by seeking to its end; the position is put back. -1
// when a position cannot be read or the end cannot be reached.
int64_t FileStreamLength(std::FILE* stream);
