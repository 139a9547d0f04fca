// Starting a plug-in and importing files the way the application does: the entry point's
// arguments and result, flavors chosen by extension with verify before import, AEIO modules
// with an in-spec, one padded frame and disposal, and the frame written as PNG.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "PngWriter.h"
#include "SimHostTestSupport.h"

// The frame is read back with a PNG reader of its own.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_WINDOWS_UTF8
#include "stb_image.h"

namespace {

using simhost::Host;
using simhost::ImportReport;
using simhost_test::FakeImportModule;
using simhost_test::ScratchDir;
using simhost_test::WriteFile;

// Preset to values the test does not expect, so that a field RecordingEntry did not fill shows up
// as a mismatch.
struct EntryArgs {
    SPBasicSuite* basic = nullptr;
    A_long major = -1;
    A_long minor = -1;
    AEGP_PluginID id = -1;
    bool death_hook_ran = false;
};
// Global because the entry point is a plain function that the test cannot hand a pointer of its
// own, and because the death hook writes here while the host is being destroyed.
EntryArgs g_entry;

A_Err RecordingDeathHook(AEGP_GlobalRefcon, AEGP_DeathRefcon refcon) {
    static_cast<EntryArgs*>(static_cast<void*>(refcon))->death_hook_ran = true;
    return A_Err_NONE;
}

A_Err RecordingEntry(SPBasicSuite* basic, A_long major, A_long minor, AEGP_PluginID id,
                     AEGP_GlobalRefcon*) {
    g_entry.basic = basic;
    g_entry.major = major;
    g_entry.minor = minor;
    g_entry.id = id;
    const void* reg = nullptr;
    basic->AcquireSuite(kAEGPRegisterSuite, kAEGPRegisterSuiteVersion5, &reg);
    static_cast<const AEGP_RegisterSuite5*>(reg)->AEGP_RegisterDeathHook(
        id, RecordingDeathHook, reinterpret_cast<AEGP_DeathRefcon>(&g_entry));
    // The suite is given back before the host quits, yet the hook still runs then: the
    // registration does not depend on holding the suite.
    basic->ReleaseSuite(kAEGPRegisterSuite, kAEGPRegisterSuiteVersion5);
    return 23;
}

// The inner block matters: leaving it destroys the host, and that is what runs the death hook, so
// the flag is checked once inside the block and once after it.
TEST(SimHostStartUp, TheEntryPointGetsTheHostsArgumentsAndItsResultIsKept) {
    g_entry = EntryArgs();
    {
        // These differ from what the host reports by default (13.0 and 17 in the JSON test), so an
        // option that was ignored shows.
        simhost::HostOptions options;
        options.major_version = 9;
        options.minor_version = 32;
        options.plugin_id = 4711;
        Host host(options);
        EXPECT_EQ(host.RunEntry(&RecordingEntry), 23);
        EXPECT_EQ(g_entry.basic, host.BasicSuite());
        EXPECT_EQ(g_entry.major, 9);
        EXPECT_EQ(g_entry.minor, 32);
        EXPECT_EQ(g_entry.id, 4711);
        EXPECT_EQ(host.EntryResult(), 23);
        EXPECT_EQ(host.ToJson()["entry_result"], 23);
        EXPECT_EQ(host.ToJson()["host"], nlohmann::json::parse(R"({"version": "9.32",
            "plugin_id": 4711})"));
        EXPECT_FALSE(g_entry.death_hook_ran);
    }
    EXPECT_TRUE(g_entry.death_hook_ran);  // the host quit
}

TEST(SimHostStartUp, AModuleThatCannotBeLoadedSaysWhy) {
    Host host;
    std::string error;
    EXPECT_FALSE(host.LoadModule("/no/such/module.so", &error));
    EXPECT_NE(error.find("/no/such/module.so"), std::string::npos);
    // No entry point ran, so the result is JSON null rather than 0, which would read as a success.
    EXPECT_EQ(host.ToJson()["entry_result"], nullptr);
}

// Each test gets a fresh host with the fake module loaded and started. Loading comes first, since
// RunEntry without an argument runs the loaded module's entry point; a failed ASSERT here keeps
// the test body from running.
class SimHostImport : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(host.LoadModule(FakeImportModule(), &error)) << error;
        ASSERT_EQ(host.RunEntry(), 0);
    }
    Host host;
};

TEST_F(SimHostImport, AFlavorIsChosenByExtensionAndVerifiedBeforeImporting) {
    struct Case {
        const char* name;
        const char* content;
        ImportReport::Via via;
        std::optional<bool> importable;
        std::optional<A_Err> result;
    };
    // Verification decides whether the import runs: refused.fks is found not importable and so has
    // no result, while failing.fks passes and returns the 5 named in its content. The bare name
    // fks has no dot, hence no extension, and finds no importer.
    const Case cases[] = {
        {"plain.fks", "hello", ImportReport::Via::kFlavor, true, 0},
        {"UPPER.FKS", "hello", ImportReport::Via::kFlavor, true, 0},
        {"refused.fks", "unimportable", ImportReport::Via::kFlavor, false, std::nullopt},
        {"failing.fks", "return 5", ImportReport::Via::kFlavor, true, 5},
        {"other.xyz", "hello", ImportReport::Via::kNone, std::nullopt, std::nullopt},
        {"fks", "hello", ImportReport::Via::kNone, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // The host is shared by all cases and keeps their undo groups, so the check compares the
        // growth, not the total.
        const std::size_t undo_before = host.UndoGroups().size();
        const ImportReport r = host.ImportFile(WriteFile(ScratchDir("import") / c.name, c.content));
        EXPECT_EQ(r.via, c.via) << c.name;
        EXPECT_EQ(r.importable, c.importable) << c.name;
        EXPECT_EQ(r.result, c.result) << c.name;
        // The import callback ran exactly when it has a result.
        EXPECT_EQ(host.UndoGroups().size(), undo_before + (c.result ? 1 : 0)) << c.name;
        if (c.via == ImportReport::Via::kNone) {
            EXPECT_NE(r.problem.find("no importer"), std::string::npos) << r.problem;
        }
        EXPECT_EQ(r.Succeeded(), c.result == A_Err_NONE) << c.name;
    }
    EXPECT_TRUE(host.AccountingClean());
}

TEST_F(SimHostImport, ATextureGetsAnInSpecOnePaddedFrameAndIsDisposed) {
    const ImportReport r = host.ImportFile(WriteFile(ScratchDir("import") / "tex.FKT", "5 3"));
    ASSERT_EQ(r.via, ImportReport::Via::kAeio);
    EXPECT_EQ(r.importer, "Fake Texture");
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.draw_result, 0);
    EXPECT_EQ(r.dispose_result, 0);
    EXPECT_TRUE(r.Succeeded());

    const simhost::FrameWorld* frame = host.LastFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Width(), 5);
    EXPECT_EQ(frame->Height(), 3);
    // More than the 20 bytes that 5 pixels need, so the module has to step by rowbytes;
    // PaddingIntact fails if it wrote into the gap.
    EXPECT_GT(frame->RowBytes(), 5 * 4);
    EXPECT_TRUE(frame->PaddingIntact());
    // The last pixel of the last row is the telling one: red 4 and green 2 are its x and y, so a
    // wrong row stride or swapped axes would show.
    const PF_Pixel p = frame->Pixel(4, 2);
    EXPECT_EQ((std::vector<int>{p.alpha, p.red, p.green, p.blue}),
              (std::vector<int>{255, 4, 2, 0x80}));

    ASSERT_TRUE(r.in_spec.has_value());
    EXPECT_TRUE(host.InSpecs()[*r.in_spec].disposed);
    EXPECT_TRUE(host.AccountingClean());  // the module freed its block
    // The size is 5 x 3 pixels at 4 bytes, 60. The file is drawn twice, thumbnail first and then
    // frame, between one init and one dispose; lists compare in order, so a change of that
    // sequence fails here.
    EXPECT_EQ(host.ToJson()["footage"], nlohmann::json::parse(R"({"depth": 32, "width": 5,
        "height": 3, "size": 60, "duration": [0, 30], "native_fps": 1966080,
        "alpha_label": {"version": 257, "flags": 1, "red": 0, "green": 0, "blue": 0, "alpha": 1},
        "draw_result": 0, "aux_files": [], "host_failures": [],
        "pixel_aspect": [1, 1], "pixel_aspect_guessed": true,
        "draws": [{"purpose": "thumbnail", "width": 5, "height": 3, "depth": 8, "scale": [1, 1],
                   "region": [0, 0, 0, 0], "result": 0},
                  {"purpose": "frame", "width": 5, "height": 3, "depth": 8, "scale": [1, 1],
                   "region": [0, 0, 0, 0], "result": 0}],
        "lifecycle": ["AEIO_InitInSpecFromFile", "AEIO_DrawSparseFrame", "AEIO_DrawSparseFrame",
                      "AEIO_DisposeInSpec"]})"));
    // The module has no AEIO_VerifyFileImportable: the host takes every file as importable.
    EXPECT_EQ(host.ToJson()["importable"], true);
}

TEST_F(SimHostImport, AnUnreadableTextureIsNotDrawn) {
    const ImportReport r = host.ImportFile(WriteFile(ScratchDir("import") / "bad.fkt", "x"));
    EXPECT_EQ(r.result, 3);
    EXPECT_FALSE(r.draw_result.has_value());
    EXPECT_EQ(host.LastFrame(), nullptr);
    EXPECT_FALSE(r.Succeeded());
    EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"Fake texture unreadable."});
    EXPECT_EQ(host.ToJson()["footage"]["draw_result"], nullptr);
    EXPECT_TRUE(host.AccountingClean());
}

TEST_F(SimHostImport, TheMessageFunctionShowsItsText) {
    AEIO_BasicData* basic = host.BasicData(0);
    EXPECT_EQ(basic->pica_basicP, host.BasicSuite());
    EXPECT_EQ(basic->aegp_plug_id, host.Options().plugin_id);
    basic->msg_func(1, "Use the message func");
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, "Use the message func");
    EXPECT_EQ(host.Messages()[0].number, 1);
}

TEST(SimHostFrame, RowsRunUpwardWithNegativeRowbytes) {
    simhost::FrameWorld world(3, 2, 8, true);
    PF_EffectWorld* w = world.World();
    // 3 pixels of 4 bytes plus the 8 asked for make 20, negated because the last constructor
    // argument makes the rows run upward.
    EXPECT_EQ(w->rowbytes, -(3 * 4 + 8));
    // Row 1 lies rowbytes after row 0, wherever that is in memory.
    PF_Pixel* row1 = reinterpret_cast<PF_Pixel*>(reinterpret_cast<char*>(w->data) + w->rowbytes);
    // PF_Pixel is ordered alpha, red, green, blue, so blue is 4. Reading 0 at the same x in row 0
    // shows that the rows were not mixed up.
    row1[2] = PF_Pixel{1, 2, 3, 4};
    EXPECT_EQ(world.Pixel(2, 1).blue, 4);
    EXPECT_EQ(world.Pixel(2, 0).blue, 0);
    EXPECT_TRUE(world.PaddingIntact());
    reinterpret_cast<unsigned char*>(&row1[2])[4] = 9;  // one byte past the row's pixels
    EXPECT_FALSE(world.PaddingIntact());
}

TEST(SimHostFrame, TheDrawnFrameIsWrittenAsAnRgbaPng) {
    simhost::FrameWorld world(4, 2);
    PF_EffectWorld* w = world.World();
    for (A_long y = 0; y < 2; ++y) {
        PF_Pixel* row =
            reinterpret_cast<PF_Pixel*>(reinterpret_cast<char*>(w->data) + y * w->rowbytes);
        for (A_long x = 0; x < 4; ++x) {
            // The channels differ so that a wrong order shows: pixel (3,1) is alpha 0x30, red 1,
            // green 3, blue 0xEE and must be read back as 1, 3, 0xEE, 0x30. Column 0 has alpha 0,
            // so colour must also survive full transparency.
            row[x] = PF_Pixel{static_cast<A_u_char>(0x10 * x), static_cast<A_u_char>(y),
                              static_cast<A_u_char>(x), 0xEE};
        }
    }
    const std::string path = (ScratchDir("png") / "frame.png").u8string();
    std::string error;
    ASSERT_TRUE(simhost_cli::WriteFramePng(world, path, &error)) << error;

    int width = 0;
    int height = 0;
    int channels = 0;
    // The 4 makes the reader deliver four channels whatever the file holds; channels still reports
    // the file's own count, which is why it is checked separately. The deleter frees the buffer
    // when an ASSERT leaves early too.
    std::unique_ptr<stbi_uc, void (*)(void*)> rgba(
        stbi_load(path.c_str(), &width, &height, &channels, 4), stbi_image_free);
    ASSERT_NE(rgba, nullptr) << stbi_failure_reason();
    EXPECT_EQ(channels, 4) << "an RGBA PNG";
    ASSERT_EQ(width, 4);
    ASSERT_EQ(height, 2);
    for (A_long y = 0; y < 2; ++y) {
        for (A_long x = 0; x < 4; ++x) {
            const PF_Pixel& p = world.Pixel(x, y);
            // The reader's rows are packed without padding: (3,1) starts at byte (1 * 4 + 3) * 4 =
            // 28.
            const unsigned char* q = &rgba.get()[(y * 4 + x) * 4];
            EXPECT_EQ((std::vector<int>{q[0], q[1], q[2], q[3]}),
                      (std::vector<int>{p.red, p.green, p.blue, p.alpha}))
                << x << "," << y;
        }
    }
    // A PNG must be at least 1 pixel wide and high, so a frame without pixels has to be refused.
    EXPECT_FALSE(simhost_cli::WriteFramePng(simhost::FrameWorld(0, 0), path, &error));
}

}  // namespace
