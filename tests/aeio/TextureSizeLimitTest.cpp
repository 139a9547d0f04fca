// A texture file declares its size in a few bytes, whatever pixels follow. Any size the host can
// show is taken on; a side beyond it, or buffers the machine cannot give, are refused like any
// texture the reader cannot accept, with nothing left behind.
#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ModuleHost.h"
#include "TextureBytes.h"
#include "aeio/BaseBitmap.h"
#include "aeio/ExampleVLMImage.h"
#include "aeio/TextureStore.h"
#include "container/PrivateHyperFile.h"
#include "texture/VLMImageFilter.h"

namespace {

constexpr char kLoadError[] = "There was an error loading the file.";

// Bitmap memory that refuses one allocation (counted from 1 since installed or restarted) and
// counts the buffers handed out and not yet given back. Restores the system's on leaving.
class RefusingBitmapMemory {
  public:
    explicit RefusingBitmapMemory(int refused) {
        refused_ = refused;
        made_ = 0;
        live_ = 0;
        previous_ = SetBitmapMemory({&Allocate, &Release});
    }
    // Counts from 1 again, for the next texture.
    static void Restart() { made_ = 0; }
    ~RefusingBitmapMemory() { SetBitmapMemory(previous_); }
    RefusingBitmapMemory(const RefusingBitmapMemory&) = delete;
    RefusingBitmapMemory& operator=(const RefusingBitmapMemory&) = delete;

    static int Made() { return made_; }
    static int Live() { return live_; }

  private:
    static void* Allocate(std::size_t count, std::size_t size) {
        if (++made_ == refused_) {
            return nullptr;
        }
        void* buffer = std::calloc(count, size);
        if (buffer != nullptr) {
            ++live_;
        }
        return buffer;
    }
    static void Release(void* buffer) {
        --live_;
        std::free(buffer);
    }

    static inline int refused_ = 0;
    static inline int made_ = 0;
    static inline int live_ = 0;
    BitmapMemory previous_{};
};

// A declared size with one short line of pixels, and (with alpha) one alpha line.
std::string DeclaredTexture(int64_t width, int64_t height, bool alpha) {
    fixture::ContainerBytes bytes;
    bytes.Start(502, 0).Start(fixture::FourCC("VlTx"), 1).Long(width).Long(height).Long(4).End();
    fixture::PixelLines(bytes, 2, 2, 1, 3, {1, 2, 3, 4, 5, 6});
    if (alpha) {
        bytes.Start(599, 0).Start(110100, 0).Start(501, 0);
        fixture::AlphaLayerHeader(bytes);
        fixture::PixelLines(bytes, 1, 2, 1, 1, {7, 8});
        bytes.End().End().End();
    }
    bytes.End();
    return bytes.Bytes();
}

TEST(TextureSizeLimit, AdapterTakesEverySizeTheHostShows) {
    struct Case {
        int64_t width, height;
        int accepted;
    };
    const Case cases[] = {{30000, 1, 1},     {1, 30000, 1},
                          {16384, 16384, 1}, {30000, 30000, 1},
                          {30001, 1, 0},     {1, 30001, 0},
                          {30001, 30001, 0}, {INT64_MAX, 2, 0},
                          {2, INT64_MAX, 0}, {INT64_MAX, INT64_MAX, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        BaseBitmap bitmap;
        ASSERT_EQ(bitmap.Init(2, 2, 24), 0);
        ExampleVLMImage image(&bitmap);
        EXPECT_EQ(image.Init(c.width, c.height, 4), c.accepted);
        EXPECT_EQ(bitmap.width, c.accepted ? c.width : 0);
        EXPECT_EQ(bitmap.height, c.accepted ? c.height : 0);
        EXPECT_EQ(bitmap.pixels != nullptr, c.accepted == 1);
    }
}

// What the reader gives and what opening the footage does, for files it cannot take on;
// beforeEach runs before each of the two. A file refused for what it declares fails with 3 and
// one report; one whose buffers the machine cannot give fails with the host's out-of-memory
// code and no report, as the host expects of a module while it fills its caches.
void ExpectRefused(
    const std::string& path, void (*beforeEach)() = [] {}, bool outOfMemory = false) {
    beforeEach();
    {
        BaseBitmap bitmap;
        ExampleVLMImage image(&bitmap);
        VLMImageFilter filter;
        EXPECT_EQ(filter.LoadImage(path.c_str(), &image), 0);
        EXPECT_EQ(filter.container.GetError(), kHyperNoMemory);
    }

    beforeEach();
    fixture::ModuleHost m;
    AEIO_InSpecH in;
    EXPECT_EQ(m.Open(path, &in), outOfMemory ? A_Err_ALLOC : 3);
    EXPECT_EQ(m.host.MessageTexts(),
              outOfMemory ? std::vector<std::string>{} : std::vector<std::string>{kLoadError});
    EXPECT_EQ(m.InSpecRecord(in).options, nullptr);
    EXPECT_FALSE(m.InSpecRecord(in).width.has_value()) << "nothing described";
    EXPECT_TRUE(m.host.AccountingClean());
}

TEST(TextureSizeLimit, ASideBeyondTheHostsFramesNeitherLoadsNorOpens) {
    struct Case {
        int64_t width, height;
    };
    for (const Case& c : {Case{30001, 2}, Case{2, 30001}, Case{30001, 30001}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        fixture::TempDir dir;
        const std::string path = dir.Write("huge.vlm", DeclaredTexture(c.width, c.height, true));
        ExpectRefused(path);
        BaseBitmap bitmap;
        ExampleVLMImage image(&bitmap);
        VLMImageFilter filter;
        EXPECT_EQ(filter.LoadImage(path.c_str(), &image), 0);
        EXPECT_EQ(bitmap.pixels, nullptr) << "refused before anything was allocated";
    }
}

TEST(TextureSizeLimit, MemoryThatCannotBeHadFailsCleanly) {
    struct Case {
        const char* what;
        int refused;  // which bitmap allocation fails: 1 the colour, 2 the alpha channel
        int64_t width, height;
    };
    const Case cases[] = {
        {"the colour of a small texture", 1, 3, 2},
        {"the alpha channel of a small texture", 2, 3, 2},
        {"the colour of the largest texture", 1, 30000, 30000},
        {"the alpha channel of a large texture", 2, 16384, 16384},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::TempDir dir;
        const std::string path = dir.Write("t.vlm", DeclaredTexture(c.width, c.height, true));
        {
            RefusingBitmapMemory memory(c.refused);
            ExpectRefused(path, &RefusingBitmapMemory::Restart, true);
            EXPECT_GE(RefusingBitmapMemory::Made(), c.refused) << "the refusal was reached";
            EXPECT_EQ(RefusingBitmapMemory::Live(), 0) << "every buffer given back";
        }
        // The same file opens once the memory is there.
        fixture::ModuleHost m;
        AEIO_InSpecH in;
        EXPECT_EQ(m.Open(path, &in), 0);
        EXPECT_EQ(m.host.Registered().io_modules.at(0).block.AEIO_DisposeInSpec(m.Basic(), in), 0);
        m.host.DropInSpec(in);
        EXPECT_TRUE(m.host.AccountingClean());
    }
}

// The host's byte size is 64 bits: a texture whose decoded colour takes more than 4 GiB is
// told its whole size, not one cut to 32 bits.
TEST(TextureSizeLimit, TheInSpecSizeIsTheWholeSize) {
    struct Case {
        int64_t width, height;
    };
    for (const Case& c : {Case{3, 2}, Case{30000, 24000}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        fixture::TempDir dir;
        const std::string path = dir.Write("t.vlm", DeclaredTexture(c.width, c.height, false));
        fixture::ModuleHost m;
        AEIO_InSpecH in;
        ASSERT_EQ(m.Open(path, &in), 0);
        ASSERT_TRUE(m.InSpecRecord(in).size.has_value());
        EXPECT_EQ(*m.InSpecRecord(in).size, static_cast<AEIO_FileSize>(c.width * c.height * 6));
        EXPECT_EQ(m.host.Registered().io_modules.at(0).block.AEIO_DisposeInSpec(m.Basic(), in), 0);
        m.host.DropInSpec(in);
    }
}

// A texture decoded again for a draw (the store let it go) whose bitmap cannot have its memory:
// the draw answers the host's out-of-memory code and shows nothing, and draws once it can.
TEST(TextureSizeLimit, ADrawThatCannotDecodeForWantOfMemoryTellsNothing) {
    fixture::TempDir dir;
    const std::string path = dir.Write("t.vlm", DeclaredTexture(3, 2, true));
    fixture::ModuleHost m;
    AEIO_InSpecH in;
    ASSERT_EQ(m.Open(path, &in), 0);
    const AEIO_FunctionBlock4& block = m.host.Registered().io_modules.at(0).block;
    AEIO_DrawSparseFramePB request{};
    request.rs = {{1, 1}, {1, 1}};
    AEIO_DrawingFlags flags = 0;
    simhost::FrameWorld world(3, 2);
    for (int refused : {1, 2}) {
        SCOPED_TRACE(refused == 1 ? "the colour" : "the alpha channel");
        TextureStore::Module().Release(in);
        RefusingBitmapMemory memory(refused);
        EXPECT_EQ(block.AEIO_DrawSparseFrame(m.Basic(), in, &request, world.World(), &flags),
                  A_Err_ALLOC);
        EXPECT_EQ(RefusingBitmapMemory::Live(), 0);
    }
    EXPECT_TRUE(m.host.Messages().empty());
    EXPECT_EQ(block.AEIO_DrawSparseFrame(m.Basic(), in, &request, world.World(), &flags), 0);
    EXPECT_EQ(block.AEIO_DisposeInSpec(m.Basic(), in), 0);
    m.host.DropInSpec(in);
    EXPECT_TRUE(m.host.AccountingClean());
}

}  // namespace
