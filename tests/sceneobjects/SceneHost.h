// Test support for building scene objects in the simulated host: a host with one composition,
// the import's suite handler on it, objects read from document text, and readers for the
// layers, streams and keyframes the builders leave.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "document/ParserFixture.h"
#include "host/AEGP_SuiteHandler.h"
#include "host/PluginGlobals.h"
#include "sceneobjects/CSceneObject.h"
#include "simhost/SimHost.h"

namespace scenetest {

// What the import driver hands Add, with the values of a plain document.
struct AddArgs {
    int64_t width = 1920;
    int64_t height = 1080;
    float fps = 25;
    int64_t from = 0;
    int64_t to = 100;
    int local = 0;
    int64_t version = 1;
    int pass = 0;
};

// An object of kind T read by its Load from block (its keyword first), as the document reader
// reads it; a block that does not read is a test failure.
template <class T>
std::unique_ptr<T> Read(const std::string& block, int64_t version = 1, int isNull2 = 0) {
    fixture::OpenedText text(block + " ");
    auto object = std::make_unique<T>();
    object->isNull2 = isNull2;
    EXPECT_EQ(0, text.init) << block;
    EXPECT_EQ(1, object->Load(text.parser, version)) << block;
    return object;
}

// One keyframe as the host keeps it.
struct Key {
    A_long value;  // time value over
    A_u_long scale;
    std::array<double, 4> v;
    bool hasValue;
};

class SceneHost {
  public:
    explicit SceneHost(const simhost::HostOptions& options = simhost::HostOptions())
        : host(options) {
        g_PluginID = host.Options().plugin_id;
        suites = std::make_unique<AEGP_SuiteHandler>(host.BasicSuite());
        const std::u16string compName = u"Shot";
        const A_Ratio aspect = {1, 1};
        const A_Time duration = {10100, 2500};
        const A_Ratio rate = {2500, 100};
        const A_Err err = suites->CompSuite7()->AEGP_CreateComp(
            nullptr, reinterpret_cast<const A_UTF16Char*>(compName.c_str()), 1920, 1080, &aspect,
            &duration, &rate, &comp);
        EXPECT_EQ(A_Err_NONE, err);
        compItem = host.CompOf(comp)->id;
    }

    // Add with the arguments the driver passes for a.
    int Add(CSceneObject& object, const AddArgs& a = AddArgs()) {
        return object.Add(suites.get(), comp, a.width, a.height, a.fps, a.from, a.to,
                          a.from != 0 || a.to != 0, a.local, 0, 0, 0, a.version, a.pass);
    }

    // The shared transform alone, on a layer made here: a camera layer, or a 3D null layer.
    int Transform(CSceneObject& object, const AddArgs& a, int64_t inFrame, int64_t outFrame,
                  int setTiming = 1) {
        const std::u16string name = u"T";
        const auto* text = reinterpret_cast<const A_UTF16Char*>(name.c_str());
        object.layer = nullptr;
        if (object.usesRotation) {
            EXPECT_EQ(A_Err_NONE, suites->CompSuite7()->AEGP_CreateNullInComp(text, comp, nullptr,
                                                                              &object.layer));
            suites->LayerSuite5()->AEGP_SetLayerFlag(object.layer, AEGP_LayerFlag_LAYER_IS_3D,
                                                     true);
        } else {
            EXPECT_EQ(A_Err_NONE, suites->CompSuite7()->AEGP_CreateCameraInComp(
                                      text, A_FloatPoint{0, 0}, comp, &object.layer));
        }
        return object.CSceneObject::Add(suites.get(), comp, a.width, a.height, a.fps, a.from, a.to,
                                        setTiming, a.local, 0, inFrame, outFrame, a.version, 0);
    }

    // Releases the import's suites; what the accounting shows afterwards the builders left.
    simhost::Accounting Finish() {
        suites.reset();
        return host.GetAccounting();
    }

    std::vector<const simhost::Layer*> Layers() const { return host.LayersOf(compItem); }
    const simhost::Item& Comp() const { return *host.CompOf(comp); }

    simhost::Host host;
    std::unique_ptr<AEGP_SuiteHandler> suites;
    AEGP_CompH comp = nullptr;
    std::size_t compItem = 0;
};

// The stream of a layer, or null when the builder never obtained it.
inline const simhost::Stream* StreamOf(const simhost::Layer& layer, AEGP_LayerStream which) {
    const auto it = layer.streams.find(which);
    return it == layer.streams.end() ? nullptr : &it->second;
}

// The keyframes of a stream in time order; none for a stream never obtained.
inline std::vector<Key> KeysOf(const simhost::Stream* stream) {
    std::vector<Key> keys;
    if (stream == nullptr) return keys;
    for (const auto& entry : stream->keyframes) {
        const simhost::Keyframe& k = entry.second;
        keys.push_back({k.time.value, k.time.scale, k.value, k.has_value});
    }
    return keys;
}

inline std::vector<Key> KeysOf(const simhost::Layer& layer, AEGP_LayerStream which) {
    return KeysOf(StreamOf(layer, which));
}

// Every keyframe on every stream of the layer.
inline std::size_t AllKeys(const simhost::Layer& layer) {
    std::size_t n = 0;
    for (const auto& entry : layer.streams) n += entry.second.keyframes.size();
    return n;
}

// Nothing left open in the host: every stream disposed, every batch ended, every value given
// back, every suite released.
inline void ExpectClean(const simhost::Accounting& a, const std::string& where) {
    EXPECT_TRUE(a.suites_unreleased.empty()) << where;
    EXPECT_EQ(0u, a.streams_undisposed) << where;
    EXPECT_EQ(0u, a.batches_open) << where;
    EXPECT_EQ(0u, a.stream_values_undisposed) << where;
}

inline void ExpectTime(A_long value, A_u_long scale, const A_Time& t, const std::string& where) {
    EXPECT_EQ(value, t.value) << where;
    EXPECT_EQ(scale, t.scale) << where;
}

// A fault planned for one test case: the nth call of op fails with a code, or hands back null.
struct Fault {
    const char* op;
    std::uint64_t nth;
    bool null = false;  // hand back a null handle instead of failing
};

inline void Plan(simhost::Host& host, const Fault& f) {
    if (f.op == nullptr) return;
    if (f.null) {
        host.NullHandle(f.op, f.nth);
    } else {
        host.FailCall(f.op, 7, f.nth);
    }
}

inline std::string Describe(const Fault& f) {
    if (f.op == nullptr) return "no fault";
    return std::string(f.op) + " #" + std::to_string(f.nth) + (f.null ? " null" : " fails");
}

}  // namespace scenetest
