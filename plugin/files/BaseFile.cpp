/*
 * Wraps one C stdio stream, whose pointer is the state the methods share. Open converts a path and
 * opens it in binary mode; GetLength and ReadBytes test the pointer first, so a closed file gives
 * -1 and stdio is not called.
 */
#include "files/BaseFile.h"

#include <memory>
#include <string>

#include "files/FileSystemPath.h"
#include "files/TextConvert.h"
#include "platform/FileStream.h"

BaseFile::BaseFile() : stream(nullptr), status(0) {}

BaseFile::~BaseFile() { Close(); }

bool BaseFile::Open(const Filename& name, const A_UTF16Char* path, int64_t, int) {
    Close();  // never leak a stream that is still open
    std::unique_ptr<A_UTF16Char[]> derived;
    if (path == nullptr) {
        // derived owns the converted text and frees it on return; path only borrows it.
        derived.reset(ConvertStringUWord(name.text));
        path = derived.get();
    }
    std::string representation;
    if (path != nullptr && ConvertPathToFileSystem(path, &representation)) {
        stream = OpenFileStream(representation.c_str(), "rb");
    }
    // Must follow the Close above, which resets status to 0. A failed path conversion also ends
    // here with 1.
    status = stream != nullptr ? 0 : 1;
    return stream != nullptr;
}

bool BaseFile::Close() {
    bool closed = true;
    if (stream != nullptr) {
        closed = std::fclose(stream) == 0;
        // Dropped even when fclose fails, since the stream may not be used again.
        stream = nullptr;
    }
    status = 0;
    return closed;
}

int64_t BaseFile::GetLength() {
    if (stream == nullptr) {
        return -1;
    }
    const int64_t size = FileStreamLength(stream);
    return size < 0 ? -1 : size;
}

int64_t BaseFile::ReadBytes(void* buffer, int64_t count, int) {
    if (stream == nullptr || count <= 0) {
        return -1;
    }
    const size_t read = std::fread(buffer, 1, static_cast<size_t>(count), stream);
    // With 10 bytes left, a request for 64 returns 10 and the next one -1.
    return read == 0 ? -1 : static_cast<int64_t>(read);
}

BaseFile* AllocBaseFile() { return new BaseFile(); }

void FreeBaseFile(BaseFile*& file) {
    if (file != nullptr) {
        file->Close();
        delete file;
    }
    file = nullptr;
}
