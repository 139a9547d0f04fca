// What the host's guide asks of an input module, through the simulated host: failures told
// through the basic data's message function once per in-spec, out of memory never told, a
// world of another depth left alone, and the project panel's description of the footage.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "FailingMemAlloc.h"
#include "ModuleHost.h"
#include "TextureBytes.h"
#include "aeio/TextureStore.h"
#include "aeio/VelmoraHandlers.h"

namespace {

using fixture::ModuleHost;
using fixture::PatternTexture;
using fixture::TextureFile;

constexpr char kLoadError[] = "There was an error loading the file.";
constexpr char kDrawError[] = "There was an error drawing the frame.";

const AEIO_FunctionBlock4& Block(ModuleHost& m) {
    return m.host.Registered().io_modules.at(0).block;
}

A_Err Draw(ModuleHost& m, AEIO_InSpecH in, PF_EffectWorld* world) {
    AEIO_DrawSparseFramePB request{};
    request.rs = {{1, 1}, {1, 1}};
    AEIO_DrawingFlags flags = 0;
    return Block(m).AEIO_DrawSparseFrame(m.Basic(), in, &request, world, &flags);
}

A_Err Dispose(ModuleHost& m, AEIO_InSpecH in) {
    const A_Err err = Block(m).AEIO_DisposeInSpec(m.Basic(), in);
    m.host.DropInSpec(in);
    return err;
}

// Every message, and that each came through the message function with its code.
std::vector<std::string> MsgFuncTexts(const simhost::Host& host, A_Err code) {
    std::vector<std::string> texts;
    for (const simhost::Message& message : host.Messages()) {
        EXPECT_STREQ(message.from, "msg_func") << message.text;
        EXPECT_EQ(message.number, code) << message.text;
        texts.push_back(message.text);
    }
    return texts;
}

}  // namespace

// A texture that can no longer be drawn (its file gone once the store let it go) fails at every
// frame of a render; the user hears of it once, not once per frame.
TEST(HostContract, ATextureFailingAtEveryFrameSaysSoOnce) {
    fixture::TempDir dir;
    const std::string path = dir.Write("t.vlm", TextureFile(PatternTexture(6, 4, 4, 1)));
    ModuleHost m;
    AEIO_InSpecH in;
    ASSERT_EQ(m.Open(path, &in), 0);
    std::remove(path.c_str());
    TextureStore::Module().Release(in);

    for (int frame = 0; frame < 10; ++frame) {
        simhost::FrameWorld world(6, 4);
        EXPECT_EQ(Draw(m, in, world.World()), 3) << "frame " << frame;
    }
    EXPECT_EQ(MsgFuncTexts(m.host, 3), std::vector<std::string>{kDrawError});
    EXPECT_EQ(Dispose(m, in), 0);

    // Another in-spec of the same file tells of its own failure, once.
    AEIO_InSpecH again;
    EXPECT_EQ(m.Open(path, &again), 3);
    EXPECT_EQ(m.Open(path, &again), 3);  // a second in-spec: told too
    EXPECT_EQ(MsgFuncTexts(m.host, 3),
              (std::vector<std::string>{kDrawError, kLoadError, kLoadError}));
    EXPECT_TRUE(m.host.AccountingClean());
}

// Out of memory during a draw (the host's own memory here, which RAM preview exhausts as it
// fills its cache) is answered with the host's out-of-memory code and shows nothing; the next
// draw that has the memory draws.
TEST(HostContract, OutOfMemoryInADrawIsTheHostsCodeAndNoMessage) {
    fixture::TempDir dir;
    const std::string path = dir.Write("t.vlm", TextureFile(PatternTexture(5, 3, 4, 0)));
    ModuleHost m;
    AEIO_InSpecH in;
    ASSERT_EQ(m.Open(path, &in), 0);
    m.host.ExhaustMemory("AEGP_LockMemHandle", m.host.CallCount("AEGP_LockMemHandle") + 1);
    simhost::FrameWorld world(5, 3);
    EXPECT_EQ(Draw(m, in, world.World()), A_Err_ALLOC);
    EXPECT_TRUE(m.host.Messages().empty());
    EXPECT_EQ(Draw(m, in, world.World()), 0);
    EXPECT_TRUE(m.host.Messages().empty());
    EXPECT_EQ(Dispose(m, in), 0);
    EXPECT_TRUE(m.host.AccountingClean());
}

// Each block the reader asks for, made unavailable in turn while a texture is opened and while
// a released one is decoded again for a draw: every failure is the host's out-of-memory code
// and shows nothing (a block the reader can do without, such as the file held whole, leaves
// the texture read all the same), and nothing stays behind.
TEST(HostContract, TheReaderOutOfMemoryIsTheHostsCodeAndNoMessage) {
    fixture::TempDir dir;
    const std::string path = dir.Write("t.vlm", TextureFile(PatternTexture(40, 24, 4, 1)));
    for (const bool drawing : {false, true}) {
        SCOPED_TRACE(drawing ? "decoded again for a draw" : "opened");
        int outOfMemory = 0;
        for (std::int64_t nth = 1;; ++nth) {
            SCOPED_TRACE("block " + std::to_string(nth) + " unavailable");
            ModuleHost m;
            AEIO_InSpecH in;
            simhost::FrameWorld world(40, 24);
            A_Err err;
            if (drawing) {
                ASSERT_EQ(m.Open(path, &in), 0);
                TextureStore::Module().Release(in);
                fixture::FailMemAlloc(nth);
                err = Draw(m, in, world.World());
            } else {
                fixture::FailMemAlloc(nth);
                err = m.Open(path, &in);
            }
            const bool reached = fixture::MemAllocFailed();
            fixture::FailMemAlloc(0);
            EXPECT_TRUE(err == A_Err_NONE || err == A_Err_ALLOC) << err;
            EXPECT_TRUE(m.host.Messages().empty());
            outOfMemory += err == A_Err_ALLOC ? 1 : 0;
            EXPECT_EQ(Dispose(m, in), 0);
            EXPECT_TRUE(m.host.AccountingClean());
            if (!reached) break;
            ASSERT_LT(nth, 1000) << "the reader asks for blocks without end";
        }
        EXPECT_GT(outOfMemory, 0);
    }
}

// The module draws 8-bit pixels; a world of another depth, as the host's World suite tells it,
// is answered with AEIO_Err_BAD_BMWORLD, told once, and not written into. A float world two
// pixels wide, whose rows could be an 8-bit world's, is among them. A host without the suite
// has the world's record read instead: its deep flag, or rows of 16 bytes a pixel.
TEST(HostContract, AWorldOfAnotherDepthIsRefusedUntouched) {
    struct Case {
        const char* what;
        A_long width;
        int depth;
        bool worldSuite;
    };
    const Case cases[] = {
        {"16-bit", 4, 16, true},
        {"float", 4, 32, true},
        {"float, two pixels wide", 2, 32, true},
        {"16-bit, no World suite", 4, 16, false},
        {"float, no World suite", 4, 32, false},
    };
    fixture::TempDir dir;
    const std::string path = dir.Write("t.vlm", TextureFile(PatternTexture(4, 4, 4, 1)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModuleHost m;
        if (!c.worldSuite) m.host.SuiteUnavailable(kPFWorldSuite, kPFWorldSuiteVersion2);
        AEIO_InSpecH in;
        ASSERT_EQ(m.Open(path, &in), 0);
        simhost::FrameWorld world(c.width, 4, 16, false, c.depth);
        world.Fill({9, 9, 9, 9});
        EXPECT_EQ(Draw(m, in, world.World()), AEIO_Err_BAD_BMWORLD);
        for (A_long y = 0; y < 4; ++y) {
            for (A_long x = 0; x < c.width; ++x) {
                EXPECT_EQ(world.Argb8(x, y).red, 9) << x << ", " << y;
            }
        }
        EXPECT_TRUE(world.PaddingIntact());
        EXPECT_EQ(Draw(m, in, world.World()), AEIO_Err_BAD_BMWORLD);
        EXPECT_EQ(MsgFuncTexts(m.host, AEIO_Err_BAD_BMWORLD), std::vector<std::string>{kDrawError});
        // The same in-spec draws into an 8-bit world, also one with rows as long as a float
        // world's: the host says what it is.
        simhost::FrameWorld plain(4, 4, c.worldSuite ? 48 : 16);
        EXPECT_EQ(Draw(m, in, plain.World()), 0);
        EXPECT_EQ(Dispose(m, in), 0);
        EXPECT_TRUE(m.host.AccountingClean());
    }
}

// The project panel's type column: the kind, the size, the depth and the alpha, within the
// host's field lengths; a folder's in-spec (no options) gets empty texts and no error.
TEST(HostContract, TheProjectPanelDescribesTheTexture) {
    struct Case {
        int64_t width, height;
        int alphaChannels;
        const char* subType;
    };
    const Case cases[] = {
        {720, 486, 1, "720 x 486, 8 bits per channel, premultiplied alpha"},
        {3, 2, 0, "3 x 2, 8 bits per channel, no alpha"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subType);
        fixture::TempDir dir;
        const std::string path =
            dir.Write("t.vlm", TextureFile(PatternTexture(c.width, c.height, 4, c.alphaChannels)));
        ModuleHost m;
        AEIO_InSpecH in;
        ASSERT_EQ(m.Open(path, &in), 0);
        AEIO_Verbiage verbiage;
        std::memset(&verbiage, 'x', sizeof verbiage);
        std::strcpy(verbiage.name, "t.vlm");
        EXPECT_EQ(Block(m).AEIO_GetInSpecInfo(m.Basic(), in, &verbiage), 0);
        EXPECT_STREQ(verbiage.name, "t.vlm") << "the name stays the host's";
        EXPECT_STREQ(verbiage.type, "Velmora 3D texture");
        EXPECT_STREQ(verbiage.sub_type, c.subType);
        EXPECT_LT(std::strlen(verbiage.type), sizeof verbiage.type);

        AEIO_InSpecH folder = m.host.NewInSpec();
        std::memset(&verbiage, 'x', sizeof verbiage);
        EXPECT_EQ(Block(m).AEIO_GetInSpecInfo(m.Basic(), folder, &verbiage), 0);
        EXPECT_STREQ(verbiage.type, "");
        EXPECT_STREQ(verbiage.sub_type, "");
        m.host.DropInSpec(folder);
        EXPECT_EQ(Dispose(m, in), 0);
        EXPECT_TRUE(m.host.AccountingClean());
    }
}
