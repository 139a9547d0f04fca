// The byte file under the container: buffered stream transfers with a sticky error flag. Every
// scalar travels as its raw in-memory bytes, little-endian: Char 1, Word 2, Long 8, Real 4 and
// LReal 8 bytes. Sizes and positions are 64-bit.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

// Runs piece(i) for every i in [0, count), on several threads where it can, and returns once
// all have returned.
using PieceRunner = std::function<void(int64_t count, const std::function<void(int64_t)>& piece)>;

class PrivateFile {
  public:
    PrivateFile();
    ~PrivateFile();

    PrivateFile(const PrivateFile&) = delete;
    PrivateFile& operator=(const PrivateFile&) = delete;

    // Opens path for reading ("rb"), or for writing ("wb": create or truncate) when write is
    // nonzero. The error flag becomes 0 on success, 1 on failure. A stream still open is closed
    // first.
    bool Open(const char* path, int write);

    // False when no file is open; otherwise closes it. The error flag is left as it was.
    bool Close();

    // Transfer count bytes as one unit. False, changing nothing, while no file is open or the
    // flag is set; a transfer that falls short (or a negative count) sets the flag. Zero bytes
    // succeed without touching the file.
    bool ReadBytes(void* buffer, int64_t count);
    bool WriteBytes(const void* data, int64_t count);

    // Pushes buffered output to the file; a failure sets the flag. False as the transfers are.
    bool Flush();

    // Reads the file's first length bytes into bytes (which the caller keeps, and keeps alive
    // while the file is open) and serves every later read from them, at the position it had.
    // Large files are read in pieces of pieceBytes (kWholePieceBytes when not above 0), on
    // runner's threads when given, each piece through a stream of its own. False when not all
    // of them could be read: the file is then read on from its stream, at its position, as
    // before.
    bool ReadWhole(unsigned char* bytes, int64_t length, const PieceRunner& runner,
                   int64_t pieceBytes = 0);
    // A whole file is read in pieces of this many bytes: large enough that a system call is
    // nothing beside the copy, small enough to share among threads.
    static constexpr int64_t kWholePieceBytes = int64_t{4} << 20;
    // Whether reads are served from the bytes ReadWhole read.
    bool HeldWhole() const { return whole_ != nullptr; }
    // Passes over count bytes of a file held whole, *at pointing at them; false, as a short
    // ReadBytes, when fewer are left, or when the file is not held whole (nothing changes then).
    bool ViewBytes(const unsigned char** at, int64_t count);

    // 0 while closed or failed; otherwise the size in bytes (the position is kept).
    int64_t GetLength();
    // 0 while closed or failed; otherwise the byte offset from the start.
    int64_t GetPosition();
    // The flag while a file is open, 0 when none is.
    int64_t GetError() const;

    bool ReadChar(char* value);
    bool ReadUChar(unsigned char* value);
    bool ReadWord(short* value);
    bool ReadUWord(unsigned short* value);
    bool ReadLong(int64_t* value);
    bool ReadULong(uint64_t* value);
    bool ReadReal(float* value);
    bool ReadLReal(double* value);

    bool WriteChar(char value);
    bool WriteUChar(unsigned char value);
    bool WriteWord(short value);
    bool WriteUWord(unsigned short value);
    bool WriteLong(int64_t value);
    bool WriteULong(uint64_t value);
    bool WriteReal(float value);
    bool WriteLReal(double value);

  private:
    bool Healthy() const { return stream_ != nullptr && error_ == 0; }

    std::FILE* stream_;
    // The stream's buffer while a file is open (null when it could not be had, and the stream
    // then keeps its own): it outlives the stream, which is closed first.
    std::unique_ptr<char[]> buffer_;
    int64_t error_;
    std::string path_;  // while open: for the streams of a read in pieces
    // While the file is held whole: its bytes (not owned), their count and the position.
    const unsigned char* whole_;
    int64_t wholeLength_;
    int64_t wholePosition_;
};
