// The World suite: the pixel format of the worlds the host hands a module's draw and of those a
// plug-in makes, the plug-in's worlds made and disposed under the accounting, and the worlds
// the host refuses.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "SimHostTestSupport.h"

namespace {

using simhost::Host;
using simhost::HostReport;
using simhost::ImportReport;
using simhost_test::ScratchDir;
using simhost_test::Suites;
using simhost_test::WriteFile;

// A failed acquire is recorded but does not stop the test, and the caller then gets null unless
// the host wrote something to p. A successful one has to be matched by a ReleaseSuite with the
// same name and version.
template <class S>
const S* Acquire(const SPBasicSuite* basic, const char* name, A_long version) {
    const void* p = nullptr;
    EXPECT_EQ(basic->AcquireSuite(name, version, &p), 0) << name << " " << version;
    return static_cast<const S*>(p);
}

// The last host report, which a test expects to be a refusal of op naming why.
void ExpectRefusalReport(const Host& host, const std::string& op, const std::string& why) {
    // This assertion ends only the helper, not the test that called it, and it keeps back() from
    // being called on an empty list. Only the newest report is read, so the helper has to follow
    // the refused call before anything else can report. The text is matched by substring, so why
    // may be a fragment of the message.
    ASSERT_FALSE(host.HostReports().empty());
    const HostReport& report = host.HostReports().back();
    EXPECT_EQ(report.op, op);
    EXPECT_EQ(report.kind, HostReport::Kind::kRefusal);
    EXPECT_EQ(report.code, PF_Err_BAD_CALLBACK_PARAM);
    EXPECT_NE(report.text.find(why), std::string::npos) << report.text;
}

// ---- a module whose draw asks for the format of the world it is handed ----

struct DrawAsked {
    // The results start at -1, which is not PF_Err_NONE, so a draw that was never called cannot
    // pass for one that was answered.
    PF_Err result = -1;
    PF_PixelFormat format = 0;
    PF_Err copy_result = -1;  // asked of a copy of the world's record
    PF_PixelFormat copy_format = 0;
    PF_Err dispose_result = -1;  // the module tries to dispose of the host's world
};
// AskingDraw is a plain callback and cannot reach the test's locals, so its answers travel through
// this global. The test resets it before each host runs, or one depth's answers could stand in for
// the next.
DrawAsked g_asked;

// Only the dimensions are set here. The depth of the world handed to the draw comes from the
// policy the test gives the host.
A_Err AskingInit(AEIO_BasicData* basic, const A_UTF16Char*, AEIO_InSpecH inH) {
    Suites s(basic->pica_basicP);
    return s.io_in->AEGP_SetInSpecDimensions(inH, 6, 3);
}

// Answers yes without looking at the file, so the contents the test writes do not matter.
A_Err AskingVerify(AEIO_BasicData*, AEIO_ModuleSignature, const A_UTF16Char*, A_Boolean* yes) {
    *yes = true;
    return A_Err_NONE;
}

// Paints nothing and returns success whatever the host answers, so a refusal shows up in g_asked
// and the host's reports and not as a failed draw.
A_Err AskingDraw(AEIO_BasicData* basic, AEIO_InSpecH, const AEIO_DrawSparseFramePB*,
                 PF_EffectWorld* world, AEIO_DrawingFlags*) {
    const SPBasicSuite* pica = basic->pica_basicP;
    const auto* worlds = Acquire<PF_WorldSuite2>(pica, kPFWorldSuite, kPFWorldSuiteVersion2);
    g_asked.result = worlds->PF_GetPixelFormat(world, &g_asked.format);
    // The copy sits at another address but names the same pixels, so a host that knew worlds only
    // by the address of their record could not answer for it.
    const PF_EffectWorld copy = *world;
    g_asked.copy_result = worlds->PF_GetPixelFormat(&copy, &g_asked.copy_format);
    // The disposal comes after both questions so that they are asked of a world nothing has tried
    // to dispose of yet.
    g_asked.dispose_result = worlds->PF_DisposeWorld(nullptr, world);
    pica->ReleaseSuite(kPFWorldSuite, kPFWorldSuiteVersion2);
    return A_Err_NONE;
}

A_Err RegisterAsking(SPBasicSuite* basic, A_long, A_long, AEGP_PluginID id, AEGP_GlobalRefcon*) {
    Suites s(basic);
    AEIO_ModuleInfo info{};
    info.sig = 0x57524C44;  // 'WRLD'
    std::strcpy(info.name, "World Asking");
    info.flags = AEIO_MFlag_INPUT | AEIO_MFlag_FILE | AEIO_MFlag_STILL;
    info.num_filetypes = 1;
    info.num_extensions = 1;
    // The kinds stand in one array, file types first and extensions after them. With one of each,
    // the type is entry 0 and the extension entry 1.
    info.read_kinds[0].mac.type = 0x57524C44;
    // Four bytes fill the kind exactly, so the string's terminator is left out.
    std::memcpy(&info.read_kinds[1], ".wld", 4);
    AEIO_FunctionBlock4 block{};
    block.AEIO_InitInSpecFromFile = AskingInit;
    block.AEIO_VerifyFileImportable = AskingVerify;
    block.AEIO_DrawSparseFrame = AskingDraw;
    return s.reg->AEGP_RegisterIO(id, nullptr, &info, &block);
}

// Runs a whole import at each depth with a fresh host, so the reports and the accounting checked
// at the end belong to that depth alone.
TEST(SimHostWorld, TheWorldOfADrawTellsTheFormatOfItsDepth) {
    struct Case {
        int depth;
        PF_PixelFormat format;
    };
    const Case cases[] = {
        {8, PF_PixelFormat_ARGB32}, {16, PF_PixelFormat_ARGB64}, {32, PF_PixelFormat_ARGB128}};
    const std::string file = WriteFile(ScratchDir("world") / "w.wld", "world");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        g_asked = DrawAsked();
        simhost::HostOptions options;
        options.policy.depth = c.depth;
        Host host(options);
        ASSERT_EQ(host.RunEntry(&RegisterAsking), 0);
        const ImportReport r = host.ImportFile(file);
        ASSERT_TRUE(r.Succeeded()) << r.problem;
        EXPECT_EQ(g_asked.result, PF_Err_NONE);
        EXPECT_EQ(g_asked.format, c.format);
        // A module that copied the record is answered by the pixels it names.
        EXPECT_EQ(g_asked.copy_result, PF_Err_NONE);
        EXPECT_EQ(g_asked.copy_format, c.format);
        // The host's world is not the module's to dispose of.
        EXPECT_EQ(g_asked.dispose_result, PF_Err_BAD_CALLBACK_PARAM);
        // This reads the last report, so it also shows that nothing after the refused disposal in
        // the import was reported.
        ExpectRefusalReport(host, "PF_DisposeWorld", "the host's own world");
        EXPECT_TRUE(host.AccountingClean());
    }
}

// ---- worlds a plug-in makes ----

class PluginWorlds : public ::testing::Test {
  protected:
    // Members are initialised in the order they are declared: basic needs host, and v1 and v2 need
    // basic. Changing the order would use a member before it is set.
    Host host;
    const SPBasicSuite* basic = host.BasicSuite();
    const PF_WorldSuite1* v1 = Acquire<PF_WorldSuite1>(basic, kPFWorldSuite, kPFWorldSuiteVersion1);
    const PF_WorldSuite2* v2 = Acquire<PF_WorldSuite2>(basic, kPFWorldSuite, kPFWorldSuiteVersion2);

    // TearDown runs before the members are destroyed, so the host is still alive when its suites
    // go back.
    void TearDown() override {
        basic->ReleaseSuite(kPFWorldSuite, kPFWorldSuiteVersion1);
        basic->ReleaseSuite(kPFWorldSuite, kPFWorldSuiteVersion2);
    }
    // The suites are held for the fixture's life: only the worlds are looked at.
    std::size_t Undisposed() const { return host.GetAccounting().worlds_undisposed; }
    PF_PixelFormat FormatOf(const PF_EffectWorld& world) {
        PF_PixelFormat format = 0;
        EXPECT_EQ(v2->PF_GetPixelFormat(&world, &format), PF_Err_NONE);
        return format;
    }
};

// Follows one world per case from making to disposal, checking the record, the pixels and the
// count of live worlds on the way.
TEST_F(PluginWorlds, AWorldIsOfTheFormatAskedForAndStartsAsAsked) {
    struct Case {
        PF_PixelFormat format;
        bool clear;
        A_long pixel_bytes;
        bool deep_flag;
    };
    // The deep flag is expected for 16 bits per channel alone. A float world has larger pixels but
    // must not carry it.
    const Case cases[] = {
        {PF_PixelFormat_ARGB32, true, 4, false},    {PF_PixelFormat_ARGB64, true, 8, true},
        {PF_PixelFormat_ARGB128, true, 16, false},  {PF_PixelFormat_ARGB32, false, 4, false},
        {PF_PixelFormat_ARGB128, false, 16, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.format) + (c.clear ? " cleared" : ""));
        PF_EffectWorld world{};
        ASSERT_EQ(v2->PF_NewWorld(nullptr, 5, 3, c.clear, c.format, &world), PF_Err_NONE);
        EXPECT_EQ(world.width, 5);
        EXPECT_EQ(world.height, 3);
        // A row may be longer than its pixels, so this is a lower bound: 5 pixels of ARGB128 need
        // at least 80 bytes.
        EXPECT_GE(world.rowbytes, 5 * c.pixel_bytes);
        EXPECT_EQ((world.world_flags & PF_WorldFlag_DEEP) != 0, c.deep_flag);
        ASSERT_NE(world.data, nullptr);
        EXPECT_EQ(FormatOf(world), c.format);
        // Every byte of the last pixel can be written, and a cleared world reads zero.
        auto* last =
            reinterpret_cast<unsigned char*>(world.data) + 2 * world.rowbytes + 4 * c.pixel_bytes;
        // In a 5 by 3 world the last pixel is at row 2, column 4, so for ARGB128 it starts 64
        // bytes into the third row. Its bytes are copied before the memset below overwrites them.
        const std::vector<unsigned char> bytes(last, last + c.pixel_bytes);
        // The comparison binds both ways: a cleared world must read zero here, and one that was
        // not cleared must not, so the host has to leave something other than zeros in it.
        EXPECT_EQ(bytes == std::vector<unsigned char>(c.pixel_bytes, 0), c.clear);
        std::memset(last, 0x11, c.pixel_bytes);
        EXPECT_EQ(Undisposed(), 1u) << "a live world is counted";
        EXPECT_EQ(v2->PF_DisposeWorld(nullptr, &world), PF_Err_NONE);
        EXPECT_EQ(world.data, nullptr);
        EXPECT_EQ(Undisposed(), 0u);
    }
    EXPECT_TRUE(host.HostReports().empty());
}

TEST_F(PluginWorlds, VersionOneMakesEightOrSixteenBitsByItsFlag) {
    struct Case {
        PF_NewWorldFlags flags;
        PF_PixelFormat format;
    };
    // 1 clears the pixels, 2 asks for 16 bits per channel.
    const Case cases[] = {{0, PF_PixelFormat_ARGB32},
                          {1, PF_PixelFormat_ARGB32},
                          {2, PF_PixelFormat_ARGB64},
                          {3, PF_PixelFormat_ARGB64}};
    // The two flag bits are independent: 3 is 1 and 2 together, a cleared world of 16 bits per
    // channel.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        PF_EffectWorld world{};
        ASSERT_EQ(v1->new_world(nullptr, 4, 4, c.flags, &world), PF_Err_NONE);
        EXPECT_EQ(FormatOf(world), c.format);
        // Either version disposes of a world of the other.
        EXPECT_EQ(v2->PF_DisposeWorld(nullptr, &world), PF_Err_NONE);
    }
    EXPECT_EQ(Undisposed(), 0u);
}

// Makes one world with each suite version and disposes of only one, so the count must drop to 1
// and not to 0. The kept world is then freed through the version that did not make it.
TEST_F(PluginWorlds, AWorldNotDisposedLeavesTheAccountingUnclean) {
    PF_EffectWorld kept{}, freed{};
    ASSERT_EQ(v2->PF_NewWorld(nullptr, 2, 2, true, PF_PixelFormat_ARGB32, &kept), PF_Err_NONE);
    ASSERT_EQ(v1->new_world(nullptr, 2, 2, 0, &freed), PF_Err_NONE);
    ASSERT_EQ(v1->dispose_world(nullptr, &freed), PF_Err_NONE);
    EXPECT_EQ(Undisposed(), 1u);
    EXPECT_EQ(host.ToJson()["accounting"]["worlds_undisposed"], 1);
    ASSERT_EQ(v1->dispose_world(nullptr, &kept), PF_Err_NONE);
    EXPECT_EQ(Undisposed(), 0u);
}

TEST_F(PluginWorlds, AWorldTheHostDoesNotKnowIsRefused) {
    // A world of the plug-in's own memory, like one a module builds around its own buffer.
    std::vector<std::uint32_t> pixels(4);
    PF_EffectWorld foreign{};
    foreign.width = 2;
    foreign.height = 2;
    foreign.rowbytes = 8;
    foreign.data = reinterpret_cast<PF_PixelPtr>(pixels.data());
    PF_PixelFormat format = 0;
    EXPECT_EQ(v2->PF_GetPixelFormat(&foreign, &format), PF_Err_BAD_CALLBACK_PARAM);
    ExpectRefusalReport(host, "PF_GetPixelFormat", "a world the host did not make");
    EXPECT_EQ(v2->PF_GetPixelFormat(nullptr, &format), PF_Err_BAD_CALLBACK_PARAM);
    ExpectRefusalReport(host, "PF_GetPixelFormat", "null world");
    EXPECT_EQ(v1->dispose_world(nullptr, &foreign), PF_Err_BAD_CALLBACK_PARAM);
    ExpectRefusalReport(host, "dispose_world", "a world the host did not make");
    EXPECT_EQ(format, 0) << "nothing answered for a refused world";

    // A disposed world, asked of again or disposed twice.
    PF_EffectWorld world{};
    ASSERT_EQ(v2->PF_NewWorld(nullptr, 2, 2, true, PF_PixelFormat_ARGB64, &world), PF_Err_NONE);
    // Disposing clears the data pointer in world, while this copy keeps the old one. Both records
    // have to be recognised as the disposed world.
    const PF_EffectWorld before = world;
    ASSERT_EQ(v2->PF_DisposeWorld(nullptr, &world), PF_Err_NONE);
    EXPECT_EQ(v2->PF_GetPixelFormat(&world, &format), PF_Err_BAD_CALLBACK_PARAM);
    ExpectRefusalReport(host, "PF_GetPixelFormat", "used after it was disposed");
    EXPECT_EQ(v2->PF_GetPixelFormat(&before, &format), PF_Err_BAD_CALLBACK_PARAM);
    ExpectRefusalReport(host, "PF_GetPixelFormat", "used after it was disposed");
    EXPECT_EQ(v2->PF_DisposeWorld(nullptr, &world), PF_Err_BAD_CALLBACK_PARAM);
    ExpectRefusalReport(host, "PF_DisposeWorld", "used after it was disposed");
    EXPECT_EQ(Undisposed(), 0u);
}

TEST_F(PluginWorlds, AWorldTheHostWouldNotMakeIsRefused) {
    struct Case {
        A_long width, height;
        PF_PixelFormat format;
        const char* why;
    };
    const Case cases[] = {
        {4, 4, 1634887522, "pixel format"},  // BGRA32, which the host draws into only
        {4, 4, PF_PixelFormat_INVALID, "pixel format"},
        {0, 4, PF_PixelFormat_ARGB32, "world size"},
        {4, 30001, PF_PixelFormat_ARGB32, "world size"},
        {-1, 4, PF_PixelFormat_ARGB128, "world size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " +
                     std::to_string(c.format));
        // The record starts zeroed, so the null check after the call shows that a refused request
        // left no pixels in it.
        PF_EffectWorld world{};
        EXPECT_EQ(v2->PF_NewWorld(nullptr, c.width, c.height, true, c.format, &world),
                  PF_Err_BAD_CALLBACK_PARAM);
        ExpectRefusalReport(host, "PF_NewWorld", c.why);
        EXPECT_EQ(world.data, nullptr);
    }
    // With no record to fill, only the failure itself is checked, not which error it is or what
    // was reported.
    EXPECT_NE(v1->new_world(nullptr, 4, 4, 0, nullptr), PF_Err_NONE);
    EXPECT_EQ(Undisposed(), 0u);
}

}  // namespace
