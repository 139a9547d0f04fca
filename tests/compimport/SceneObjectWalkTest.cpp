#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "compimport/DocumentFixture.h"
#include "compimport/ImportFixture.h"
#include "compimport/ProjectBuilder.h"
#include "files/TextConvert.h"
#include "sceneobjects/CSceneObject.h"

using fixture::Document;
using fixture::HostBench;

namespace {

// One call of Add as the object saw it; comp is the target composition's name.
struct AddCall {
    std::string object;
    std::string comp;
    int64_t width, height;
    float fps;
    int64_t from, to;
    int setTiming, local, reserved;
    int64_t inFrame, outFrame, version;
    int pass;
};

std::string Summary(const std::vector<AddCall>& calls) {
    std::string text;
    for (const AddCall& call : calls) {
        text +=
            (text.empty() ? "" : " ") + call.object + std::to_string(call.pass) + "@" + call.comp;
    }
    return text;
}

struct AddLog {
    const simhost::Host* host = nullptr;
    std::vector<AddCall> calls;
    std::size_t zeroAt = 0;  // the call (from 1) whose Add returns 0; 0 for none
    bool missingSuite = false;
};

// Stands in for a camera, light, null or marker: records each Add and answers as told.
class RecordingObject : public CSceneObject {
  public:
    RecordingObject(std::string label, int marker, AddLog* log)
        : label_(std::move(label)), log_(log) {
        isMarker = marker;
        name = ConvertString(label_.c_str());
    }

    int Add(AEGP_SuiteHandler* handler, AEGP_CompH comp, int64_t width, int64_t height, float fps,
            int64_t from, int64_t to, int setTiming, int local, int reserved, int64_t inFrame,
            int64_t outFrame, int64_t version, int pass) override {
        const simhost::Item* target = log_->host->CompOf(comp);
        log_->calls.push_back({label_, target ? target->name : "?", width, height, fps, from, to,
                               setTiming, local, reserved, inFrame, outFrame, version, pass});
        if (log_->missingSuite) handler->MissingSuiteError();
        return log_->calls.size() == log_->zeroAt ? 0 : 1;
    }

  private:
    std::string label_;
    AddLog* log_;
};

// A document read into a model, recording objects appended in the order given ("m" as the
// first letter makes a marker), built as the driver builds it.
struct Walk {
    Walk(HostBench& bench, const std::string& document, const std::vector<std::string>& objects)
        : bench(bench), doc(bench.Expand(document)) {
        log.host = &bench.host;
        for (const std::string& label : objects) {
            doc.model.sceneObjects.Append(new RecordingObject(label, label[0] == 'm', &log));
        }
    }

    A_Err Build() {
        AEGP_SuiteHandler handler(bench.host.BasicSuite());
        return BuildProject(&handler, &doc.model);
    }

    HostBench& bench;
    Document doc;
    AddLog log;
};

std::string TwoComps(const std::string& settings) {
    return "KARVOS 9X COMPOSITION\nRESOLUTION 640 480 " + settings +
           "\nCOMPOSITION NRM \"A\" {}\nCOMPOSITION NRM \"B\" {}\n";
}

}  // namespace

// Every object twice, pass 0 then pass 1, each pass from the last object to the first, with
// the arguments taken from the settings.
TEST(SceneObjectWalkTest, TwoPassesLastToFirstWithTheDocumentsSettings) {
    HostBench bench;
    Walk walk(bench,
              "KARVOS 9X COMPOSITION\nRESOLUTION 640 480 FROM 3 TO 12 RANGE 10 FPS 29.97 LOCAL "
              "VERSION 2\nCOMPOSITION NRM \"A\" {}\n",
              {"c", "l", "n"});
    ASSERT_EQ(1, walk.doc.result);
    EXPECT_EQ(0, walk.Build());
    EXPECT_EQ("n0@A l0@A c0@A n1@A l1@A c1@A", Summary(walk.log.calls));
    for (const AddCall& call : walk.log.calls) {
        EXPECT_EQ(640, call.width);
        EXPECT_EQ(480, call.height);
        EXPECT_FLOAT_EQ(29.97f, call.fps);
        EXPECT_EQ(3, call.from);
        EXPECT_EQ(12, call.to);
        EXPECT_EQ(1, call.setTiming);
        EXPECT_EQ(1, call.local);
        EXPECT_EQ(0, call.reserved);
        EXPECT_EQ(0, call.inFrame);
        EXPECT_EQ(0, call.outFrame);
        EXPECT_EQ(2, call.version);
    }
    EXPECT_TRUE(bench.host.AccountingClean());
}

TEST(SceneObjectWalkTest, TimingIsSetWhenFromOrToIsNotZero) {
    struct Case {
        const char* range;
        int setTiming;
    };
    const Case cases[] = {{"FROM 0 TO 0", 0}, {"FROM 0 TO 5", 1}, {"FROM 5 TO 0", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        HostBench bench;
        Walk walk(bench,
                  std::string("KARVOS 9X COMPOSITION\nRESOLUTION 64 48 ") + c.range +
                      " RANGE 10 FPS 25\nCOMPOSITION NRM \"A\" {}\n",
                  {"n"});
        EXPECT_EQ(0, walk.Build());
        ASSERT_EQ(2u, walk.log.calls.size());
        EXPECT_EQ(c.setTiming, walk.log.calls[0].setTiming);
        EXPECT_EQ(0, walk.log.calls[0].local);
        EXPECT_EQ(1, walk.log.calls[0].version);
    }
}

// Markers go to every top-level composition; the other objects only to the first. An Add that
// returns 0 ends that composition's visits, both passes, and the next composition follows.
// Cameras, lights and nulls go to the first composition, markers to every one. An Add that
// fails ends nothing: every other visit still comes, in the same order, and the object is
// named once for the message after the build.
TEST(SceneObjectWalkTest, WhichCompositionSeesWhichObject) {
    const char* all = "m20@A l0@A m10@A c0@A m21@A l1@A m11@A c1@A m20@B m10@B m21@B m11@B";
    struct Case {
        const char* name;
        std::size_t zeroAt;
        const char* refused;  // the message after the build
    };
    const Case cases[] = {
        {"all built", 0, ""},
        {"a marker fails in the first", 3,
         "The object \"m1\" could not be created; the other 3 objects were."},
        {"the last visit of the first fails", 8,
         "The object \"c\" could not be created; the other 3 objects were."},
        {"the first visit of the second fails", 9,
         "The object \"m2\" could not be created; the other 3 objects were."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HostBench bench;
        Walk walk(bench, TwoComps("FROM 0 TO 9 RANGE 10 FPS 25"), {"c", "m1", "l", "m2"});
        walk.log.zeroAt = c.zeroAt;
        // A failing Add is no failure of the import.
        EXPECT_EQ(0, walk.Build());
        EXPECT_EQ(all, Summary(walk.log.calls));
        EXPECT_EQ(c.refused, walk.doc.model.notices.RefusedObjectsText());
        EXPECT_TRUE(bench.host.MessageTexts().empty()) << "told after the build, by the driver";
    }
}

// With non-square pixels the first composition's objects go to "Camera+Light", a square-pixel
// composition in the first composition's folder, layered into it and scaled by the aspect.
TEST(SceneObjectWalkTest, CameraLightForNonSquarePixels) {
    struct Case {
        const char* aspect;
        std::vector<std::string> objects;
        const char* calls;
        A_long height;  // of "Camera+Light"; 0 when there is none
        double scale;
    };
    const Case cases[] = {
        {"2",
         {"c", "m"},
         "m0@Camera+Light c0@Camera+Light m1@Camera+Light c1@Camera+Light m0@B m1@B",
         240,
         200.0},
        {"0.9", {"c"}, "c0@Camera+Light c1@Camera+Light", 533, static_cast<double>(0.9f) * 100.0},
        {"1", {"c", "m"}, "m0@A c0@A m1@A c1@A m0@B m1@B", 0, 0},
        {"2", {}, "", 0, 0},  // nothing to carry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("ASPECT ") + c.aspect);
        HostBench bench;
        Walk walk(bench, TwoComps(std::string("FROM 0 TO 9 RANGE 10 FPS 29.97 ASPECT ") + c.aspect),
                  c.objects);
        EXPECT_EQ(0, walk.Build());
        EXPECT_EQ(c.calls, Summary(walk.log.calls));
        const simhost::Item* cameraLight = bench.Find("A|Camera+Light");
        if (c.height == 0) {
            EXPECT_EQ(nullptr, bench.host.FindItem(simhost::ItemKind::kComp, "Camera+Light"));
            continue;
        }
        ASSERT_NE(nullptr, cameraLight) << bench.Tree();
        const simhost::Item* first = bench.Find("A|A");
        EXPECT_EQ(640, cameraLight->comp.width);
        EXPECT_EQ(c.height, cameraLight->comp.height);
        EXPECT_EQ(100, cameraLight->comp.pixel_aspect.num);
        EXPECT_EQ(100u, cameraLight->comp.pixel_aspect.den);
        EXPECT_EQ(first->comp.duration.value, cameraLight->comp.duration.value);
        EXPECT_EQ(first->comp.duration.scale, cameraLight->comp.duration.scale);
        EXPECT_EQ(first->comp.frame_rate.num, cameraLight->comp.frame_rate.num);
        EXPECT_EQ(first->comp.frame_rate.den, cameraLight->comp.frame_rate.den);

        const std::vector<const simhost::Layer*> layers = bench.host.LayersOf(first->id);
        ASSERT_EQ(1u, layers.size());
        EXPECT_EQ(cameraLight->id, layers[0]->source);
        const simhost::Stream& scale = layers[0]->streams.at(AEGP_LayerStream_SCALE);
        EXPECT_TRUE(scale.has_value);
        EXPECT_EQ(c.scale, scale.value[0]);
        EXPECT_EQ(c.scale, scale.value[1]);
        EXPECT_EQ(0.0, scale.value[2]);
        EXPECT_TRUE(bench.host.AccountingClean());
    }
}

// Failures around "Camera+Light": host errors end the import with their code before any object
// is offered; a host that will not take it as a layer ends it quietly; the scale is a finish
// whose failure does not count.
TEST(SceneObjectWalkTest, CameraLightFailures) {
    struct Case {
        const char* name;
        std::function<void(simhost::Host&)> fault;
        A_Err result;
        bool offered;
        bool clean;
    };
    // Compositions A and B come first; "Camera+Light" is the third composition.
    const Case cases[] = {
        {"create", [](simhost::Host& h) { h.FailCall("AEGP_CreateComp", 96, 3); }, 96, false, true},
        {"its item", [](simhost::Host& h) { h.FailCall("AEGP_GetItemFromComp", 97, 3); }, 97, false,
         true},
        {"the first composition",
         [](simhost::Host& h) { h.FailCall("AEGP_GetCompFromItem", 98, 1); }, 98, false, true},
        {"layer check", [](simhost::Host& h) { h.FailCall("AEGP_IsAddLayerValid", 99, 1); }, 99,
         false, true},
        {"layer", [](simhost::Host& h) { h.FailCall("AEGP_AddLayer", 100, 1); }, 100, false, true},
        {"scale stream", [](simhost::Host& h) { h.FailCall("AEGP_GetNewLayerStream", 101, 1); },
         101, false, true},
        {"not addable", [](simhost::Host& h) { h.InvalidLayer(1); }, 0, false, true},
        {"scale value", [](simhost::Host& h) { h.FailCall("AEGP_SetStreamValue", 102, 1); }, 0,
         true, true},
        // The host kept the stream it would not dispose.
        {"scale disposal", [](simhost::Host& h) { h.FailCall("AEGP_DisposeStream", 103, 1); }, 0,
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HostBench bench;
        Walk walk(bench, TwoComps("FROM 0 TO 9 RANGE 10 FPS 25 ASPECT 2"), {"c", "m"});
        c.fault(bench.host);
        EXPECT_EQ(c.result, walk.Build());
        EXPECT_EQ(c.offered, !walk.log.calls.empty());
        EXPECT_TRUE(bench.host.MessageTexts().empty());
        ASSERT_EQ(1u, bench.host.UndoGroups().size());
        EXPECT_TRUE(bench.host.UndoGroups()[0].ended);
        EXPECT_EQ(c.clean, bench.host.AccountingClean());
    }
}

TEST(SceneObjectWalkTest, WhenNoObjectIsOffered) {
    struct Case {
        const char* name;
        A_long version55;
        std::function<void(simhost::Host&)> fault;
        bool compsBuilt;
    };
    const Case cases[] = {
        // A host before 5.5 gets the compositions and special passes, no object layers.
        {"old host", 0, [](simhost::Host&) {}, true},
        {"first composition not created", 1,
         [](simhost::Host& h) { h.FailCall("AEGP_CreateComp", 104, 1); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HostBench bench;
        bench.Write("pass.png", "x");
        Walk walk(
            bench,
            TwoComps("FROM 0 TO 9 RANGE 10 FPS 25 ASPECT 2") + "FILE <-> PREMUL \"@/pass.png\"\n",
            {"c", "m"});
        version55 = c.version55;
        c.fault(bench.host);
        EXPECT_EQ(0, walk.Build());
        EXPECT_TRUE(walk.log.calls.empty());
        EXPECT_EQ(nullptr, bench.host.FindItem(simhost::ItemKind::kComp, "Camera+Light"));
        EXPECT_EQ(c.compsBuilt, bench.Find("B|B") != nullptr);
        EXPECT_NE(nullptr, bench.Find("Special Passes|pass.png"));
    }
}

// A first composition that failed among its children was created: it still receives the
// objects, while the later compositions are missing and get no markers.
TEST(SceneObjectWalkTest, AFailedFirstCompositionStillReceivesItsObjects) {
    HostBench bench;
    Walk walk(bench,
              "KARVOS 9X COMPOSITION\nRESOLUTION 64 48 FROM 0 TO 9 RANGE 10 FPS 25\n"
              "COMPOSITION NRM \"A\" {\nFILE NRM PREMUL \"/farm/missing.png\"\n}\n"
              "COMPOSITION NRM \"B\" {}\n",
              {"c", "m"});
    ASSERT_EQ(1, walk.doc.result);
    bench.host.FailCall("AEGP_NewPlaceholderFootage", 105);
    EXPECT_EQ(0, walk.Build());
    EXPECT_EQ("m0@A c0@A m1@A c1@A", Summary(walk.log.calls));
    EXPECT_EQ(std::vector<std::string>{"Unable to create composition."}, bench.host.MessageTexts());
}

// A refused "Special Passes" folder drops the passes, but the objects are still built and the
// folder's code is the import's result.
TEST(SceneObjectWalkTest, RefusedSpecialPassesFolderStillBuildsTheObjects) {
    HostBench bench;
    bench.Write("pass.png", "x");
    Walk walk(bench,
              std::string(fixture::kSettings) +
                  "COMPOSITION NRM \"A\" {}\nFILE <-> PREMUL \"@/pass.png\"\n",
              {"n"});
    bench.host.FailCall("AEGP_CreateNewFolder", 106, 2);
    EXPECT_EQ(106, walk.Build());
    EXPECT_EQ("n0@A n1@A", Summary(walk.log.calls));
    EXPECT_EQ(nullptr, bench.Find("Special Passes"));
    EXPECT_EQ(0u, bench.host.AllFootage().size());
}

// A suite found missing inside an object's Add ends the build through the caller, with the
// undo group ended on the way.
TEST(SceneObjectWalkTest, MissingSuiteInsideAddEndsTheUndoGroup) {
    HostBench bench;
    Walk walk(bench, std::string(fixture::kSettings) + "COMPOSITION NRM \"A\" {}\n", {"c", "n"});
    walk.log.missingSuite = true;
    EXPECT_THROW(walk.Build(), int);
    EXPECT_EQ(1u, walk.log.calls.size());
    ASSERT_EQ(1u, bench.host.UndoGroups().size());
    EXPECT_TRUE(bench.host.UndoGroups()[0].ended);
    EXPECT_TRUE(bench.host.AccountingClean());
}
