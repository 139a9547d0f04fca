// Handles as the host gives them out: the address of a cell the host owns whose content, the
// master pointer, is non-null while the object lives, one handle per object. A handle the host
// did not give out, one of another kind, of an earlier host or of a disposed object is refused
// with the refusal code and a host report, and never looked through.
#include <gtest/gtest.h>

#include <string>

#include "SimHostTestSupport.h"

namespace {

using simhost::Host;
using simhost_test::CompFixture;
using simhost_test::Suites;

// The host report of the last refusal, or "" when the call left none.
std::string LastReportSince(const Host& host, std::size_t before) {
    return host.HostReports().size() > before ? host.HostReports().back().text : "";
}

TEST(SimHostHandles, EachHandlePointsAtANonNullMasterPointerAndIsOnePerObject) {
    Host host;
    Suites s(host.BasicSuite());
    CompFixture f(s, host.Options().plugin_id);
    AEGP_LayerH layer = f.Null();
    AEGP_StreamRefH stream = f.Stream(layer, AEGP_LayerStream_POSITION);
    for (const void* const* handle : {reinterpret_cast<const void* const*>(f.root),
                                      reinterpret_cast<const void* const*>(f.comp),
                                      reinterpret_cast<const void* const*>(f.comp_item),
                                      reinterpret_cast<const void* const*>(layer),
                                      reinterpret_cast<const void* const*>(stream)}) {
        ASSERT_NE(handle, nullptr);
        EXPECT_NE(*handle, nullptr);  // what vendor code tests before using a handle
    }
    // The same object, asked for again, has the same handle; its item and its composition
    // are two handles.
    AEGP_ItemH again = nullptr;
    ASSERT_EQ(s.comp->AEGP_GetItemFromComp(f.comp, &again), 0);
    EXPECT_EQ(again, f.comp_item);
    EXPECT_NE(static_cast<const void*>(f.comp_item), static_cast<const void*>(f.comp));
    EXPECT_EQ(s.stream->AEGP_DisposeStream(stream), 0);
}

TEST(SimHostHandles, ADisposedObjectsHandleIsEmptiedAndRefusedWithAReport) {
    Host host;
    Suites s(host.BasicSuite());
    CompFixture f(s, host.Options().plugin_id);
    AEGP_StreamRefH stream = f.Stream(f.Null(), AEGP_LayerStream_POSITION);
    ASSERT_EQ(s.stream->AEGP_DisposeStream(stream), 0);
    EXPECT_EQ(*reinterpret_cast<void* const*>(stream), nullptr);  // the cell stays, emptied
    const std::size_t before = host.HostReports().size();
    EXPECT_EQ(s.stream->AEGP_DisposeStream(stream), 12);
    EXPECT_EQ(LastReportSince(host, before), "refused streamH: stream used after disposal");

    AEGP_MemHandle mem = nullptr;
    ASSERT_EQ(
        s.memory->AEGP_NewMemHandle(host.Options().plugin_id, "test", 8, AEGP_MemFlag_CLEAR, &mem),
        0);
    EXPECT_NE(*reinterpret_cast<void* const*>(mem), nullptr);
    ASSERT_EQ(s.memory->AEGP_FreeMemHandle(mem), 0);
    EXPECT_EQ(*reinterpret_cast<void* const*>(mem), nullptr);
    AEGP_MemSize size = 0;
    EXPECT_EQ(s.memory->AEGP_GetMemHandleSize(mem, &size), 12);
    EXPECT_NE(LastReportSince(host, before + 1).find("used after it was freed"), std::string::npos);
}

TEST(SimHostHandles, ForeignAndWrongKindHandlesAreRefusedWithAReportAndNeverLookedThrough) {
    Host host;
    Suites s(host.BasicSuite());
    CompFixture f(s, host.Options().plugin_id);
    AEGP_LayerH layer = f.Null();
    // A handle of the host's shape made by the plug-in: a pointer to a non-null master pointer.
    int object = 0;
    void* master = &object;
    struct Case {
        const char* what;
        AEGP_LayerH handle;
        const char* reason;
    };
    const Case cases[] = {
        {"made up", reinterpret_cast<AEGP_LayerH>(&master), "foreign handle (unknown to the host)"},
        {"an item as a layer", reinterpret_cast<AEGP_LayerH>(f.comp_item),
         "foreign handle (not a handle of this kind)"},
        {"inside a cell", reinterpret_cast<AEGP_LayerH>(reinterpret_cast<char*>(layer) + 8),
         "foreign handle (unknown to the host)"},
    };
    for (const Case& c : cases) {
        const std::size_t before = host.HostReports().size();
        EXPECT_EQ(s.layer->AEGP_SetLayerFlag(c.handle, AEGP_LayerFlag_LAYER_IS_3D, true), 12)
            << c.what;
        EXPECT_EQ(LastReportSince(host, before), std::string("refused layerH: ") + c.reason)
            << c.what;
    }
    EXPECT_EQ(object, 0);
    EXPECT_EQ(master, &object);
    EXPECT_FALSE(host.Layers()[0].Is3D());
    // A null handle is an argument the call refuses, not a foreign handle the host reports.
    const std::size_t before = host.HostReports().size();
    EXPECT_EQ(s.layer->AEGP_SetLayerFlag(nullptr, AEGP_LayerFlag_LAYER_IS_3D, true), 12);
    EXPECT_EQ(host.HostReports().size(), before);
}

TEST(SimHostHandles, AHandleOfAnEarlierHostIsReportedAsSuch) {
    AEGP_LayerH old_layer = nullptr;
    {
        Host first;
        Suites s(first.BasicSuite());
        CompFixture f(s, first.Options().plugin_id);
        old_layer = f.Null();
    }
    Host second;
    Suites s(second.BasicSuite());
    CompFixture f(s, second.Options().plugin_id);
    f.Null();
    EXPECT_NE(old_layer, f.Null());
    EXPECT_EQ(s.layer->AEGP_SetLayerFlag(old_layer, AEGP_LayerFlag_LAYER_IS_3D, true), 12);
    EXPECT_EQ(LastReportSince(second, 0), "refused layerH: foreign handle (from another host)");
}

}  // namespace
