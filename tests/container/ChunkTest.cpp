/*
 * Runs the chunk reader and writer against container files whose bytes are spelled out. Read puts
 * the bytes into a temporary file, opens it and starts ReadChunk on a Recorder, which is offered
 * the sub-chunks one by one and reads, descends into or declines them. The tests then compare what
 * the recorder noted with the result, error code and position left at the end. Writing is checked
 * the other way round, by comparing the file WriteObject leaves with the expected bytes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "container/ByteBuilder.h"
#include "container/Chunk.h"
#include "files/TestTempDir.h"

using fixture::Bytes;
using fixture::ByteVector;

namespace {

// Equals the default identification of Bytes::Header, so files built with a plain Header() open
// under it.
constexpr int64_t kIdent = 0x56656C6D;

// Records the sub-chunks it is offered. Chunks with the id `known` are read: a Long value
// each, then the rest skipped; chunks with the id `nested` are read recursively.
class Recorder : public Chunk {
  public:
    bool HandleSubChunk(PrivateHyperFile* file, int64_t id, int64_t version) override {
        seen.emplace_back(id, version);
        // Noted before anything is read from the chunk, so it is the offset right behind the start
        // record.
        positions.push_back(file->GetPosition());
        if (id == known) {
            int64_t value = 0;
            file->ReadLong(&value);
            values.push_back(value);
            // Passes over whatever follows the Long and consumes the end record, which leaves the
            // file at the next sibling.
            return file->SkipToEndChunk();
        }
        if (id == nested) {
            // The nested level runs through this same handler until its own end record, so its
            // chunks land in the same lists, in file order.
            return ReadChunk(file);
        }
        // False declines the chunk, and the calling ReadChunk then skips it whole, including
        // chunks nested in it.
        return false;
    }
    int64_t known = 10;
    int64_t nested = 20;
    std::vector<std::pair<int64_t, int64_t>> seen;
    std::vector<int64_t> positions;
    std::vector<int64_t> values;
};

struct Outcome {
    bool result;
    int64_t error;
    int64_t position;
};

// A cutTo of zero or more keeps only that many leading bytes, to imitate a truncated file; the
// default keeps them all.
Outcome Read(const Bytes& bytes, Recorder& recorder, int64_t cutTo = -1) {
    fixture::TempDir dir;
    const std::string path = (dir.path() / "in.bin").string();
    ByteVector data = bytes.data();
    if (cutTo >= 0) data.resize(static_cast<size_t>(cutTo));
    fixture::WriteFile(path, data);
    PrivateHyperFile file;
    EXPECT_TRUE(file.Open(kIdent, path.c_str(), kHyperRead, 0, 0));
    const bool result = recorder.ReadChunk(&file);
    return {result, file.GetError(), file.GetPosition()};
}

// An unknown chunk holding nested chunks of odd versions, negative Longs, strings, memory
// blocks and Memory-like values with other tags.
Bytes& Unknown(Bytes& b) {
    // The payloads are full of the bytes 1 and 2, which are also the tags for chunk start and end.
    // A skipper that searched for tags instead of stepping over each value by its size would lose
    // count of the levels here.
    return b.Start(99, -7)
        .Long(-1)
        .Start(98, 3)
        .String(u"x\u0002y")
        .Memory({2, 2, 1, 1})
        .Start(97, 0x7FFFFFFF00)
        .End()
        .Counted(200, 3, {1, 2, 2})
        .Tag(26)
        .Raw(ByteVector(96, 2))
        .End()
        .Real(-1.0f)
        .Tag(0)
        .End();
}

}  // namespace

TEST(ChunkTest, UnknownChunksAreSkippedExactly) {
    Bytes b;
    b.Header();
    Unknown(b).Start(10, 1).Long(42).End();
    Recorder r;
    const Outcome out = Read(b, r);
    EXPECT_FALSE(out.result);  // the root level ends with the file
    EXPECT_EQ(kHyperOk, out.error);
    // Chunks 98 and 97 lie inside the declined 99 and are therefore not offered.
    EXPECT_EQ((std::vector<std::pair<int64_t, int64_t>>{{99, -7}, {10, 1}}), r.seen);
    EXPECT_EQ((std::vector<int64_t>{42}), r.values);
    EXPECT_EQ(static_cast<int64_t>(b.size()), out.position);
}

TEST(ChunkTest, NestedLevelsAreReadByTheirOwnReadChunk) {
    Bytes b;
    // Chunk 10 holds a UChar behind its Long, so the handler has to skip a remainder before the
    // next chunk can be found.
    b.Header().Start(20, 0).Start(10, 5).Long(-3).UChar(1).End();
    Unknown(b).Start(10, 2).Long(8).End().End().Start(10, 1).Long(9).End();
    Recorder r;
    const Outcome out = Read(b, r);
    EXPECT_EQ(kHyperOk, out.error);
    EXPECT_EQ(
        (std::vector<std::pair<int64_t, int64_t>>{{20, 0}, {10, 5}, {99, -7}, {10, 2}, {10, 1}}),
        r.seen);
    EXPECT_EQ((std::vector<int64_t>{-3, 8, 9}), r.values);
}

TEST(ChunkTest, AnEmptyChunkEndsWithItsEndRecord) {
    Bytes b;
    b.Header().Start(30, 4).End().Start(31, 0).End();
    Recorder r;
    r.known = 0;
    const Outcome out = Read(b, r);
    EXPECT_EQ(kHyperOk, out.error);
    EXPECT_EQ((std::vector<std::pair<int64_t, int64_t>>{{30, 4}, {31, 0}}), r.seen);
    // The header takes 16 bytes and a start record 17 (tag, id, version), which gives 33. One end
    // byte and the next start record lead to 51.
    EXPECT_EQ((std::vector<int64_t>{33, 51}), r.positions);  // each right behind its start record

    // SkipToEndChunk right behind an empty chunk's start consumes just the end record.
    fixture::TempDir dir;
    const std::string path = (dir.path() / "e.bin").string();
    fixture::WriteFile(path, Bytes().Header().Start(1, 0).End().Long(1).data());
    PrivateHyperFile file;
    ASSERT_TRUE(file.Open(kIdent, path.c_str(), kHyperRead, 0, 0));
    unsigned char tag = 0;
    int64_t id = 0, version = 0;
    // The tag has to be taken first, because ReadChunkStart reads just the id and version behind
    // it.
    ASSERT_TRUE(file.ReadValueHeader(&tag) && file.ReadChunkStart(&id, &version));
    EXPECT_TRUE(file.SkipToEndChunk());
    EXPECT_EQ(34, file.GetPosition());
}

// Positions add up from 16 header bytes, 17 for a start record, 9 for a tagged Long and 1 for an
// end. A stray value at the root stops reading right behind its tag, so a lone Long ends at 17
// with its payload unread.
TEST(ChunkTest, RootLevelEndingRules) {
    const struct {
        const char* name;
        Bytes bytes;
        bool result;
        int64_t error;
        int64_t position;  // 0 once the byte file has failed
    } cases[] = {
        {"a chunk end at the root ends reading, the rest unread",
         Bytes().Header().Start(5, 0).End().End().Start(6, 0).End(), true, kHyperOk, 35},
        {"one complete chunk", Bytes().Header().Start(5, 0).Long(1).End(), false, kHyperOk, 43},
        {"a value at the root", Bytes().Header().Long(1), false, kHyperNotAChunk, 17},
        {"a value behind a chunk", Bytes().Header().Start(5, 0).End().Real(1.0f), false,
         kHyperNotAChunk, 35},
        {"header only", Bytes().Header(), false, kHyperShort, 0},
        {"ends inside a chunk", Bytes().Header().Start(5, 0).Long(1), false, kHyperShort, 42},
        {"ends inside a chunk start", Bytes().Header().Tag(1).Raw64(5), false, kHyperShort, 0},
    };
    for (const auto& c : cases) {
        Recorder r;
        const Outcome out = Read(c.bytes, r);
        EXPECT_EQ(c.result, out.result) << c.name;
        EXPECT_EQ(c.error, out.error) << c.name;
        EXPECT_EQ(c.position, out.position) << c.name;
    }
}

TEST(ChunkTest, AFileCutInsideAnyChunkEndsWithTheShortReadCode) {
    Bytes b;
    b.Header().Start(20, 0).Start(10, 0).Long(1).End();
    Unknown(b).End();
    const int64_t wholeChunk = static_cast<int64_t>(b.size());
    Unknown(b);  // an unknown top-level chunk last: its cuts must not pass for whole files
    const int64_t size = static_cast<int64_t>(b.size());
    // Begins at 16 because a shorter file lacks a full header. Only the cuts behind a complete
    // root chunk may report kHyperOk; a cut at 16 leaves no chunk at all and counts as short.
    for (int64_t cut = 16; cut <= size; ++cut) {
        Recorder r;
        const Outcome out = Read(b, r, cut);
        EXPECT_FALSE(out.result) << cut;
        EXPECT_EQ(cut == wholeChunk || cut == size ? kHyperOk : kHyperShort, out.error) << cut;
    }
}

TEST(ChunkTest, WriteObjectFramesTheContent) {
    fixture::TempDir dir;
    const std::string path = (dir.path() / "o.bin").string();
    {
        // The inner scope ends the file object before the bytes are read back, so buffered output
        // has reached the file.
        PrivateHyperFile file;
        ASSERT_TRUE(file.Open(kIdent, path.c_str(), kHyperWrite, 0, 1));
        Chunk plain;
        plain.WriteObject(&file, 502);
        EXPECT_EQ(kHyperOk, file.GetError());
    }
    // A plain Chunk writes no content, so the frame stands alone: start record with version 0,
    // then the end tag.
    EXPECT_EQ(Bytes().Header().Start(502, 0).End().data(), fixture::ReadFile(path));

    // Content that fails leaves the chunk without its end record.
    class Failing : public Chunk {
      public:
        void Write(PrivateHyperFile* file) override {
            file->WriteLong(3);
            file->SetError(kHyperNoMemory);
        }
    };
    {
        PrivateHyperFile file;
        ASSERT_TRUE(file.Open(kIdent, path.c_str(), kHyperWrite, 0, 1));
        Failing failing;
        failing.WriteObject(&file, 7);
        EXPECT_EQ(kHyperNoMemory, file.GetError());
    }
    // The Long written before the error stays in the file, and only the end tag is missing.
    // Opening the same path again has replaced the first object.
    EXPECT_EQ(Bytes().Header().Start(7, 0).Long(3).data(), fixture::ReadFile(path));
}
