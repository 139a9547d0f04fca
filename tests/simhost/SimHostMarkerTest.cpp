// The Marker suite, versions 1 to 3: markers made, duplicated and disposed, their texts, flags,
// durations and labels as each version has them, and the handles the host refuses.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "SimHostTestSupport.h"

namespace {

using simhost::Host;
using simhost_test::Suites;

// The catalogue's values.
constexpr AEGP_MarkerStringType kComment = 1, kChapter = 2, kUrl = 3, kFrameTarget = 4,
                                kCuePointName = 5;
// Each flag is a bit of its own. The host takes one flag per call, so 3, which is both together,
// is refused further down.
constexpr AEGP_MarkerFlagType kNavigation = 1, kProtectRegion = 2;

// The fixture acquires all three versions of the suite from one host, so a test can make a marker
// through one version and read or dispose it through another.
class Markers : public ::testing::Test {
  protected:
    Host host;
    // Members are initialised in the order they are declared: the host first, then its basic
    // suite, then what is acquired through it. Moving v1 to v3 above basic would make Get read an
    // uninitialised pointer.
    const SPBasicSuite* basic = host.BasicSuite();
    Suites s{basic};
    const AEGP_MarkerSuite1* v1 = Get<AEGP_MarkerSuite1>(1);
    const AEGP_MarkerSuite2* v2 = Get<AEGP_MarkerSuite2>(2);
    const AEGP_MarkerSuite3* v3 = Get<AEGP_MarkerSuite3>(3);
    const AEGP_PluginID id = host.Options().plugin_id;

    // One release answers each acquire made by the initialisers. The test framework calls TearDown
    // before it destroys the fixture, so the host is still alive here.
    void TearDown() override {
        for (A_long v = 1; v <= 3; ++v) {
            basic->ReleaseSuite(kAEGPMarkerSuite, v);
        }
    }
    // The cast is unchecked, so S must be the structure that belongs to the version number. A
    // failed acquire is recorded by the EXPECT and the test goes on.
    template <class S>
    const S* Get(A_long version) {
        const void* p = nullptr;
        EXPECT_EQ(basic->AcquireSuite(kAEGPMarkerSuite, version, &p), A_Err_NONE);
        return static_cast<const S*>(p);
    }
    // The accounting is asked for anew on every call, so the count is that of the moment.
    std::size_t Undisposed() const { return host.GetAccounting().markers_undisposed; }

    // The length is passed in UTF-16 units, not characters: a character outside the basic plane
    // counts as two. A failed ASSERT leaves this helper but not the test that called it.
    void SetString(AEGP_MarkerValP marker, AEGP_MarkerStringType type, const std::u16string& t) {
        ASSERT_EQ(
            v1->AEGP_SetMarkerString(marker, type, reinterpret_cast<const A_u_short*>(t.data()),
                                     static_cast<A_long>(t.size())),
            A_Err_NONE);
    }
    // The text of the marker's string of that type, read through its memory handle.
    std::u16string String(AEGP_ConstMarkerValP marker, AEGP_MarkerStringType type) {
        // Starting from null lets a call that hands out no handle be told apart below.
        AEGP_MemHandle mem = nullptr;
        // EXPECT is used because an ASSERT cannot return from a function with a result. Reading
        // goes through version 3 whichever version wrote the text.
        EXPECT_EQ(v3->AEGP_GetMarkerString(id, marker, type, &mem), A_Err_NONE);
        if (mem == nullptr) {
            // This text matches none of the expected ones, so the comparison in the test fails
            // instead of a null handle being locked.
            return u"(no handle)";
        }
        void* p = nullptr;
        EXPECT_EQ(s.memory->AEGP_LockMemHandle(mem, &p), A_Err_NONE);
        // The string is built up to the first zero unit, so the memory must hold a terminator. The
        // text has to be copied out before the unlock and the free, after which p is no longer
        // valid.
        std::u16string text(static_cast<const char16_t*>(p));
        s.memory->AEGP_UnlockMemHandle(mem);
        // The handle belongs to the caller once it has been handed out, so each read frees its
        // own.
        s.memory->AEGP_FreeMemHandle(mem);
        return text;
    }
};

TEST_F(Markers, AMarkerKeepsItsTextsFlagsDurationAndLabel) {
    AEGP_MarkerValP marker = nullptr;
    ASSERT_EQ(v1->AEGP_NewMarker(&marker), A_Err_NONE);
    ASSERT_NE(marker, nullptr);
    EXPECT_NE(*reinterpret_cast<void**>(marker), nullptr) << "a handle to a live master pointer";
    EXPECT_EQ(Undisposed(), 1u);

    // A new marker: empty texts, no flags, no duration, no label.
    for (AEGP_MarkerStringType type : {kComment, kChapter, kUrl, kFrameTarget, kCuePointName}) {
        EXPECT_EQ(String(marker, type), u"") << type;
    }
    // The flag starts true, the duration at -1 and the label at -1, so a getter that reports
    // success without writing its result fails the checks.
    A_Boolean flag = true;
    EXPECT_EQ(v1->AEGP_GetMarkerFlag(marker, kNavigation, &flag), A_Err_NONE);
    EXPECT_FALSE(flag);
    A_Time duration{-1, 0};
    EXPECT_EQ(v2->AEGP_GetMarkerDuration(marker, &duration), A_Err_NONE);
    EXPECT_EQ(duration.value, 0);
    A_long label = -1;
    EXPECT_EQ(v3->AEGP_GetMarkerLabel(marker, &label), A_Err_NONE);
    EXPECT_EQ(label, 0);

    // Each text by its type, kept apart; the length given counts, not a terminator after it.
    const struct {
        AEGP_MarkerStringType type;
        std::u16string text;
    } texts[] = {{kComment, u"sh040 \u00e9\U0001F600"},
                 {kChapter, u"Act 2"},
                 {kUrl, u"https://example.org/a"},
                 {kFrameTarget, u"_blank"},
                 {kCuePointName, u"cue"}};
    // All five texts are written before one is read back, so a type that overwrites another type's
    // text is noticed. The comment has 9 UTF-16 units: 6 for "sh040 " with its space, 1 for the
    // accented letter and 2 for the emoji.
    for (const auto& t : texts) {
        SetString(marker, t.type, t.text);
    }
    // Only 5 units of the longer text are given, which are exactly "Act 2". The chapter must
    // therefore still equal its entry in texts, although more characters follow in the buffer.
    const std::u16string longer = u"Act 2 and more";
    ASSERT_EQ(v2->AEGP_SetMarkerString(marker, kChapter,
                                       reinterpret_cast<const A_u_short*>(longer.data()), 5),
              A_Err_NONE);
    for (const auto& t : texts) {
        EXPECT_EQ(String(marker, t.type), t.text) << t.type;
    }

    // The two flags apart from each other, set and cleared.
    ASSERT_EQ(v1->AEGP_SetMarkerFlag(marker, kProtectRegion, true), A_Err_NONE);
    // Navigation is set and cleared while the other flag is set. Clearing it by writing the whole
    // flag word as zero would lose the protected region, which the last check would show.
    ASSERT_EQ(v1->AEGP_SetMarkerFlag(marker, kNavigation, true), A_Err_NONE);
    ASSERT_EQ(v1->AEGP_SetMarkerFlag(marker, kNavigation, false), A_Err_NONE);
    EXPECT_EQ(v3->AEGP_GetMarkerFlag(marker, kNavigation, &flag), A_Err_NONE);
    EXPECT_FALSE(flag);
    EXPECT_EQ(v3->AEGP_GetMarkerFlag(marker, kProtectRegion, &flag), A_Err_NONE);
    EXPECT_TRUE(flag);

    // The time is kept as given, 50 over 25, and is not reduced to 2 over 1.
    const A_Time two_seconds{50, 25};
    ASSERT_EQ(v2->AEGP_SetMarkerDuration(marker, &two_seconds), A_Err_NONE);
    EXPECT_EQ(v3->AEGP_GetMarkerDuration(marker, &duration), A_Err_NONE);
    EXPECT_EQ(duration.value, 50);
    EXPECT_EQ(duration.scale, 25u);
    // 16 is the highest label taken; 17 is refused in a later test.
    ASSERT_EQ(v3->AEGP_SetMarkerLabel(marker, 16), A_Err_NONE);
    EXPECT_EQ(v3->AEGP_GetMarkerLabel(marker, &label), A_Err_NONE);
    EXPECT_EQ(label, 16);

    // A duplicate has all of it and lives on its own.
    AEGP_MarkerValP copy = nullptr;
    ASSERT_EQ(v1->AEGP_DuplicateMarker(marker, &copy), A_Err_NONE);
    ASSERT_NE(copy, marker);
    EXPECT_EQ(Undisposed(), 2u);
    // The original is changed and then disposed before the copy is read, so storage shared between
    // the two would show as "changed" or as a failed read.
    SetString(marker, kComment, u"changed");
    ASSERT_EQ(v1->AEGP_DisposeMarker(marker), A_Err_NONE);
    EXPECT_EQ(String(copy, kComment), texts[0].text);
    EXPECT_EQ(String(copy, kChapter), u"Act 2");
    EXPECT_EQ(v1->AEGP_GetMarkerFlag(copy, kProtectRegion, &flag), A_Err_NONE);
    EXPECT_TRUE(flag);
    EXPECT_EQ(v2->AEGP_GetMarkerDuration(copy, &duration), A_Err_NONE);
    EXPECT_EQ(duration.value, 50);
    EXPECT_EQ(v3->AEGP_GetMarkerLabel(copy, &label), A_Err_NONE);
    EXPECT_EQ(label, 16);
    // The copy was made through version 1 and is disposed through version 3: the versions work on
    // the same markers and the same count.
    ASSERT_EQ(v3->AEGP_DisposeMarker(copy), A_Err_NONE);
    EXPECT_EQ(Undisposed(), 0u);
    EXPECT_TRUE(host.HostReports().empty());
}

TEST_F(Markers, AMarkerNotDisposedLeavesTheAccountingUnclean) {
    AEGP_MarkerValP marker = nullptr;
    ASSERT_EQ(v2->AEGP_NewMarker(&marker), A_Err_NONE);
    // The exported accounting must follow the open markers in both directions, to 1 after the
    // creation and back to 0 after the disposal.
    EXPECT_EQ(host.ToJson()["accounting"]["markers_undisposed"], 1);
    ASSERT_EQ(v2->AEGP_DisposeMarker(marker), A_Err_NONE);
    EXPECT_EQ(host.ToJson()["accounting"]["markers_undisposed"], 0);
}

TEST_F(Markers, AHandleTheHostDidNotGiveOrThatIsDisposedIsRefused) {
    AEGP_MarkerValP disposed = nullptr;
    ASSERT_EQ(v1->AEGP_NewMarker(&disposed), A_Err_NONE);
    ASSERT_EQ(v1->AEGP_DisposeMarker(disposed), A_Err_NONE);
    // The handle itself is still read after the disposal, so the host has to keep that memory and
    // clear only the pointer stored in it.
    EXPECT_EQ(*reinterpret_cast<void**>(disposed), nullptr) << "its master pointer is cleared";
    AEGP_MemHandle mem = nullptr;
    // This live memory handle serves as the handle of another kind. It is valid in itself, so the
    // refusal has to come from its kind and not from its being dead.
    ASSERT_EQ(s.memory->AEGP_NewMemHandle(id, "m", 4, AEGP_MemFlag_NONE, &mem), A_Err_NONE);
    const struct {
        const char* what;
        AEGP_MarkerValP marker;
        const char* why;
    } cases[] = {
        {"disposed", disposed, "used after it was disposed"},
        {"another kind", reinterpret_cast<AEGP_MarkerValP>(mem), "not a handle of this kind"},
        {"null", nullptr, "null handle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The count is taken before the three calls, because refusals of earlier cases stay in the
        // list. Each of the calls must add exactly one.
        const std::size_t refusals = host.Refusals().size();
        A_long label = 0;
        EXPECT_NE(v3->AEGP_GetMarkerLabel(c.marker, &label), A_Err_NONE);
        EXPECT_NE(v1->AEGP_DisposeMarker(c.marker), A_Err_NONE);
        AEGP_MarkerValP copy = nullptr;
        EXPECT_NE(v1->AEGP_DuplicateMarker(c.marker, &copy), A_Err_NONE);
        // A refused duplicate leaves the result pointer as it was, null.
        EXPECT_EQ(copy, nullptr);
        ASSERT_EQ(host.Refusals().size(), refusals + 3);
        // The last entry is the one from DuplicateMarker, so its reason is the one compared.
        EXPECT_NE(host.Refusals().back().reason.find(c.why), std::string::npos)
            << host.Refusals().back().reason;
    }
    // The refused DisposeMarker must not have freed this handle; it is still open and is given
    // back through its own suite.
    s.memory->AEGP_FreeMemHandle(mem);
    EXPECT_EQ(Undisposed(), 0u);
}

TEST_F(Markers, ValuesTheHostDoesNotHaveAreRefused) {
    AEGP_MarkerValP marker = nullptr;
    ASSERT_EQ(v3->AEGP_NewMarker(&marker), A_Err_NONE);
    A_Boolean flag = false;
    AEGP_MemHandle mem = nullptr;
    const A_u_short text[] = {'a', 0};
    // A duration may not be negative, and a scale of 0 would mean a division by zero.
    const A_Time negative{-1, 25}, no_scale{1, 0};
    // 4 is a bit beyond the two flags, 0 names no flag, and 3 names both at once, which the getter
    // refuses too.
    EXPECT_NE(v1->AEGP_SetMarkerFlag(marker, 4, true), A_Err_NONE);
    EXPECT_NE(v1->AEGP_SetMarkerFlag(marker, 0, true), A_Err_NONE);
    EXPECT_NE(v1->AEGP_GetMarkerFlag(marker, 3, &flag), A_Err_NONE);
    // The string types run from 1 to 5, so 0 and 6 are the nearest values outside. After them come
    // a negative length and a null text with a length of 3.
    EXPECT_NE(v1->AEGP_SetMarkerString(marker, 0, text, 1), A_Err_NONE);
    EXPECT_NE(v1->AEGP_SetMarkerString(marker, 6, text, 1), A_Err_NONE);
    EXPECT_NE(v1->AEGP_SetMarkerString(marker, kComment, text, -1), A_Err_NONE);
    EXPECT_NE(v1->AEGP_SetMarkerString(marker, kComment, nullptr, 3), A_Err_NONE);
    EXPECT_NE(v1->AEGP_GetMarkerString(id, marker, 6, &mem), A_Err_NONE);
    EXPECT_EQ(mem, nullptr);
    EXPECT_NE(v2->AEGP_SetMarkerDuration(marker, &negative), A_Err_NONE);
    EXPECT_NE(v2->AEGP_SetMarkerDuration(marker, &no_scale), A_Err_NONE);
    // Labels run from 0 to 16, so 17 and -1 lie just outside at either end.
    EXPECT_NE(v3->AEGP_SetMarkerLabel(marker, 17), A_Err_NONE);
    EXPECT_NE(v3->AEGP_SetMarkerLabel(marker, -1), A_Err_NONE);
    // The twelve calls above must leave one refusal each; a call that failed without recording its
    // refusal would make the number too small.
    EXPECT_EQ(host.Refusals().size(), 12u);
    // Nothing refused was kept.
    EXPECT_EQ(String(marker, kComment), u"");
    A_long label = -1;
    EXPECT_EQ(v3->AEGP_GetMarkerLabel(marker, &label), A_Err_NONE);
    EXPECT_EQ(label, 0);
    ASSERT_EQ(v3->AEGP_DisposeMarker(marker), A_Err_NONE);
}

TEST_F(Markers, CuePointParametersAnswerNotModelled) {
    AEGP_MarkerValP marker = nullptr;
    ASSERT_EQ(v3->AEGP_NewMarker(&marker), A_Err_NONE);
    A_long count = 0;
    EXPECT_EQ(v3->AEGP_CountCuePointParams(marker, &count), A_Err_GENERIC);
    // The back of the list is read next, which is undefined on an empty list, so this has to be an
    // ASSERT.
    ASSERT_FALSE(host.HostReports().empty());
    EXPECT_NE(host.HostReports().back().text.find("simhost does not model"), std::string::npos);
    ASSERT_EQ(v3->AEGP_DisposeMarker(marker), A_Err_NONE);
}

// A marker keyframe in the newer value record (Keyframe suite 4, Stream suites 8 to 10): handed
// out as a marker of the value's own, set from any live marker, and seen by the older record.
TEST_F(Markers, AMarkerKeyframeTravelsInTheNewerValueRecord) {
    simhost_test::CompFixture f(s, id);
    const void* p = nullptr;
    ASSERT_EQ(basic->AcquireSuite(kAEGPKeyframeSuite, kAEGPKeyframeSuiteVersion4, &p), 0);
    // p is reused for the second acquire, so it is cast and stored before the next call overwrites
    // it.
    const auto* keyframe4 = static_cast<const AEGP_KeyframeSuite4*>(p);
    ASSERT_EQ(basic->AcquireSuite(kAEGPStreamSuite, kAEGPStreamSuiteVersion5, &p), 0);
    const auto* stream10 = static_cast<const AEGP_StreamSuite5*>(p);
    AEGP_StreamRefH markers = nullptr;
    ASSERT_EQ(s.comp->AEGP_GetNewCompMarkerStream(id, f.comp, &markers), 0);
    const A_Time at{0, 1};
    AEGP_KeyframeIndex index = 0;
    ASSERT_EQ(s.keyframe->AEGP_InsertKeyframe(markers, AEGP_LTimeMode_LayerTime, &at, &index), 0);

    // Set through the older record, read through the newer one.
    AEGP_MarkerVal record{};
    std::strcpy(record.nameAC, "old comment");
    std::strcpy(record.chapterAC, "old chapter");
    // The older record holds a handle, that is, a pointer to a pointer. This local is the inner
    // pointer and its address is the handle, so record and record_pointer must both stay alive
    // through the set call.
    AEGP_MarkerVal* record_pointer = &record;
    AEGP_StreamValue old_value{};
    old_value.streamH = markers;
    old_value.val.markerH = &record_pointer;
    ASSERT_EQ(s.keyframe->AEGP_SetKeyframeValue(markers, index, &old_value), 0);
    AEGP_StreamValue2 value{};
    ASSERT_EQ(keyframe4->AEGP_GetNewKeyframeValue(id, markers, index, &value), 0);
    ASSERT_NE(value.val.markerP, nullptr);
    EXPECT_EQ(String(value.val.markerP, kComment), u"old comment");
    EXPECT_EQ(String(value.val.markerP, kChapter), u"old chapter");
    // One value is open, the one the host handed out. old_value was filled in here by hand, so it
    // is not counted and needs no disposal.
    EXPECT_EQ(host.GetAccounting().stream_values_undisposed, 1u);
    // The value's marker is given back with the value, not alone, and only once.
    EXPECT_NE(v1->AEGP_DisposeMarker(value.val.markerP), A_Err_NONE);
    // Disposal nulls the marker in the value it is given. This copy of the structure keeps the old
    // pointer, so the second disposal really hands over the marker that was already given back.
    AEGP_StreamValue2 given_back = value;
    EXPECT_EQ(stream10->AEGP_DisposeStreamValue(&value), 0);
    EXPECT_EQ(value.val.markerP, nullptr);
    EXPECT_NE(stream10->AEGP_DisposeStreamValue(&given_back), 0);
    // The refused second disposal must leave the count at 0.
    EXPECT_EQ(host.GetAccounting().stream_values_undisposed, 0u);

    // Set from a marker of the plug-in's own: all of it kept, its texts seen by the older
    // record too (a long comment cut to the older field, at a character's start).
    AEGP_MarkerValP mine = nullptr;
    ASSERT_EQ(v3->AEGP_NewMarker(&mine), A_Err_NONE);
    // The older field holds 63 bytes of text and a zero. The 62 letters take 62 bytes and the
    // accented one takes two in UTF-8, which makes 64, so the cut falls before it and not between
    // its bytes.
    const std::u16string comment = std::u16string(62, u'x') + u"\u00e9 and more";
    SetString(mine, kComment, comment);
    SetString(mine, kCuePointName, u"cue");
    ASSERT_EQ(v3->AEGP_SetMarkerFlag(mine, kNavigation, true), A_Err_NONE);
    const A_Time three{3, 1};
    ASSERT_EQ(v3->AEGP_SetMarkerDuration(mine, &three), A_Err_NONE);
    ASSERT_EQ(v3->AEGP_SetMarkerLabel(mine, 5), A_Err_NONE);
    AEGP_StreamValue2 new_value{};
    new_value.streamH = markers;
    new_value.val.markerP = mine;
    ASSERT_EQ(keyframe4->AEGP_SetKeyframeValue(markers, index, &new_value), 0);
    ASSERT_EQ(v3->AEGP_DisposeMarker(mine), A_Err_NONE);  // the keyframe holds a copy

    ASSERT_EQ(keyframe4->AEGP_GetNewKeyframeValue(id, markers, index, &value), 0);
    // The newer record returns the comment uncut, so the keyframe keeps the full text and the
    // shortening belongs to the older view.
    EXPECT_EQ(String(value.val.markerP, kComment), comment);
    EXPECT_EQ(String(value.val.markerP, kCuePointName), u"cue");
    A_Boolean flag = false;
    EXPECT_EQ(v3->AEGP_GetMarkerFlag(value.val.markerP, kNavigation, &flag), A_Err_NONE);
    EXPECT_TRUE(flag);
    A_Time duration{};
    EXPECT_EQ(v3->AEGP_GetMarkerDuration(value.val.markerP, &duration), A_Err_NONE);
    EXPECT_EQ(duration.value, 3);
    A_long label = 0;
    EXPECT_EQ(v3->AEGP_GetMarkerLabel(value.val.markerP, &label), A_Err_NONE);
    EXPECT_EQ(label, 5);
    EXPECT_EQ(stream10->AEGP_DisposeStreamValue(&value), 0);
    AEGP_StreamValue older{};
    ASSERT_EQ(s.keyframe->AEGP_GetNewKeyframeValue(id, markers, index, &older), 0);
    EXPECT_EQ(std::string((*older.val.markerH)->nameAC), std::string(62, 'x'))
        << "the \u00e9 (two bytes) does not fit in the 63 bytes left";
    EXPECT_EQ(s.stream->AEGP_DisposeStreamValue(&older), 0);
    // The export shows the same shortened text as the older record.
    EXPECT_EQ(host.ToJson()["project"]["items"][0]["markers"][0]["comment"], std::string(62, 'x'));

    // A disposed marker sets nothing; a marker stream has no static value in either record.
    EXPECT_NE(keyframe4->AEGP_SetKeyframeValue(markers, index, &new_value), 0);
    EXPECT_NE(stream10->AEGP_SetStreamValue(id, markers, &new_value), 0);

    // The newer record sets numbers as the older one does.
    const AEGP_StreamRefH position = f.Stream(f.Null(), AEGP_LayerStream_POSITION);
    AEGP_StreamValue2 numbers{};
    numbers.streamH = position;
    numbers.val.three_d = {4, 5, 6};
    ASSERT_EQ(stream10->AEGP_SetStreamValue(id, position, &numbers), 0);
    AEGP_StreamValue2 read{};
    ASSERT_EQ(
        stream10->AEGP_GetNewStreamValue(id, position, AEGP_LTimeMode_LayerTime, &at, false, &read),
        0);
    EXPECT_DOUBLE_EQ(read.val.three_d.y, 5);
    EXPECT_EQ(stream10->AEGP_DisposeStreamValue(&read), 0);
    // From here index belongs to the position stream and no longer to the marker keyframe.
    ASSERT_EQ(s.keyframe->AEGP_InsertKeyframe(position, AEGP_LTimeMode_LayerTime, &at, &index), 0);
    // The numbers differ from the static 4, 5, 6, so reading 9 for z proves that the keyframe
    // answered and not the static value.
    numbers.val.three_d = {7, 8, 9};
    ASSERT_EQ(keyframe4->AEGP_SetKeyframeValue(position, index, &numbers), 0);
    ASSERT_EQ(keyframe4->AEGP_GetNewKeyframeValue(id, position, index, &read), 0);
    EXPECT_DOUBLE_EQ(read.val.three_d.z, 9);
    EXPECT_EQ(stream10->AEGP_DisposeStreamValue(&read), 0);

    for (AEGP_StreamRefH stream : {markers, position}) {
        EXPECT_EQ(s.stream->AEGP_DisposeStream(stream), 0);
    }
    // These two suites were acquired by this test, and TearDown releases only the marker suites,
    // so they are released here.
    basic->ReleaseSuite(kAEGPKeyframeSuite, kAEGPKeyframeSuiteVersion4);
    basic->ReleaseSuite(kAEGPStreamSuite, kAEGPStreamSuiteVersion5);
    // The markers inside the disposed values must not remain in the count, nor the copy held by
    // the keyframe.
    EXPECT_EQ(Undisposed(), 0u);
    EXPECT_EQ(host.GetAccounting().stream_values_undisposed, 0u);
}

}  // namespace
