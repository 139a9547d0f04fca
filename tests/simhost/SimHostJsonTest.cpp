// The JSON document: its whole shape after a small scripted import through a fake module, and
// the encodings every reader relies on.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "SimHostTestSupport.h"
#include "simhost/TextCodec.h"

namespace {

using nlohmann::json;
using simhost::Host;
using simhost_test::CompFixture;
using simhost_test::Suites;

// What the fake module's import of a .fks file builds (see fake/FakeImportModule.cpp).
const char kExpectedScene[] = R"({
  "host": {"version": "13.0", "plugin_id": 17},
  "registered": {
    "death_hooks": 1,
    "flavors": [{"name": "Fake Scene", "file_types": [{"type": "FKS_", "creator": 4294967295}],
                 "extensions": [".fks"], "has_callbacks": true}],
    "io_modules": [{"name": "Fake Texture", "sig": "FKT ", "read_extensions": [".fkt"],
                    "read_file_types": ["FKT "]}]},
  "entry_result": 0,
  "importable": true,
  "result": 0,
  "imported_item": null,
  "messages": ["Fake import done \u00e9"],
  "host_reports": [],
  "host_reports_lost": 0,
  "undo_groups": [{"name": "Fake import", "ended": true}],
  "preferences": {"Fake Section": {"Fake Key": [1, 2]},
                  "Main Pref Section": {"Pref_DEFAULT_UNLABELED_ALPHA": [0]}},
  "accounting": {"suites_unreleased": [], "streams_undisposed": 0, "batches_open": 0,
                 "memory_handles_leaked": 0, "memory_handles_locked": 0,
                 "stream_values_undisposed": 0, "worlds_undisposed": 0,
                 "markers_undisposed": 0},
  "project": {"items": [
    {"id": 1, "kind": "folder", "name": "Fake \u00e9", "items": [
      {"id": 2, "kind": "comp", "name": "Fake comp", "width": 640, "height": 480,
       "pixel_aspect": [1, 1], "duration": [250, 25], "frame_rate": [2500, 100],
       "layers": [
         {"kind": "solid", "name": "Fake solid", "source": null, "transfer_mode": 2,
          "offset": null, "in_point": null, "duration": null, "is_3d": false,
          "flags": ["VIDEO_ACTIVE"], "light_type": null, "center": null,
          "solid": {"width": 100, "height": 50, "color": [255, 10, 20, 30]}, "streams": {}},
         {"kind": "camera", "name": "Cam \ud83d\ude00", "source": null, "transfer_mode": 2,
          "offset": null, "in_point": null, "duration": null, "is_3d": true,
          "flags": ["VIDEO_ACTIVE", "LAYER_IS_3D"], "light_type": null,
          "center": [320.0, 240.0], "solid": null,
          "streams": {"zoom": {"value": null,
                               "keyframes": [{"time": [0, 2500], "value": [960.0]}]}}},
         {"kind": "light", "name": "Fake light", "source": null, "transfer_mode": 2,
          "offset": null, "in_point": null, "duration": null, "is_3d": true,
          "flags": ["VIDEO_ACTIVE", "LAYER_IS_3D"], "light_type": "spot", "center": [320.0, 240.0], "solid": null,
          "streams": {"intensity": {"value": ["inf"], "keyframes": []}}},
         {"kind": "null", "name": "Fake null", "source": null, "transfer_mode": 2,
          "offset": null, "in_point": null, "duration": null, "is_3d": true,
          "flags": ["VIDEO_ACTIVE", "LAYER_IS_3D"], "light_type": null, "center": null,
          "solid": null,
          "streams": {
            "position": {"value": null, "keyframes": [
              {"time": [0, 2500], "value": [1.0, -2.0, 3.0]},
              {"time": [50, 2500], "value": null},
              {"time": [200, 5000], "value": [7.0, 8.0, 9.0]}]},
            "rotate_x": {"value": [45.0], "keyframes": []}}},
         {"kind": "av", "name": "scene.fks", "source": 3, "transfer_mode": 4,
          "offset": [100, 2500], "in_point": [0, 2500], "duration": [1000, 2500],
          "is_3d": false, "flags": ["VIDEO_ACTIVE"], "light_type": null, "center": null, "solid": null, "streams": {}}],
       "markers": [{"time": [48, 24], "comment": "Scene 2"}]},
      {"id": 3, "kind": "footage", "name": "scene.fks", "path": "PATH",
       "layer_key": {"layer_id": -1, "layer_index": 2, "draw_style": 1},
       "sequence": {"all_in_folder": true, "force_alphabetical": false, "start_frame": -1,
                    "end_frame": -1},
       "interpretation": {"alpha_flags": 1, "conform_fps": 0.0, "motion_detect": false,
                          "interlace_type": 0, "field_order": 0, "pixel_aspect": [2, 1]}},
      {"id": 4, "kind": "placeholder", "name": "missing\u00e9.png", "width": 320,
       "height": 240, "duration": [10, 25],
       "interpretation": {"alpha_flags": 0, "conform_fps": 0.0, "motion_detect": false,
                          "interlace_type": 0, "field_order": 0, "pixel_aspect": [1, 1]}}]}]},
  "footage": null,
  "calls": null
})";

// The document is compared as a whole, so a field or list entry added to ToJson() or to the fake
// import needs the same change in kExpectedScene. Key order does not matter, but list order does:
// layers, items and messages must come out exactly as listed.
TEST(SimHostJson, TheWholeDocumentAfterAScriptedImport) {
    const std::string path =
        simhost_test::WriteFile(simhost_test::ScratchDir("json") / "scene.fks", "hello\n");
    Host host;
    std::string error;
    ASSERT_TRUE(host.LoadModule(simhost_test::FakeImportModule(), &error)) << error;
    ASSERT_EQ(host.RunEntry(), 0);
    const simhost::ImportReport report = host.ImportFile(path);
    ASSERT_TRUE(report.Succeeded()) << report.problem;

    json expected = json::parse(kExpectedScene);
    // The scratch path is known only at run time, so it is filled in here. The footage is items[1]
    // of the folder items[0], after the composition; if the fake import creates its items in
    // another order, these indices must follow.
    expected["project"]["items"][0]["items"][1]["path"] = path;
    const json actual = host.ToJson();
    // diff lists the edits that turn the expected document into the actual one, so a failure shows
    // just the places that differ.
    EXPECT_EQ(actual, expected) << json::diff(expected, actual).dump(2);
    // The dump is valid JSON text that reads back the same.
    EXPECT_EQ(json::parse(actual.dump()), actual);
}

// The same calls run with the log off and then on. Off gives null rather than an empty list, so a
// reader can tell a log that was not kept from one without calls.
TEST(SimHostJson, TheCallLogIsListedOnlyWhenKept) {
    for (bool log : {false, true}) {
        simhost::HostOptions options;
        options.call_log = log;
        Host host(options);
        {
            // The suites must go out of scope before ToJson(), otherwise their releases would not
            // be in the log yet. The constructor acquires them, so a suite added to the helper
            // shifts the indices below: with 19, AEGP_StartUndoGroup would be entry 19 and the
            // total 19 + 3 + 19 = 41.
            Suites s(host.BasicSuite());
            s.util->AEGP_StartUndoGroup("u");
            s.util->AEGP_EndUndoGroup();
            // One end too many: no group is open, so this is the call logged with 12 at index 20,
            // which shows that refused calls are logged too.
            s.util->AEGP_EndUndoGroup();
        }
        const json calls = host.ToJson()["calls"];
        if (!log) {
            EXPECT_TRUE(calls.is_null());
            EXPECT_TRUE(host.Calls().empty());
            continue;
        }
        // 18 acquisitions, the three utility calls, 18 releases, in order.
        ASSERT_EQ(calls.size(), 39u);
        EXPECT_EQ(calls[0], json::parse(R"({"op": "AcquireSuite", "result": 0})"));
        EXPECT_EQ(calls[18], json::parse(R"({"op": "AEGP_StartUndoGroup", "result": 0})"));
        EXPECT_EQ(calls[19], json::parse(R"({"op": "AEGP_EndUndoGroup", "result": 0})"));
        EXPECT_EQ(calls[20], json::parse(R"({"op": "AEGP_EndUndoGroup", "result": 12})"));
        EXPECT_EQ(calls[38], json::parse(R"({"op": "ReleaseSuite", "result": 0})"));
    }
}

// A layer's flags are listed by name as they stand: cameras and lights start as 3D layers that
// do not look at their point of interest, a flag set shows, one cleared goes, a bit the host has
// no name for shows as its value.
TEST(SimHostJson, LayerFlagsAreListedByName) {
    Host host;
    Suites s(host.BasicSuite());
    CompFixture f(s, host.Options().plugin_id);
    AEGP_LayerH camera = nullptr;
    AEGP_LayerH light = nullptr;
    ASSERT_EQ(s.comp->AEGP_CreateCameraInComp(simhost_test::U16(u"C").data(), A_FloatPoint{0, 0},
                                              f.comp, &camera),
              0);
    ASSERT_EQ(s.comp->AEGP_CreateLightInComp(simhost_test::U16(u"L").data(), A_FloatPoint{0, 0},
                                             f.comp, &light),
              0);
    AEGP_LayerH null = f.Null();
    // Builds the document anew on each call, so the same index gives the flags before and after
    // the changes below.
    const auto flags = [&](std::size_t layer) {
        // Layers are listed top first: the null, the light, the camera.
        return host.ToJson()["project"]["items"][0]["layers"][layer]["flags"];
    };
    EXPECT_EQ(flags(2), json::parse(R"(["VIDEO_ACTIVE", "LAYER_IS_3D"])"));
    EXPECT_EQ(flags(1), json::parse(R"(["VIDEO_ACTIVE", "LAYER_IS_3D"])"));
    EXPECT_EQ(flags(0), json::parse(R"(["VIDEO_ACTIVE"])"));

    ASSERT_EQ(s.layer->AEGP_SetLayerFlag(camera, AEGP_LayerFlag_LOOK_AT_POI, true), 0);
    ASSERT_EQ(s.layer->AEGP_SetLayerFlag(null, AEGP_LayerFlag_VIDEO_ACTIVE, false), 0);
    ASSERT_EQ(s.layer->AEGP_SetLayerFlag(null, AEGP_LayerFlag_LAYER_IS_3D, true), 0);
    // Bit 30 is 1 << 30 = 1073741824, the decimal text expected below. The brace form makes the 1
    // an AEGP_LayerFlags before it is shifted.
    ASSERT_EQ(s.layer->AEGP_SetLayerFlag(null, AEGP_LayerFlags{1} << 30, true), 0);
    EXPECT_EQ(flags(2), json::parse(R"(["VIDEO_ACTIVE", "LAYER_IS_3D", "LOOK_AT_POI"])"));
    EXPECT_EQ(flags(1), json::parse(R"(["VIDEO_ACTIVE", "LAYER_IS_3D"])"));
    EXPECT_EQ(flags(0), json::parse(R"(["LAYER_IS_3D", "1073741824"])"));
}

// JSON has no notation for infinity or NaN, and the library would dump such a number as null,
// which the document already uses for a stream value that is not set. Text keeps these cases
// apart.
TEST(SimHostJson, NumbersThatAreNotFiniteAreWrittenAsText) {
    Host host;
    Suites s(host.BasicSuite());
    const AEGP_PluginID id = host.Options().plugin_id;
    CompFixture f(s, id);
    AEGP_LayerH layer = f.Null();
    AEGP_StreamRefH stream = f.Stream(layer, AEGP_LayerStream_POSITION);
    AEGP_StreamValue value{};
    value.val.three_d = {std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity(), std::nan("")};
    ASSERT_EQ(s.stream->AEGP_SetStreamValue(id, stream, &value), 0);
    // Disposing gives back the reference only; the value stays with the layer, where ToJson()
    // finds it.
    ASSERT_EQ(s.stream->AEGP_DisposeStream(stream), 0);
    EXPECT_EQ(host.ToJson()["project"]["items"][0]["layers"][0]["streams"]["position"]["value"],
              json::parse(R"(["inf", "-inf", "nan"])"));
}

// The two converters are checked on their own, then once through host calls, where a message comes
// in as 8-bit text and an item name as UTF-16.
TEST(SimHostJson, TextsAreWrittenAsUtf8) {
    struct Case8 {
        const char* what;
        std::string bytes;
        std::string utf8;
    };
    // A text counts as UTF-8 only if all of it is valid; otherwise each byte is taken as Latin-1.
    // E9 alone opens a three-byte form that does not follow, so it becomes U+00E9, C3 A9. In C3 A9
    // FF the last byte is invalid, so the good pair is converted as well: C3 gives C3 83, A9 gives
    // C2 A9, FF gives C3 BF. C0 AF is a two-byte spelling of the slash and ED A0 80 spells the
    // surrogate U+D800; UTF-8 forbids both.
    const Case8 eight_bit[] = {
        {"ASCII", "Scene 2", "Scene 2"},
        {"valid UTF-8 kept", "caf\xC3\xA9", "caf\xC3\xA9"},
        {"Latin-1 byte", "caf\xE9", "caf\xC3\xA9"},
        {"one bad byte turns the whole text byte by byte", "\xC3\xA9\xFF",
         "\xC3\x83\xC2\xA9\xC3\xBF"},
        {"overlong form is not UTF-8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        {"encoded surrogate is not UTF-8", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},
    };
    for (const Case8& c : eight_bit) {
        EXPECT_EQ(simhost::EightBitToUtf8(c.bytes), c.utf8) << c.what;
    }
    struct Case16 {
        const char* what;
        std::u16string text;
        std::string utf8;
    };
    // D83D DE00 joins as 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. Half a pair becomes U+FFFD, EF
    // BF BD, and the x after it is kept, so the unit that failed to match is not swallowed. The
    // lone halves are built from char16_t values because a universal character name may not name a
    // surrogate.
    const Case16 utf16[] = {
        {"ASCII", u"Comp 1", "Comp 1"},
        {"two-byte", u"\u00e9", "\xC3\xA9"},
        {"three-byte", u"\u20ac", "\xE2\x82\xAC"},
        {"surrogate pair joined", u"\U0001F600", "\xF0\x9F\x98\x80"},
        {"lone high surrogate", std::u16string(1, char16_t(0xD83D)) + u"x", "\xEF\xBF\xBDx"},
        {"lone low surrogate", std::u16string(1, char16_t(0xDE00)), "\xEF\xBF\xBD"},
    };
    for (const Case16& c : utf16) {
        EXPECT_EQ(simhost::Utf16ToUtf8(simhost_test::U16(c.text).data()), c.utf8) << c.what;
    }
    // Through the host: a message in Latin-1 and a folder named in UTF-16.
    Host host;
    Suites s(host.BasicSuite());
    // A hex escape takes in all hex digits that follow it, so the t matters: it ends the escape,
    // where a letter from a to f would become part of it.
    ASSERT_EQ(s.util->AEGP_ReportInfo(host.Options().plugin_id, "\xE9t\xE9"), 0);
    AEGP_ItemH folder = nullptr;
    ASSERT_EQ(
        s.item->AEGP_CreateNewFolder(simhost_test::U16(u"\u00e9t\u00e9").data(), nullptr, &folder),
        0);
    const json j = host.ToJson();
    // One E9 byte and one 00E9 unit are the same letter, so both routes must end in the same two
    // bytes, C3 A9.
    EXPECT_EQ(j["messages"][0], "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(j["project"]["items"][0]["name"], "\xC3\xA9t\xC3\xA9");
}

}  // namespace
