#include "container/PrivateFile.h"

#include <new>

#include "platform/FileStream.h"

// Words, Reals and LReals travel as the raw bytes of these types, Longs as those of int64_t.
static_assert(sizeof(short) == 2 && sizeof(float) == 4 && sizeof(double) == 8,
              "a Word is 2 bytes wide, a Real 4 and an LReal 8");

namespace {

// A texture's pixel planes are read a few kilobytes at a time; with the stream's own buffer of
// a disk block every few of them cost a system call.
constexpr size_t kStreamBufferBytes = 256 * 1024;

}  // namespace

PrivateFile::PrivateFile() : stream_(nullptr), error_(0) {}

PrivateFile::~PrivateFile() {
    Close();
    error_ = 0;
}

bool PrivateFile::Open(const char* path, int write) {
    Close();
    stream_ = OpenFileStream(path, write != 0 ? "wb" : "rb");
    error_ = stream_ != nullptr ? 0 : 1;
    if (stream_ != nullptr) {
        buffer_.reset(new (std::nothrow) char[kStreamBufferBytes]);
        if (buffer_ != nullptr &&
            std::setvbuf(stream_, buffer_.get(), _IOFBF, kStreamBufferBytes) != 0) {
            buffer_.reset();
        }
    }
    return stream_ != nullptr;
}

bool PrivateFile::Close() {
    if (stream_ == nullptr) {
        return false;
    }
    std::fclose(stream_);
    stream_ = nullptr;
    buffer_.reset();
    return true;
}

bool PrivateFile::ReadBytes(void* buffer, int64_t count) {
    if (!Healthy()) {
        return false;
    }
    if (count == 0) {
        return true;
    }
    // A negative count would turn into a huge size_t and write far beyond the buffer.
    if (count < 0 || std::fread(buffer, static_cast<size_t>(count), 1, stream_) != 1) {
        error_ = 1;
        return false;
    }
    return true;
}

bool PrivateFile::WriteBytes(const void* data, int64_t count) {
    if (!Healthy()) {
        return false;
    }
    if (count == 0) {
        return true;
    }
    if (count < 0 || std::fwrite(data, static_cast<size_t>(count), 1, stream_) != 1) {
        error_ = 1;
        return false;
    }
    return true;
}

bool PrivateFile::Flush() {
    if (!Healthy()) {
        return false;
    }
    if (std::fflush(stream_) != 0) {
        error_ = 1;
        return false;
    }
    return true;
}

int64_t PrivateFile::GetLength() {
    if (!Healthy()) {
        return 0;
    }
    // A length that cannot be had reads as an empty file.
    const int64_t size = FileStreamLength(stream_);
    return size < 0 ? 0 : size;
}

int64_t PrivateFile::GetPosition() {
    if (!Healthy()) {
        return 0;
    }
    const int64_t position = TellFileStream(stream_);
    return position < 0 ? 0 : position;
}

int64_t PrivateFile::GetError() const { return stream_ != nullptr ? error_ : 0; }

bool PrivateFile::ReadChar(char* value) { return ReadBytes(value, sizeof(*value)); }
bool PrivateFile::ReadUChar(unsigned char* value) { return ReadBytes(value, sizeof(*value)); }
bool PrivateFile::ReadWord(short* value) { return ReadBytes(value, sizeof(*value)); }
bool PrivateFile::ReadUWord(unsigned short* value) { return ReadBytes(value, sizeof(*value)); }
bool PrivateFile::ReadLong(int64_t* value) { return ReadBytes(value, sizeof(*value)); }
bool PrivateFile::ReadULong(uint64_t* value) { return ReadBytes(value, sizeof(*value)); }
bool PrivateFile::ReadReal(float* value) { return ReadBytes(value, sizeof(*value)); }
bool PrivateFile::ReadLReal(double* value) { return ReadBytes(value, sizeof(*value)); }

bool PrivateFile::WriteChar(char value) { return WriteBytes(&value, sizeof(value)); }
bool PrivateFile::WriteUChar(unsigned char value) { return WriteBytes(&value, sizeof(value)); }
bool PrivateFile::WriteWord(short value) { return WriteBytes(&value, sizeof(value)); }
bool PrivateFile::WriteUWord(unsigned short value) { return WriteBytes(&value, sizeof(value)); }
bool PrivateFile::WriteLong(int64_t value) { return WriteBytes(&value, sizeof(value)); }
bool PrivateFile::WriteULong(uint64_t value) { return WriteBytes(&value, sizeof(value)); }
bool PrivateFile::WriteReal(float value) { return WriteBytes(&value, sizeof(value)); }
bool PrivateFile::WriteLReal(double value) { return WriteBytes(&value, sizeof(value)); }
