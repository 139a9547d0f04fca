/*
 * Checks a tagged binary container byte by byte in both directions. Written opens a temporary
 * container, lets a callback write to it and returns the bytes behind the 16-byte header;
 * ReadFixture puts given bytes into a file and opens it for reading. The expected bytes come from
 * the separate Bytes builder, so a mistake shared by the container's writing and reading code
 * still shows. Many tests pin the error code: it is sticky, so typed reads and writes fail until
 * SetError clears it, and the file position tells how far a failed read got.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "container/ByteBuilder.h"
#include "container/MemAlloc.h"
#include "container/PrivateHyperFile.h"
#include "files/TestTempDir.h"

using fixture::Bytes;
using fixture::ByteVector;

namespace {

// Bytes().Header() without an argument must produce this same identification, since Written
// compares the first 16 bytes with it.
constexpr int64_t kIdent = 0x56656C6D;

// The bytes a container writes behind its header.
ByteVector Written(const std::function<void(PrivateHyperFile&)>& write) {
    fixture::TempDir dir;
    const std::string path = (dir.path() / "out.bin").string();
    {
        PrivateHyperFile file;
        EXPECT_TRUE(file.Open(kIdent, path.c_str(), kHyperWrite, 0, 1));
        write(file);
        // Must stand inside the scope, as the code goes away with the container. A write whose
        // result the callback dropped still shows here.
        EXPECT_EQ(kHyperOk, file.GetError());
    }
    ByteVector bytes = fixture::ReadFile(path);
    EXPECT_EQ(Bytes().Header().data(), ByteVector(bytes.begin(), bytes.begin() + 16));
    return ByteVector(bytes.begin() + 16, bytes.end());
}

// A container open for reading on the given bytes.
class ReadFixture {
  public:
    // The result of Open is kept in opened and not asserted, because some tests expect the
    // refusal.
    explicit ReadFixture(const Bytes& bytes) {
        path_ = (dir_.path() / "in.bin").string();
        fixture::WriteFile(path_, bytes.data());
        opened = file.Open(kIdent, path_.c_str(), kHyperRead, 0, 0);
    }
    // Declared before file and so destroyed after it: the container is closed by the time the
    // directory is removed.
    fixture::TempDir dir_;
    std::string path_;
    PrivateHyperFile file;
    bool opened = false;
};

}  // namespace

// The header is two 64-bit values, magic and identification. A file with a bad or incomplete
// header gives kHyperWrongValue, but a file that cannot be found gives false with kHyperOk, so a
// caller has to look at the result of Open and not just at the code.
TEST(PrivateHyperFileTest, OpenChecksTheHeader) {
    // In the last case the low 32 bits are the right magic, 0x414B3958, and bit 32 is set on top,
    // so a comparison in 32 bits would accept it.
    const struct {
        const char* name;
        Bytes bytes;
        bool opens;
        int64_t error;
    } cases[] = {
        {"header only", Bytes().Header(), true, kHyperOk},
        {"empty", Bytes(), false, kHyperWrongValue},
        {"magic only", Bytes().Raw64(0x414B3958), false, kHyperWrongValue},
        {"wrong magic", Bytes().Raw64(0x58394B41).Raw64(kIdent), false, kHyperWrongValue},
        {"wrong identification", Bytes().Header(0x12345678), false, kHyperWrongValue},
        {"upper bytes of the magic set", Bytes().Raw64(0x1414B3958).Raw64(kIdent), false,
         kHyperWrongValue},
    };
    for (const auto& c : cases) {
        ReadFixture in(c.bytes);
        EXPECT_EQ(c.opens, in.opened) << c.name;
        EXPECT_EQ(c.error, in.file.GetError()) << c.name;
        if (c.opens) {
            EXPECT_EQ(static_cast<int64_t>(c.bytes.size()), in.file.GetLength()) << c.name;
        }
        // Closed after a failure; a header-only file has nothing to read.
        int64_t value = 0;
        EXPECT_FALSE(in.file.ReadLong(&value)) << c.name;
        if (c.opens) {
            EXPECT_EQ(kHyperShort, in.file.GetError()) << c.name;
        }
        // Close tells whether there was an open file to close: true for the header-only case,
        // false where Open had already refused.
        EXPECT_EQ(c.opens, in.file.Close()) << c.name;
    }

    fixture::TempDir dir;
    PrivateHyperFile missing;
    // A code left over from before, so that the kHyperOk expected below must come from Open.
    missing.SetError(kHyperWrongValue);
    EXPECT_FALSE(missing.Open(kIdent, (dir.path() / "none").string().c_str(), kHyperRead, 0, 0));
    EXPECT_EQ(kHyperOk, missing.GetError());  // a file that does not open clears the code
    EXPECT_EQ(nullptr, missing.GetPrivateData());
}

// Numbers are stored little-endian behind a one-byte tag: UWord 0x1234 is 14, 0x34, 0x12, and Real
// 1.0f, whose bits are 0x3F800000, is 19, 0, 0, 0x80, 0x3F. Strings and memory blocks put a 64-bit
// count of bytes before the payload, so the two units of "ab" have the count 4. Bool 7 is stored
// as 1.
TEST(PrivateHyperFileTest, EveryValueIsATagAndItsPayload) {
    // The String and Memory cases capture these variables by reference, so they have to live until
    // the loop has called the writers.
    PrivateString ab("ab");
    PrivateString empty;
    const unsigned char block[] = {7, 8, 9};
    const struct {
        const char* name;
        std::function<bool(PrivateHyperFile&)> write;
        Bytes bytes;
    } cases[] = {
        {"Char", [](PrivateHyperFile& f) { return f.WriteChar(-1); }, Bytes().Raw({11, 0xFF})},
        {"UChar", [](PrivateHyperFile& f) { return f.WriteUChar(200); }, Bytes().Raw({12, 200})},
        {"Word", [](PrivateHyperFile& f) { return f.WriteWord(-2); },
         Bytes().Raw({13, 0xFE, 0xFF})},
        {"UWord", [](PrivateHyperFile& f) { return f.WriteUWord(0x1234); },
         Bytes().Raw({14, 0x34, 0x12})},
        {"Long", [](PrivateHyperFile& f) { return f.WriteLong(5); },
         Bytes().Raw({15, 5, 0, 0, 0, 0, 0, 0, 0})},
        {"negative Long", [](PrivateHyperFile& f) { return f.WriteLong(-2); },
         Bytes().Raw({15, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"ULong", [](PrivateHyperFile& f) { return f.WriteULong(UINT64_C(0x8000000000000000)); },
         Bytes().Raw({16, 0, 0, 0, 0, 0, 0, 0, 0x80})},
        {"Real", [](PrivateHyperFile& f) { return f.WriteReal(1.0f); },
         Bytes().Raw({19, 0, 0, 0x80, 0x3F})},
        {"LReal", [](PrivateHyperFile& f) { return f.WriteLReal(1.0); },
         Bytes().Raw({20, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F})},
        {"Bool 7", [](PrivateHyperFile& f) { return f.WriteBool(7); }, Bytes().Raw({21, 1})},
        {"Bool 0", [](PrivateHyperFile& f) { return f.WriteBool(0); }, Bytes().Raw({21, 0})},
        {"String", [&](PrivateHyperFile& f) { return f.WriteString(ab); },
         Bytes().Raw({130, 4, 0, 0, 0, 0, 0, 0, 0, 0x61, 0, 0x62, 0})},
        {"empty String", [&](PrivateHyperFile& f) { return f.WriteString(empty); },
         Bytes().Raw({130, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"Memory", [&](PrivateHyperFile& f) { return f.WriteMemory(block, 3); },
         Bytes().Raw({128, 3, 0, 0, 0, 0, 0, 0, 0, 7, 8, 9})},
        {"empty Memory", [](PrivateHyperFile& f) { return f.WriteMemory(nullptr, 0); },
         Bytes().Raw({128, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"chunk start", [](PrivateHyperFile& f) { return f.WriteChunkStart(502, -1); },
         Bytes().Tag(1).Raw64(502).Raw64(-1)},
        {"chunk end", [](PrivateHyperFile& f) { return f.WriteChunkEnd(); }, Bytes().Raw({2})},
    };
    for (const auto& c : cases) {
        // A container of its own for each case keeps a failed write from shifting the bytes of the
        // next case.
        EXPECT_EQ(c.bytes.data(),
                  Written([&](PrivateHyperFile& f) { EXPECT_TRUE(c.write(f)) << c.name; }))
            << c.name;
    }
}

TEST(PrivateHyperFileTest, ValuesReadBackAsWritten) {
    // Several values depend on width and sign: 250 and 60000 would turn negative in the signed
    // types of the same size, and -1234567890123 does not fit 32 bits.
    ReadFixture in(Bytes()
                       .Header()
                       .Char(-5)
                       .UChar(250)
                       .Word(-300)
                       .UWord(60000)
                       .Long(-INT64_C(1234567890123))
                       .ULong(~uint64_t{0})
                       .Real(0.5f)
                       .LReal(-0.25)
                       .Bool(9)
                       .Bool(0)
                       .String(u"h\u00e9")
                       .Memory({1, 2, 3}));
    ASSERT_TRUE(in.opened);
    PrivateHyperFile& f = in.file;
    char c = 0;
    unsigned char uc = 0;
    short w = 0;
    unsigned short uw = 0;
    int64_t l = 0;
    uint64_t ul = 0;
    float r = 0;
    double lr = 0;
    int yes = 0;
    // Starts at 1, as yes starts at 0, so that a ReadBool that stores nothing is noticed.
    int no = 1;
    PrivateString s;
    void* block = nullptr;
    int64_t count = 0;
    // The reads have to follow the order of the file. The && chain stops at the first failure, and
    // the variables behind it keep their initial values, so the checks below show where it broke.
    EXPECT_TRUE(f.ReadChar(&c) && f.ReadUChar(&uc) && f.ReadWord(&w) && f.ReadUWord(&uw) &&
                f.ReadLong(&l) && f.ReadULong(&ul) && f.ReadReal(&r) && f.ReadLReal(&lr) &&
                f.ReadBool(&yes) && f.ReadBool(&no) && f.ReadString(&s) &&
                f.ReadMemory(&block, &count));
    EXPECT_EQ(-5, c);
    EXPECT_EQ(250, uc);
    EXPECT_EQ(-300, w);
    EXPECT_EQ(60000, uw);
    EXPECT_EQ(-INT64_C(1234567890123), l);
    EXPECT_EQ(~uint64_t{0}, ul);
    EXPECT_EQ(0.5f, r);
    EXPECT_EQ(-0.25, lr);
    EXPECT_EQ(1, yes);
    EXPECT_EQ(0, no);
    ASSERT_EQ(2, s.GetLength());
    EXPECT_EQ('h', static_cast<unsigned short>(s[0]));
    EXPECT_EQ(0xE9, static_cast<unsigned short>(s[1]));
    ASSERT_EQ(3, count);
    ASSERT_NE(nullptr, block);
    EXPECT_EQ((ByteVector{1, 2, 3}),
              ByteVector(static_cast<uint8_t*>(block), static_cast<uint8_t*>(block) + 3));
    // ReadMemory allocates the block and leaves it to the caller, who releases it with MemFree.
    MemFree(block);
    EXPECT_EQ(kHyperOk, f.GetError());
    // The twelve values must use up the file exactly, with no byte left or read twice.
    EXPECT_EQ(f.GetLength(), f.GetPosition());
}

// Typed Longs and the id and version of a chunk start are 64-bit values of the file.
TEST(PrivateHyperFileTest, LongsAndChunkRecordsBeyond32BitsRoundTrip) {
    // These values change when cut to 32 bits: 2^32 + 1 would come back as 1, and 2^31 as a
    // negative number.
    const int64_t values[] = {(int64_t{1} << 31), -(int64_t{1} << 31) - 1, (int64_t{1} << 32) + 1,
                              INT64_MAX, INT64_MIN};
    for (int64_t value : values) {
        const uint64_t unsignedValue = static_cast<uint64_t>(value);
        // The chunk's version is another wide value: the complement, defined for every value
        // (-value - 1 overflows at INT64_MIN).
        const int64_t otherValue = ~value;
        const ByteVector written = Written([&](PrivateHyperFile& f) {
            EXPECT_TRUE(f.WriteChunkStart(value, otherValue) && f.WriteLong(value) &&
                        f.WriteULong(unsignedValue) && f.WriteChunkEnd());
        });
        EXPECT_EQ(Bytes().Start(value, otherValue).Long(value).ULong(unsignedValue).End().data(),
                  written)
            << value;

        // The bytes just written go back in behind a header, which checks the same values through
        // the reading code.
        ReadFixture in(Bytes().Header().Raw(written));
        ASSERT_TRUE(in.opened);
        unsigned char tag = 0;
        int64_t id = 0;
        int64_t version = 0;
        int64_t l = 0;
        uint64_t ul = 0;
        // ReadChunkStart expects the tag to be gone already: ReadValueHeader takes it, and the id
        // and version follow. ReadLong and ReadULong take their own tags.
        EXPECT_TRUE(in.file.ReadValueHeader(&tag) && in.file.ReadChunkStart(&id, &version) &&
                    in.file.ReadLong(&l) && in.file.ReadULong(&ul));
        EXPECT_EQ(kTagChunkStart, tag);
        EXPECT_EQ(value, id);
        EXPECT_EQ(otherValue, version);
        EXPECT_EQ(value, l);
        EXPECT_EQ(unsignedValue, ul);
        // A chunk end is a tag without payload, so reading the tag alone reaches the end of the
        // file.
        EXPECT_TRUE(in.file.ReadValueHeader(&tag));
        EXPECT_EQ(kTagChunkEnd, tag);
        EXPECT_EQ(in.file.GetLength(), in.file.GetPosition());
    }
}

// Positions and lengths are 64-bit: a container larger than 2 GiB is measured whole and opens
// (a 32-bit length would fail to measure it and refuse the file), and counts are checked
// against its true size.
TEST(PrivateHyperFileTest, AFileBeyond2GiBIsMeasuredWhole) {
    const int64_t size = (int64_t{1} << 31) + 64;
    const int64_t beyond = (int64_t{1} << 32) + 1;
    fixture::TempDir dir;
    const std::string path = (dir.path() / "large.bin").string();
    // The header takes 16 bytes and the Long 9, so the Memory tag is at 25 and its payload would
    // start at 34. That leaves size - 34 bytes, and the count of size - 33 asks for one more.
    fixture::WriteFile(path, Bytes().Header().Long(beyond).Counted(128, size - 33, {}).data());
    // With an error code as argument resize_file does not throw, which lets the test skip itself
    // on a disk that refuses the size.
    std::error_code failed;
    std::filesystem::resize_file(path, static_cast<uintmax_t>(size), failed);  // sparse: zeros
    if (failed) {
        GTEST_SKIP() << "no room for a file of " << size << " bytes: " << failed.message();
    }
    PrivateHyperFile file;
    ASSERT_TRUE(file.Open(kIdent, path.c_str(), kHyperRead, 0, 0));
    EXPECT_EQ(size, file.GetLength());
    int64_t value = 0;
    EXPECT_TRUE(file.ReadLong(&value));
    EXPECT_EQ(beyond, value);
    EXPECT_EQ(25, file.GetPosition());
    // The Memory value counts one byte more than the rest of the file: refused unallocated.
    void* block = reinterpret_cast<void*>(1);
    // Like block, not zero on entry, so the null and the 0 expected below must have been stored by
    // the failed call.
    int64_t count = 7;
    EXPECT_FALSE(file.ReadMemory(&block, &count));
    EXPECT_EQ(kHyperShort, file.GetError());
    EXPECT_EQ(nullptr, block);
    EXPECT_EQ(0, count);
}

// A typed read takes the tag and then compares it, so a mismatch leaves the payload unread. After
// that the sticky code makes further calls fail without moving the position or changing their
// outputs.
TEST(PrivateHyperFileTest, AValueOfAnotherTypeFreezesTheContainer) {
    ReadFixture in(Bytes().Header().Real(2.0f).Real(3.0f));
    ASSERT_TRUE(in.opened);
    int64_t l = 77;
    EXPECT_FALSE(in.file.ReadLong(&l));
    EXPECT_EQ(kHyperWrongValue, in.file.GetError());
    EXPECT_EQ(77, l);
    EXPECT_EQ(17, in.file.GetPosition());  // right behind the tag
    float r = 9.0f;
    EXPECT_FALSE(in.file.ReadReal(&r));  // the code is already set
    EXPECT_EQ(9.0f, r);
    EXPECT_EQ(17, in.file.GetPosition());
    EXPECT_FALSE(in.file.CheckIt(19));
    EXPECT_FALSE(in.file.SkipValue(19));

    // Clearing the code lets reading go on from where it stopped.
    in.file.SetError(kHyperOk);
    // Steps over the four payload bytes of 2.0f, from 17 to 21, where the tag of the second Real
    // stands.
    in.file.ReadDummy(4);
    EXPECT_TRUE(in.file.ReadReal(&r));
    EXPECT_EQ(3.0f, r);
}

// The file ends before a tag, inside a payload, inside a count or between the two numbers of a
// chunk start. All of these give kHyperShort, which tells a file that ends too early from one that
// holds a wrong value.
TEST(PrivateHyperFileTest, AValueCutShortFailsWithTheByteFilesFlag) {
    const struct {
        const char* name;
        Bytes bytes;
        std::function<bool(PrivateHyperFile&)> read;
    } cases[] = {
        {"no tag", Bytes().Header(),
         [](PrivateHyperFile& f) {
             int64_t v;
             return f.ReadLong(&v);
         }},
        {"Long payload cut", Bytes().Header().Raw({15, 1, 2, 3}),
         [](PrivateHyperFile& f) {
             int64_t v = 5;
             const bool read = f.ReadLong(&v);
             EXPECT_EQ(5, v);  // untouched
             return read;
         }},
        {"Memory count cut", Bytes().Header().Raw({128, 1, 0}),
         [](PrivateHyperFile& f) {
             void* block;
             int64_t n;
             return f.ReadMemory(&block, &n);
         }},
        {"String count cut", Bytes().Header().Raw({130, 1}),
         [](PrivateHyperFile& f) {
             // The old text must survive, so ReadString may not empty the string before it has the
             // count.
             PrivateString s("keep");
             const bool read = f.ReadString(&s);
             EXPECT_EQ(4, s.GetLength());
             return read;
         }},
        {"chunk start cut", Bytes().Header().Tag(1).Raw64(502),
         [](PrivateHyperFile& f) {
             unsigned char tag = 0;
             int64_t id = 0, version = 0;
             // Tag and id are present and the version is missing, so the first call succeeds and
             // the second one fails.
             return f.ReadValueHeader(&tag) && f.ReadChunkStart(&id, &version);
         }},
    };
    for (const auto& c : cases) {
        ReadFixture in(c.bytes);
        ASSERT_TRUE(in.opened) << c.name;
        EXPECT_FALSE(c.read(in.file)) << c.name;
        EXPECT_EQ(kHyperShort, in.file.GetError()) << c.name;
    }
}

TEST(PrivateHyperFileTest, MemoryAndStringCountsMustFitTheFile) {
    // A count the rest of the file cannot hold fails with 1 before anything is allocated.
    const struct {
        const char* name;
        Bytes bytes;
        int64_t error;
        int64_t count;
    } memoryCases[] = {
        {"count 0", Bytes().Header().Counted(128, 0, {}), kHyperOk, 0},
        {"exactly the rest", Bytes().Header().Counted(128, 2, {5, 6}), kHyperOk, 2},
        {"one more than the rest", Bytes().Header().Counted(128, 3, {5, 6}), kHyperShort, 0},
        {"negative", Bytes().Header().Counted(128, -1, {5, 6}), kHyperShort, 0},
        {"huge", Bytes().Header().Counted(128, 0x7FFFFFFFFFFFFFFF, {5}), kHyperShort, 0},
    };
    for (const auto& c : memoryCases) {
        ReadFixture in(c.bytes);
        // Neither this nor count is zero on entry: a refused read must clear both, and so must a
        // count of 0, which succeeds with a null block.
        void* block = reinterpret_cast<void*>(1);
        int64_t count = 99;
        EXPECT_EQ(c.error == kHyperOk, in.file.ReadMemory(&block, &count)) << c.name;
        EXPECT_EQ(c.error, in.file.GetError()) << c.name;
        EXPECT_EQ(c.count, count) << c.name;
        // Null and count 0 go together for the cases of this table. A payload that breaks off
        // after the count was accepted is different: it gives a block with count 0, as the next
        // test shows.
        EXPECT_EQ(c.count == 0, block == nullptr) << c.name;
        MemFree(block);
    }

    // String counts are in bytes, two to a unit. The odd count 5 gives two units, yet all five
    // bytes are consumed: 25 + 5 = 30. A refused count leaves the position at 25, right behind the
    // count, and the string as it was; a count of 0 succeeds and empties it.
    const struct {
        const char* name;
        Bytes bytes;
        int64_t error;
        std::vector<unsigned short> units;
        int64_t position;
    } stringCases[] = {
        {"odd count drops the last byte",
         Bytes().Header().Counted(130, 5, {'a', 0, 'b', 0, 'c'}),
         kHyperOk,
         {'a', 'b'},
         30},
        {"count 0", Bytes().Header().Counted(130, 0, {}), kHyperOk, {}, 25},
        {"negative", Bytes().Header().Counted(130, -2, {'a', 0}), kHyperShort, {'o', 'l', 'd'}, 25},
        {"beyond the file",
         Bytes().Header().Counted(130, 4, {'a', 0}),
         kHyperShort,
         {'o', 'l', 'd'},
         25},
    };
    for (const auto& c : stringCases) {
        ReadFixture in(c.bytes);
        PrivateString s("old");
        EXPECT_EQ(c.error == kHyperOk, in.file.ReadString(&s)) << c.name;
        EXPECT_EQ(c.error, in.file.GetError()) << c.name;
        std::vector<unsigned short> units;
        for (int64_t i = 0; i < s.GetLength(); ++i) units.push_back(s[i]);
        EXPECT_EQ(c.units, units) << c.name;
        EXPECT_EQ(c.position, in.file.GetPosition()) << c.name;
    }
}

TEST(PrivateHyperFileTest, AMemoryBlockCutShortIsStillHandedOver) {
    // A payload larger than anything the stream buffers ahead of the reader.
    constexpr int64_t kPayload = int64_t{1} << 21;
    ReadFixture in(Bytes().Header().Counted(128, kPayload, ByteVector(kPayload, 3)));
    // Cut the file behind what the stream has buffered, after it was measured: the count
    // fits, the payload does not arrive.
    std::filesystem::resize_file(in.path_, 16 + 9 + kPayload / 2);
    void* block = nullptr;
    int64_t count = 5;
    // The length taken by Open is out of date by now, so the count passes the check and the block
    // is allocated before the data runs out halfway. A count of 0 tells the caller not to use the
    // contents, but the memory still has to be freed.
    EXPECT_FALSE(in.file.ReadMemory(&block, &count));
    EXPECT_EQ(kHyperShort, in.file.GetError());
    EXPECT_NE(nullptr, block);  // the caller releases it
    EXPECT_EQ(0, count);
    MemFree(block);
}

// For the tested tags below 128 the tag alone fixes the payload size. From 128 up a 64-bit count
// follows and says how many bytes to pass, also for tags such as 200 that have no typed read here.
TEST(PrivateHyperFileTest, SkipValuePassesEachPayloadExactly) {
    const struct {
        unsigned char tag;
        int64_t payload;  // bytes behind the tag
    } fixed[] = {{1, 16}, {2, 0},   {0, 0},   {3, 0},   {10, 0},  {11, 1}, {12, 1}, {13, 2},
                 {14, 2}, {15, 8},  {16, 8},  {17, 8},  {18, 8},  {19, 4}, {20, 8}, {21, 1},
                 {22, 8}, {23, 12}, {24, 24}, {25, 48}, {26, 96}, {27, 0}, {127, 0}};
    for (const auto& c : fixed) {
        // One byte more than the payload is present, so skipping too far shows in the position and
        // does not merely run into the end of the file.
        ReadFixture in(Bytes().Header().Tag(c.tag).Raw(ByteVector(c.payload + 1, 0xAA)));
        unsigned char tag = 0;
        ASSERT_TRUE(in.file.ReadValueHeader(&tag));
        EXPECT_TRUE(in.file.SkipValue(tag)) << int(c.tag);
        EXPECT_EQ(17 + c.payload, in.file.GetPosition()) << int(c.tag);
    }
    for (int tag : {128, 129, 130, 131, 200, 255}) {
        ReadFixture in(Bytes().Header().Counted(tag, 3, {1, 2, 3}).Tag(12));
        unsigned char read = 0;
        ASSERT_TRUE(in.file.ReadValueHeader(&read));
        EXPECT_TRUE(in.file.SkipValue(read)) << tag;
        EXPECT_EQ(16 + 1 + 8 + 3, in.file.GetPosition()) << tag;
    }
    // Three payload bytes are there, so 4 is one too many, and -1 must be refused rather than
    // taken as a step backwards.
    for (int64_t count : {-1, 4}) {
        ReadFixture in(Bytes().Header().Counted(140, count, {1, 2, 3}));
        unsigned char tag = 0;
        ASSERT_TRUE(in.file.ReadValueHeader(&tag));
        EXPECT_FALSE(in.file.SkipValue(tag)) << count;
        EXPECT_EQ(kHyperShort, in.file.GetError()) << count;
    }
    // Tag 26 needs 96 bytes and 95 are present: a payload of fixed size is checked against the
    // file as well.
    ReadFixture cut(Bytes().Header().Tag(26).Raw(ByteVector(95, 0)));
    unsigned char tag = 0;
    ASSERT_TRUE(cut.file.ReadValueHeader(&tag));
    EXPECT_FALSE(cut.file.SkipValue(tag));
    EXPECT_EQ(kHyperShort, cut.file.GetError());
}

TEST(PrivateHyperFileTest, LowLevelReadsIgnoreTheStickyCode) {
    ReadFixture in(Bytes().Header().Raw({12, 1, 2, 3}));
    in.file.SetError(kHyperNotAChunk);
    unsigned char tag = 0;
    EXPECT_TRUE(in.file.ReadValueHeader(&tag));
    EXPECT_EQ(12, tag);
    // Passes the bytes 1 and 2, which leaves one byte for the next call that asks for five.
    EXPECT_TRUE(in.file.ReadDummy(2));
    EXPECT_FALSE(in.file.ReadDummy(5));  // short: the code stays as it was
    EXPECT_EQ(kHyperNotAChunk, in.file.GetError());
    EXPECT_FALSE(in.file.ReadChunkEnd());

    // SetError resets the container's code and not the state of the byte file beneath it, so the
    // next read fails again and sets the code anew.
    in.file.SetError(kHyperOk);
    EXPECT_FALSE(in.file.ReadValueHeader(&tag));  // the byte file has failed meanwhile
    EXPECT_EQ(kHyperShort, in.file.GetError());
}

TEST(PrivateHyperFileTest, WritingSideRefusesChunkEndsAndReportsLostOutput) {
    fixture::TempDir dir;
    PrivateHyperFile writer;
    ASSERT_TRUE(writer.Open(kIdent, (dir.path() / "w.bin").string().c_str(), kHyperWrite, 0, 1));
    // While a container is being written its length is reported as 0, although the header is
    // already in it.
    EXPECT_EQ(0, writer.GetLength());
    // Asking for a chunk end belongs to reading. Here it sets the sticky code, which then stops
    // WriteLong too.
    EXPECT_FALSE(writer.ReadChunkEnd());
    EXPECT_EQ(kHyperEndWhileWriting, writer.GetError());
    EXPECT_FALSE(writer.WriteLong(1));

    PrivateHyperFile full;
    // On Linux this device can be opened but fails writes as a full disk does. The value fits into
    // the output buffer, so WriteLong still succeeds and the loss appears at Flush. Where the
    // device cannot be opened, the block is passed over.
    if (full.Open(kIdent, "/dev/full", kHyperWrite, 0, 1)) {
        EXPECT_TRUE(full.WriteLong(1));
        EXPECT_FALSE(full.Flush());
        EXPECT_EQ(kHyperShort, full.GetError());
    }

    PrivateHyperFile unopened;
    EXPECT_FALSE(unopened.WriteLong(1));
    EXPECT_EQ(kHyperShort, unopened.GetError());  // nothing was written: not a success

    PrivateHyperFile noDir;
    // The directory x does not exist, so the file cannot be created. As with a missing file on
    // reading, the false result is the sign of failure and the code stays kHyperOk.
    EXPECT_FALSE(noDir.Open(kIdent, (dir.path() / "x" / "y").string().c_str(), kHyperWrite, 0, 1));
    EXPECT_EQ(kHyperOk, noDir.GetError());

    PrivateHyperFile negative;
    ASSERT_TRUE(negative.Open(kIdent, (dir.path() / "n.bin").string().c_str(), kHyperWrite, 0, 1));
    // A tag without its count would make the container unreadable from there on, so the count has
    // to be tested before the tag goes out.
    EXPECT_FALSE(negative.WriteMemory("x", -1));
    EXPECT_EQ(16, negative.GetPosition());  // not even the tag
}
