/*
 * Reads and writes tagged records on top of the byte file. Open writes or checks a header of two
 * raw 8-byte values; after it, a value is a tag byte followed by its payload, and memory and
 * strings carry an 8-byte count before the payload. Typed reads check the tag through CheckIt
 * before they touch the payload. The first error stays in error_ and makes later typed reads and
 * writes return false, so a series of calls can be judged at its end. A file held whole is read
 * from whole_, which this class owns.
 */
#include "container/PrivateHyperFile.h"

#include <cstring>

#include "container/BufferPool.h"
#include "container/MemAlloc.h"

namespace {

// Smaller buffers come from the heap's free lists, already touched: not worth keeping.
constexpr int64_t kKeptFrom = int64_t{256} << 10;

}  // namespace

// Size of the payload that follows a tag, so that SkipValue can pass over values nobody reads. A
// chunk start has 16 bytes, its id and version. The answer -1 means that the size stands in the
// file as a count; 0 means the record is the tag alone, as for a chunk end.
int64_t FixedPayload(unsigned char tag) {
    switch (tag) {
        case kTagChunkStart:
            return 16;
        case kTagChar:
        case kTagUChar:
        case kTagBool:
            return 1;
        case kTagWord:
        case kTagUWord:
            return 2;
        case kTagReal:
            return 4;
        case kTagLong:
        case kTagULong:
        case 17:
        case 18:
        case kTagLReal:
        case 22:
            return 8;
        case 23:
            return 12;
        case 24:
            return 24;
        case 25:
            return 48;
        case 26:
            return 96;
        default:
            return tag >= kTagMemory ? -1 : 0;
    }
}

PrivateHyperFile::PrivateHyperFile()
    : whole_(nullptr),
      wholeBytes_(0),
      error_(kHyperOk),
      outOfMemory_(false),
      mode_(kHyperRead),
      length_(0),
      privateData_(nullptr) {}

PrivateHyperFile::~PrivateHyperFile() { Close(); }

// Gives up whole_ and leaves the fields as if nothing had been held, so a second call does
// nothing. It may run only when file_ no longer reads from the buffer: after file_ was closed, or
// after ReadWhole failed.
void PrivateHyperFile::ReleaseWhole() {
    if (whole_ == nullptr) {
        return;
    }
    // The pool takes over the buffer only when Keep answers true; otherwise it is still ours to
    // free. Naming MemFree here and in HoldWhole is what lets a later Take find it.
    if (wholeBytes_ < kKeptFrom ||
        !BufferPool::Module().Keep(whole_, static_cast<size_t>(wholeBytes_), &MemFree)) {
        MemFree(whole_);
    }
    whole_ = nullptr;
    wholeBytes_ = 0;
}

bool PrivateHyperFile::HoldWhole(const PieceRunner& runner, int64_t pieceBytes) {
    if (mode_ != kHyperRead || error_ != kHyperOk || whole_ != nullptr || length_ <= 0 ||
        static_cast<uint64_t>(length_) > SIZE_MAX) {
        return false;
    }
    const size_t bytes = static_cast<size_t>(length_);
    // A buffer from the pool still holds old bytes, which is harmless because ReadWhole must fill
    // all of length_ to succeed.
    void* buffer = length_ >= kKeptFrom ? BufferPool::Module().Take(bytes, &MemFree) : nullptr;
    if (buffer == nullptr) {
        buffer = MemAlloc(length_);
    }
    if (buffer == nullptr) {
        return false;
    }
    // Recorded before the read, so that ReleaseWhole can dispose of the buffer when the read
    // fails.
    whole_ = static_cast<unsigned char*>(buffer);
    wholeBytes_ = length_;
    if (!file_.ReadWhole(whole_, length_, runner, pieceBytes)) {
        ReleaseWhole();
        return false;
    }
    return true;
}

// The argument write chooses how the stream is opened, while mode chooses whether the header is
// written or checked, so the two have to agree. The header's two values are raw, without tags: the
// first record starts at byte 16.
bool PrivateHyperFile::Open(int64_t ident, const char* path, int64_t mode, int64_t, int write) {
    Close();
    length_ = 0;
    outOfMemory_ = false;
    mode_ = mode;
    if (!file_.Open(path, write)) {
        error_ = file_.GetError();  // 0: a closed file reports no error
        return false;
    }
    if (mode == kHyperWrite) {
        if (!file_.WriteLong(kHyperMagic) || !file_.WriteLong(ident)) {
            error_ = kHyperWrongValue;
            file_.Close();
            return false;
        }
        return true;
    }
    // Taken once and kept: BytesLeft, HoldWhole and SkipToEndChunk all measure against this
    // length. It stays 0 for a file being written.
    length_ = file_.GetLength();
    int64_t magic = 0;
    int64_t identification = 0;
    if (length_ == 0 || !file_.ReadLong(&magic) || !file_.ReadLong(&identification) ||
        magic != kHyperMagic || identification != ident) {
        error_ = kHyperWrongValue;
        file_.Close();
        return false;
    }
    return true;
}

bool PrivateHyperFile::Close() {
    // The stream first: the buffer of a file held whole is its source until then.
    const bool closed = file_.Close();
    ReleaseWhole();
    return closed;
}

bool PrivateHyperFile::Short() {
    // The byte file's flag is 1 after a transfer that fell short. A file that is not open
    // reports 0 but did not transfer anything either, so that counts as short too.
    error_ = kHyperShort;
    return false;
}

int64_t PrivateHyperFile::BytesLeft() {
    const int64_t left = length_ - file_.GetPosition();
    return left > 0 ? left : 0;
}

bool PrivateHyperFile::Flush() {
    if (error_ != kHyperOk) {
        return false;
    }
    return file_.Flush() || Short();
}

// Writes one record; a Long, for example, takes 1 + 8 = 9 bytes. A null payload is fine with size
// 0, since WriteBytes then returns before using it.
bool PrivateHyperFile::WriteValue(unsigned char tag, const void* payload, int64_t size) {
    if (error_ != kHyperOk) {
        return false;
    }
    if (!file_.WriteUChar(tag) || !file_.WriteBytes(payload, size)) {
        return Short();
    }
    return true;
}

// The size must not exceed the 16 bytes of scratch; the callers pass at most 8.
bool PrivateHyperFile::ReadValue(unsigned char tag, void* payload, int64_t size) {
    if (!CheckIt(tag)) {
        return false;
    }
    // Read into a scratch first: the destination is written only when the whole value came.
    unsigned char scratch[16];
    if (!file_.ReadBytes(scratch, size)) {
        return Short();
    }
    std::memcpy(payload, scratch, static_cast<size_t>(size));
    return true;
}

bool PrivateHyperFile::WriteChar(char value) { return WriteValue(kTagChar, &value, 1); }
bool PrivateHyperFile::WriteUChar(unsigned char value) { return WriteValue(kTagUChar, &value, 1); }
bool PrivateHyperFile::WriteWord(short value) { return WriteValue(kTagWord, &value, 2); }
bool PrivateHyperFile::WriteUWord(unsigned short value) { return WriteValue(kTagUWord, &value, 2); }
bool PrivateHyperFile::WriteLong(int64_t value) { return WriteValue(kTagLong, &value, 8); }
bool PrivateHyperFile::WriteULong(uint64_t value) { return WriteValue(kTagULong, &value, 8); }
bool PrivateHyperFile::WriteReal(float value) { return WriteValue(kTagReal, &value, 4); }
bool PrivateHyperFile::WriteLReal(double value) { return WriteValue(kTagLReal, &value, 8); }

bool PrivateHyperFile::WriteBool(int value) {
    const unsigned char byte = value != 0 ? 1 : 0;
    return WriteValue(kTagBool, &byte, 1);
}

bool PrivateHyperFile::WriteMemory(const void* data, int64_t count) {
    if (error_ != kHyperOk) {
        return false;
    }
    if (count < 0) {
        // Such a record could never be read back; write nothing at all.
        return Short();
    }
    if (!file_.WriteUChar(kTagMemory) || !file_.WriteLong(count) ||
        !file_.WriteBytes(data, count)) {
        return Short();
    }
    return true;
}

bool PrivateHyperFile::WriteString(const PrivateString& string) {
    if (error_ != kHyperOk) {
        return false;
    }
    // The count in the file is in bytes, not units: a string of 5 units is written as the count 10
    // and 10 bytes. The spare unit allocated here is not written.
    const int64_t units = string.GetLength();
    auto* copy = static_cast<unsigned short*>(MemAlloc((units + 1) * 2));
    if (copy == nullptr) {
        SetOutOfMemory();
        return false;
    }
    GetUcBlock(string, copy, units);
    const bool written = file_.WriteUChar(kTagString) && file_.WriteLong(units * 2) &&
                         file_.WriteBytes(copy, units * 2);
    MemFree(copy);
    return written || Short();
}

bool PrivateHyperFile::ReadChar(char* value) { return ReadValue(kTagChar, value, 1); }
bool PrivateHyperFile::ReadUChar(unsigned char* value) { return ReadValue(kTagUChar, value, 1); }
bool PrivateHyperFile::ReadWord(short* value) { return ReadValue(kTagWord, value, 2); }
bool PrivateHyperFile::ReadUWord(unsigned short* value) { return ReadValue(kTagUWord, value, 2); }
bool PrivateHyperFile::ReadLong(int64_t* value) { return ReadValue(kTagLong, value, 8); }
bool PrivateHyperFile::ReadULong(uint64_t* value) { return ReadValue(kTagULong, value, 8); }
bool PrivateHyperFile::ReadReal(float* value) { return ReadValue(kTagReal, value, 4); }
bool PrivateHyperFile::ReadLReal(double* value) { return ReadValue(kTagLReal, value, 8); }

bool PrivateHyperFile::ReadBool(int* value) {
    unsigned char byte = 0;
    if (!ReadValue(kTagBool, &byte, 1)) {
        return false;
    }
    *value = byte != 0 ? 1 : 0;
    return true;
}

bool PrivateHyperFile::ReadCount(int64_t* count) {
    if (!file_.ReadLong(count)) {
        return Short();
    }
    // Checked before anything is allocated, so a damaged count cannot ask for a huge block. With
    // 1000 bytes in the file and the position at 900, a count of 200 is refused because only 100
    // are left.
    if (*count < 0 || *count > BytesLeft()) {
        // The file cannot hold such a payload: it is damaged or cut short.
        error_ = kHyperShort;
        return false;
    }
    return true;
}

// On success the caller owns the block and releases it with MemFree; an empty value gives null and
// 0. When the payload falls short, the block is already in data while count stays 0, so the caller
// has to release it in that case too. If an error was set before the call, neither output is
// touched.
bool PrivateHyperFile::ReadMemory(void** data, int64_t* count) {
    if (error_ != kHyperOk) {
        return false;
    }
    *count = 0;
    *data = nullptr;
    int64_t n = 0;
    if (!CheckIt(kTagMemory) || !ReadCount(&n)) {
        return false;
    }
    if (n == 0) {
        return true;
    }
    void* block = MemAlloc(n);
    if (block == nullptr) {
        SetOutOfMemory();
        return false;
    }
    *data = block;
    if (!file_.ReadBytes(block, n)) {
        return Short();
    }
    *count = n;
    return true;
}

// Reads only the tag and the count, leaving the position at the payload. The caller must then take
// exactly count bytes through ReadMemoryBytes, in one call or several, before the next value can
// be read.
bool PrivateHyperFile::ReadMemoryCount(int64_t* count) {
    if (error_ != kHyperOk) {
        return false;
    }
    *count = 0;
    int64_t n = 0;
    if (!CheckIt(kTagMemory) || !ReadCount(&n)) {
        return false;
    }
    *count = n;
    return true;
}

// No tag is checked, since ReadMemoryCount has consumed it, and nothing here compares count with
// what the record still holds.
bool PrivateHyperFile::ReadMemoryBytes(void* data, int64_t count) {
    if (error_ != kHyperOk) {
        return false;
    }
    if (count > 0 && !file_.ReadBytes(data, count)) {
        return Short();
    }
    return true;
}

// Copies nothing: data points into whole_, so it must not be freed and is valid only until Close.
// When the file is not held whole, the answer is false with nothing consumed and no error set, and
// the caller can still read the value by copying.
bool PrivateHyperFile::ReadMemoryInPlace(const unsigned char** data, int64_t* count) {
    if (error_ != kHyperOk || !file_.HeldWhole()) {
        return false;
    }
    *data = nullptr;
    *count = 0;
    int64_t n = 0;
    if (!ReadMemoryCount(&n)) {
        return false;
    }
    if (n > 0 && !file_.ViewBytes(data, n)) {
        return Short();
    }
    *count = n;
    return true;
}

bool PrivateHyperFile::ReadString(PrivateString* string) {
    int64_t n = 0;
    if (!CheckIt(kTagString) || !ReadCount(&n)) {
        return false;
    }
    if (n == 0) {
        SetUcBlock(*string, nullptr, 0);
        return true;
    }
    // Room for an odd count as well: 7 bytes get (7 / 2) * 2 + 2 = 8. All 7 are read, so that the
    // position reaches the next record, but only 3 whole units go into the string.
    auto* scratch = static_cast<unsigned short*>(MemAlloc((n / 2) * 2 + 2));
    if (scratch == nullptr) {
        SetOutOfMemory();
        return false;
    }
    if (!file_.ReadBytes(scratch, n)) {
        MemFree(scratch);
        return Short();
    }
    SetUcBlock(*string, scratch, n / 2);
    MemFree(scratch);
    // SetUcBlock's result is judged by the length the string has afterwards; a different one is
    // treated as memory running out.
    if (string->GetLength() != n / 2) {
        SetOutOfMemory();
        return false;
    }
    return true;
}

bool PrivateHyperFile::ReadValueHeader(unsigned char* tag) {
    return file_.ReadUChar(tag) || Short();
}

// The tag is consumed even when it is the wrong one. The error set then keeps later typed reads
// from going on in the middle of a record.
bool PrivateHyperFile::CheckIt(unsigned char expected) {
    if (error_ != kHyperOk) {
        return false;
    }
    unsigned char tag = 0;
    if (!ReadValueHeader(&tag)) {
        return false;
    }
    if (tag != expected) {
        error_ = kHyperWrongValue;
        return false;
    }
    return true;
}

// Reads the bytes instead of seeking past them, so that a file that ends too early is noticed.
// 10000 bytes go in steps of 4096, 4096 and 1808. The caller has to set the error on false.
bool PrivateHyperFile::ReadDummy(int64_t count) {
    unsigned char sink[4096];
    while (count > 0) {
        const int64_t step = count < static_cast<int64_t>(sizeof(sink)) ? count : sizeof(sink);
        if (!file_.ReadBytes(sink, step)) {
            return false;
        }
        count -= step;
    }
    return true;
}

// Expects the tag to have been read already. For a chunk start it passes over the id and version
// only, not the chunk's content.
bool PrivateHyperFile::SkipValue(unsigned char tag) {
    if (error_ != kHyperOk) {
        return false;
    }
    int64_t size = FixedPayload(tag);
    if (size < 0 && !ReadCount(&size)) {
        return false;
    }
    if (!ReadDummy(size)) {
        return Short();
    }
    return error_ == kHyperOk;
}

bool PrivateHyperFile::WriteChunkStart(int64_t id, int64_t version) {
    const int64_t record[2] = {id, version};
    return WriteValue(kTagChunkStart, record, sizeof(record));
}

bool PrivateHyperFile::WriteChunkEnd() { return WriteValue(kTagChunkEnd, nullptr, 0); }

// The start tag must have been read already, as ReadChunk does; only the id and version are left.
bool PrivateHyperFile::ReadChunkStart(int64_t* id, int64_t* version) {
    if (error_ != kHyperOk) {
        return false;
    }
    int64_t record[2];
    if (!file_.ReadBytes(record, sizeof(record))) {
        return Short();
    }
    *id = record[0];
    *version = record[1];
    return true;
}

// Reads nothing, because an end record is just the tag the caller has already consumed.
bool PrivateHyperFile::ReadChunkEnd() {
    if (error_ != kHyperOk) {
        return false;
    }
    if (mode_ == kHyperWrite) {
        error_ = kHyperEndWhileWriting;
        return false;
    }
    return true;
}

// Starts inside a chunk, after its start record, and counts nested chunks. With one sub-chunk
// ahead, depth goes to 1 at its start, back to 0 at its end, and to -1 at the end record looked
// for, which stops the loop.
bool PrivateHyperFile::SkipToEndChunk() {
    int64_t depth = 0;
    for (;;) {
        if (error_ != kHyperOk) {
            return false;
        }
        unsigned char tag = 0;
        if (!ReadValueHeader(&tag)) {
            return false;
        }
        if (tag == kTagChunkEnd) {
            if (--depth < 0) {
                return true;
            }
        } else {
            if (!SkipValue(tag)) {
                return false;
            }
            if (tag == kTagChunkStart) {
                ++depth;
            }
        }
        // The end record looked for has returned above, so a chunk that closes on the file's last
        // byte does not get here.
        if (file_.GetPosition() >= length_) {
            // The file ends before the end record of this chunk: it was cut short.
            error_ = kHyperShort;
            return false;
        }
    }
}
