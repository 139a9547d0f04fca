// Reading the project back and running menu commands, call by call: the project's order, what
// the host answers for what it does not model, stream values between keyframes, layer times in
// either time mode, the Command suite and its hooks, several plug-ins with their own ids and
// refcons, and exceptions that escape a plug-in.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "SimHostTestSupport.h"
#include "simhost/ReadbackConstants.h"

namespace {

using simhost::Host;
using simhost_test::CompFixture;
using simhost_test::Suites;
using simhost_test::U16;

// The host's answer to a call it declines, such as one with a foreign handle, an index past the
// end or a value given back twice. It is kept apart from A_Err_GENERIC, which these tests expect
// for what the host does not model and for exceptions out of a plug-in.
constexpr A_Err kRefused = 12;

// Fetches a suite that the test has to give back itself with ReleaseSuite under the same name and
// version. A refusal is noted with EXPECT and not ASSERT, because ASSERT returns without a value
// and so cannot be used in a function that returns one.
template <class S>
const S* Acquire(const Host& host, const char* name, A_long version) {
    const void* p = nullptr;
    EXPECT_EQ(host.BasicSuite()->AcquireSuite(name, version, &p), 0) << name;
    // The host hands out an untyped pointer and nothing checks the cast. S has to be the struct
    // that belongs to exactly this name and version, or calls would go through the wrong entries.
    return static_cast<const S*>(p);
}

// Takes over the handle: the text is copied out and the memory is then freed, so the caller must
// not use or free h afterwards.
std::string TextOf(const Suites& s, AEGP_MemHandle h) {
    void* p = nullptr;
    EXPECT_EQ(s.memory->AEGP_LockMemHandle(h, &p), 0);
    std::string out;
    // The text carries no length and is read up to its terminating zero.
    for (const A_UTF16Char* c = static_cast<const A_UTF16Char*>(p); *c != 0; ++c) {
        // Each 16-bit unit is cut down to one char, so only ASCII names come out as they were. The
        // names in this test are all single letters, some with a digit.
        out += static_cast<char>(*c);
    }
    // The copy is finished before the unlock, because the pointer is good only while the handle is
    // locked.
    s.memory->AEGP_UnlockMemHandle(h);
    s.memory->AEGP_FreeMemHandle(h);
    return out;
}

TEST(SimHostReadback, ItemsComeInTheProjectPanelsOrderAFolderBeforeWhatItHolds) {
    Host host;
    {
        // The inner block destroys the Suites object before the host's accounting is read at the
        // end of the test.
        Suites s(host.BasicSuite());
        const AEGP_PluginID id = host.Options().plugin_id;
        AEGP_ProjectH project = nullptr;
        AEGP_ItemH root = nullptr;
        ASSERT_EQ(s.proj->AEGP_GetProjectByIndex(0, &project), 0);
        ASSERT_EQ(s.proj->AEGP_GetProjectRootFolder(project, &root), 0);
        AEGP_ItemH a = nullptr, b = nullptr, a1 = nullptr, a2 = nullptr, a1x = nullptr;
        // The folders are made in the order A, B, A1, x, A2 and so get the ids 1 to 5. That
        // differs from the panel's order on purpose, because a walk by id would put B second,
        // while the expected walk puts it last.
        ASSERT_EQ(s.item->AEGP_CreateNewFolder(U16(u"A").data(), root, &a), 0);
        ASSERT_EQ(s.item->AEGP_CreateNewFolder(U16(u"B").data(), root, &b), 0);
        ASSERT_EQ(s.item->AEGP_CreateNewFolder(U16(u"A1").data(), a, &a1), 0);
        ASSERT_EQ(s.item->AEGP_CreateNewFolder(U16(u"x").data(), a1, &a1x), 0);
        ASSERT_EQ(s.item->AEGP_CreateNewFolder(U16(u"A2").data(), a, &a2), 0);

        std::vector<std::string> order;
        std::vector<A_long> parents;
        AEGP_ItemH item = nullptr;
        ASSERT_EQ(s.item->AEGP_GetFirstProjItem(project, &item), 0);
        // The walk has no count to go by. It ends when the host sets the next item to null.
        while (item != nullptr) {
            AEGP_MemHandle name = nullptr;
            AEGP_ItemH parent = nullptr;
            A_long parent_id = -1;
            ASSERT_EQ(s.item->AEGP_GetItemName(id, item, &name), 0);
            ASSERT_EQ(s.item->AEGP_GetItemParentFolder(item, &parent), 0);
            ASSERT_EQ(s.item->AEGP_GetItemID(parent, &parent_id), 0);
            // TextOf also frees the name's handle, so nothing is left over from this pass.
            order.push_back(TextOf(s, name));
            parents.push_back(parent_id);
            // The same variable is input and output here. The current handle is passed by value,
            // so the call can overwrite it with the next one.
            ASSERT_EQ(s.item->AEGP_GetNextProjItem(project, item, &item), 0);
        }
        // The walk goes down before it goes on: A, then A1 with its x, then A2, and B only once
        // everything under A is done.
        EXPECT_EQ(order, (std::vector<std::string>{"A", "A1", "x", "A2", "B"}));
        // The root has id 0, A has 1 and A1 has 3. Read beside the names, A lies in 0, A1 in 1, x
        // in 3, A2 in 1 and B in 0.
        EXPECT_EQ(parents, (std::vector<A_long>{0, 1, 3, 1, 0}));

        // The root folder is no item of the walk and has no parent.
        AEGP_ItemH none = nullptr;
        EXPECT_EQ(s.item->AEGP_GetItemParentFolder(root, &none), kRefused);
        // A handle the host never gave is refused, not followed.
        A_long bogus_id = 0;
        // The address of a local variable is readable memory, so following it would not crash but
        // would yield nonsense. The refusal shows that handles are checked against those the host
        // gave out.
        EXPECT_EQ(s.item->AEGP_GetItemID(reinterpret_cast<AEGP_ItemH>(&bogus_id), &bogus_id),
                  kRefused);
    }
    EXPECT_TRUE(host.AccountingClean());
}

// Each call here is well formed, but the host has no true answer to it. It must say so with an
// error and one report instead of making a value up.
TEST(SimHostReadback, WhatTheHostDoesNotModelIsAnsweredSoWithAReport) {
    Host host;
    Suites s(host.BasicSuite());
    const AEGP_PluginID id = host.Options().plugin_id;
    CompFixture f(s, id);
    // The file holds only the PNG signature and four dots, so there is no image header from which
    // a size could be read.
    const std::string png = simhost_test::WriteFile(
        simhost_test::ScratchDir("readback") / "plate.png", "\x89PNG\r\n\x1a\n....");
    const std::u16string png16(png.begin(), png.end());
    AEGP_FootageH footage = nullptr;
    AEGP_ItemH item = nullptr;
    ASSERT_EQ(
        s.footage->AEGP_NewFootage(id, U16(png16).data(), nullptr, nullptr, 0, nullptr, &footage),
        0);
    ASSERT_EQ(s.footage->AEGP_AddFootageToProject(footage, f.root, &item), 0);
    // This position stream gets neither a value nor a keyframe, which is what makes its value
    // unknown to the host in the last case.
    AEGP_StreamRefH never_set = f.Stream(f.Null(), AEGP_LayerStream_POSITION);

    // The op is both the label of the case and the name expected in the host's report, so it has
    // to be spelled exactly as the host records it.
    struct Case {
        const char* op;
        std::function<A_Err()> call;
    };
    // The lambdas below capture these by reference, so they are declared ahead of the table and
    // live as long as it does.
    A_long w = 0, h = 0;
    A_Time t{};
    AEGP_StreamValue value{};
    const A_Time zero{0, 1};
    const Case cases[] = {
        {"AEGP_GetItemDimensions", [&] { return s.item->AEGP_GetItemDimensions(item, &w, &h); }},
        {"AEGP_GetItemDuration", [&] { return s.item->AEGP_GetItemDuration(item, &t); }},
        {"AEGP_GetNewStreamValue",
         [&] {
             return s.stream->AEGP_GetNewStreamValue(id, never_set, AEGP_LTimeMode_LayerTime, &zero,
                                                     false, &value);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        // The reports pile up over the cases, so each case compares with the count just before its
        // own call.
        const std::size_t before = host.HostReports().size();
        // The answer is the generic error and not kRefused, which lets a caller tell a gap in the
        // model from a wrong argument.
        EXPECT_EQ(c.call(), A_Err_GENERIC);
        ASSERT_EQ(host.HostReports().size(), before + 1);
        EXPECT_EQ(host.HostReports().back().op, c.op);
        // Calling rfind with position 0 can match only at the start of the text, so the result 0
        // means that the report begins with these words.
        EXPECT_EQ(host.HostReports().back().text.rfind("simhost does not model", 0), 0u)
            << host.HostReports().back().text;
    }
    EXPECT_EQ(s.stream->AEGP_DisposeStream(never_set), 0);
    EXPECT_TRUE(simhost_test::NothingElseOpen(host));
}

TEST(SimHostReadback, AStreamsValueAtATimeLiesOnTheLineBetweenItsKeyframes) {
    Host host;
    Suites s(host.BasicSuite());
    const AEGP_PluginID id = host.Options().plugin_id;
    CompFixture f(s, id);
    const AEGP_LayerH layer = f.Null();
    const AEGP_StreamRefH rotation = f.Stream(layer, AEGP_LayerStream_ROTATION);
    const AEGP_StreamRefH scale = f.Stream(layer, AEGP_LayerStream_SCALE);
    // The keys lie at 0/25 = 0 s with value 0 and at 50/25 = 2 s with value 10. A time of 1/2 s is
    // a quarter of the way, so the line gives 0 + 10 * 0.25 = 2.5.
    const std::pair<A_Time, double> keys[] = {{{0, 25}, 0}, {{50, 25}, 10}};
    for (const auto& [time, v] : keys) {
        AEGP_KeyframeIndex index = 0;
        // A keyframe is made in two steps: inserting it at a time yields its index, and the value
        // is then set through that index.
        ASSERT_EQ(
            s.keyframe->AEGP_InsertKeyframe(rotation, AEGP_LTimeMode_LayerTime, &time, &index), 0);
        AEGP_StreamValue value{};
        value.streamH = rotation;
        value.val.one_d = v;
        ASSERT_EQ(s.keyframe->AEGP_SetKeyframeValue(rotation, index, &value), 0);
    }
    // The scale stream gets one value and no keyframes, so there is no line to follow and time
    // must play no part in its answer.
    AEGP_StreamValue fixed{};
    fixed.val.three_d = {50, 60, 100};
    ASSERT_EQ(s.stream->AEGP_SetStreamValue(id, scale, &fixed), 0);

    struct Case {
        AEGP_StreamRefH stream;
        A_Time at;
        double expected;
    };
    // The times asked for use scales 1 and 2 while the keys use 25. The host therefore has to
    // compare seconds and not the bare value fields: 1/1 lies halfway to 50/25 and gives 5.
    const Case cases[] = {
        {rotation, {-5, 1}, 0},                            // before the first keyframe: its value
        {rotation, {0, 1}, 0},   {rotation, {1, 2}, 2.5},  // a quarter of the way
        {rotation, {1, 1}, 5},   {rotation, {2, 1}, 10},
        {rotation, {60, 1}, 10},  // after the last: its value
        {scale, {7, 1}, 60},      // a static value, at any time (its y)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.value) + "/" + std::to_string(c.at.scale));
        AEGP_StreamValue value{};
        ASSERT_EQ(s.stream->AEGP_GetNewStreamValue(id, c.stream, AEGP_LTimeMode_LayerTime, &c.at,
                                                   false, &value),
                  0);
        // Rotation carries a single number and scale carries three, so the member of val to read
        // depends on the stream. The y of 60 is compared for scale because it differs from x and
        // z.
        EXPECT_DOUBLE_EQ(c.stream == scale ? value.val.three_d.y : value.val.one_d, c.expected);
        // Each value that was read has to be given back, even where it holds only numbers.
        EXPECT_EQ(s.stream->AEGP_DisposeStreamValue(&value), 0);
    }
    A_long count = 0;
    A_Time second{};
    EXPECT_EQ(s.keyframe->AEGP_GetStreamNumKFs(rotation, &count), 0);
    EXPECT_EQ(count, 2);
    // Keyframes are counted from 0, so with two of them index 1 is the last and index 2 is
    // refused.
    EXPECT_EQ(s.keyframe->AEGP_GetKeyframeTime(rotation, 1, AEGP_LTimeMode_LayerTime, &second), 0);
    // The time comes back with the value it was inserted with, 50, and is not reduced to 2.
    EXPECT_EQ(second.value, 50);
    EXPECT_EQ(s.keyframe->AEGP_GetKeyframeTime(rotation, 2, AEGP_LTimeMode_LayerTime, &second),
              kRefused);

    const auto* dynamic = Acquire<AEGP_DynamicStreamSuite4>(host, kAEGPDynamicStreamSuite,
                                                            kAEGPDynamicStreamSuiteVersion4);
    const AEGP_StreamRefH untouched = f.Stream(layer, AEGP_LayerStream_POSITION);
    // A stream counts as modified through keyframes, as rotation does, or through a set value, as
    // scale does. Merely opening a stream, as with position, does not count.
    for (const auto& [stream, modified] :
         {std::pair{rotation, true}, std::pair{scale, true}, std::pair{untouched, false}}) {
        // Starting from the opposite of the expected answer makes sure that the host wrote it.
        A_Boolean answer = !modified;
        EXPECT_EQ(dynamic->AEGP_GetStreamIsModified(stream, &answer), 0);
        EXPECT_EQ(answer != 0, modified);
    }
    // Acquire leaves the release to the test, and it has to come before the check that nothing is
    // open.
    host.BasicSuite()->ReleaseSuite(kAEGPDynamicStreamSuite, kAEGPDynamicStreamSuiteVersion4);
    for (AEGP_StreamRefH stream : {rotation, scale, untouched}) {
        EXPECT_EQ(s.stream->AEGP_DisposeStream(stream), 0);
    }
    EXPECT_TRUE(simhost_test::NothingElseOpen(host));
}

// The keyframes are written through the older suites and read through the newer ones, so both have
// to work on the same stored stream.
TEST(SimHostReadback, TheNewerValueRecordCarriesTheSameNumbers) {
    Host host;
    Suites s(host.BasicSuite());
    const AEGP_PluginID id = host.Options().plugin_id;
    CompFixture f(s, id);
    const auto* stream10 =
        Acquire<AEGP_StreamSuite5>(host, kAEGPStreamSuite, kAEGPStreamSuiteVersion5);
    const auto* keyframe4 =
        Acquire<AEGP_KeyframeSuite4>(host, kAEGPKeyframeSuite, kAEGPKeyframeSuiteVersion4);
    const AEGP_StreamRefH position = f.Stream(f.Null(), AEGP_LayerStream_POSITION);
    // The x value runs from 10 at 0 s to 30 at 2 s, y is its negative and z stays at 0.5. The
    // three components thus move differently, and a mix-up between them would show.
    for (const auto& [time, x] : {std::pair{A_Time{0, 1}, 10.0}, std::pair{A_Time{2, 1}, 30.0}}) {
        AEGP_KeyframeIndex index = 0;
        ASSERT_EQ(
            s.keyframe->AEGP_InsertKeyframe(position, AEGP_LTimeMode_LayerTime, &time, &index), 0);
        AEGP_StreamValue value{};
        value.val.three_d = {x, -x, 0.5};
        ASSERT_EQ(s.keyframe->AEGP_SetKeyframeValue(position, index, &value), 0);
    }
    // At 1 s, halfway between the keys, x is 10 + 20 * 0.5 = 20, y is -20 and z is still 0.5.
    const A_Time one{1, 1};
    AEGP_StreamValue2 between{};
    ASSERT_EQ(stream10->AEGP_GetNewStreamValue(id, position, AEGP_LTimeMode_LayerTime, &one, false,
                                               &between),
              0);
    EXPECT_DOUBLE_EQ(between.val.three_d.x, 20);
    EXPECT_DOUBLE_EQ(between.val.three_d.y, -20);
    EXPECT_DOUBLE_EQ(between.val.three_d.z, 0.5);
    AEGP_StreamValue2 second{};
    ASSERT_EQ(keyframe4->AEGP_GetNewKeyframeValue(id, position, 1, &second), 0);
    EXPECT_DOUBLE_EQ(second.val.three_d.x, 30);
    EXPECT_EQ(stream10->AEGP_DisposeStreamValue(&between), 0);
    // This value came from the keyframe suite but is given back through the stream suite, which
    // takes values from either source.
    EXPECT_EQ(stream10->AEGP_DisposeStreamValue(&second), 0);
    // The host keeps track of the values it has given out, so the second return of the same record
    // is refused.
    EXPECT_EQ(stream10->AEGP_DisposeStreamValue(&second), kRefused);  // given back twice

    // A marker in these records is a Marker suite object of the value's own (SimHostMarkerTest
    // follows it further), given back with the value.
    AEGP_StreamRefH markers = nullptr;
    ASSERT_EQ(s.comp->AEGP_GetNewCompMarkerStream(id, f.comp, &markers), 0);
    AEGP_KeyframeIndex index = 0;
    const A_Time at{0, 1};
    // The marker keyframe is inserted and no value is set for it, yet the record read from it must
    // still carry a marker object.
    ASSERT_EQ(s.keyframe->AEGP_InsertKeyframe(markers, AEGP_LTimeMode_LayerTime, &at, &index), 0);
    AEGP_StreamValue2 marker{};
    EXPECT_EQ(keyframe4->AEGP_GetNewKeyframeValue(id, markers, 0, &marker), 0);
    EXPECT_NE(marker.val.markerP, nullptr);
    EXPECT_EQ(stream10->AEGP_DisposeStreamValue(&marker), 0);
    // Everything read in this test is modelled, so no report was made. The refused second return
    // did not produce one either.
    EXPECT_TRUE(host.HostReports().empty());

    for (AEGP_StreamRefH stream : {position, markers}) {
        EXPECT_EQ(s.stream->AEGP_DisposeStream(stream), 0);
    }
    // These two releases pair with the two Acquire calls at the top of the test.
    host.BasicSuite()->ReleaseSuite(kAEGPStreamSuite, kAEGPStreamSuiteVersion5);
    host.BasicSuite()->ReleaseSuite(kAEGPKeyframeSuite, kAEGPKeyframeSuiteVersion4);
    EXPECT_TRUE(simhost_test::NothingElseOpen(host));
}

// One layer has its times set and the other is left as it was made, so both stored times and the
// host's defaults are read.
TEST(SimHostReadback, ALayersTimesAreReadInEitherTimeMode) {
    Host host;
    Suites s(host.BasicSuite());
    CompFixture f(s, host.Options().plugin_id);
    const AEGP_LayerH set = f.Null(u"set");
    const AEGP_LayerH unset = f.Null(u"unset");
    // With an offset of 2 s, an in point at 3 s of composition time is 3 - 2 = 1 s in layer time.
    // The duration is a length and not a position, so it stays 4 s in both modes.
    const A_Time offset{2, 1};
    const A_Time in_comp{3, 1};
    const A_Time duration{4, 1};
    ASSERT_EQ(s.layer->AEGP_SetLayerOffset(set, &offset), 0);
    ASSERT_EQ(
        s.layer->AEGP_SetLayerInPointAndDuration(set, AEGP_LTimeMode_CompTime, &in_comp, &duration),
        0);
    struct Case {
        AEGP_LayerH layer;
        AEGP_LTimeMode mode;
        double in_seconds;
        double duration_seconds;
    };
    const Case cases[] = {
        {set, AEGP_LTimeMode_CompTime, 3, 4},
        {set, AEGP_LTimeMode_LayerTime, 1, 4},  // comp time less the offset
        // Never set: from 0 for as long as its composition (the fixture's 10 s).
        {unset, AEGP_LTimeMode_LayerTime, 0, 10},
    };
    for (const Case& c : cases) {
        A_Time in{}, dur{};
        ASSERT_EQ(s.layer->AEGP_GetLayerInPoint(c.layer, c.mode, &in), 0);
        ASSERT_EQ(s.layer->AEGP_GetLayerDuration(c.layer, c.mode, &dur), 0);
        // The times are compared as seconds, because the same time can be written with different
        // scales.
        EXPECT_DOUBLE_EQ(static_cast<double>(in.value) / in.scale, c.in_seconds) << c.mode;
        EXPECT_DOUBLE_EQ(static_cast<double>(dur.value) / dur.scale, c.duration_seconds);
    }
    A_Time in{};
    // The mode 7 is neither of the two time modes used above. It has to be refused and not quietly
    // read as one of them.
    EXPECT_EQ(s.layer->AEGP_GetLayerInPoint(set, 7, &in), kRefused);
}

// ---- plug-ins, hooks and commands ----

struct Seen {
    // The plug-in callbacks append to this log as they run, so comparing it with a list checks
    // both which calls came and in what order.
    std::vector<std::string> calls;
};
// The callbacks are plain function pointers and cannot capture anything, so the log has to be
// global. A test that reads it must reset it first, or it would see the calls of the test before.
Seen g_seen;

// Only the addresses of these two matter, as they give each plug-in a distinct refcon. Their
// values are not read.
int g_refcon_a = 0;
int g_refcon_b = 0;

// Both plug-ins register this same function. It tells them apart by the global refcon, which the
// host has to hand back as the entry point set it.
A_Err DeathOf(AEGP_GlobalRefcon refcon, AEGP_DeathRefcon) {
    g_seen.calls.push_back(refcon == reinterpret_cast<AEGP_GlobalRefcon>(&g_refcon_a) ? "death a"
                                                                                      : "death b");
    return A_Err_NONE;
}

// The template argument is the address of a global, so each instantiation is a separate entry
// point with its own refcon while the signature stays the one the host calls.
template <int* Refcon>
A_Err EntryWithDeathHook(SPBasicSuite* basic, A_long, A_long, AEGP_PluginID id,
                         AEGP_GlobalRefcon* refcon) {
    *refcon = reinterpret_cast<AEGP_GlobalRefcon>(Refcon);
    g_seen.calls.push_back("entry " + std::to_string(id));
    const void* reg = nullptr;
    basic->AcquireSuite(kAEGPRegisterSuite, kAEGPRegisterSuiteVersion5, &reg);
    // The result is kept in a variable so that the suite is released before returning, even if the
    // registration fails.
    const A_Err err =
        static_cast<const AEGP_RegisterSuite5*>(reg)->AEGP_RegisterDeathHook(id, DeathOf, nullptr);
    basic->ReleaseSuite(kAEGPRegisterSuite, kAEGPRegisterSuiteVersion5);
    return err;
}

// It sets no refcon and registers nothing before it throws, so this plug-in leaves no trace in the
// log.
A_Err ThrowingEntry(SPBasicSuite*, A_long, A_long, AEGP_PluginID, AEGP_GlobalRefcon*) {
    throw std::runtime_error("out of the entry point");
}

TEST(SimHostPlugins, EachPluginHasItsOwnIdRefconAndDeathHook) {
    g_seen = Seen();
    {
        // The block ends the host before the log is compared, because the death hooks have their
        // place at the end of its life.
        Host host;
        EXPECT_EQ(host.RunEntry(&EntryWithDeathHook<&g_refcon_a>), 0);
        // Ids are handed out in a row. The first plug-in gets 17, the one that throws uses up 18,
        // the next gets 19, and the module registered further down gets 20.
        EXPECT_EQ(host.LastPluginId(), 17);
        // An entry point that throws is answered with the host's error and a report; the host
        // goes on, and the next plug-in gets the next id.
        EXPECT_EQ(host.RunEntry(&ThrowingEntry), A_Err_GENERIC);
        // An entry point could also return the generic error itself, so the host keeps a separate
        // note that it was an exception.
        EXPECT_TRUE(host.LastEntryThrew());
        ASSERT_EQ(host.HostReports().size(), 1u);
        EXPECT_EQ(host.HostReports()[0].op, "EntryPointFunc");
        EXPECT_NE(host.HostReports()[0].text.find("out of the entry point"), std::string::npos);
        EXPECT_EQ(host.RunEntry(&EntryWithDeathHook<&g_refcon_b>), 0);
        EXPECT_FALSE(host.LastEntryThrew());
        EXPECT_EQ(host.LastPluginId(), 19);
        // An id no plug-in was given is refused; one a plug-in asked for is its own.
        Suites s(host.BasicSuite());
        AEGP_MemHandle mem = nullptr;
        // The number 20 is refused here and accepted a few lines later. The only difference is
        // that AEGP_RegisterWithAEGP has given it out in between.
        EXPECT_EQ(s.memory->AEGP_NewMemHandle(20, "x", 4, AEGP_MemFlag_NONE, &mem), kRefused);
        AEGP_PluginID asked = 0;
        ASSERT_EQ(s.util->AEGP_RegisterWithAEGP(nullptr, "An AEIO module", &asked), 0);
        EXPECT_EQ(asked, 20);
        ASSERT_EQ(s.memory->AEGP_NewMemHandle(asked, "x", 4, AEGP_MemFlag_NONE, &mem), 0);
        EXPECT_EQ(s.memory->AEGP_FreeMemHandle(mem), 0);
    }
    // The death hooks ran in the order in which the plug-ins were loaded, each with its own
    // refcon.
    EXPECT_EQ(g_seen.calls,
              (std::vector<std::string>{"entry 17", "entry 19", "death a", "death b"}));
}

struct CommandFixture {
    // The host picks the number when the test asks for a unique command. It is kept globally so
    // that the hooks can see it.
    AEGP_Command command = 0;
};
CommandFixture g_menu;

// Marks the command as handled, which the hooks after it can see through their own already
// argument.
A_Err HookBefore(AEGP_GlobalRefcon, AEGP_CommandRefcon, AEGP_Command command, AEGP_HookPriority,
                 A_Boolean already, A_Boolean* handled) {
    // The command is logged as its distance from the menu command, so the expected text does not
    // depend on the numbers the host hands out. The menu command itself is logged as "before 0".
    g_seen.calls.push_back("before " + std::to_string(command - g_menu.command) +
                           (already ? " handled" : ""));
    *handled = true;
    return A_Err_NONE;
}

// The log entry is written before the throw, so the log proves that the hook was reached and what
// it was told.
A_Err HookAfterThrows(AEGP_GlobalRefcon, AEGP_CommandRefcon, AEGP_Command, AEGP_HookPriority,
                      A_Boolean already, A_Boolean*) {
    g_seen.calls.push_back(std::string("after") + (already ? " handled" : ""));
    throw std::logic_error("out of a hook");
}

// Registered behind the hook that throws, so its entry in the log shows that one failing hook does
// not keep the rest from running.
A_Err HookAfterRuns(AEGP_GlobalRefcon, AEGP_CommandRefcon, AEGP_Command, AEGP_HookPriority,
                    A_Boolean, A_Boolean*) {
    g_seen.calls.push_back("after, still");
    return A_Err_NONE;
}

// Takes no part in the command itself. Its log entry shows when the host refreshes the menus.
A_Err UpdateMenus(AEGP_GlobalRefcon, AEGP_UpdateMenuRefcon, AEGP_WindowType) {
    g_seen.calls.push_back("update menus");
    return A_Err_NONE;
}

// Two commands are reserved but only the first goes into a menu. The second can be reached only
// through AEGP_DoCommand.
TEST(SimHostCommands, AChosenCommandRunsItsHooksBeforeTheHostsFirst) {
    g_seen = Seen();
    Host host;
    Suites s(host.BasicSuite());
    const AEGP_PluginID id = host.Options().plugin_id;
    const auto* commands =
        Acquire<AEGP_CommandSuite1>(host, kAEGPCommandSuite, kAEGPCommandSuiteVersion1);
    AEGP_Command second = 0;
    ASSERT_EQ(commands->AEGP_GetUniqueCommand(&g_menu.command), 0);
    ASSERT_EQ(commands->AEGP_GetUniqueCommand(&second), 0);
    EXPECT_NE(g_menu.command, second);
    ASSERT_EQ(commands->AEGP_InsertMenuCommand(g_menu.command, "Walk", AEGP_Menu_FILE, -1), 0);
    EXPECT_EQ(commands->AEGP_InsertMenuCommand(g_menu.command, "Walk", AEGP_Menu_FILE, -1),
              kRefused);  // twice
    // This number was not handed out by AEGP_GetUniqueCommand, so it cannot be put into a menu.
    EXPECT_EQ(commands->AEGP_InsertMenuCommand(4711, "Mine", AEGP_Menu_FILE, -1), kRefused);
    EXPECT_EQ(commands->AEGP_EnableCommand(second), kRefused);  // in no menu
    // Both AfterAE hooks are registered ahead of the BeforeAE one. If the order of registration
    // alone decided, "before 0" would come last among the three.
    ASSERT_EQ(s.reg->AEGP_RegisterCommandHook(id, AEGP_HP_AfterAE, g_menu.command, HookAfterThrows,
                                              nullptr),
              0);
    ASSERT_EQ(s.reg->AEGP_RegisterCommandHook(id, AEGP_HP_AfterAE, g_menu.command, HookAfterRuns,
                                              nullptr),
              0);
    ASSERT_EQ(
        s.reg->AEGP_RegisterCommandHook(id, AEGP_HP_BeforeAE, g_menu.command, HookBefore, nullptr),
        0);
    ASSERT_EQ(s.reg->AEGP_RegisterCommandHook(id, AEGP_HP_BeforeAE, second, HookBefore, nullptr),
              0);
    ASSERT_EQ(s.reg->AEGP_RegisterUpdateMenuHook(id, UpdateMenus, nullptr), 0);
    // A command asked for with AEGP_DoCommand runs after the hooks of the one being run.
    ASSERT_EQ(commands->AEGP_DoCommand(second), 0);

    // The menu hook runs first, then the BeforeAE hook, which handles the command, then the two
    // AfterAE hooks in the order of their registration, and finally the hook of the queued second
    // command.
    const simhost::CommandRun run = host.RunCommand("Walk");
    EXPECT_TRUE(run.found && run.enabled && run.handled);
    EXPECT_EQ(run.command, g_menu.command);
    // The three are the hooks of the chosen command. Neither the menu hook nor the hook of the
    // queued command is counted, though both are in the log.
    EXPECT_EQ(run.hooks_called, 3u);
    // The error stays the result of the run although the hook called after the throwing one
    // returned no error.
    EXPECT_EQ(run.result, A_Err_GENERIC);  // the host's answer to the hook that threw
    EXPECT_EQ(g_seen.calls,
              (std::vector<std::string>{"update menus", "before 0", "after handled", "after, still",
                                        "before " + std::to_string(second - g_menu.command)}));
    ASSERT_EQ(host.HostReports().size(), 1u);
    EXPECT_EQ(host.HostReports()[0].op, "AEGP_CommandHook");

    // A disabled command cannot be chosen; an unknown one is not found.
    ASSERT_EQ(commands->AEGP_DisableCommand(g_menu.command), 0);
    g_seen = Seen();
    // The menu hook runs even for a disabled command, since it is called before the host decides
    // whether the command can be chosen. No command hook follows it.
    EXPECT_FALSE(host.RunCommand("Walk").enabled);
    EXPECT_EQ(g_seen.calls, (std::vector<std::string>{"update menus"}));
    // No command was inserted under this name, so found is false, which a caller can tell from a
    // command that is only disabled.
    EXPECT_FALSE(host.RunCommand("Run").found);
    host.BasicSuite()->ReleaseSuite(kAEGPCommandSuite, kAEGPCommandSuiteVersion1);
}

}  // namespace
