// The host's policies, each as the host has it and as an option varies it: what an import
// callback is handed, the verify flag's preset, the neutral or poisoned AEIO outputs, the pixel
// aspect guessed for a module that does not say, the depth of the worlds drawn into, a headless
// host, and the limits on what the host creates. The modules here are a few callbacks each,
// registered in the test's own process.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "SimHostTestSupport.h"
#include "simhost/FrameWorld.h"

namespace {

using simhost::Host;
using simhost::HostOptions;
using simhost::HostReport;
using simhost::ImportReport;
using simhost_test::ScratchDir;
using simhost_test::Suites;
using simhost_test::U16;
using simhost_test::WriteFile;

// The module callbacks are plain functions that carry no test object, so what they need and what
// they saw travels through globals. RegisterFlavor and RegisterTexture store the suite pointer of
// the host that ran them, which replaces the pointer of an earlier host. RecordingImport gets no
// suite pointer of its own and reads this one.
SPBasicSuite* g_basic = nullptr;
AEGP_PluginID g_id = 0;

// A four-character code as the host reads one ('POL_').
constexpr A_long Code(const char (&c)[5]) {
    // The first character goes to bits 24 to 31 and is cast to unsigned first, so that shifting it
    // does not reach the sign bit of an int. 'POL_' becomes 0x504F4C5F. The array reference of
    // five takes exactly four characters and the terminator; a literal of another length does not
    // compile.
    return static_cast<A_long>((static_cast<unsigned>(c[0]) << 24) | (c[1] << 16) | (c[2] << 8) |
                               c[3]);
}

HostOptions WithPolicy(const simhost::HostPolicy& policy) {
    HostOptions options;
    options.policy = policy;
    return options;
}

// ---- an import flavor that records what its callbacks are handed ----

struct FlavorSeen {
    bool verified = false;
    bool imported = false;
    // Kept after the import has returned, so that a test can hand the same options back once they
    // have ended.
    AE_FIM_ImportOptions options = nullptr;
    AE_FIM_SpecialAction action = 0;
    AEGP_ItemH folder = nullptr;
};
FlavorSeen g_flavor;
// FlavorPolicy::SetUp turns this off, so a test that wants an item turns it on in its own body,
// before the import runs.
bool g_hand_back = false;  // the import makes a composition in its folder and hands it back

// Success is returned without touching the A_Boolean, so the answer the host ends up with is the
// value it put there before the call.
A_Err VerifyLeavingTheFlag(const A_UTF16Char*, AE_FIM_Refcon, A_Boolean*) {
    g_flavor.verified = true;
    return A_Err_NONE;
}

// The arguments are recorded before the early return, so a test sees them whether or not an item
// is made. With g_hand_back on, the callback goes on to create a composition and ties it to the
// import. The first suite call that fails ends it with that error.
A_Err RecordingImport(const A_UTF16Char*, AE_FIM_ImportOptions options, AE_FIM_SpecialAction action,
                      AEGP_ItemH folder, AE_FIM_Refcon) {
    g_flavor.imported = true;
    g_flavor.options = options;
    g_flavor.action = action;
    g_flavor.folder = folder;
    if (!g_hand_back) {
        return A_Err_NONE;
    }
    Suites s(g_basic);
    const A_Ratio square = {1, 1};
    // An A_Time is a value over a scale: 250 / 25 is 10 seconds, or 250 frames at the 25 fps
    // below.
    const A_Time duration = {250, 25};
    const A_Ratio fps = {25, 1};
    AEGP_CompH comp = nullptr;
    AEGP_ItemH item = nullptr;
    // The folder passed in is used as the parent, which is how a test can tell where the host sent
    // the import. The string U16 returns is a temporary that lives until the end of the full call,
    // long enough for its data pointer.
    if (A_Err err = s.comp->AEGP_CreateComp(folder, U16(u"Shot").data(), 640, 480, &square,
                                            &duration, &fps, &comp)) {
        return err;
    }
    // AEGP_SetImportedItem takes an item handle, not a composition handle, so the composition is
    // first turned into its item.
    if (A_Err err = s.comp->AEGP_GetItemFromComp(comp, &item)) {
        return err;
    }
    // The options handle is what names the import this item belongs to.
    return s.fim->AEGP_SetImportedItem(options, item);
}

// The flavor has to be registered first, because the reference it yields is needed by the two
// calls that attach the file types and the callbacks. An error in one step stops the rest and
// becomes the result of the entry point.
A_Err RegisterFlavor(SPBasicSuite* basic, A_long, A_long, AEGP_PluginID id, AEGP_GlobalRefcon*) {
    g_basic = basic;
    g_id = id;
    Suites s(basic);
    AE_FIM_ImportFlavorRef ref = 0;
    if (A_Err err = s.fim->AEGP_RegisterImportFlavor("Policy Scene", &ref)) {
        return err;
    }
    AEIO_FileKind type{};
    type.mac.type = Code("POL_");
    AEIO_FileKind ext{};
    // Four bytes are copied, the dot and three letters, without the terminator.
    std::memcpy(&ext, ".pol", 4);
    if (A_Err err = s.fim->AEGP_RegisterImportFlavorFileTypes(ref, 1, &type, 1, &ext)) {
        return err;
    }
    const AE_FIM_ImportCallbacks callbacks = {nullptr, RecordingImport, VerifyLeavingTheFlag};
    return s.fim->AEGP_RegisterImportFlavorImportCallbacks(ref, AE_FIM_ImportFlag_COMP, &callbacks);
}

class FlavorPolicy : public ::testing::Test {
  protected:
    // The globals outlive each test's fixture object, so they are reset here; otherwise a test
    // could pass on what an earlier one recorded.
    void SetUp() override {
        g_flavor = FlavorSeen();
        g_hand_back = false;
        file_ = WriteFile(ScratchDir("policy") / "scene.pol", "scene");
    }
    // Registers the flavor in the host and then imports the scratch file. It is called once per
    // host, since each call runs the registration again; a second import into the same host calls
    // ImportFile directly.
    ImportReport Import(Host& host) {
        EXPECT_EQ(host.RunEntry(&RegisterFlavor), 0);
        return host.ImportFile(file_);
    }
    std::string file_;
};

TEST_F(FlavorPolicy, TheCallbackGetsNoSpecialActionImportOptionsAndTheRootByDefault) {
    Host host;
    const ImportReport r = Import(host);
    ASSERT_TRUE(g_flavor.imported);
    // The callback stored these values itself, so they show what the host passed and not what the
    // report claims. The ASSERT on imported comes first because the untouched record would say
    // nothing about the host.
    EXPECT_EQ(g_flavor.action, AE_FIM_SpecialAction_NONE);
    EXPECT_NE(g_flavor.options, nullptr);
    EXPECT_EQ(g_flavor.folder, host.RootFolderHandle());
    // The root folder has the id 0, which the parent check on Shots in the next test relies on as
    // well.
    EXPECT_EQ(r.destination, 0u);
    EXPECT_EQ(r.imported_item, std::nullopt);
    // An import that hands nothing back is a JSON null here, matching the empty optional in the
    // report.
    EXPECT_EQ(host.ToJson()["imported_item"], nullptr);
    EXPECT_EQ(host.Items().size(), 1u) << "nothing made but the root";
}

TEST_F(FlavorPolicy, IntoMakesItsFoldersBeforeTheImportAndPassesTheInnermost) {
    simhost::HostPolicy policy = simhost::TestPolicy();
    // The slash separates nested folders: Shots goes under the root and sh040 under Shots. The
    // callback is handed sh040 alone.
    policy.into = "Shots/sh040";
    Host host(WithPolicy(policy));
    g_hand_back = true;
    const ImportReport r = Import(host);
    ASSERT_TRUE(g_flavor.imported);
    const simhost::Item* shots = host.FindItem(simhost::ItemKind::kFolder, "Shots");
    const simhost::Item* sh040 = host.FindItem(simhost::ItemKind::kFolder, "sh040");
    ASSERT_NE(shots, nullptr);
    ASSERT_NE(sh040, nullptr);
    EXPECT_EQ(shots->parent, 0u);
    EXPECT_EQ(sh040->parent, shots->id);
    // ItemOf turns the handle the callback received back into the host's item, so this compares
    // the same object and not just equal names.
    EXPECT_EQ(host.ItemOf(g_flavor.folder), sh040);
    EXPECT_EQ(r.destination, sh040->id);
    // The callback built inside the folder it was given.
    const simhost::Item* shot = host.FindItem(simhost::ItemKind::kComp, "Shot");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->parent, sh040->id);

    // A second import into the same folders finds them.
    const std::size_t items = host.Items().size();
    host.ImportFile(file_);
    // g_hand_back is still on, so the second import adds another composition, also named Shot, in
    // sh040. A host that made its folders again would add more than one item.
    EXPECT_EQ(host.Items().size(), items + 1) << "one more composition, no more folders";
}

TEST_F(FlavorPolicy, TheItemHandedBackIsRecordedOnItsImportsOptionsOnly) {
    Host host;
    g_hand_back = true;
    const ImportReport r = Import(host);
    EXPECT_EQ(r.result, A_Err_NONE);
    const simhost::Item* shot = host.FindItem(simhost::ItemKind::kComp, "Shot");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(r.imported_item, shot->id);
    // The JSON carries the same id as the report, so a reader of either finds the same item.
    EXPECT_EQ(host.ToJson()["imported_item"], shot->id);

    // The options die with their import; the root is no item an import makes.
    Suites s(host.BasicSuite());
    // Both arguments would be refused here: the options belong to an import that is over, and the
    // item is the root. The reason checked below shows that the ended import is what the host
    // reports for this call.
    EXPECT_NE(s.fim->AEGP_SetImportedItem(g_flavor.options,
                                          const_cast<AEGP_ItemH>(host.RootFolderHandle())),
              A_Err_NONE);
    EXPECT_NE(s.fim->AEGP_SetImportedItem(nullptr, nullptr), A_Err_NONE);
    // Guards the index below. The two bad calls leave at least two refusals, and the first one is
    // expected to come from the ended options.
    ASSERT_GE(host.Refusals().size(), 2u);
    EXPECT_NE(host.Refusals()[0].reason.find("import that has ended"), std::string::npos)
        << host.Refusals()[0].reason;
}

TEST_F(FlavorPolicy, TheVerifyPresetIsWhatAModuleThatNeverSetsTheFlagAnswers) {
    for (const bool preset : {true, false}) {
        SCOPED_TRACE(preset);
        // SetUp runs once per test, not once per pass. Without this reset the import recorded
        // under the true preset would still be there in the false pass, and the check that nothing
        // was imported would fail.
        g_flavor = FlavorSeen();
        simhost::HostPolicy policy = simhost::TestPolicy();
        policy.verify_preset = preset;
        Host host(WithPolicy(policy));
        const ImportReport r = Import(host);
        EXPECT_TRUE(g_flavor.verified);
        EXPECT_EQ(r.importable, preset);
        EXPECT_EQ(g_flavor.imported, preset) << "imported only when still importable";
        // With the preset false the verify callback still runs and returns success, yet the import
        // as a whole does not count as succeeded.
        EXPECT_EQ(r.Succeeded(), preset);
    }
}

// ---- an AEIO module whose handlers can leave their outputs unset ----

struct TextureSetup {
    A_long width = 8;
    A_long height = 4;
    // AEIO_MFlag_HSF_AWARE is absent by default, so unless a test adds it the module does not
    // declare that it tells its pixel aspect.
    AEIO_ModuleFlags flags = AEIO_MFlag_INPUT | AEIO_MFlag_FILE | AEIO_MFlag_STILL;
    std::optional<A_Ratio> hsf;  // what InitInSpec tells with AEGP_SetInSpecHSF
    bool lazy_verify = false;    // the verify callback leaves its answer
    bool lazy_outputs = false;   // the info, user data and aux file handlers set nothing
    bool say_something = false;  // the in-spec callback speaks through msg_func
};
// The handlers read this while they run, but flags is read once, when RegisterTexture fills the
// module info. A test therefore changes it before Import, not after.
TextureSetup g_texture;

// Copied out of the world during the draw, so the row size and flags can be compared after the
// import is over. Each draw overwrites the last.
struct DrawSeen {
    A_long rowbytes = 0;
    PF_WorldFlags flags = 0;
    A_long width = 0;
};
DrawSeen g_draw;

// The message, if asked for, is sent before the size is set. The pixel aspect is told whenever the
// test gives one, even when the flags do not declare it, which lets a test check that the host
// ignores it.
A_Err TextureInit(AEIO_BasicData* basic, const A_UTF16Char*, AEIO_InSpecH inH) {
    Suites s(basic->pica_basicP);
    if (g_texture.say_something) {
        basic->msg_func(0, "Opening the texture.");
    }
    if (A_Err err = s.io_in->AEGP_SetInSpecDimensions(inH, g_texture.width, g_texture.height)) {
        return err;
    }
    return g_texture.hsf ? s.io_in->AEGP_SetInSpecHSF(inH, &*g_texture.hsf) : A_Err_NONE;
}

// In lazy mode success is returned with the answer untouched, so the host's neutral or poisoned
// starting value is what remains.
A_Err TextureVerify(AEIO_BasicData*, AEIO_ModuleSignature, const A_UTF16Char*, A_Boolean* yes) {
    if (!g_texture.lazy_verify) {
        *yes = true;
    }
    return A_Err_NONE;
}

A_Err TextureInfo(AEIO_BasicData*, AEIO_InSpecH, AEIO_Verbiage* verbiage) {
    if (!g_texture.lazy_outputs) {
        std::strcpy(verbiage->type, "Texture");
        // Copying an empty string still writes the terminator, so the sub-type is set even though
        // it has no text.
        std::strcpy(verbiage->sub_type, "");
    }
    return A_Err_NONE;
}

A_Err TextureCountUserData(AEIO_BasicData*, AEIO_InSpecH, A_u_long, A_u_long, A_u_long* n) {
    if (!g_texture.lazy_outputs) {
        *n = 0;
    }
    return A_Err_NONE;
}

A_Err TextureNumAuxFiles(AEIO_BasicData*, AEIO_InSpecH, A_long* n) {
    if (!g_texture.lazy_outputs) {
        *n = 0;
    }
    return A_Err_NONE;
}

// Writes pixel (0, 0) opaque in the world's own depth (the largest value of each channel),
// and leaves the rest as the host filled it.
A_Err TextureDraw(AEIO_BasicData*, AEIO_InSpecH, const AEIO_DrawSparseFramePB*,
                  PF_EffectWorld* world, AEIO_DrawingFlags*) {
    g_draw = {world->rowbytes, world->world_flags, world->width};
    auto* first = reinterpret_cast<unsigned char*>(world->data);
    // The module works out its pixel size from the row: 8 pixels in 64 bytes give 8, so 16 bits a
    // channel. Padding can raise the quotient, so the thresholds hold as long as it stays below
    // the pixel size again; an 8-bit row padded to twice its pixels would be read as 16-bit. A
    // width of 0 is kept from the division.
    const A_long row_bytes_for_width = world->width == 0 ? 0 : world->rowbytes / world->width;
    if (row_bytes_for_width >= 16) {
        const float one[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        std::memcpy(first, one, sizeof one);
    } else if (row_bytes_for_width >= 8) {
        // In After Effects a full 16-bit channel is 32768, not 65535. The copy by memcpy asks
        // nothing of the alignment of the world's data.
        const std::uint16_t full[4] = {32768, 32768, 32768, 32768};
        std::memcpy(first, full, sizeof full);
    } else {
        std::memset(first, 0xFF, 4);
    }
    return A_Err_NONE;
}

A_Err RegisterTexture(SPBasicSuite* basic, A_long, A_long, AEGP_PluginID id, AEGP_GlobalRefcon*) {
    g_basic = basic;
    g_id = id;
    Suites s(basic);
    AEIO_ModuleInfo info{};
    info.sig = Code("PTX ");
    std::strcpy(info.name, "Policy Texture");
    // Taken at registration time, so each case with other flags needs a new host and a new run of
    // this entry point.
    info.flags = g_texture.flags;
    info.num_filetypes = 1;
    info.num_extensions = 1;
    // The file types come first in read_kinds and the extensions follow them. With one type and
    // one extension, index 0 is the type code and index 1 the extension.
    info.read_kinds[0].mac.type = Code("PTX ");
    std::memcpy(&info.read_kinds[1], ".ptx", 4);
    // Handlers not assigned below stay null.
    AEIO_FunctionBlock4 block{};
    block.AEIO_InitInSpecFromFile = TextureInit;
    block.AEIO_VerifyFileImportable = TextureVerify;
    block.AEIO_GetInSpecInfo = TextureInfo;
    block.AEIO_CountUserData = TextureCountUserData;
    block.AEIO_NumAuxFiles = TextureNumAuxFiles;
    block.AEIO_DrawSparseFrame = TextureDraw;
    return s.reg->AEGP_RegisterIO(id, nullptr, &info, &block);
}

class TexturePolicy : public ::testing::Test {
  protected:
    void SetUp() override {
        g_texture = TextureSetup();
        g_draw = DrawSeen();
        file_ = WriteFile(ScratchDir("policy") / "t.ptx", "texture");
    }
    // The collect option is turned on by the one test that expects the life to go on to
    // AEIO_NumAuxFiles.
    ImportReport Import(Host& host, bool collect = false) {
        EXPECT_EQ(host.RunEntry(&RegisterTexture), 0);
        simhost::FootageOptions footage;
        footage.collect = collect;
        return host.ImportFile(file_, footage);
    }
    // Called after an import known to have succeeded, since value() throws when the report has no
    // in-spec. The reference is into the host and must not outlive it.
    const simhost::InSpec& Footage(const Host& host, const ImportReport& r) {
        return host.InSpecs().at(r.in_spec.value());
    }
    std::string file_;
};

// The info, user data and aux file handlers are lazy in each case; the verify handler and the
// poison vary. Neutral values let the silence pass as an ordinary answer, while poison turns it
// into a named failure.
TEST_F(TexturePolicy, NeutralOutputsLetAHandlerThatSetsNothingPassAndPoisonCatchesIt) {
    struct Case {
        bool lazy_verify;
        bool poison;
        std::vector<std::string> failures;
    };
    const Case cases[] = {
        // The verify answer is the preset, the text empty, the counts 0: nothing more asked.
        {true, false, {}},
        {false, false, {}},
        // The first value left unset ends the life: the verify answer.
        {true, true, {"AEIO_VerifyFileImportable returned success but left its answer unset"}},
        // Past it, each value left unset is one failure.
        {false,
         true,
         {"AEIO_GetInSpecInfo returned success but left the type or sub-type text unset",
          "AEIO_CountUserData returned success but left the count unset",
          "AEIO_NumAuxFiles returned success but left the number of files unset"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lazy_verify) + " " + std::to_string(c.poison));
        g_texture.lazy_verify = c.lazy_verify;
        g_texture.lazy_outputs = true;
        simhost::HostPolicy policy = simhost::TestPolicy();
        policy.poison_outputs = c.poison;
        Host host(WithPolicy(policy));
        const ImportReport r = Import(host, true);
        // The whole list is compared, so the order and the number of failures count. With a
        // poisoned verify answer there is one entry and not four, because the later handlers are
        // never reached.
        EXPECT_EQ(r.host_failures, c.failures);
        EXPECT_EQ(r.Succeeded(), c.failures.empty());
        if (c.failures.empty()) {
            EXPECT_EQ(r.lifecycle.back(), "AEIO_NumAuxFiles") << "no file asked for";
        }
        // The host's accounting has to balance after a life that was cut short as well as after a
        // complete one.
        EXPECT_TRUE(host.AccountingClean());
    }
}

// Each case gives the size, the declared flags and what the module tells, then the aspect the host
// should keep and whether it counts as guessed. An empty expected value means that no aspect is
// known at all.
TEST_F(TexturePolicy, AModuleThatDoesNotSayGetsThePixelAspectTheHostGuesses) {
    const AEIO_ModuleFlags plain = AEIO_MFlag_INPUT | AEIO_MFlag_FILE | AEIO_MFlag_STILL;
    const AEIO_ModuleFlags aware = plain | AEIO_MFlag_HSF_AWARE;
    struct Case {
        A_long width, height;
        AEIO_ModuleFlags flags;
        std::optional<A_Ratio> told;
        bool guess;
        std::optional<A_Ratio> expected;
        bool guessed;
    };
    const Case cases[] = {
        {720, 486, plain, std::nullopt, true, A_Ratio{91, 100}, true},   // D1/DV NTSC
        {720, 480, plain, std::nullopt, true, A_Ratio{91, 100}, true},   // D1/DV NTSC
        {720, 576, plain, std::nullopt, true, A_Ratio{109, 100}, true},  // D1/DV PAL
        {640, 480, plain, std::nullopt, true, A_Ratio{1, 1}, true},
        {486, 720, plain, std::nullopt, true, A_Ratio{1, 1}, true},
        // What a module that does not declare it tells is not read.
        {720, 576, plain, A_Ratio{2, 1}, true, A_Ratio{109, 100}, true},
        // Without guessing: square.
        {720, 486, plain, std::nullopt, false, A_Ratio{1, 1}, false},
        // A module that declares it is taken at its word, whatever the size.
        {720, 486, aware, A_Ratio{2, 1}, true, A_Ratio{2, 1}, false},
        {720, 486, aware, std::nullopt, true, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " flags " +
                     std::to_string(c.flags) + (c.guess ? " guess" : ""));
        g_texture.width = c.width;
        g_texture.height = c.height;
        g_texture.flags = c.flags;
        g_texture.hsf = c.told;
        simhost::HostPolicy policy = simhost::TestPolicy();
        policy.guess_pixel_aspect = c.guess;
        Host host(WithPolicy(policy));
        const ImportReport r = Import(host);
        ASSERT_TRUE(r.Succeeded());
        const simhost::InSpec& footage = Footage(host, r);
        // An ASSERT, because the lines below dereference the optional when a value is expected.
        // The last case, a module that declares the flag but tells nothing, is left without an
        // aspect rather than given a guess.
        ASSERT_EQ(footage.pixel_aspect.has_value(), c.expected.has_value());
        if (c.expected) {
            EXPECT_EQ(footage.pixel_aspect->num, c.expected->num);
            EXPECT_EQ(footage.pixel_aspect->den, c.expected->den);
        }
        EXPECT_EQ(footage.pixel_aspect_guessed, c.guessed);
        const nlohmann::json j = host.ToJson()["footage"];
        EXPECT_EQ(j["pixel_aspect_guessed"], c.guessed);
        // The aspect is written as a pair, [91, 100] for 720 x 486 with guessing on, and as null
        // when none is known.
        EXPECT_EQ(j["pixel_aspect"], c.expected
                                         ? nlohmann::json::array({c.expected->num, c.expected->den})
                                         : nlohmann::json());
    }
}

TEST_F(TexturePolicy, TheWorldsAreOfTheDepthAskedFor) {
    struct Case {
        int depth;
        A_long pixel_bytes;
        bool deep_flag;
    };
    // The deep flag marks 16 bits a channel alone. A 32-bit world goes without it, so the flag
    // cannot be used to tell 32 from 8.
    const Case cases[] = {{8, 4, false}, {16, 8, true}, {32, 16, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        simhost::HostPolicy policy = simhost::TestPolicy();
        policy.depth = c.depth;
        Host host(WithPolicy(policy));
        const ImportReport r = Import(host);
        ASSERT_TRUE(r.Succeeded());
        for (const simhost::DrawRecord& d : r.draws) {
            EXPECT_EQ(d.depth, c.depth) << d.purpose;
        }
        // Index 1 is the second draw, so the import is expected to have drawn at least twice.
        EXPECT_EQ(host.ToJson()["footage"]["draws"][1]["depth"], c.depth);
        // Rows of width pixels of that size and the padding beyond.
        EXPECT_GE(g_draw.rowbytes, g_draw.width * c.pixel_bytes);
        // The upper bound keeps the padding under one more row of pixels, which TextureDraw's way
        // of finding the depth needs. For a width of 8 at 16 bits, rowbytes must be at least 64
        // and below 128.
        EXPECT_LT(g_draw.rowbytes, g_draw.width * c.pixel_bytes * 2);
        EXPECT_EQ((g_draw.flags & PF_WorldFlag_DEEP) != 0, c.deep_flag);
        const simhost::FrameWorld* frame = host.LastFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->Depth(), c.depth);
        EXPECT_TRUE(frame->PaddingIntact());
        // The module's full channels read as 255; a pixel it left keeps the host's fill.
        const PF_Pixel drawn = frame->Argb8(0, 0);
        EXPECT_EQ((std::vector<int>{drawn.alpha, drawn.red, drawn.green, drawn.blue}),
                  (std::vector<int>{255, 255, 255, 255}));
        // Pixel (1, 0) is never written by TextureDraw. Its fill reads back as the same four 8-bit
        // values at each depth, so it also shows that the conversion to 8 bits agrees across
        // depths.
        const PF_Pixel left = frame->Argb8(1, 0);
        EXPECT_EQ((std::vector<int>{left.alpha, left.red, left.green, left.blue}),
                  (std::vector<int>{0x5A, 0x12, 0x34, 0x56}));
    }
}

TEST_F(TexturePolicy, AMessageInAHeadlessHostIsADialogNoOneSees) {
    g_texture.say_something = true;
    for (const bool headless : {false, true}) {
        SCOPED_TRACE(headless);
        simhost::HostPolicy policy = simhost::TestPolicy();
        policy.headless = headless;
        Host host(WithPolicy(policy));
        const ImportReport r = Import(host);
        EXPECT_TRUE(r.Succeeded()) << "the call itself succeeds";
        // The text is recorded in both modes; being headless adds a report and does not swallow
        // the message.
        EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"Opening the texture."});
        // An ASSERT, because index 0 is read below in the headless pass.
        ASSERT_EQ(host.HostReports().size(), headless ? 1u : 0u);
        if (headless) {
            const HostReport& report = host.HostReports()[0];
            EXPECT_EQ(report.op, "msg_func");
            EXPECT_EQ(report.kind, HostReport::Kind::kHeadlessDialog);
            EXPECT_EQ(report.text, "a dialog in a headless host");
            EXPECT_EQ(host.ToJson()["host_reports"][0]["kind"], "headless dialog");
        }
    }
}

// ---- the suites' own answers ----

TEST(HeadlessPolicy, TheUtilitySuiteSaysWhetherThereIsAUserInterface) {
    for (const bool headless : {false, true}) {
        SCOPED_TRACE(headless);
        simhost::HostPolicy policy = simhost::TestPolicy();
        policy.headless = headless;
        Host host(WithPolicy(policy));
        Suites s(host.BasicSuite());
        // Starts at the opposite of the expected answer, so a host that returned success without
        // writing it would fail the next check.
        A_Boolean suppressed = !headless;
        EXPECT_EQ(s.util->AEGP_GetSuppressInteractiveUI(&suppressed), A_Err_NONE);
        EXPECT_EQ(suppressed != 0, headless);
        // An information box from the utility suite follows the same rule as msg_func: the text is
        // kept, and a headless host also reports a dialog.
        EXPECT_EQ(s.util->AEGP_ReportInfo(host.Options().plugin_id, "Done."), A_Err_NONE);
        EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"Done."});
        ASSERT_EQ(host.HostReports().size(), headless ? 1u : 0u);
        if (headless) {
            EXPECT_EQ(host.HostReports()[0].op, "AEGP_ReportInfo");
            EXPECT_EQ(host.HostReports()[0].kind, HostReport::Kind::kHeadlessDialog);
        }
        EXPECT_NE(s.util->AEGP_GetSuppressInteractiveUI(nullptr), A_Err_NONE);
    }
}

// The test policy with the limits switched on or off, so each case can be run both ways and show
// that the limits themselves cause the refusal.
simhost::HostPolicy Limits(bool on) {
    simhost::HostPolicy policy = simhost::TestPolicy();
    policy.enforce_limits = on;
    return policy;
}

// Each refusal of the host's limits answers its error and is a host report of a refusal.
void ExpectRefusedByTheHost(const Host& host, A_Err err, A_Err code, const char* what) {
    EXPECT_EQ(err, code);
    // A failed ASSERT here leaves this helper only; the calling test goes on. Exactly one report
    // is expected, so each case needs a host of its own.
    ASSERT_EQ(host.HostReports().size(), 1u);
    EXPECT_EQ(host.HostReports()[0].kind, HostReport::Kind::kRefusal);
    EXPECT_EQ(host.HostReports()[0].code, code);
    EXPECT_NE(host.HostReports()[0].text.find(what), std::string::npos)
        << host.HostReports()[0].text;
    EXPECT_EQ(host.ToJson()["host_reports"][0]["kind"], "refusal");
}

TEST(LimitsPolicy, CompositionsOutsideTheHostsLimitsAreRefused) {
    struct Case {
        A_long width, height;
        A_Ratio aspect;
        A_Time duration;
        A_Ratio fps;
        const char* refused;      // a part of the reason, or null
        bool beyond_any = false;  // refused with or without the limits: no model holds it
    };
    const A_Ratio square = {1, 1};
    const A_Time ten = {10, 1};
    const A_Ratio pal = {25, 1};
    // The cases sit on both sides of each bound: sides from 4 to 30000, aspects from 1/100 to 100,
    // and durations above 0 up to 10800 seconds. Ratios are judged by their value and not their
    // numerator: 10001/100 is 100.01 and refused, and 270001/25 is 10800.04 seconds and refused,
    // while 24000/1001 fps passes.
    const Case cases[] = {
        {4, 4, square, ten, pal, nullptr},
        {30000, 30000, square, ten, pal, nullptr},
        {3, 480, square, ten, pal, "width and height"},
        {640, 30001, square, ten, pal, "width and height", true},
        {640, 480, {1, 100}, ten, pal, nullptr},
        {640, 480, {100, 1}, ten, pal, nullptr},
        {640, 480, {1, 101}, ten, pal, "pixel aspect"},
        {640, 480, {10001, 100}, ten, pal, "pixel aspect"},
        {640, 480, {-1, 1}, ten, pal, "pixel aspect"},
        {640, 480, square, ten, {1, 1}, nullptr},
        {640, 480, square, ten, {999, 1}, nullptr},
        {640, 480, square, ten, {24000, 1001}, nullptr},
        {640, 480, square, ten, {1, 2}, "frame rate"},
        {640, 480, square, ten, {1000000, 1}, "frame rate"},
        {640, 480, square, {1, 1000}, pal, nullptr},
        {640, 480, square, {10800, 1}, pal, nullptr},
        {640, 480, square, {0, 25}, pal, "duration"},
        {640, 480, square, {-250, 25}, pal, "duration"},
        {640, 480, square, {10801, 1}, pal, "duration"},
        {640, 480, square, {270001, 25}, pal, "duration"},
    };
    for (const Case& c : cases) {
        for (const bool on : {true, false}) {
            SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + ", aspect " +
                         std::to_string(c.aspect.num) + "/" + std::to_string(c.aspect.den) +
                         ", duration " + std::to_string(c.duration.value) + "/" +
                         std::to_string(c.duration.scale) + ", fps " + std::to_string(c.fps.num) +
                         "/" + std::to_string(c.fps.den) + (on ? "" : ", no limits"));
            Host host(WithPolicy(Limits(on)));
            Suites s(host.BasicSuite());
            AEGP_CompH comp = nullptr;
            const A_Err err = s.comp->AEGP_CreateComp(nullptr, U16(u"C").data(), c.width, c.height,
                                                      &c.aspect, &c.duration, &c.fps, &comp);
            // A size of 640 x 30001 takes this branch with the limits on and the next one with
            // them off, where the call still fails but no host report is made. A width of 3 is
            // refused here and accepted in the last branch once the limits are off.
            if (c.refused != nullptr && on) {
                ExpectRefusedByTheHost(host, err, A_Err_PARAMETER, c.refused);
                // The root is the one item left, so a refused composition leaves nothing behind.
                EXPECT_EQ(host.Items().size(), 1u);
            } else if (c.beyond_any) {
                EXPECT_NE(err, A_Err_NONE);
                EXPECT_TRUE(host.HostReports().empty());
            } else {
                EXPECT_EQ(err, A_Err_NONE);
                EXPECT_TRUE(host.HostReports().empty());
                EXPECT_NE(host.CompOf(comp), nullptr);
            }
        }
    }
}

TEST(LimitsPolicy, LayerTimesA32BitTimeCannotHoldAreRefused) {
    struct Case {
        A_Time in_point, duration;
        bool refused;
    };
    // In point and duration must fit one 32-bit scale together with their sum. 1/3 and 1/7 become
    // 7/21 and 3/21. With an in point of 306783379/3 the numerator on scale 21 is 306783379 * 7 =
    // 2147483653, past 2147483647. The last two scales are neighbouring numbers with no common
    // factor, so their shared scale is their product, far beyond 32 bits.
    const Case cases[] = {
        {{0, 25}, {250, 25}, false},
        {{-50, 25}, {250, 25}, false},  // a layer may start before its comp
        {{0, 25}, {0, 25}, false},
        {{0x7FFFFFFF - 250, 25}, {250, 25}, false},  // the out point at the largest time
        {{0x7FFFFFFF - 249, 25}, {250, 25}, true},   // one tick beyond
        {{0, 25}, {-1, 25}, true},                   // a duration below zero
        {{1, 3}, {1, 7}, false},                     // on a shared scale of 21
        {{0x7FFFFFFF / 7 + 1, 3}, {0, 7}, true},     // which takes the in point beyond
        {{0, 0x7FFFFFFF}, {1, 0x7FFFFFFE}, true},    // no 32-bit scale holds both
    };
    for (const Case& c : cases) {
        for (const bool on : {true, false}) {
            SCOPED_TRACE(std::to_string(c.in_point.value) + "/" + std::to_string(c.in_point.scale) +
                         " + " + std::to_string(c.duration.value) + "/" +
                         std::to_string(c.duration.scale) + (on ? "" : ", no limits"));
            Host host(WithPolicy(Limits(on)));
            Suites s(host.BasicSuite());
            // A new composition and layer for each pass, so an in point set by an earlier case
            // cannot be mistaken for one set here.
            simhost_test::CompFixture comp(s, host.Options().plugin_id);
            const AEGP_LayerH layer = comp.Null();
            const A_Err err = s.layer->AEGP_SetLayerInPointAndDuration(
                layer, AEGP_LTimeMode_LayerTime, &c.in_point, &c.duration);
            if (c.refused && on) {
                ExpectRefusedByTheHost(host, err, A_Err_PARAMETER, "layer");
                // A refusal must not leave the layer half changed: its in point stays unset.
                EXPECT_FALSE(host.LayerOf(layer)->in_point.has_value());
            } else {
                EXPECT_EQ(err, A_Err_NONE);
                EXPECT_TRUE(host.HostReports().empty());
            }
        }
    }
}

TEST(LimitsPolicy, FootageTheHostsImportersCannotReadIsRefused) {
    struct Case {
        const char* name;
        std::string content;
        const char* refused;  // a part of the reason, or null
    };
    const std::string png = "\x89PNG\r\n\x1a\n rest";
    const std::string jpeg = "\xFF\xD8\xFF\xE0 rest";
    // The extension picks the signature to look for, in either letter case, and the content has to
    // match it. PNG bytes under a .jpeg name are refused as JPEG, and "8BP" is too short to be a
    // PSD. The TIFF strings are built with a length of 4 because they hold a zero byte, at which a
    // plain C string would end.
    const Case cases[] = {
        {"plate.png", png, nullptr},
        {"PLATE.PNG", png, nullptr},
        {"plate.png", jpeg, "PNG"},
        {"plate.jpg", jpeg, nullptr},
        {"plate.jpeg", png, "JPEG"},
        {"plate.tif", std::string("II*\0", 4) + "rest", nullptr},
        {"plate.tiff", std::string("MM\0*", 4) + "rest", nullptr},
        {"plate.tif", "BM rest", "TIFF"},
        {"plate.exr", "\x76\x2F\x31\x01 rest", nullptr},
        {"plate.exr", png, "OpenEXR"},
        {"plate.psd", "8BPS rest", nullptr},
        {"plate.psd", "8BP", "PSD"},
        {"plate.dpx", "SDPX rest", nullptr},
        {"plate.dpx", "XPDS rest", nullptr},
        {"plate.dpx", "DPX rest", "DPX"},
        {"plate.gif", "GIF89a rest", nullptr},
        {"plate.gif", "GIF90a rest", "GIF"},
        {"plate.bmp", "BM rest", nullptr},
        {"plate.bmp", "MB rest", "BMP"},
        // A format without a signature, and one the host does not know, are taken as they are.
        {"plate.rla", "anything", nullptr},
        {"plate.xyz", "anything", nullptr},
        // Nothing is read from 0 bytes, whatever the name says.
        {"plate.png", "", "empty"},
        {"plate.rla", "", "empty"},
    };
    const std::filesystem::path dir = ScratchDir("policy-footage");
    for (const Case& c : cases) {
        for (const bool on : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + " \"" + c.content + "\"" +
                         (on ? "" : ", no limits"));
            // Several cases share a name in the one folder, so the file is written anew in each
            // pass, before the host opens it.
            const std::string path = WriteFile(dir / c.name, c.content);
            Host host(WithPolicy(Limits(on)));
            Suites s(host.BasicSuite());
            AEGP_FootageH footage = nullptr;
            // The path goes from UTF-8 to UTF-16, the form the suite takes.
            const A_Err err = s.footage->AEGP_NewFootage(
                host.Options().plugin_id, U16(std::filesystem::u8path(path).u16string()).data(),
                nullptr, nullptr, 0, nullptr, &footage);
            if (c.refused != nullptr && on) {
                // The error here is A_Err_GENERIC, unlike the A_Err_PARAMETER of the composition
                // and layer limits: the arguments are well formed and it is the file that cannot
                // be read.
                ExpectRefusedByTheHost(host, err, A_Err_GENERIC, c.refused);
                EXPECT_TRUE(host.AllFootage().empty());
            } else {
                EXPECT_EQ(err, A_Err_NONE);
                EXPECT_TRUE(host.HostReports().empty());
                // With the limits off the content is not judged, so even an empty file becomes a
                // footage entry.
                EXPECT_EQ(host.AllFootage().size(), 1u);
            }
        }
    }
}

}  // namespace
