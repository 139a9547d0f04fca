// The simulated host lives the footage's documented life with the module: the calls in the
// host's order, the thumbnail and the frame at the asked resolution, saving and reopening,
// Collect Files, and every value the host reads back poisoned before the call, so that a
// handler that succeeds and leaves one unset is caught.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModuleHost.h"
#include "TextureBytes.h"
#include "aeio/TextureStore.h"

namespace {

using fixture::ModuleHost;
using fixture::PatternTexture;
using fixture::TextureFile;

// The module's block with one or two handlers swapped, registered as the entry point would.
AEIO_FunctionBlock4 g_swapped;

// Stands in for the module's entry point. It sets the two globals first, as the module's own
// handlers may be called once registration is done, and g_swapped must already be filled when the
// host runs it.
A_Err RegisterSwapped(SPBasicSuite* basic, A_long, A_long, AEGP_PluginID id, AEGP_GlobalRefcon*) {
    g_pBasicSuite = basic;
    g_PluginID = id;
    const void* suite = nullptr;
    if (basic->AcquireSuite(kAEGPRegisterSuite, kAEGPRegisterSuiteVersion5, &suite) != 0) {
        return PF_Err_BAD_CALLBACK_PARAM;
    }
    AEIO_ModuleInfo info{};
    VelmoraConstructModuleInfo(&info);
    // The result is kept rather than returned at once, so that the suite is released even when
    // registration fails; the tests check the host's accounting afterwards.
    const A_Err err = static_cast<const AEGP_RegisterSuite5*>(suite)->AEGP_RegisterIO(
        id, nullptr, &info, &g_swapped);
    basic->ReleaseSuite(kAEGPRegisterSuite, kAEGPRegisterSuiteVersion5);
    return err;
}

TEST(FootageLife, TheHostCallsTheModuleInTheDocumentedOrderAndFindsEveryValueSet) {
    fixture::TempDir dir;
    const std::string path = dir.Write("t.vlm", TextureFile(PatternTexture(400, 100, 4, 1)));
    ModuleHost m;
    simhost::FootageOptions options;
    options.scale_num = 1;
    options.scale_den = 3;
    options.region = {10, 5, 90, 30};
    options.save_reopen = true;
    options.collect = true;
    // The store is shared by the whole process, so the test compares against the count at this
    // point instead of expecting zero at the end.
    const std::size_t before = TextureStore::Module().Count();
    const simhost::ImportReport r = m.host.ImportFile(path, options);
    EXPECT_TRUE(r.Succeeded()) << (r.host_failures.empty() ? r.problem : r.host_failures[0]);
    EXPECT_TRUE(r.host_failures.empty());
    // The first in-spec is disposed of before AEIO_InflateOptions, so the reopened one can draw
    // only from what AEIO_FlattenOptions saved. The counts of user data and auxiliary files are
    // zero, hence no call that fetches either.
    EXPECT_EQ(r.lifecycle,
              (std::vector<std::string>{
                  "AEIO_VerifyFileImportable", "AEIO_InitInSpecFromFile", "AEIO_GetInSpecInfo",
                  "AEIO_GetInSpecInfo", "AEIO_CountUserData", "AEIO_DrawSparseFrame",
                  "AEIO_DrawSparseFrame", "AEIO_FlattenOptions", "AEIO_DisposeInSpec",
                  "AEIO_InflateOptions", "AEIO_DrawSparseFrame", "AEIO_NumAuxFiles",
                  "AEIO_CloseSourceFiles", "AEIO_DisposeInSpec"}));
    ASSERT_EQ(r.draws.size(), 3u);
    // The thumbnail: 400 x 100 fitted into 160 x 120 is 160 x 40, at 160/400.
    EXPECT_EQ(r.draws[0].purpose, "thumbnail");
    EXPECT_EQ(r.draws[0].width, 160);
    EXPECT_EQ(r.draws[0].height, 40);
    EXPECT_EQ(r.draws[0].scale_num, 160);
    EXPECT_EQ(r.draws[0].scale_den, 400u);
    // The frame at 1/3: ceil(400 / 3) x ceil(100 / 3).
    EXPECT_EQ(r.draws[1].purpose, "frame");
    EXPECT_EQ(r.draws[1].width, 134);
    EXPECT_EQ(r.draws[1].height, 34);
    EXPECT_EQ(r.draws[2].purpose, "reopened");
    // The result is optional, so comparing with a filled one also catches a draw that never got an
    // answer.
    for (const simhost::DrawRecord& d : r.draws) EXPECT_EQ(d.result, std::optional<A_Err>(0));
    EXPECT_TRUE(r.aux_files.empty());
    ASSERT_NE(m.host.LastThumbnail(), nullptr);
    EXPECT_EQ(m.host.LastThumbnail()->Width(), 160);
    // Outside the region the reopened frame is still the host's fill.
    ASSERT_NE(m.host.LastFrame(), nullptr);
    // The region starts at 10, 5, so pixel 5, 2 lies left of it and above it, while 20, 10 lies
    // within. The inside check asks only that the fill colour is gone, not for a particular
    // picture value.
    const PF_Pixel& outside = m.host.LastFrame()->Pixel(5, 2);
    const PF_Pixel& inside = m.host.LastFrame()->Pixel(20, 10);
    EXPECT_EQ(outside.red, 0x12);
    EXPECT_EQ(outside.alpha, 0x5A);
    EXPECT_FALSE(inside.red == 0x12 && inside.green == 0x34 && inside.blue == 0x56);
    EXPECT_EQ(TextureStore::Module().Count(), before) << "both in-specs' pixels are gone";
    EXPECT_TRUE(m.host.Messages().empty());
    EXPECT_TRUE(m.host.AccountingClean());
}

// The side needing the stronger reduction decides, and the fraction is not reduced: 100 x 300
// gives 120/300, because 120/300 is less than 160/100. When both sides agree, as for 320 x 240,
// the width's fraction is reported. The sizes 161 x 1 and 1 x 121 exceed the limit by a single
// pixel.
TEST(FootageLife, TheThumbnailFitsInto160By120AndIsNeverEnlarged) {
    struct Case {
        A_long width, height;
        A_long num;
        A_u_long den;
    };
    const Case cases[] = {
        {64, 48, 1, 1},       {160, 120, 1, 1},   {400, 100, 160, 400}, {100, 300, 120, 300},
        {320, 240, 160, 320}, {161, 1, 160, 161}, {1, 121, 120, 121},
    };
    for (const Case& c : cases) {
        A_long num = 0;
        A_u_long den = 0;
        simhost::Host::ThumbnailScale(c.width, c.height, &num, &den);
        EXPECT_EQ(num, c.num) << c.width << "x" << c.height;
        EXPECT_EQ(den, c.den) << c.width << "x" << c.height;
    }
}

// Like the other handlers here named for leaving a value unset, it reports success without
// touching its output, so the host finds its own poison there and must fail the import.
A_Err VerifyLeavingUnset(AEIO_BasicData*, AEIO_ModuleSignature, const A_UTF16Char*, A_Boolean*) {
    return A_Err_NONE;
}
// Sets a proper answer, so this is a refusal by the module and not a broken handler.
A_Err VerifyNo(AEIO_BasicData*, AEIO_ModuleSignature, const A_UTF16Char*, A_Boolean* yes) {
    *yes = 0;
    return A_Err_NONE;
}
A_Err InfoLeavingUnset(AEIO_BasicData*, AEIO_InSpecH, AEIO_Verbiage*) { return A_Err_NONE; }
A_Err CountLeavingUnset(AEIO_BasicData*, AEIO_InSpecH, A_u_long, A_u_long, A_u_long*) {
    return A_Err_NONE;
}
// A count of one is what makes the host go on to ask for the data itself.
A_Err CountOne(AEIO_BasicData*, AEIO_InSpecH, A_u_long, A_u_long, A_u_long* n) {
    *n = 1;
    return A_Err_NONE;
}
A_Err UserDataLeavingUnset(AEIO_BasicData*, AEIO_InSpecH, A_u_long, A_u_long, A_u_long,
                           AEIO_Handle*) {
    return A_Err_NONE;
}
A_Err FlattenLeavingUnset(AEIO_BasicData*, AEIO_InSpecH, AEIO_Handle*) { return A_Err_NONE; }
A_Err NumAuxLeavingUnset(AEIO_BasicData*, AEIO_InSpecH, A_long*) { return A_Err_NONE; }
A_Err NumAuxOne(AEIO_BasicData*, AEIO_InSpecH, A_long* n) {
    *n = 1;
    return A_Err_NONE;
}
A_Err NthAuxLeavingUnset(AEIO_BasicData*, AEIO_InSpecH, A_long, A_long, AEGP_MemHandle*) {
    return A_Err_NONE;
}
// Its success cannot be faulted from an output, as it has none; the fault shows only when the
// reopened frame is compared with the earlier one.
A_Err InflateNothing(AEIO_BasicData*, AEIO_InSpecH, AEIO_Handle) { return A_Err_NONE; }

// Each case breaks one step of an otherwise working module and expects exactly the one failure
// that names it. The captureless lambdas convert to plain function pointers, which lets the table
// hold them.
TEST(FootageLife, AHandlerThatSucceedsButLeavesAValueUnsetFailsTheImport) {
    struct Case {
        const char* what;
        void (*swap)(AEIO_FunctionBlock4*);
        const char* failure;  // the start of the host's failure
    };
    const Case cases[] = {
        {"verify",
         [](AEIO_FunctionBlock4* b) { b->AEIO_VerifyFileImportable = VerifyLeavingUnset; },
         "AEIO_VerifyFileImportable returned success but left its answer unset"},
        {"info", [](AEIO_FunctionBlock4* b) { b->AEIO_GetInSpecInfo = InfoLeavingUnset; },
         "AEIO_GetInSpecInfo returned success but left the type or sub-type text unset"},
        {"user data count",
         [](AEIO_FunctionBlock4* b) { b->AEIO_CountUserData = CountLeavingUnset; },
         "AEIO_CountUserData returned success but left the count unset"},
        {"user data",
         [](AEIO_FunctionBlock4* b) {
             // The module's own count is zero for this footage, so without this swap
             // AEIO_GetUserData would never be called and the case would test nothing.
             b->AEIO_CountUserData = CountOne;
             b->AEIO_GetUserData = UserDataLeavingUnset;
         },
         "AEIO_GetUserData returned success but left the data handle unset"},
        {"flatten", [](AEIO_FunctionBlock4* b) { b->AEIO_FlattenOptions = FlattenLeavingUnset; },
         "AEIO_FlattenOptions returned success but left the flat options handle unset"},
        {"aux file count", [](AEIO_FunctionBlock4* b) { b->AEIO_NumAuxFiles = NumAuxLeavingUnset; },
         "AEIO_NumAuxFiles returned success but left the number of files unset"},
        {"aux file",
         [](AEIO_FunctionBlock4* b) {
             // Needed for the same reason: with no auxiliary files reported, the host has no path
             // to ask for.
             b->AEIO_NumAuxFiles = NumAuxOne;
             b->AEIO_GetNthAuxFileSpec = NthAuxLeavingUnset;
         },
         "AEIO_GetNthAuxFileSpec returned success but left the path handle unset"},
        // An inflate that attaches nothing: the reopened in-spec draws nothing, so the frames
        // differ.
        {"inflate", [](AEIO_FunctionBlock4* b) { b->AEIO_InflateOptions = InflateNothing; },
         "the frame drawn after reopening differs from the one before"},
    };
    fixture::TempDir dir;
    const std::string path = dir.Write("t.vlm", TextureFile(PatternTexture(20, 10, 4, 1)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The block is cleared and rebuilt for every case, because a handler swapped by the
        // previous one would otherwise stay in place and fail first.
        g_swapped = {};
        VelmoraConstructFunctionBlock(&g_swapped);
        c.swap(&g_swapped);
        simhost::Host host;
        ASSERT_EQ(host.RunEntry(&RegisterSwapped), 0);
        simhost::FootageOptions options;
        // Saving, reopening and collecting take the host through the flatten, inflate and
        // auxiliary file handlers that the later cases replace.
        options.save_reopen = true;
        options.collect = true;
        const simhost::ImportReport r = host.ImportFile(path, options);
        EXPECT_FALSE(r.Succeeded());
        ASSERT_EQ(r.host_failures.size(), 1u);
        // The whole text is compared, not just its beginning, so changing the host's wording means
        // changing this table too.
        EXPECT_EQ(r.host_failures[0], c.failure);
        // A failed import must still give back everything it took, including when it stops halfway
        // through the life.
        EXPECT_TRUE(host.AccountingClean());
    }

    // A "no" from the verify callback ends the life before any in-spec is made.
    g_swapped = {};
    VelmoraConstructFunctionBlock(&g_swapped);
    g_swapped.AEIO_VerifyFileImportable = VerifyNo;
    simhost::Host host;
    ASSERT_EQ(host.RunEntry(&RegisterSwapped), 0);
    const simhost::ImportReport r = host.ImportFile(path);
    EXPECT_FALSE(r.Succeeded());
    // The optional separates a clear no from an answer that was never given, which the first case
    // above reports as a failure.
    EXPECT_EQ(r.importable, std::optional<bool>(false));
    EXPECT_EQ(r.lifecycle, std::vector<std::string>{"AEIO_VerifyFileImportable"});
    EXPECT_TRUE(host.InSpecs().empty());
}

}  // namespace
