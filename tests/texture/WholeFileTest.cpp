// A file read whole into memory, its planes decoded where they lie, must reach the image
// exactly as the same file streamed: the same calls with the same bytes, the same result and
// the same error code, for whole files and for files cut at every byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TextureFixture.h"
#include "container/BufferPool.h"
#include "container/PrivateHyperFile.h"
#include "texture/VLMImageFilter.h"

namespace {

using fixture::Bytes;
using fixture::ByteVector;
using fixture::RecordingImage;

constexpr int64_t kWhole = int64_t{1} << 30;

// A texture of several lines with two alpha channels, in PackBits and raw planes, with a
// sub-chunk behind it, as the writer makes it.
ByteVector WrittenTexture(int64_t width, int64_t height) {
    fixture::SourceImage image;
    image.width = width;
    image.height = height;
    image.mode = 4;
    for (int64_t i = 0; i < width * height * 3; ++i) {
        image.pixels.push_back(static_cast<uint8_t>(i % 11 < 6 ? 3 : i * 7));
    }
    image.alpha = {ByteVector(static_cast<size_t>(width * height), 5),
                   ByteVector(static_cast<size_t>(width * height), 6)};
    fixture::TempDir dir;
    const std::string path = (dir.path() / "written.vlm").string();
    VLMImageFilter writer;
    EXPECT_EQ(1, writer.SaveImage(path.c_str(), &image));
    Bytes bytes;
    bytes.Raw(fixture::ReadFile(path));
    bytes.Start(4, 0).String(u"tail").Start(5, 1).Memory({1, 2}).End().End();
    return bytes.data();
}

struct Outcome {
    fixture::LoadResult result;
    std::vector<std::string> calls;
};

Outcome LoadAs(const ByteVector& bytes, int64_t wholeFileBytes) {
    RecordingImage image;
    const fixture::LoadResult result = fixture::Load(bytes, &image, wholeFileBytes);
    return {result, image.calls};
}

void ExpectSame(const Outcome& streamed, const Outcome& whole) {
    EXPECT_EQ(streamed.result.loaded, whole.result.loaded);
    EXPECT_EQ(streamed.result.error, whole.result.error);
    EXPECT_EQ(streamed.calls, whole.calls);
}

}  // namespace

TEST(WholeFile, ReachesTheImageAsTheStreamedFileAtEveryCut) {
    const ByteVector whole = WrittenTexture(6, 3);
    for (size_t cut = 0; cut <= whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        const ByteVector bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        const Outcome streamed = LoadAs(bytes, 0);
        ExpectSame(streamed, LoadAs(bytes, kWhole));
        if (cut == whole.size()) {
            EXPECT_EQ(1, streamed.result.loaded);
            EXPECT_GT(streamed.calls.size(), 8u);
        }
    }
}

TEST(WholeFile, DamagedPlanesGiveTheSameCodes) {
    const struct {
        const char* name;
        ByteVector bytes;
    } cases[] = {
        {"a plane's count beyond the file",
         fixture::TextureFile([](Bytes& b) {
             fixture::TextureHeader(b, 2, 1, 2);
             b.Start(fixture::kLines, 2).Long(0).Long(0).Long(2).Long(1).Long(1).UChar(1);
             b.Counted(128, 1000, {1});
         }).data()},
        {"a String where a plane stands",
         fixture::TextureFile([](Bytes& b) {
             fixture::TextureHeader(b, 1, 1, 2);
             b.Start(fixture::kLines, 2).Long(0).Long(0).Long(1).Long(1).Long(1).UChar(0);
             b.String(u"x").End();
         }).data()},
        {"an unknown encoding keeps the line before",
         fixture::TextureFile([](Bytes& b) {
             fixture::TextureHeader(b, 2, 2, 2);
             fixture::PixelLines(b, 2, 0, 0, 2, 2, 1, {{0, {5, 6}}, {9, {7, 8}}});
         }).data()},
        {"a short PackBits plane", fixture::TextureFile([](Bytes& b) {
                                       fixture::TextureHeader(b, 4, 1, 2);
                                       fixture::PixelLines(b, 2, 0, 0, 4, 1, 1, {{1, {0x01, 7}}});
                                   }).data()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectSame(LoadAs(c.bytes, 0), LoadAs(c.bytes, kWhole));
    }
}

TEST(WholeFile, OnlyFilesWithinTheLimitAreHeldAndTheirBufferIsKept) {
    const ByteVector bytes = WrittenTexture(300, 300);  // beyond the pool's least buffer
    fixture::TempDir dir;
    const std::string path = (dir.path() / "t.vlm").string();
    fixture::WriteFile(path, bytes);
    const int64_t size = static_cast<int64_t>(bytes.size());
    BufferPool& pool = BufferPool::Module();
    const uint64_t roomBefore = pool.Room();
    pool.SetRoom(uint64_t{1} << 30);
    const struct {
        int64_t limit;
        bool held;
    } cases[] = {{0, false}, {size - 1, false}, {size, true}, {kWhole, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        pool.TakeAll();
        VLMImageFilter filter;
        filter.wholeFileBytes = c.limit;
        RecordingImage image;
        ASSERT_EQ(1, filter.LoadImage(path.c_str(), &image));
        EXPECT_EQ(c.held, filter.container.HeldWhole());
        filter.container.Close();
        // The buffer of a file held whole goes back to the pool for the next file.
        EXPECT_EQ(c.held ? static_cast<uint64_t>(size) : 0u, pool.BytesKept());
    }
    pool.TakeAll();
    pool.SetRoom(roomBefore);
}
