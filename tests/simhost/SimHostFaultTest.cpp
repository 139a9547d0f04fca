// Fault injection: failing the n-th or every call, null handles with success, suites that are
// not there, and AEGP_IsAddLayerValid answering no.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <stdexcept>
#include <vector>

#include "SimHostTestSupport.h"

namespace {

using simhost::Host;
using simhost_test::CompFixture;
using simhost_test::Suites;
using simhost_test::U16;

// Three views of the same three calls must agree: the codes returned, the handles written and the
// folders found under item 0. nth counts calls from 1, and 0 stands for every call.
TEST(SimHostFaults, FailsTheNthOrEveryCallWithTheCodeAndDoesNothing) {
    struct Case {
        std::uint64_t nth;
        std::vector<A_Err> results;
    };
    // With nth 2 the codes are 0, 7, 0, so two folders exist; with 0 none does; with 4 the fault
    // lies beyond the three calls made, so it does not fire and three folders exist.
    for (const Case& c : {Case{2, {0, 7, 0}}, Case{0, {7, 7, 7}}, Case{4, {0, 0, 0}}}) {
        Host host;
        host.FailCall("AEGP_CreateNewFolder", 7, c.nth);
        Suites s(host.BasicSuite());
        std::vector<A_Err> results;
        std::size_t made = 0;
        for (int i = 0; i < 3; ++i) {
            // Reset in each round, so that a handle from an earlier success is not counted again
            // when a call fails.
            AEGP_ItemH folder = nullptr;
            results.push_back(s.item->AEGP_CreateNewFolder(U16(u"F").data(), nullptr, &folder));
            made += folder != nullptr;
        }
        EXPECT_EQ(results, c.results) << "nth " << c.nth;
        std::size_t succeeded = 0;
        for (A_Err r : c.results) {
            succeeded += r == 0;
        }
        EXPECT_EQ(made, succeeded) << "nth " << c.nth;
        EXPECT_EQ(host.GetItem(0).children.size(), succeeded) << "nth " << c.nth;
    }
}

// A count of 1 spoils just the first stream call, while leaving the count out spoils both camera
// calls of the loop below.
TEST(SimHostFaults, NullHandleWithSuccessCreatesNothing) {
    Host host;
    host.NullHandle("AEGP_GetNewLayerStream", 1);
    host.NullHandle("AEGP_CreateCameraInComp");
    Suites s(host.BasicSuite());
    const AEGP_PluginID id = host.Options().plugin_id;
    CompFixture f(s, id);
    AEGP_LayerH layer = f.Null();

    // Starts as a non-null address, so that the null found afterwards must have been written by
    // the call.
    AEGP_StreamRefH stream = reinterpret_cast<AEGP_StreamRefH>(&f);
    EXPECT_EQ(s.stream->AEGP_GetNewLayerStream(id, layer, AEGP_LayerStream_POSITION, &stream), 0);
    EXPECT_EQ(stream, nullptr);
    EXPECT_TRUE(host.LayerOf(layer)->streams.empty());
    EXPECT_EQ(s.stream->AEGP_GetNewLayerStream(id, layer, AEGP_LayerStream_POSITION, &stream), 0);
    EXPECT_NE(stream, nullptr);
    EXPECT_EQ(s.stream->AEGP_DisposeStream(stream), 0);

    for (int i = 0; i < 2; ++i) {
        // Preset to a live handle for the same reason as the stream above.
        AEGP_LayerH camera = layer;
        EXPECT_EQ(s.comp->AEGP_CreateCameraInComp(U16(u"C").data(), {0, 0}, f.comp, &camera), 0);
        EXPECT_EQ(camera, nullptr);
    }
    // The one layer is the null made at the start; neither camera call added another although both
    // returned 0.
    EXPECT_EQ(host.Layers().size(), 1u);
    EXPECT_TRUE(simhost_test::NothingElseOpen(host));
}

TEST(SimHostFaults, ANullFlavorReferenceLeavesTheFlavorWithoutKindsOrCallbacks) {
    Host host;
    host.NullHandle("AEGP_RegisterImportFlavor");
    Suites s(host.BasicSuite());
    AE_FIM_ImportFlavorRef ref = 0;
    ASSERT_EQ(s.fim->AEGP_RegisterImportFlavor("Flavor", &ref), 0);
    EXPECT_EQ(ref, static_cast<A_long>(0x80000000)) << "no flavor";
    AEIO_FileKind ext{};
    std::memcpy(&ext, ".abc", 4);
    // The call takes the empty reference without an error, so only the document below shows that
    // the extension was dropped.
    EXPECT_EQ(s.fim->AEGP_RegisterImportFlavorFileTypes(ref, 0, nullptr, 1, &ext), 0);
    const nlohmann::json flavors = host.ToJson()["registered"]["flavors"];
    EXPECT_EQ(flavors, nlohmann::json::parse(R"([{"name": "Flavor", "file_types": [],
        "extensions": [], "has_callbacks": false}])"));
}

// Targets are checked when the fault is set: a misspelt name would otherwise never fire and could
// leave a test passing for the wrong reason.
TEST(SimHostFaults, OnlyKnownOperationsAndHandleResultsCanBeTargeted) {
    Host host;
    EXPECT_THROW(host.FailCall("AEGP_NoSuchCall", 3), std::invalid_argument);
    EXPECT_THROW(host.NullHandle("AEGP_SetLayerOffset"), std::invalid_argument);
    EXPECT_THROW(host.SuiteUnavailable("AEGP Comp Suite", 16), std::invalid_argument);
    EXPECT_NO_THROW(host.NullHandle("AEGP_AddLayer"));
}

TEST(SimHostFaults, AnUnavailableSuiteIsNullWithoutAnErrorOrRefusedWithItsCode) {
    struct Case {
        std::optional<A_Err> code;
        SPErr expected;
    };
    for (const Case& c : {Case{std::nullopt, 0}, Case{9, 9}}) {
        Host host;
        host.SuiteUnavailable("AEGP Stream Suite", 8, c.code);
        const SPBasicSuite* basic = host.BasicSuite();
        // Non-null to begin with, so the null check below proves that the host cleared it, with an
        // error code or without.
        const void* suite = &c;
        EXPECT_EQ(basic->AcquireSuite("AEGP Stream Suite", 8, &suite), c.expected);
        EXPECT_EQ(suite, nullptr);
        // The other version is still there.
        EXPECT_EQ(basic->AcquireSuite("AEGP Stream Suite", 7, &suite), 0);
        EXPECT_NE(suite, nullptr);
        // Only version 7 counts as held: version 8 gave no table, even where it answered 0, so
        // there is nothing to release for it.
        EXPECT_EQ(host.GetAccounting().suites_unreleased,
                  std::vector<std::string>{"AEGP Stream Suite@7"});
        EXPECT_EQ(basic->ReleaseSuite("AEGP Stream Suite", 7), 0);
        EXPECT_TRUE(host.AccountingClean());
    }
}

TEST(SimHostFaults, IsAddLayerValidAnswersNoForTheNthOrEveryCall) {
    struct Case {
        std::uint64_t nth;
        std::vector<bool> answers;
    };
    for (const Case& c : {Case{2, {true, false, true}}, Case{0, {false, false, false}}}) {
        Host host;
        host.InvalidLayer(c.nth);
        Suites s(host.BasicSuite());
        CompFixture f(s, host.Options().plugin_id);
        AEGP_CompH other = nullptr;
        AEGP_ItemH other_item = nullptr;
        const A_Ratio one = {1, 1};
        const A_Time second = {1, 1};
        ASSERT_EQ(
            s.comp->AEGP_CreateComp(f.root, U16(u"o").data(), 8, 8, &one, &second, &one, &other),
            0);
        ASSERT_EQ(s.comp->AEGP_GetItemFromComp(other, &other_item), 0);
        std::vector<bool> answers;
        for (int i = 0; i < 3; ++i) {
            // 2 is neither answer and would read as true, so a false in the list means the call
            // wrote it.
            A_Boolean valid = 2;
            ASSERT_EQ(s.layer->AEGP_IsAddLayerValid(other_item, f.comp, &valid), 0);
            answers.push_back(valid != 0);
        }
        EXPECT_EQ(answers, c.answers) << "nth " << c.nth;
    }
}

}  // namespace
