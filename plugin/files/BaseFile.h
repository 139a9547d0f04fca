// A read-only binary file, opened from an 8-bit path or from the same path in UTF-16.
// Sizes and positions are 64-bit, so files of 2 GiB and more are measured and read in full.
#pragma once

#include <cstdint>
#include <cstdio>

#include "HostSDK.h"
#include "files/Filename.h"

class BaseFile {
  public:
    BaseFile();
    ~BaseFile();

    BaseFile(const BaseFile&) = delete;
    BaseFile& operator=(const BaseFile&) = delete;

    // Opens the file for reading. path is name in UTF-16 and may be null; it is then made from
    // name. The last two arguments are accepted and ignored. Sets status (0 opened, 1 not) and
    // returns whether a stream is open.
    bool Open(const Filename& name, const A_UTF16Char* path, int64_t, int);

    // True when nothing was open or the stream closed without error. Afterwards closed, status 0.
    bool Close();

    // The size in bytes (the position is kept); -1 when closed or not measurable.
    int64_t GetLength();

    // Reads up to count bytes at the current position: how many were read, or -1 when not a
    // single byte could be (closed, end of file, error). The int argument is ignored.
    int64_t ReadBytes(void* buffer, int64_t count, int);

    // Null while closed.
    std::FILE* stream;
    // 1 after an Open that failed, else 0.
    int32_t status;
};

// A new closed file on the heap.
BaseFile* AllocBaseFile();

// Closes and deletes file when it is not null; always leaves the caller's pointer null.
void FreeBaseFile(BaseFile*& file);
