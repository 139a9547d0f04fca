// Arguments a real host refuses, and handles that are null, foreign or used after disposal:
// the host answers 12 and logs the refusal.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SimHostTestSupport.h"

namespace {

using simhost::Host;
using simhost_test::CompFixture;
using simhost_test::Suites;
using simhost_test::U16;

// Calls that must fail are run against the simulated host, and both the returned code 12 and the
// logged refusal are checked. Most of them are rows of a table that pairs a label and the expected
// operation name with a callable, which does its own setup and returns the error of the one call
// under test. For each row the loop builds a new host, then the suites, then a composition, runs
// the callable, and reads the refusal log before and after. Two further tests cover a layer handle
// kept from a destroyed host and the call log's record of a refused call.
struct Case {
    const char* what;
    const char* op;  // the operation that must refuse
    std::function<A_Err(const Suites&, const CompFixture&, AEGP_PluginID)> call;
};

TEST(SimHostRefusals, BadArgumentsAndDeadHandlesAreRefusedWith12AndLogged) {
    // The rows hold pointers or references to these constants, so they must live until the loop
    // below has finished.
    const A_Ratio one = {1, 1};
    const A_Ratio zero_den = {1, 0};
    const A_Time second = {1, 1};
    const A_Time zero_scale = {1, 0};
    const AEGP_ColorVal black = {1, 0, 0, 0};
    // Channels of the host's colour run from 0 to 1: 255 is a byte value, not a channel.
    const AEGP_ColorVal bytes = {255, 20, 69, 102};
    const auto comp = [&](A_long w, A_long h, const A_Ratio* aspect, const A_Time* duration,
                          const A_Ratio* fps) {
        // The inner lambda captures by copy because w, h and the pointer parameters are gone when
        // the loop calls it. The copied pointers still lead to the test's own constants.
        return [=](const Suites& s, const CompFixture& f, AEGP_PluginID) {
            AEGP_CompH c = nullptr;
            return s.comp->AEGP_CreateComp(f.root, U16(u"c").data(), w, h, aspect, duration, fps,
                                           &c);
        };
    };
    const auto solid = [&](A_long w, A_long h, const AEGP_ColorVal* color = nullptr) {
        return [=](const Suites& s, const CompFixture& f, AEGP_PluginID) {
            AEGP_LayerH l = nullptr;
            // Without a colour the solid is opaque black, a valid one, so the size rows can only
            // be refused for their size.
            return s.comp->AEGP_CreateSolidInComp(U16(u"s").data(), w, h, color ? color : &black,
                                                  f.comp, nullptr, &l);
        };
    };
    // Each composition or solid row spoils one argument and keeps the rest valid, so the refusal
    // can have one cause only. 30001 is one past the 30000 pixels that After Effects allows for a
    // side.
    const Case cases[] = {
        {"composition 0 wide", "AEGP_CreateComp", comp(0, 10, &one, &second, &one)},
        {"composition 30001 high", "AEGP_CreateComp", comp(10, 30001, &one, &second, &one)},
        {"pixel aspect over 0", "AEGP_CreateComp", comp(10, 10, &zero_den, &second, &one)},
        {"duration with scale 0", "AEGP_CreateComp", comp(10, 10, &one, &zero_scale, &one)},
        {"frame rate over 0", "AEGP_CreateComp", comp(10, 10, &one, &second, &zero_den)},
        {"null frame rate", "AEGP_CreateComp", comp(10, 10, &one, &second, nullptr)},
        {"solid 0 wide", "AEGP_CreateSolidInComp", solid(0, 10)},
        {"solid 30001 high", "AEGP_CreateSolidInComp", solid(10, 30001)},
        {"solid colour in bytes", "AEGP_CreateSolidInComp", solid(10, 10, &bytes)},
        {"null out-pointer", "AEGP_GetProjectByIndex",
         [](const Suites& s, const CompFixture&, AEGP_PluginID) {
             // Index 0 is the project CompFixture has just fetched, which leaves the null
             // out-pointer as the only thing wrong.
             return s.proj->AEGP_GetProjectByIndex(0, nullptr);
         }},
        {"null handle", "AEGP_GetItemFromComp",
         [](const Suites& s, const CompFixture&, AEGP_PluginID) {
             AEGP_ItemH item = nullptr;
             return s.comp->AEGP_GetItemFromComp(nullptr, &item);
         }},
        {"an item handle passed as a composition", "AEGP_GetItemFromComp",
         [](const Suites& s, const CompFixture& f, AEGP_PluginID) {
             AEGP_ItemH item = nullptr;
             // The handle is live and belongs to this very host, so the refusal has to come from
             // its kind and not from its being unknown.
             return s.comp->AEGP_GetItemFromComp(reinterpret_cast<AEGP_CompH>(f.comp_item), &item);
         }},
        {"a made-up layer handle", "AEGP_SetLayerFlag",
         [](const Suites& s, const CompFixture&, AEGP_PluginID) {
             // The number was never handed out by the host, which must find that out from the
             // value itself rather than by reading memory at that address.
             return s.layer->AEGP_SetLayerFlag(reinterpret_cast<AEGP_LayerH>(0x1234),
                                               AEGP_LayerFlag_LAYER_IS_3D, true);
         }},
        {"offset with scale 0", "AEGP_SetLayerOffset",
         [&](const Suites& s, const CompFixture& f, AEGP_PluginID) {
             return s.layer->AEGP_SetLayerOffset(f.Null(), &zero_scale);
         }},
        {"keyframe time with scale 0", "AEGP_AddKeyframes",
         [&](const Suites& s, const CompFixture& f, AEGP_PluginID) {
             AEGP_StreamRefH stream = f.Stream(f.Null(), AEGP_LayerStream_POSITION);
             AEGP_AddKeyframesInfoH batch = nullptr;
             s.keyframe->AEGP_StartAddKeyframes(stream, &batch);
             A_long index = 0;
             // The error is kept while the batch is ended and the stream disposed. Returning at
             // once would leave both open and fail the accounting check after the call.
             const A_Err err = s.keyframe->AEGP_AddKeyframes(batch, AEGP_LTimeMode_LayerTime,
                                                             &zero_scale, &index);
             // False drops the batch instead of adding its keyframes.
             s.keyframe->AEGP_EndAddKeyframes(false, batch);
             s.stream->AEGP_DisposeStream(stream);
             return err;
         }},
        {"a stream the layer kind lacks", "AEGP_GetNewLayerStream",
         [](const Suites& s, const CompFixture& f, AEGP_PluginID id) {
             AEGP_StreamRefH stream = nullptr;
             // Zoom is a camera's stream, and the layer made here is a null.
             return s.stream->AEGP_GetNewLayerStream(id, f.Null(), AEGP_LayerStream_ZOOM, &stream);
         }},
        {"a light operation on a null layer", "AEGP_SetLightType",
         [](const Suites& s, const CompFixture& f, AEGP_PluginID) {
             return s.light->AEGP_SetLightType(f.Null(), AEGP_LightType_SPOT);
         }},
        {"footage that does not exist", "AEGP_NewFootage",
         [](const Suites& s, const CompFixture&, AEGP_PluginID id) {
             AEGP_FootageH footage = nullptr;
             return s.footage->AEGP_NewFootage(id, U16(u"/no/such/file.png").data(), nullptr,
                                               nullptr, 0, nullptr, &footage);
         }},
        {"a stream used after disposal", "AEGP_SetStreamValue",
         [](const Suites& s, const CompFixture& f, AEGP_PluginID id) {
             AEGP_StreamRefH stream = f.Stream(f.Null(), AEGP_LayerStream_ROTATION);
             // The local variable keeps its old value after this, so the next call passes a handle
             // the host has already taken back.
             s.stream->AEGP_DisposeStream(stream);
             AEGP_StreamValue value{};
             return s.stream->AEGP_SetStreamValue(id, stream, &value);
         }},
        {"a batch used after it ended", "AEGP_AddKeyframes",
         [](const Suites& s, const CompFixture& f, AEGP_PluginID) {
             AEGP_StreamRefH stream = f.Stream(f.Null(), AEGP_LayerStream_ROTATION);
             AEGP_AddKeyframesInfoH batch = nullptr;
             s.keyframe->AEGP_StartAddKeyframes(stream, &batch);
             // Ending the batch finishes its handle even though no keyframe was added to it.
             s.keyframe->AEGP_EndAddKeyframes(true, batch);
             s.stream->AEGP_DisposeStream(stream);
             // Time 0/1 is valid, unlike the scale 0 of the earlier keyframe row, so only the dead
             // batch can be refused here.
             const A_Time t = {0, 1};
             A_long index = 0;
             return s.keyframe->AEGP_AddKeyframes(batch, AEGP_LTimeMode_LayerTime, &t, &index);
         }},
        {"memory used after it was freed", "AEGP_LockMemHandle",
         [](const Suites& s, const CompFixture&, AEGP_PluginID id) {
             AEGP_MemHandle mem = nullptr;
             s.memory->AEGP_NewMemHandle(id, "m", 8, AEGP_MemFlag_CLEAR, &mem);
             s.memory->AEGP_FreeMemHandle(mem);
             void* p = nullptr;
             return s.memory->AEGP_LockMemHandle(mem, &p);
         }},
        {"memory unlocked more often than locked", "AEGP_UnlockMemHandle",
         [](const Suites& s, const CompFixture&, AEGP_PluginID id) {
             AEGP_MemHandle mem = nullptr;
             s.memory->AEGP_NewMemHandle(id, "m", 8, AEGP_MemFlag_CLEAR, &mem);
             // No lock was taken, so the very first unlock is already one too many. The error is
             // kept so that the memory can still be freed before returning.
             const A_Err err = s.memory->AEGP_UnlockMemHandle(mem);
             s.memory->AEGP_FreeMemHandle(mem);
             return err;
         }},
        {"a plug-in id the host did not give", "AEGP_ReportInfo",
         [](const Suites& s, const CompFixture&, AEGP_PluginID id) {
             // The id is derived from the real one so that it is sure to differ from it.
             return s.util->AEGP_ReportInfo(id + 1, "hello");
         }},
        {"an undo group ended that was never started", "AEGP_EndUndoGroup",
         [](const Suites& s, const CompFixture&, AEGP_PluginID) {
             return s.util->AEGP_EndUndoGroup();
         }},
    };
    for (const Case& c : cases) {
        // A new host for each row keeps one refusal from affecting the next and starts every log
        // afresh.
        Host host;
        std::size_t refusals_before;
        {
            // The inner block ends the fixture and then the suites, in reverse order of
            // declaration, before the accounting is checked. Suites still held at that point would
            // count as unreleased.
            Suites s(host.BasicSuite());
            CompFixture f(s, host.Options().plugin_id);
            // Read after the fixture is built, so that only refusals from the row's own callable
            // can raise the count.
            refusals_before = host.Refusals().size();
            EXPECT_EQ(c.call(s, f, host.Options().plugin_id), 12) << c.what;
        }
        // This must stop the test on failure, because back() on an empty log is undefined.
        ASSERT_GT(host.Refusals().size(), refusals_before) << c.what;
        // The refusal under test has to be the last one, so the clean-up calls a row makes after
        // it must not be refused themselves.
        EXPECT_EQ(host.Refusals().back().op, c.op) << c.what;
        EXPECT_FALSE(host.Refusals().back().reason.empty()) << c.what;
        EXPECT_TRUE(host.AccountingClean()) << c.what;
    }
}

TEST(SimHostRefusals, AHandleOfAnEarlierHostIsForeign) {
    AEGP_LayerH old_layer = nullptr;
    {
        Host first;
        Suites s(first.BasicSuite());
        CompFixture f(s, first.Options().plugin_id);
        // The handle outlives its host: the block's end destroys the first host while old_layer
        // keeps the value.
        old_layer = f.Null();
    }
    Host second;
    Suites s(second.BasicSuite());
    CompFixture f(s, second.Options().plugin_id);
    f.Null();  // a layer at the same index exists in this host
    EXPECT_EQ(s.layer->AEGP_SetLayerFlag(old_layer, AEGP_LayerFlag_LAYER_IS_3D, true), 12);
    // The return code alone would not show that the old handle was not taken for this host's layer
    // 0, so the layer itself is checked as well.
    EXPECT_FALSE(second.Layers()[0].Is3D());
}

TEST(SimHostRefusals, ARefusedCallIsInTheCallLogWithItsReason) {
    Host host(simhost::HostOptions{13, 0, 17, true, true});
    Suites s(host.BasicSuite());
    EXPECT_EQ(s.proj->AEGP_GetProjectByIndex(1, nullptr), 12);
    const simhost::CallRecord& last = host.Calls().back();
    EXPECT_EQ(last.op, "AEGP_GetProjectByIndex");
    EXPECT_EQ(last.result, 12);
    EXPECT_NE(last.note.find("refused"), std::string::npos);
    // The logged arguments hold the index that was passed and nothing for the null out-pointer.
    EXPECT_EQ(last.args, "1");
}

}  // namespace
