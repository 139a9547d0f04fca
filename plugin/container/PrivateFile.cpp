/*
 * Moves raw bytes between memory and one stream, and remembers the first failure in error_. The
 * typed reads and writes all pass through ReadBytes and WriteBytes, which refuse to work once the
 * flag is set, until the next Open. After ReadWhole succeeds, lengths, positions and reads come
 * from the caller's memory and the stream stands still. Until then the stream's own position
 * counts, so ReadWhole must leave it where it found it.
 */
#include "container/PrivateFile.h"

#include <cstring>
#include <new>

#include "platform/FileStream.h"

// Words, Reals and LReals travel as the raw bytes of these types, Longs as those of int64_t.
static_assert(sizeof(short) == 2 && sizeof(float) == 4 && sizeof(double) == 8,
              "a Word is 2 bytes wide, a Real 4 and an LReal 8");

namespace {

// A texture's pixel planes are read a few kilobytes at a time; with the stream's own buffer of
// a disk block every few of them cost a system call.
constexpr size_t kStreamBufferBytes = 256 * 1024;

// Reads count bytes at offset of the file at path through a stream of its own, unbuffered.
bool ReadPiece(const std::string& path, int64_t length, int64_t offset, unsigned char* to,
               int64_t count) {
    // A stream has only one position, so pieces read at the same time each need their own.
    std::FILE* stream = OpenFileStream(path.c_str(), "rb");
    if (stream == nullptr) {
        return false;
    }
    // Without a buffer the bytes can go straight to their destination instead of being copied
    // twice.
    std::setvbuf(stream, nullptr, _IONBF, 0);
    // Another file put in its place since it was opened is not read.
    const bool read =
        FileStreamLength(stream) == length && SeekFileStream(stream, offset, SEEK_SET) == 0 &&
        std::fread(to, 1, static_cast<size_t>(count), stream) == static_cast<size_t>(count);
    std::fclose(stream);
    return read;
}

}  // namespace

PrivateFile::PrivateFile()
    : stream_(nullptr), error_(0), whole_(nullptr), wholeLength_(0), wholePosition_(0) {}

PrivateFile::~PrivateFile() {
    Close();
    error_ = 0;
}

bool PrivateFile::Open(const char* path, int write) {
    Close();
    stream_ = OpenFileStream(path, write != 0 ? "wb" : "rb");
    error_ = stream_ != nullptr ? 0 : 1;
    if (stream_ != nullptr) {
        try {
            path_ = path;
        } catch (...) {
            path_.clear();  // a read in pieces then keeps to the one stream
        }
        // The buffer has to be set before the first transfer on the stream. Without memory for it,
        // or when setvbuf refuses it, the stream keeps working with its own.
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
    // Closing writes out what is still buffered, so buffer_ may only be released after this.
    std::fclose(stream_);
    stream_ = nullptr;
    buffer_.reset();
    path_.clear();
    whole_ = nullptr;
    wholeLength_ = wholePosition_ = 0;
    return true;
}

// Has two ways to fill bytes: pieces on the runner's threads, or one read on the open stream.
// Reading in pieces needs length to be the length of the whole file, because ReadPiece compares
// the two. The file changes over to the memory only after everything was read, so a failure leaves
// later reads on the stream, though bytes may be partly filled.
bool PrivateFile::ReadWhole(unsigned char* bytes, int64_t length, const PieceRunner& runner,
                            int64_t pieceBytes) {
    if (!Healthy() || whole_ != nullptr || length < 0) {
        return false;
    }
    const int64_t piece = pieceBytes > 0 ? pieceBytes : kWholePieceBytes;
    const int64_t position = GetPosition();
    // Rounds up without adding to length, which could overflow: 10 MiB in pieces of 4 MiB gives 2
    // + 1 = 3 pieces, the last of 2 MiB.
    const int64_t pieces = length / piece + (length % piece != 0 ? 1 : 0);
    bool read = true;
    if (runner && pieces > 1 && !path_.empty()) {
        // One bool for each piece, so threads write separate objects and need no lock; packed bits
        // would collide. All start false, so a piece that never ran counts as failed.
        std::unique_ptr<bool[]> done(new (std::nothrow) bool[static_cast<size_t>(pieces)]());
        if (done == nullptr) {
            return false;
        }
        runner(pieces, [&](int64_t i) {
            const int64_t offset = i * piece;
            const int64_t count = length - offset < piece ? length - offset : piece;
            done[static_cast<size_t>(i)] = ReadPiece(path_, length, offset, bytes + offset, count);
        });
        for (int64_t i = 0; i < pieces; ++i) {
            read = read && done[static_cast<size_t>(i)];
        }
    } else {
        read = SeekFileStream(stream_, 0, SEEK_SET) == 0 &&
               std::fread(bytes, 1, static_cast<size_t>(length), stream_) ==
                   static_cast<size_t>(length);
        // The stream goes on where it was, whatever came of the read.
        std::clearerr(stream_);
        // The seek comes before the test of read, so that the position is restored after a failed
        // read as well.
        read = SeekFileStream(stream_, position, SEEK_SET) == 0 && read;
    }
    if (!read) {
        return false;
    }
    // The position carries over: a caller that had read 16 bytes from the stream goes on at byte
    // 16 of the memory.
    whole_ = bytes;
    wholeLength_ = length;
    wholePosition_ = position;
    return true;
}

bool PrivateFile::ViewBytes(const unsigned char** at, int64_t count) {
    if (!Healthy() || whole_ == nullptr) {
        return false;
    }
    // Compares with what is left rather than adding count to the position, which could overflow.
    // With 100 bytes held and the position at 96, a count of 4 passes and 5 sets the flag.
    if (count < 0 || count > wholeLength_ - wholePosition_) {
        error_ = 1;
        return false;
    }
    *at = whole_ + wholePosition_;
    wholePosition_ += count;
    return true;
}

bool PrivateFile::ReadBytes(void* buffer, int64_t count) {
    if (!Healthy()) {
        return false;
    }
    // fread answers 0 for an item of size 0, which the test below would take for a failure.
    if (count == 0) {
        return true;
    }
    if (whole_ != nullptr) {
        const unsigned char* at = nullptr;
        if (!ViewBytes(&at, count)) {
            return false;
        }
        std::memcpy(buffer, at, static_cast<size_t>(count));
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
    if (whole_ != nullptr) {
        return wholeLength_;
    }
    // A length that cannot be had reads as an empty file.
    const int64_t size = FileStreamLength(stream_);
    return size < 0 ? 0 : size;
}

int64_t PrivateFile::GetPosition() {
    if (!Healthy()) {
        return 0;
    }
    if (whole_ != nullptr) {
        return wholePosition_;
    }
    const int64_t position = TellFileStream(stream_);
    return position < 0 ? 0 : position;
}

int64_t PrivateFile::GetError() const { return stream_ != nullptr ? error_ : 0; }

// The width of the variable decides how many bytes are read. A read from the stream that falls
// short may leave part of the value overwritten, so the value counts only when the answer is true.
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
