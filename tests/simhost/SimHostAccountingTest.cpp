// Accounting: what a plug-in acquired, opened or handed out and did not give back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SimHostTestSupport.h"

namespace {

using simhost::Accounting;
using simhost::Host;
using simhost_test::CompFixture;
using simhost_test::Suites;
using simhost_test::U16;

// Runs one plug-in session in which every handle is given back, then checks that the host reports
// nothing outstanding. The order of calls matters: the batch is ended before its key is read, the
// value is disposed of before its stream, and the memory is unlocked before it is freed.
TEST(SimHostAccounting, ABalancedSessionIsClean) {
    Host host;
    {
        // The inner scope decides when the suites go back: they are held until the closing brace,
        // so the host, which has to outlive them, is declared outside it.
        Suites s(host.BasicSuite());
        const AEGP_PluginID id = host.Options().plugin_id;
        CompFixture f(s, id);
        AEGP_StreamRefH stream = f.Stream(f.Null(), AEGP_LayerStream_POSITION);
        AEGP_AddKeyframesInfoH batch = nullptr;
        ASSERT_EQ(s.keyframe->AEGP_StartAddKeyframes(stream, &batch), 0);
        // Value 0 over scale 1, that is, time zero.
        const A_Time t = {0, 1};
        A_long index = 0;
        ASSERT_EQ(s.keyframe->AEGP_AddKeyframes(batch, AEGP_LTimeMode_LayerTime, &t, &index), 0);
        // Passing true commits the batched key, so the read below finds it at index 0.
        ASSERT_EQ(s.keyframe->AEGP_EndAddKeyframes(true, batch), 0);
        AEGP_StreamValue value{};
        ASSERT_EQ(s.keyframe->AEGP_GetNewKeyframeValue(id, stream, 0, &value), 0);
        ASSERT_EQ(s.stream->AEGP_DisposeStreamValue(&value), 0);
        ASSERT_EQ(s.stream->AEGP_DisposeStream(stream), 0);
        AEGP_MemHandle mem = nullptr;
        void* p = nullptr;
        ASSERT_EQ(s.memory->AEGP_NewMemHandle(id, "m", 4, AEGP_MemFlag_CLEAR, &mem), 0);
        ASSERT_EQ(s.memory->AEGP_LockMemHandle(mem, &p), 0);
        ASSERT_EQ(s.memory->AEGP_UnlockMemHandle(mem), 0);
        ASSERT_EQ(s.memory->AEGP_FreeMemHandle(mem), 0);
        EXPECT_FALSE(host.AccountingClean());  // the suites are still held
    }
    EXPECT_TRUE(host.AccountingClean());
    // Compares the whole object, so an added, renamed or dropped entry fails here as well as a
    // count other than 0. Unreleased suites are a list of names, the rest are numbers.
    EXPECT_EQ(host.ToJson()["accounting"],
              nlohmann::json::parse(R"({"suites_unreleased": [], "streams_undisposed": 0,
                "batches_open": 0, "memory_handles_leaked": 0, "memory_handles_locked": 0,
                "stream_values_undisposed": 0, "worlds_undisposed": 0,
                "markers_undisposed": 0})"));
}

// Leaves out one closing call per case, each on a fresh host, and expects exactly one entry of the
// accounting to show it. The leaks ignore the results of their calls: one that failed to open
// anything would show up as a count of 0 instead of 1.
TEST(SimHostAccounting, EachKindOfLeakIsCounted) {
    using Leak =
        std::function<void(const SPBasicSuite*, const Suites&, const CompFixture&, AEGP_PluginID)>;
    struct Case {
        const char* what;
        Leak leak;
        const char* json_key;
        nlohmann::json expected;
    };
    const Case cases[] = {
        {"a suite acquired and not released",
         [](const SPBasicSuite* basic, const Suites&, const CompFixture&, AEGP_PluginID) {
             // Acquired straight from the basic suite, because what the Suites object acquires is
             // released at the end of the scope. The entry joins name and version: "PF ANSI Suite"
             // and 1 give "PF ANSI Suite@1".
             const void* p = nullptr;
             basic->AcquireSuite("PF ANSI Suite", 1, &p);
         },
         "suites_unreleased", nlohmann::json::array({"PF ANSI Suite@1"})},
        {"a stream not disposed",
         [](const SPBasicSuite*, const Suites&, const CompFixture& f, AEGP_PluginID) {
             // The returned stream is dropped on purpose; the fixture does not dispose of it
             // either.
             f.Stream(f.Null(), AEGP_LayerStream_POSITION);
         },
         "streams_undisposed", 1},
        {"a batch not ended",
         [](const SPBasicSuite*, const Suites& s, const CompFixture& f, AEGP_PluginID) {
             AEGP_StreamRefH stream = f.Stream(f.Null(), AEGP_LayerStream_POSITION);
             AEGP_AddKeyframesInfoH batch = nullptr;
             s.keyframe->AEGP_StartAddKeyframes(stream, &batch);
             // The stream goes back while the batch stays open; otherwise streams_undisposed would
             // be 1 too and the check of the other entries would fail.
             s.stream->AEGP_DisposeStream(stream);
         },
         "batches_open", 1},
        {"memory not freed",
         [](const SPBasicSuite*, const Suites& s, const CompFixture&, AEGP_PluginID id) {
             AEGP_MemHandle mem = nullptr;
             s.memory->AEGP_NewMemHandle(id, "m", 4, AEGP_MemFlag_NONE, &mem);
         },
         "memory_handles_leaked", 1},
        {"memory freed while locked",
         [](const SPBasicSuite*, const Suites& s, const CompFixture&, AEGP_PluginID id) {
             AEGP_MemHandle mem = nullptr;
             void* p = nullptr;
             s.memory->AEGP_NewMemHandle(id, "m", 4, AEGP_MemFlag_NONE, &mem);
             s.memory->AEGP_LockMemHandle(mem, &p);
             // The free counts as giving the memory back, so memory_handles_leaked stays 0 and
             // only the outstanding lock is reported.
             s.memory->AEGP_FreeMemHandle(mem);
         },
         "memory_handles_locked", 1},
        {"a keyframe value not disposed",
         [](const SPBasicSuite*, const Suites& s, const CompFixture& f, AEGP_PluginID id) {
             AEGP_StreamRefH markers = nullptr;
             s.comp->AEGP_GetNewCompMarkerStream(id, f.comp, &markers);
             const A_Time t = {0, 1};
             AEGP_KeyframeIndex index = 0;
             // Puts a key on the marker stream so that there is a value to fetch; the index it
             // returns is the one read below.
             s.keyframe->AEGP_InsertKeyframe(markers, AEGP_LTimeMode_LayerTime, &t, &index);
             AEGP_StreamValue value{};
             s.keyframe->AEGP_GetNewKeyframeValue(id, markers, index, &value);
             s.stream->AEGP_DisposeStream(markers);
         },
         "stream_values_undisposed", 1},
        {"a world not disposed",
         [](const SPBasicSuite* basic, const Suites&, const CompFixture&, AEGP_PluginID) {
             const void* p = nullptr;
             basic->AcquireSuite(kPFWorldSuite, kPFWorldSuiteVersion2, &p);
             PF_EffectWorld world{};
             static_cast<const PF_WorldSuite2*>(p)->PF_NewWorld(nullptr, 2, 2, true,
                                                                PF_PixelFormat_ARGB32, &world);
             // Only the 2 by 2 world may remain, so the suite that made it is released by hand.
             basic->ReleaseSuite(kPFWorldSuite, kPFWorldSuiteVersion2);
         },
         "worlds_undisposed", 1},
    };
    for (const Case& c : cases) {
        Host host;
        {
            // The fixture is built on the suites, so they come first: destruction runs in reverse
            // and the fixture goes while they are still held.
            Suites s(host.BasicSuite());
            CompFixture f(s, host.Options().plugin_id);
            c.leak(host.BasicSuite(), s, f, host.Options().plugin_id);
        }
        // Read after the scope has closed, when the suites held by the test itself no longer
        // count.
        const nlohmann::json accounting = host.ToJson()["accounting"];
        EXPECT_EQ(accounting[c.json_key], c.expected) << c.what;
        EXPECT_FALSE(host.AccountingClean()) << c.what;
        // Nothing else is reported.
        nlohmann::json others = accounting;
        // Works on a copy without the expected entry; what remains must be 0 or, for the suite
        // list, an empty array.
        others.erase(c.json_key);
        for (const auto& [key, value] : others.items()) {
            EXPECT_TRUE(value == 0 || value == nlohmann::json::array()) << c.what << ": " << key;
        }
    }
}

}  // namespace
