// Keyframes in the host: replacement at an equal time (as rationals), time order whatever the
// order of insertion, batches ended without adding, values never set, and markers.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "SimHostTestSupport.h"

namespace {

using simhost::Host;
using simhost_test::CompFixture;
using simhost_test::Suites;

// Adds keyframes (time, x) to a stream through one batch each, or all through one batch.
void AddKeys(const Suites& s, AEGP_StreamRefH stream,
             const std::vector<std::pair<A_Time, double>>& keys, bool one_batch) {
    // A null batch means that none is open. The first key opens one, and with one_batch false the
    // next key opens its own, because the pointer is nulled after each end. An empty key list
    // opens nothing. A failed ASSERT returns from this helper alone, so the calling test would go
    // on.
    AEGP_AddKeyframesInfoH batch = nullptr;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (batch == nullptr) {
            ASSERT_EQ(s.keyframe->AEGP_StartAddKeyframes(stream, &batch), 0);
        }
        // The host writes the new key's index here. SetAddKeyframe needs it, so the value can be
        // set only between the add and the end of the batch.
        A_long index = -1;
        ASSERT_EQ(
            s.keyframe->AEGP_AddKeyframes(batch, AEGP_LTimeMode_LayerTime, &keys[i].first, &index),
            0);
        AEGP_StreamValue value{};
        value.streamH = stream;
        value.val.three_d = {keys[i].second, 0, 0};
        ASSERT_EQ(s.keyframe->AEGP_SetAddKeyframe(batch, index, &value), 0);
        // With one_batch the batch ends at the last key, which is i = 1 for two keys. Without it,
        // i = 0 and i = 1 each end their own.
        if (!one_batch || i + 1 == keys.size()) {
            ASSERT_EQ(s.keyframe->AEGP_EndAddKeyframes(true, batch), 0);
            batch = nullptr;
        }
    }
}

TEST(SimHostKeyframes, AKeyframeAtAnEqualTimeReplacesTheOldOne) {
    struct Case {
        A_Time first;
        A_Time second;
        bool same_time;
    };
    // Two times are equal when their cross products are: 1/2 and 2/4 give 4 and 4, but 1/3 and
    // 333/1000 give 1000 and 999. The products need 64 bits; the largest, 2147483647 * 4294967295,
    // still fits a signed one. The times of the last pair lie about 1.2e-10 apart, which
    // single-precision division would lose, as both become 0.5.
    const Case cases[] = {
        {{1, 2}, {2, 4}, true},
        {{100, 2500}, {200, 5000}, true},
        {{-1, 2}, {-3, 6}, true},
        {{0, 1}, {0, 7}, true},
        {{2147483647, 4294967295u}, {2147483647, 4294967295u}, true},
        {{1, 3}, {333, 1000}, false},
        {{2147483647, 4294967295u}, {2147483646, 4294967294u}, false},
    };
    for (bool one_batch : {false, true}) {
        for (const Case& c : cases) {
            // A host per case keeps keys of earlier cases out of the count below.
            Host host;
            Suites s(host.BasicSuite());
            CompFixture f(s, host.Options().plugin_id);
            AEGP_LayerH layer = f.Null();
            AEGP_StreamRefH stream = f.Stream(layer, AEGP_LayerStream_POSITION);
            AddKeys(s, stream, {{c.first, 1.0}, {c.second, 2.0}}, one_batch);
            ASSERT_EQ(s.stream->AEGP_DisposeStream(stream), 0);

            // The keyframes belong to the layer, so they outlive the disposed stream reference. st
            // refers into the host's own data and is valid only while host lives.
            const simhost::Stream& st = host.LayerOf(layer)->streams.at(AEGP_LayerStream_POSITION);
            const std::string what =
                std::to_string(c.first.value) + "/" + std::to_string(c.first.scale) + " then " +
                std::to_string(c.second.value) + "/" + std::to_string(c.second.scale) +
                (one_batch ? " in one batch" : " in two batches");
            ASSERT_EQ(st.keyframes.size(), c.same_time ? 1u : 2u) << what;
            if (c.same_time) {
                // The one keyframe left must be the second key as a whole: for 1/2 then 2/4, the
                // value 2.0 and the time 2/4, not the first key's 1/2.
                const simhost::Keyframe& k = st.keyframes.begin()->second;
                EXPECT_EQ(k.value[0], 2.0) << what;
                EXPECT_EQ(k.time.value, c.second.value) << what;  // the time as last handed over
                EXPECT_EQ(k.time.scale, c.second.scale) << what;
            }
        }
    }
}

TEST(SimHostKeyframes, KeyframesStayInTimeOrderAndInsertReturnsTheIndex) {
    Host host;
    Suites s(host.BasicSuite());
    CompFixture f(s, host.Options().plugin_id);
    AEGP_LayerH layer = f.Null();
    AEGP_StreamRefH stream = f.Stream(layer, AEGP_LayerStream_ROTATION);
    struct Step {
        A_Time time;
        AEGP_KeyframeIndex index;  // where it lands among the keyframes so far
    };
    // Traced: 5 lands at 0; 1 goes before it, at 0; 3 goes between them, at 1; 9 goes last, at 3;
    // 6/2 equals 3/1 and so returns the existing index 1 without adding a fifth keyframe.
    const Step steps[] = {{{5, 1}, 0}, {{1, 1}, 0}, {{3, 1}, 1}, {{9, 1}, 3}, {{6, 2}, 1}};
    for (const Step& step : steps) {
        // Starting at -1 makes an index that the host did not write fail the comparison.
        AEGP_KeyframeIndex index = -1;
        ASSERT_EQ(
            s.keyframe->AEGP_InsertKeyframe(stream, AEGP_LTimeMode_LayerTime, &step.time, &index),
            0);
        EXPECT_EQ(index, step.index) << step.time.value << "/" << step.time.scale;
    }
    std::vector<A_long> times;
    for (const auto& [t, k] :
         host.LayerOf(layer)->streams.at(AEGP_LayerStream_ROTATION).keyframes) {
        // Only the numerators are collected, so the list reads 1, 6, 5, 9 although the times 1, 3,
        // 5, 9 rise.
        times.push_back(k.time.value);
    }
    EXPECT_EQ(times, (std::vector<A_long>{1, 6, 5, 9}));  // 6/2 replaced 3/1
    // A value set through the index reaches the keyframe at that time.
    AEGP_StreamValue value{};
    value.val.one_d = 42;
    // Indices count from 0 in time order, so 2 is the keyframe at 5/1, although that one was
    // inserted first.
    ASSERT_EQ(s.keyframe->AEGP_SetKeyframeValue(stream, 2, &value), 0);
    const nlohmann::json keys =
        host.ToJson()["project"]["items"][0]["layers"][0]["streams"]["rotation"]["keyframes"];
    EXPECT_EQ(keys[2], nlohmann::json::parse(R"({"time": [5, 1], "value": [42.0]})"));
    // A keyframe that was inserted but given no value is written as null, not as zero.
    EXPECT_EQ(keys[0]["value"], nullptr);
    ASSERT_EQ(s.stream->AEGP_DisposeStream(stream), 0);
}

TEST(SimHostKeyframes, ABatchEndedWithoutAddingLeavesNothingAndUnsetValuesAreNull) {
    Host host;
    Suites s(host.BasicSuite());
    CompFixture f(s, host.Options().plugin_id);
    AEGP_LayerH layer = f.Null();
    AEGP_StreamRefH stream = f.Stream(layer, AEGP_LayerStream_POSITION);
    const A_Time t = {10, 25};
    // The first round sets a value and drops the batch; the second sets none and keeps it. Both
    // use the time 10/25, so one keyframe with a null value is what must remain.
    for (A_Boolean add : {false, true}) {
        AEGP_AddKeyframesInfoH batch = nullptr;
        A_long index = -1;
        ASSERT_EQ(s.keyframe->AEGP_StartAddKeyframes(stream, &batch), 0);
        ASSERT_EQ(s.keyframe->AEGP_AddKeyframes(batch, AEGP_LTimeMode_LayerTime, &t, &index), 0);
        if (!add) {
            AEGP_StreamValue value{};
            value.val.three_d = {1, 2, 3};
            ASSERT_EQ(s.keyframe->AEGP_SetAddKeyframe(batch, index, &value), 0);
        }
        ASSERT_EQ(s.keyframe->AEGP_EndAddKeyframes(add, batch), 0);
    }
    ASSERT_EQ(s.stream->AEGP_DisposeStream(stream), 0);
    const nlohmann::json position =
        host.ToJson()["project"]["items"][0]["layers"][0]["streams"]["position"];
    // The whole stream object is compared, so a further field would fail too. The time stays 10/25
    // and is not reduced to 2/5.
    EXPECT_EQ(position,
              nlohmann::json::parse(
                  R"({"value": null, "keyframes": [{"time": [10, 25], "value": null}]})"));
}

TEST(SimHostKeyframes, AMarkerIsAKeyframeOfTheCompositionsMarkerStream) {
    Host host;
    Suites s(host.BasicSuite());
    const AEGP_PluginID id = host.Options().plugin_id;
    CompFixture f(s, id);
    AEGP_StreamRefH markers = nullptr;
    ASSERT_EQ(s.comp->AEGP_GetNewCompMarkerStream(id, f.comp, &markers), 0);
    const A_Time at = {48, 24};
    AEGP_KeyframeIndex index = -1;
    ASSERT_EQ(s.keyframe->AEGP_InsertKeyframe(markers, AEGP_LTimeMode_LayerTime, &at, &index), 0);
    AEGP_StreamValue value{};
    // The value brings a marker record with it, which stays open until DisposeStreamValue. A fresh
    // marker's name is empty.
    ASSERT_EQ(s.keyframe->AEGP_GetNewKeyframeValue(id, markers, index, &value), 0);
    ASSERT_NE(value.val.markerH, nullptr);
    ASSERT_NE(*value.val.markerH, nullptr);
    EXPECT_EQ(value.streamH, markers);
    EXPECT_EQ((*value.val.markerH)->nameAC[0], '\0');
    const char text[64] = "A comment of exactly sixty-three bytes, no more and no less!!!";
    static_assert(sizeof text == 64);
    // The copy takes all 64 bytes, so the closing zero travels with the text.
    std::memcpy((*value.val.markerH)->nameAC, text, 64);
    ASSERT_EQ(s.keyframe->AEGP_SetKeyframeValue(markers, index, &value), 0);
    // Setting the keyframe does not consume the value: it still counts as open and must be
    // disposed by the caller.
    EXPECT_EQ(host.GetAccounting().stream_values_undisposed, 1u);
    ASSERT_EQ(s.stream->AEGP_DisposeStreamValue(&value), 0);
    ASSERT_EQ(s.stream8->AEGP_DisposeStream(markers), 0);

    const nlohmann::json comp = host.ToJson()["project"]["items"][0];
    ASSERT_EQ(comp["markers"].size(), 1u);
    EXPECT_EQ(comp["markers"][0]["time"], nlohmann::json::parse("[48, 24]"));
    EXPECT_EQ(comp["markers"][0]["comment"], std::string(text));
    EXPECT_TRUE(simhost_test::NothingElseOpen(host));
    // The record was given back: a second time is refused.
    value.streamH = markers;
    EXPECT_EQ(s.stream->AEGP_DisposeStreamValue(&value), 12);
}

}  // namespace
