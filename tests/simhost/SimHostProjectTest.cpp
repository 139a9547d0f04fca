// The host's own rules for the project: one host at a time, exactly the offered suites, layer
// order, footage joining the project, starting values and the streams each kind of layer has.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "SimHostTestSupport.h"

namespace {

using simhost::Host;
using simhost::ItemKind;
using simhost_test::CompFixture;
using simhost_test::Suites;
using simhost_test::U16;

// The constructor enforces the rule by throwing, and the destructor gives the place up again. The
// scopes in this test are therefore part of what it checks.
TEST(SimHostLifecycle, OnlyOneHostLivesAtATime) {
    {
        // The inner block ends this host before the next one is built. Without it the construction
        // of the last host would throw as the second one does.
        Host first;
        EXPECT_THROW(Host second, std::logic_error);
        // The failed second host did not take the first one's place.
        Suites s(first.BasicSuite());
        EXPECT_NE(s.util, nullptr);
    }
    // This succeeds only if the destructor of the first host freed the place, and the new host
    // starts with nothing left on its books.
    Host again;
    EXPECT_TRUE(again.AccountingClean());
}

TEST(SimHostLifecycle, OffersExactlyTheHostsSuitesAndRefusesOthers) {
    Host host;
    const SPBasicSuite* basic = host.BasicSuite();
    // One row is one question to AcquireSuite, and offered chooses which of the two sets of
    // expectations applies to it.
    struct Case {
        const char* name;
        A_long version;
        bool offered;
    };
    // The refused rows lie close to offered ones. Comp Suite 16 is one above the offered 15,
    // Stream Suite 6 is one below the offered 7, and one name differs only by a trailing space, so
    // a name has to match as a whole.
    const Case cases[] = {
        {"AEGP Comp Suite", 15, true},
        {"AEGP File Import Manager Suite", 3, true},
        {"AEGP Footage Suite", 11, true},
        {"AEGP IO In Suite", 5, true},
        {"AEGP IO Out Suite", 7, true},
        {"AEGP Item Suite", 13, true},
        {"AEGP Keyframe Suite", 3, true},
        {"AEGP Layer Suite", 11, true},
        {"AEGP Light Suite", 2, true},
        {"AEGP Memory Suite", 1, true},
        {"AEGP Persistent Data Suite", 3, true},
        {"AEGP Proj Suite", 8, true},
        {"AEGP Register Suite", 6, true},
        {"AEGP Stream Suite", 7, true},
        {"AEGP Stream Suite", 8, true},
        {"AEGP Utility Suite", 7, true},
        {"PF ANSI Suite", 1, true},
        {"PF AE Adv App Suite", 1, true},
        // The older and newer versions of the catalogue are offered too; only names and
        // versions the host does not know are refused.
        {"AEGP Comp Suite", 14, true},
        {"AEGP Stream Suite", 9, true},
        {"AEGP Camera Suite", 1, true},
        {"PF World Suite", 2, true},
        {"AEGP Comp Suite", 16, false},
        {"AEGP Stream Suite", 6, false},
        {"AEGP Comp Suite ", 15, false},
        {"PF Iterate8 Suite", 1, false},
        {"AEGP No Such Suite", 1, false},
    };
    for (const Case& c : cases) {
        // The pointer starts as a non-null address, so the refused rows can tell a host that
        // writes null from one that leaves the output alone.
        const void* suite = &c;
        const SPErr err = basic->AcquireSuite(c.name, c.version, &suite);
        if (c.offered) {
            EXPECT_EQ(err, 0) << c.name << " " << c.version;
            EXPECT_NE(suite, nullptr) << c.name << " " << c.version;
            // Each acquisition that succeeded needs its own release under the same name and
            // version, or the accounting check after the loop would find it open.
            EXPECT_EQ(basic->ReleaseSuite(c.name, c.version), 0);
        } else {
            EXPECT_EQ(err, 12) << c.name << " " << c.version;
            EXPECT_EQ(suite, nullptr) << c.name << " " << c.version;
        }
    }
    // The refused rows were not released, so this also shows that a refused acquisition is not
    // counted as one.
    EXPECT_TRUE(host.AccountingClean());
}

// Five layers are made through four different calls and the host is then asked for their order, so
// the rule has to hold however a layer comes about.
TEST(SimHostProject, ANewLayerBecomesTheTopLayer) {
    Host host;
    Suites s(host.BasicSuite());
    CompFixture f(s, host.Options().plugin_id);
    AEGP_LayerH layer = nullptr;
    const AEGP_ColorVal red = {1, 1, 0, 0};
    f.Null(u"first");
    ASSERT_EQ(s.comp->AEGP_CreateCameraInComp(U16(u"second").data(), {320, 240}, f.comp, &layer),
              0);
    ASSERT_EQ(s.comp->AEGP_CreateLightInComp(U16(u"third").data(), {320, 240}, f.comp, &layer), 0);
    ASSERT_EQ(s.comp->AEGP_CreateSolidInComp(U16(u"fourth").data(), 10, 10, &red, f.comp, nullptr,
                                             &layer),
              0);
    // A composition has two handles. Layers are put into the AEGP_CompH, while AddLayer takes the
    // AEGP_ItemH of the same composition as its source, which is why the item is fetched before
    // the layer is added.
    AEGP_CompH inner = nullptr;
    AEGP_ItemH inner_item = nullptr;
    const A_Ratio one = {1, 1};
    const A_Time second = {1, 1};
    ASSERT_EQ(
        s.comp->AEGP_CreateComp(f.root, U16(u"fifth").data(), 8, 8, &one, &second, &one, &inner),
        0);
    ASSERT_EQ(s.comp->AEGP_GetItemFromComp(inner, &inner_item), 0);
    // No name is passed here. The expected "fifth" at the top of the list is the name of the
    // source composition.
    ASSERT_EQ(s.layer->AEGP_AddLayer(inner_item, f.comp, &layer), 0);

    // LayersOf goes by the item's id and not by a handle, so the handle is first resolved through
    // ItemOf.
    const std::size_t comp_id = host.ItemOf(f.comp_item)->id;
    std::vector<std::string> names;
    for (const simhost::Layer* l : host.LayersOf(comp_id)) {
        names.push_back(l->name);
    }
    // The list runs from top to bottom, which makes it the reverse of the order of creation.
    EXPECT_EQ(names, (std::vector<std::string>{"fifth", "fourth", "third", "second", "first"}));
    // Item 0 of the JSON is the fixture's composition, which was made before the inner one. The
    // size of 5 confirms it, since the inner composition was given no layers.
    const nlohmann::json layers = host.ToJson()["project"]["items"][0]["layers"];
    ASSERT_EQ(layers.size(), 5u);
    EXPECT_EQ(layers[0]["kind"], "av");
    // A layer refers to its source by item id, the same number that ItemOf reports, so the JSON
    // can be followed without handles.
    EXPECT_EQ(layers[0]["source"], host.ItemOf(inner_item)->id);
    EXPECT_EQ(layers[4]["kind"], "null");
}

TEST(SimHostProject, FootageJoinsTheProjectOnlyWhenAddedAndIsNamedByItsFile) {
    Host host;
    Suites s(host.BasicSuite());
    CompFixture f(s, host.Options().plugin_id);
    const AEGP_PluginID id = host.Options().plugin_id;
    const std::string path =
        simhost_test::WriteFile(simhost_test::ScratchDir("footage") / "plate.0001.png", "x");
    // Each byte of the path becomes one UTF-16 unit, which gives the right text only as long as
    // the path is plain ASCII.
    const std::u16string path16(path.begin(), path.end());

    AEGP_FootageH footage = nullptr;
    ASSERT_EQ(
        s.footage->AEGP_NewFootage(id, U16(path16).data(), nullptr, nullptr, 0, nullptr, &footage),
        0);
    AEGP_FootageH placeholder = nullptr;
    // An A_Time is a fraction of a second, value over scale, so this is 10/25 or 0.4 s.
    const A_Time duration = {10, 25};
    ASSERT_EQ(
        s.footage->AEGP_NewPlaceholderFootage(id, "gone\xE9.exr", 64, 32, &duration, &placeholder),
        0);
    // The count is taken while both footage handles exist but neither has been added, so the later
    // "before + 2" measures only what adding does.
    const std::size_t before = host.Items().size();
    // Item 0 is the root folder. Its single child shows that making footage alone puts nothing
    // into the project.
    EXPECT_EQ(host.GetItem(0).children.size(), 1u);  // the composition only

    AEGP_ItemH footage_item = nullptr;
    AEGP_ItemH placeholder_item = nullptr;
    // The placeholder was made second but is added first. This lets the id check below tell the
    // order of joining from the order of making.
    ASSERT_EQ(s.footage->AEGP_AddFootageToProject(placeholder, f.root, &placeholder_item), 0);
    ASSERT_EQ(s.footage->AEGP_AddFootageToProject(footage, f.root, &footage_item), 0);
    // A footage handle can join only once. The count that follows also proves that the refused
    // call left no extra item behind.
    EXPECT_EQ(s.footage->AEGP_AddFootageToProject(footage, f.root, &footage_item), 12);

    ASSERT_EQ(host.Items().size(), before + 2);
    const simhost::Item* p = host.ItemOf(placeholder_item);
    const simhost::Item* item = host.ItemOf(footage_item);
    EXPECT_EQ(p->kind, ItemKind::kPlaceholder);
    // A hex escape takes in every hex digit that follows it. The dot ends it here, but a letter
    // from a to f directly after it would be swallowed into the number.
    EXPECT_EQ(p->name, "gone\xC3\xA9.exr");  // 8-bit name, byte 0xE9 read as U+00E9
    EXPECT_EQ(item->kind, ItemKind::kFootage);
    EXPECT_EQ(item->name, "plate.0001.png");
    EXPECT_EQ(item->id, p->id + 1);  // ids in the order items joined the project
    EXPECT_EQ(host.FootageOf(item->id)->path, path);
}

TEST(SimHostProject, StartingValuesOfInterpretationTransferModeAndLight) {
    Host host;
    Suites s(host.BasicSuite());
    CompFixture f(s, host.Options().plugin_id);
    AEGP_FootageH footage = nullptr;
    const A_Time duration = {1, 1};
    ASSERT_EQ(s.footage->AEGP_NewPlaceholderFootage(host.Options().plugin_id, "p", 8, 8, &duration,
                                                    &footage),
              0);
    AEGP_ItemH item = nullptr;
    ASSERT_EQ(s.footage->AEGP_AddFootageToProject(footage, f.root, &item), 0);
    AEGP_FootageInterp interp;
    // The record is filled with a pattern that matches none of the expected values, so a field the
    // host forgets to write fails its check instead of passing by luck.
    std::memset(&interp, 0x5C, sizeof interp);
    ASSERT_EQ(s.footage->AEGP_GetFootageInterpretation(item, false, &interp), 0);
    EXPECT_EQ(interp.al.flags, 0);
    EXPECT_EQ(interp.conform_fpsF, 0.0);
    EXPECT_FALSE(interp.motion_dB);
    // EXPECT_EQ takes its arguments by reference, and a reference cannot bind to a packed field.
    // The braces make a temporary copy that it can bind to.
    EXPECT_EQ(FIEL_Type{interp.il.type}, 0u);  // packed: read by value
    EXPECT_EQ(FIEL_Order{interp.il.order}, 0u);
    EXPECT_EQ(interp.pix_aspect_ratio.num, 1);
    EXPECT_EQ(interp.pix_aspect_ratio.den, 1u);

    AEGP_LayerH layer = nullptr;
    ASSERT_EQ(s.layer->AEGP_AddLayer(item, f.comp, &layer), 0);
    // The nines differ from the expected 2, 0 and 0, so each of the three fields has to be written
    // by the host.
    AEGP_LayerTransferMode mode = {9, 9, 9};
    ASSERT_EQ(s.layer->AEGP_GetLayerTransferMode(layer, &mode), 0);
    EXPECT_EQ(mode.mode, 2);
    EXPECT_EQ(mode.flags, 0);
    EXPECT_EQ(mode.track_matte, 0);

    AEGP_LayerH light = nullptr;
    ASSERT_EQ(s.comp->AEGP_CreateLightInComp(U16(u"L").data(), {0, 0}, f.comp, &light), 0);
    // The type starts as NONE, so POINT can only come from the host's answer.
    AEGP_LightType type = AEGP_LightType_NONE;
    ASSERT_EQ(s.light->AEGP_GetLightType(light, &type), 0);
    EXPECT_EQ(type, AEGP_LightType_POINT);
}

// Each row asks for one stream of one layer, and the host must either hand out a handle or refuse
// with 12 and leave none.
TEST(SimHostProject, EachKindOfLayerHasItsOwnStreams) {
    Host host;
    Suites s(host.BasicSuite());
    const AEGP_PluginID id = host.Options().plugin_id;
    CompFixture f(s, id);
    AEGP_LayerH flat = f.Null(u"flat");
    AEGP_LayerH deep = f.Null(u"deep");
    // The two nulls differ only by this switch, so it alone accounts for their different answers.
    // It has to be set before the table is run.
    ASSERT_EQ(s.layer->AEGP_SetLayerFlag(deep, AEGP_LayerFlag_LAYER_IS_3D, true), 0);
    AEGP_LayerH camera = nullptr;
    AEGP_LayerH light = nullptr;
    ASSERT_EQ(s.comp->AEGP_CreateCameraInComp(U16(u"C").data(), {0, 0}, f.comp, &camera), 0);
    ASSERT_EQ(s.comp->AEGP_CreateLightInComp(U16(u"L").data(), {0, 0}, f.comp, &light), 0);

    struct Case {
        const char* layer_name;
        AEGP_LayerH layer;
        AEGP_LayerStream which;
        bool has;
    };
    // ORIENTATION is refused for the flat null and given for the 3D one. Camera and light have 3D
    // streams such as ORIENTATION or ROTATE_Y without the switch being set here, and both lack
    // SCALE.
    const Case cases[] = {
        {"2D null", flat, AEGP_LayerStream_POSITION, true},
        {"2D null", flat, AEGP_LayerStream_ANCHORPOINT, true},
        {"2D null", flat, AEGP_LayerStream_SCALE, true},
        {"2D null", flat, AEGP_LayerStream_ROTATION, true},
        {"2D null", flat, AEGP_LayerStream_ORIENTATION, false},
        {"2D null", flat, AEGP_LayerStream_ROTATE_X, false},
        {"2D null", flat, AEGP_LayerStream_ZOOM, false},
        {"2D null", flat, AEGP_LayerStream_OPACITY, false},
        {"3D null", deep, AEGP_LayerStream_ORIENTATION, true},
        {"3D null", deep, AEGP_LayerStream_ROTATE_X, true},
        {"3D null", deep, AEGP_LayerStream_ROTATE_Y, true},
        {"3D null", deep, AEGP_LayerStream_COLOR, false},
        {"camera", camera, AEGP_LayerStream_ZOOM, true},
        {"camera", camera, AEGP_LayerStream_ANCHORPOINT, true},
        {"camera", camera, AEGP_LayerStream_ORIENTATION, true},
        {"camera", camera, AEGP_LayerStream_SCALE, false},
        {"camera", camera, AEGP_LayerStream_INTENSITY, false},
        {"light", light, AEGP_LayerStream_COLOR, true},
        {"light", light, AEGP_LayerStream_INTENSITY, true},
        {"light", light, AEGP_LayerStream_SHADOW_DARKNESS, true},
        {"light", light, AEGP_LayerStream_CONE_ANGLE, true},
        {"light", light, AEGP_LayerStream_CASTS_SHADOWS, true},
        {"light", light, AEGP_LayerStream_ROTATE_Y, true},
        {"light", light, AEGP_LayerStream_ZOOM, false},
        {"light", light, AEGP_LayerStream_SCALE, false},
    };
    for (const Case& c : cases) {
        // The handle starts as null on each pass, so a handle from the row before cannot be
        // mistaken for an answer to this one.
        AEGP_StreamRefH stream = nullptr;
        const A_Err err = s.stream->AEGP_GetNewLayerStream(id, c.layer, c.which, &stream);
        EXPECT_EQ(err, c.has ? 0 : 12) << c.layer_name << " stream " << c.which;
        EXPECT_EQ(stream != nullptr, c.has) << c.layer_name << " stream " << c.which;
        // Only a stream that was given out has to be disposed of. One left open would still be
        // held when the host is checked after the loop.
        if (stream) {
            EXPECT_EQ(s.stream->AEGP_DisposeStream(stream), 0);
        }
    }
    EXPECT_TRUE(simhost_test::NothingElseOpen(host));
}

// The project is set up as outer holding inner, with inner's item lying in a folder. The rows then
// try sources that are wrong for different reasons.
TEST(SimHostProject, AddLayerRefusesFoldersAndCompositionsThatWouldContainThemselves) {
    Host host;
    Suites s(host.BasicSuite());
    CompFixture outer(s, host.Options().plugin_id);
    AEGP_CompH inner = nullptr;
    AEGP_ItemH inner_item = nullptr;
    AEGP_ItemH folder = nullptr;
    const A_Ratio one = {1, 1};
    const A_Time second = {1, 1};
    ASSERT_EQ(s.item->AEGP_CreateNewFolder(U16(u"F").data(), outer.root, &folder), 0);
    ASSERT_EQ(
        s.comp->AEGP_CreateComp(folder, U16(u"inner").data(), 8, 8, &one, &second, &one, &inner),
        0);
    ASSERT_EQ(s.comp->AEGP_GetItemFromComp(inner, &inner_item), 0);
    // Passing null for the new layer is accepted when the caller does not need its handle. This
    // nesting is what makes the first row of the table a loop.
    ASSERT_EQ(s.layer->AEGP_AddLayer(inner_item, outer.comp, nullptr), 0);

    struct Case {
        const char* what;
        AEGP_ItemH item;
        AEGP_CompH into;
        bool valid;
    };
    // The first row would close the ring outer, inner, outer. The last row adds inner to outer a
    // second time, which is allowed because using a source twice does not make it contain itself.
    const Case cases[] = {
        {"composition into another", outer.comp_item, inner, false},  // inner is inside outer
        {"composition into itself", inner_item, inner, false},
        {"folder", folder, outer.comp, false},
        {"composition again", inner_item, outer.comp, true},
    };
    for (const Case& c : cases) {
        // The answer starts as the opposite of the expected one, so a call that returns 0 without
        // writing it fails.
        A_Boolean valid = !c.valid;
        // The question itself succeeds with 0 even where the answer is no. The refusal shows only
        // in the output value.
        ASSERT_EQ(s.layer->AEGP_IsAddLayerValid(c.item, c.into, &valid), 0) << c.what;
        EXPECT_EQ(valid != 0, c.valid) << c.what;
        // Asking and doing must agree: where the question says no, AddLayer answers 12, and
        // otherwise it adds the layer.
        EXPECT_EQ(s.layer->AEGP_AddLayer(c.item, c.into, nullptr), c.valid ? 0 : 12) << c.what;
    }
}

}  // namespace
