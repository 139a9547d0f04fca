/*
 * Checks the untagged byte file and the memory helpers. Values are written to temporary files,
 * compared as raw bytes and read back in the same order; the second argument of Open selects
 * writing with 1 and reading with 0. A failed transfer sets an error flag that makes later
 * transfers fail too, until the file is closed and opened again. The remaining cases cover files
 * that do not open, output the disk refuses, and allocation, copying and byte order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "container/ByteBuilder.h"
#include "container/ByteOrder.h"
#include "container/MemAlloc.h"
#include "container/PrivateFile.h"
#include "files/TestTempDir.h"

using fixture::ByteVector;

TEST(PrivateFileTest, ScalarsTravelAsRawLittleEndianBytes) {
    fixture::TempDir dir;
    const std::string path = (dir.path() / "scalars.bin").string();
    {
        PrivateFile file;
        ASSERT_TRUE(file.Open(path.c_str(), 1));
        EXPECT_TRUE(file.WriteLong(1));
        EXPECT_TRUE(file.WriteReal(1.0f));
        EXPECT_TRUE(file.WriteWord(-2));
        EXPECT_TRUE(file.WriteUWord(0xBEEF));
        EXPECT_TRUE(file.WriteULong(UINT64_C(0x8000000000000001)));
        EXPECT_TRUE(file.WriteLReal(-2.0));
        EXPECT_TRUE(file.WriteChar('A'));
        EXPECT_TRUE(file.WriteUChar(0xFE));
        EXPECT_EQ(0, file.GetError());
    }
    // Values follow each other without tags or padding, 34 bytes in all. The low byte comes first:
    // 0xBEEF is stored as EF BE, and 1.0f, which is 0x3F800000, as 00 00 80 3F.
    EXPECT_EQ(
        (ByteVector{1, 0, 0, 0, 0, 0,    0, 0, 0x00, 0x00, 0x80, 0x3F, 0xFE, 0xFF, 0xEF, 0xBE, 1, 0,
                    0, 0, 0, 0, 0, 0x80, 0, 0, 0,    0,    0,    0,    0,    0xC0, 'A',  0xFE}),
        fixture::ReadFile(path));

    PrivateFile file;
    ASSERT_TRUE(file.Open(path.c_str(), 0));
    int64_t l = 0;
    float r = 0;
    short w = 0;
    unsigned short uw = 0;
    uint64_t ul = 0;
    double lr = 0;
    char c = 0;
    unsigned char uc = 0;
    // The reads must follow the order of the writes, since nothing in the file tells the types
    // apart. The first failure ends the chain and leaves the later variables at 0.
    EXPECT_TRUE(file.ReadLong(&l) && file.ReadReal(&r) && file.ReadWord(&w) &&
                file.ReadUWord(&uw) && file.ReadULong(&ul) && file.ReadLReal(&lr) &&
                file.ReadChar(&c) && file.ReadUChar(&uc));
    EXPECT_EQ(1, l);
    EXPECT_EQ(1.0f, r);
    EXPECT_EQ(-2, w);
    EXPECT_EQ(0xBEEF, uw);
    EXPECT_EQ(UINT64_C(0x8000000000000001), ul);
    EXPECT_EQ(-2.0, lr);
    EXPECT_EQ('A', c);
    EXPECT_EQ(0xFE, uc);
}

// A Long is 8 bytes in the file on every system: values that need more than 32 bits come back
// whole, and each takes exactly its 8 bytes, so what follows it is read from the right place.
TEST(PrivateFileTest, LongsBeyond32BitsTakeTheirEightBytes) {
    // Each value lies outside the signed 32-bit range, so a narrower type anywhere on the way
    // would change it: 2^32 + 5 would come back as 5.
    const int64_t longs[] = {int64_t{1} << 31,
                             -(int64_t{1} << 31) - 1,
                             (int64_t{1} << 32) + 5,
                             INT64_C(0x0102030405060708),
                             INT64_MAX,
                             INT64_MIN};
    const uint64_t ulongs[] = {uint64_t{1} << 32, UINT64_C(0xFEDCBA9876543210), UINT64_MAX};
    fixture::TempDir dir;
    const std::string path = (dir.path() / "longs.bin").string();
    fixture::Bytes expected;
    {
        PrivateFile file;
        ASSERT_TRUE(file.Open(path.c_str(), 1));
        unsigned char marker = 0;
        for (int64_t value : longs) {
            // The marker byte behind each value shows up a wrong width, because the next read
            // would then start in the wrong place.
            EXPECT_TRUE(file.WriteLong(value) && file.WriteUChar(++marker));
            expected.Scalar(value).Raw({marker});
        }
        for (uint64_t value : ulongs) {
            EXPECT_TRUE(file.WriteULong(value) && file.WriteUChar(++marker));
            expected.Scalar(value).Raw({marker});
        }
    }
    EXPECT_EQ(expected.data(), fixture::ReadFile(path));

    PrivateFile file;
    ASSERT_TRUE(file.Open(path.c_str(), 0));
    int64_t position = 0;
    unsigned char marker = 0;
    // Each value, then its marker byte: nine bytes further on.
    const auto readEach = [&](const auto& values, auto read) {
        for (auto value : values) {
            decltype(value) got = 0;
            unsigned char after = 0;
            EXPECT_TRUE(read(&got) && file.ReadUChar(&after));
            EXPECT_EQ(value, got);
            EXPECT_EQ(++marker, after) << value;
            EXPECT_EQ(position += 9, file.GetPosition()) << value;
        }
    };
    readEach(longs, [&](int64_t* value) { return file.ReadLong(value); });
    readEach(ulongs, [&](uint64_t* value) { return file.ReadULong(value); });
    EXPECT_EQ(0, file.GetError());
}

TEST(PrivateFileTest, AShortTransferFailsTheFileForGood) {
    fixture::TempDir dir;
    const std::string path = dir.Write("ten.bin", "0123456789");
    PrivateFile file;
    ASSERT_TRUE(file.Open(path.c_str(), 0));
    char buffer[16] = {};
    EXPECT_TRUE(file.ReadBytes(buffer, 4));
    EXPECT_EQ(10, file.GetLength());  // measured without moving
    EXPECT_EQ(4, file.GetPosition());
    EXPECT_TRUE(file.ReadBytes(buffer, 0));  // nothing moves
    EXPECT_EQ(4, file.GetPosition());
    EXPECT_TRUE(file.ReadBytes(buffer, 6));  // exactly what is left
    EXPECT_EQ("456789", std::string(buffer, 6));
    EXPECT_EQ(10, file.GetPosition());

    // All ten bytes are used up, so asking for one more is a short transfer. From here on position
    // and length read 0, though the file on disk still has its ten bytes.
    EXPECT_FALSE(file.ReadBytes(buffer, 1));
    EXPECT_EQ(1, file.GetError());
    EXPECT_EQ(0, file.GetPosition());
    EXPECT_EQ(0, file.GetLength());
    EXPECT_FALSE(file.ReadBytes(buffer, 0));  // the flag is sticky, even for nothing

    // Closing succeeds even after a failure and clears the flag; the second Close returns false
    // because nothing is open any more.
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(0, file.GetError());  // a closed file reports no error
    EXPECT_FALSE(file.Close());

    // Opening again starts afresh.
    ASSERT_TRUE(file.Open(path.c_str(), 0));
    EXPECT_EQ(0, file.GetError());
    EXPECT_TRUE(file.ReadBytes(buffer, 10));
}

TEST(PrivateFileTest, ANegativeCountNeverReachesTheStream) {
    fixture::TempDir dir;
    const std::string path = dir.Write("ten.bin", "0123456789");
    PrivateFile reader;
    ASSERT_TRUE(reader.Open(path.c_str(), 0));
    // The fill shows whether a refused read has touched the buffer.
    char buffer[4] = {'x', 'x', 'x', 'x'};
    // A negative count is an error that sets the flag, unlike a count of 0, which succeeds on a
    // working file.
    EXPECT_FALSE(reader.ReadBytes(buffer, -1));
    EXPECT_EQ(1, reader.GetError());
    EXPECT_EQ('x', buffer[0]);

    PrivateFile writer;
    ASSERT_TRUE(writer.Open((dir.path() / "out.bin").string().c_str(), 1));
    EXPECT_FALSE(writer.WriteBytes(buffer, -3));
    EXPECT_EQ(1, writer.GetError());
}

TEST(PrivateFileTest, AFileThatDoesNotOpenFailsEveryTransfer) {
    fixture::TempDir dir;
    // The paths are kept in named strings because the table below holds only pointers into them.
    const std::string missing = (dir.path() / "missing.bin").string();
    const std::string inMissingDir = (dir.path() / "no" / "such.bin").string();
    const struct {
        const char* path;
        int write;
    } cases[] = {{missing.c_str(), 0}, {inMissingDir.c_str(), 1}, {nullptr, 0}};
    for (const auto& c : cases) {
        PrivateFile file;
        EXPECT_FALSE(file.Open(c.path, c.write));
        // A file that never opened reports no error, so callers must go by the result of Open or
        // of the transfer; GetError alone does not reveal it.
        EXPECT_EQ(0, file.GetError());
        int64_t value = 7;
        EXPECT_FALSE(file.ReadLong(&value));
        // A failed read leaves the caller's variable as it was.
        EXPECT_EQ(7, value);
        EXPECT_FALSE(file.WriteLong(1));
        EXPECT_FALSE(file.Flush());
        EXPECT_EQ(0, file.GetLength());
        EXPECT_EQ(0, file.GetPosition());
        EXPECT_FALSE(file.Close());
    }
}

TEST(PrivateFileTest, OutputThatCannotReachTheDiskIsCaughtByFlush) {
    PrivateFile file;
    // On Linux this device opens normally but refuses written data for lack of space. Systems
    // without it skip the test.
    if (!file.Open("/dev/full", 1)) {
        GTEST_SKIP() << "no /dev/full here";
    }
    EXPECT_TRUE(file.WriteLong(1));  // still in the buffer
    // The write above succeeded only into memory, so a writer has to flush and check the result
    // before it can count on the data being stored.
    EXPECT_FALSE(file.Flush());
    EXPECT_EQ(1, file.GetError());
    EXPECT_FALSE(file.WriteLong(1));
}

TEST(MemAllocTest, CopiesFromTheFirstArgumentIntoTheSecond) {
    unsigned char a[4] = {1, 2, 3, 4};
    unsigned char b[5] = {9, 9, 9, 9, 9};
    // The source comes first, the reverse of memcpy, so swapped arguments would overwrite a with
    // nines. The fifth byte of b must keep its 9, which shows that only four are copied.
    MemCopy(a, b, 4);
    EXPECT_EQ((ByteVector{1, 2, 3, 4, 9}), ByteVector(b, b + 5));
    EXPECT_EQ(1, a[0]);
    MemCopy(b, a, 0);  // nothing
    EXPECT_EQ((ByteVector{1, 2, 3, 4}), ByteVector(a, a + 4));

    void* empty = MemAlloc(0);
    EXPECT_NE(nullptr, empty);  // an empty block is still a block, not a failure
    // The block for size 0 is a real allocation and has to be freed like any other.
    MemFree(empty);
    // A negative size gives null, and MemFree accepts null, so a caller can free the result
    // without testing it.
    EXPECT_EQ(nullptr, MemAlloc(-1));
    MemFree(nullptr);

    // The motors leave little-endian data as it is.
    int64_t values[2] = {INT64_C(0x0102030405060708), -1};
    unsigned short words[2] = {0x0102, 3};
    LMotor(values, 2);
    WMotor(words, 2);
    EXPECT_EQ(INT64_C(0x0102030405060708), values[0]);
    EXPECT_EQ(0x0102, words[0]);
}
