// The container file: a 16-byte header (magic 'AK9X', then the user's identification, both
// 64-bit), then a flat stream of typed values, each a one-byte tag and its payload. Chunk start
// and end records are values of this stream. All operations share one sticky error code, so a
// long run of transfers can be judged once at the end.
#pragma once

#include <cstdint>

#include "container/PrivateFile.h"
#include "container/PrivateString.h"

// Value tags.
constexpr unsigned char kTagChunkStart = 1;  // id and chunk version, 8 bytes each
constexpr unsigned char kTagChunkEnd = 2;
constexpr unsigned char kTagChar = 11;
constexpr unsigned char kTagUChar = 12;
constexpr unsigned char kTagWord = 13;
constexpr unsigned char kTagUWord = 14;
constexpr unsigned char kTagLong = 15;
constexpr unsigned char kTagULong = 16;
constexpr unsigned char kTagReal = 19;
constexpr unsigned char kTagLReal = 20;
constexpr unsigned char kTagBool = 21;
// 8-byte count, then that many bytes; every tag from 128 up is laid out so.
constexpr unsigned char kTagMemory = 128;
constexpr unsigned char kTagString = 130;  // 8-byte byte count, then the UTF-16 code units

// Payload bytes behind a tag of a fixed-size value (16 for a chunk start, 0 for tags without
// payload); -1 for the Memory-like tags 128 to 255, whose payload is an 8-byte count and that
// many bytes.
int64_t FixedPayload(unsigned char tag);

// Error codes.
constexpr int64_t kHyperOk = 0;
constexpr int64_t kHyperShort = 1;             // a transfer of the byte file fell short (its flag)
constexpr int64_t kHyperEndWhileWriting = -4;  // a chunk end was read while open for writing
constexpr int64_t kHyperNoMemory = -7;         // also: texture data the reader cannot accept
// The header did not match, or a value had another type than the one asked for.
constexpr int64_t kHyperWrongValue = -100;
constexpr int64_t kHyperNotAChunk = -103;  // another tag where a chunk start or end was expected

// The container's magic number, 'AK9X'.
constexpr int64_t kHyperMagic = 0x414B3958;

// Modes of Open.
constexpr int64_t kHyperRead = 1;
constexpr int64_t kHyperWrite = 2;

class PrivateHyperFile {
  public:
    PrivateHyperFile();
    ~PrivateHyperFile();

    PrivateHyperFile(const PrivateHyperFile&) = delete;
    PrivateHyperFile& operator=(const PrivateHyperFile&) = delete;

    // Reading: mode 1 and write 0; writing: mode 2 and write 1 (writes the header). The
    // reserved argument is ignored. A file that does not open leaves the error code at 0; a
    // header that cannot be written, or read and matched, sets -100 and closes the file.
    bool Open(int64_t ident, const char* path, int64_t mode, int64_t reserved, int write);
    bool Close();

    // Reads the whole file, open for reading, into one buffer (one kept in the module's buffer
    // pool when there is one of its size) and serves every later read from it, so that memory
    // values can be read in place (ReadMemoryInPlace). runner, when given, reads large files in
    // pieces on several threads. False, the file streamed on as before, when the buffer cannot
    // be had or the file cannot be read whole; the error code is not changed. The buffer goes
    // back to the pool (within its room) when the file closes. pieceBytes as for
    // PrivateFile::ReadWhole.
    bool HoldWhole(const PieceRunner& runner, int64_t pieceBytes = 0);
    bool HeldWhole() const { return file_.HeldWhole(); }

    int64_t GetLength() const { return length_; }
    int64_t GetPosition() { return file_.GetPosition(); }
    int64_t GetError() const { return error_; }
    void SetError(int64_t code) { error_ = code; }
    // Sets -7 for memory that could not be had, and remembers that it was memory: the code also
    // stands for data a reader cannot accept, and only running out of memory is the host's
    // out-of-memory error. Cleared when a file is opened.
    void SetOutOfMemory() {
        error_ = kHyperNoMemory;
        outOfMemory_ = true;
    }
    bool OutOfMemory() const { return outOfMemory_; }
    void* GetPrivateData() const { return privateData_; }
    void SetPrivateData(void* data) { privateData_ = data; }

    // Pushes what was written to the file; a failure sets the error code.
    bool Flush();

    bool WriteChar(char value);
    bool WriteUChar(unsigned char value);
    bool WriteWord(short value);
    bool WriteUWord(unsigned short value);
    bool WriteLong(int64_t value);
    bool WriteULong(uint64_t value);
    bool WriteReal(float value);
    bool WriteLReal(double value);
    bool WriteBool(int value);  // stores 1 for any nonzero value
    bool WriteString(const PrivateString& string);
    bool WriteMemory(const void* data, int64_t count);

    // Each reads a tag, checks it and reads the payload; the destination is written only on
    // success.
    bool ReadChar(char* value);
    bool ReadUChar(unsigned char* value);
    bool ReadWord(short* value);
    bool ReadUWord(unsigned short* value);
    bool ReadLong(int64_t* value);
    bool ReadULong(uint64_t* value);
    bool ReadReal(float* value);
    bool ReadLReal(double* value);
    bool ReadBool(int* value);  // 1 for any nonzero byte
    bool ReadString(PrivateString* string);
    // Hands over a block from MemAlloc, released by the caller with MemFree also after a
    // failure (the block pointer is stored as soon as it exists). Count 0 gives a null block.
    // A count that is negative or larger than the rest of the file fails with 1 before
    // anything is allocated.
    bool ReadMemory(void** data, int64_t* count);
    // ReadMemory in two steps, for a caller that holds the room for the payload: the tag and
    // the count (checked as ReadMemory checks them), then the count bytes of the payload.
    bool ReadMemoryCount(int64_t* count);
    bool ReadMemoryBytes(void* data, int64_t count);
    // ReadMemory without a copy, for a file held whole: *data points at the payload in the
    // file's bytes, valid while the file is open (null for count 0). Fails as ReadMemory does;
    // on a streamed file false with the error code untouched and nothing read.
    bool ReadMemoryInPlace(const unsigned char** data, int64_t* count);

    // Reads one tag byte; it does not test the error code first.
    bool ReadValueHeader(unsigned char* tag);
    // Reads one tag byte and compares it with expected (-100 when it differs).
    bool CheckIt(unsigned char expected);
    // Passes over the payload of a value whose tag has already been read.
    bool SkipValue(unsigned char tag);
    // Reads and discards count raw bytes; it does not test the error code first and a short
    // read leaves it as it is.
    bool ReadDummy(int64_t count);

    bool WriteChunkStart(int64_t id, int64_t version);
    bool WriteChunkEnd();
    // Reads id and version of a chunk start whose tag has already been read.
    bool ReadChunkStart(int64_t* id, int64_t* version);
    // Completes a chunk end whose tag has already been read (-4 while writing).
    bool ReadChunkEnd();
    // Consumes the rest of the current chunk, its end record included.
    bool SkipToEndChunk();

  private:
    // Records that a byte-file transfer fell short.
    bool Short();
    bool WriteValue(unsigned char tag, const void* payload, int64_t size);
    bool ReadValue(unsigned char tag, void* payload, int64_t size);
    // Reads the count of a Memory-like value and checks that the rest of the file can hold it.
    bool ReadCount(int64_t* count);
    int64_t BytesLeft();

    // Gives the buffer of a file held whole back to the pool, or to the heap.
    void ReleaseWhole();

    PrivateFile file_;
    unsigned char* whole_;  // from MemAlloc, while the file is held whole
    int64_t wholeBytes_;
    int64_t error_;
    bool outOfMemory_;
    int64_t mode_;
    int64_t length_;
    void* privateData_;
};
