// Shared by the host's tests: every suite acquired from a simhost::Host for a test's life,
// UTF-16 literals, a scratch directory and the paths of the fake modules.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "simhost/HostApi.h"
#include "simhost/SimHost.h"

namespace simhost_test {

// Every suite the host offers, acquired on construction and released on destruction.
struct Suites {
    // A suite that cannot be acquired is recorded as a test failure, but construction goes on and
    // the member may stay null. A constructor cannot use the ASSERT macros, since they return from
    // the function.
    explicit Suites(const SPBasicSuite* basic) : basic_(basic) {
        comp = Get<AEGP_CompSuite7>(kAEGPCompSuite, kAEGPCompSuiteVersion7);
        fim = Get<AEGP_FIMSuite3>(kAEGPFIMSuite, kAEGPFIMSuiteVersion3);
        footage = Get<AEGP_FootageSuite5>(kAEGPFootageSuite, kAEGPFootageSuiteVersion5);
        io_in = Get<AEGP_IOInSuite4>(kAEGPIOInSuite, kAEGPIOInSuiteVersion4);
        io_out = Get<AEGP_IOOutSuite4>(kAEGPIOOutSuite, kAEGPIOOutSuiteVersion4);
        item = Get<AEGP_ItemSuite8>(kAEGPItemSuite, kAEGPItemSuiteVersion8);
        keyframe = Get<AEGP_KeyframeSuite3>(kAEGPKeyframeSuite, kAEGPKeyframeSuiteVersion3);
        layer = Get<AEGP_LayerSuite5>(kAEGPLayerSuite, kAEGPLayerSuiteVersion5);
        light = Get<AEGP_LightSuite2>(kAEGPLightSuite, kAEGPLightSuiteVersion2);
        memory = Get<AEGP_MemorySuite1>(kAEGPMemorySuite, kAEGPMemorySuiteVersion1);
        prefs = Get<AEGP_PersistentDataSuite3>(kAEGPPersistentDataSuite,
                                               kAEGPPersistentDataSuiteVersion3);
        proj = Get<AEGP_ProjSuite5>(kAEGPProjSuite, kAEGPProjSuiteVersion5);
        reg = Get<AEGP_RegisterSuite5>(kAEGPRegisterSuite, kAEGPRegisterSuiteVersion5);
        stream = Get<AEGP_StreamSuite2>(kAEGPStreamSuite, kAEGPStreamSuiteVersion2);
        // The same suite name as the line before with another version. Both are held at once,
        // which is why held_ records the version beside the name.
        stream8 = Get<AEGP_StreamSuite3>(kAEGPStreamSuite, kAEGPStreamSuiteVersion3);
        util = Get<AEGP_UtilitySuite3>(kAEGPUtilitySuite, kAEGPUtilitySuiteVersion3);
        ansi = Get<PF_ANSICallbacksSuite1>(kPFANSISuite, kPFANSISuiteVersion1);
        adv = Get<PF_AdvAppSuite1>(kPFAdvAppSuite, kPFAdvAppSuiteVersion1);
    }
    // Releases go through the host's basic suite, so the Host must be declared before the Suites
    // and outlive it.
    ~Suites() {
        for (const auto& [name, version] : held_) {
            basic_->ReleaseSuite(name, version);
        }
    }
    // A copy would release the same suites a second time.
    Suites(const Suites&) = delete;
    Suites& operator=(const Suites&) = delete;

    // These point to the host's own tables and are not owned here; they are meant for use only
    // while the suite is held.
    const AEGP_CompSuite7* comp;
    const AEGP_FIMSuite3* fim;
    const AEGP_FootageSuite5* footage;
    const AEGP_IOInSuite4* io_in;
    const AEGP_IOOutSuite4* io_out;
    const AEGP_ItemSuite8* item;
    const AEGP_KeyframeSuite3* keyframe;
    const AEGP_LayerSuite5* layer;
    const AEGP_LightSuite2* light;
    const AEGP_MemorySuite1* memory;
    const AEGP_PersistentDataSuite3* prefs;
    const AEGP_ProjSuite5* proj;
    const AEGP_RegisterSuite5* reg;
    const AEGP_StreamSuite2* stream;
    const AEGP_StreamSuite3* stream8;
    const AEGP_UtilitySuite3* util;
    const PF_ANSICallbacksSuite1* ansi;
    const PF_AdvAppSuite1* adv;

  private:
    // The cast from void* is unchecked: S must be the struct that belongs to exactly this name and
    // version, or calls would go through the wrong slots.
    template <class S>
    const S* Get(const char* name, A_long version) {
        const void* p = nullptr;
        EXPECT_EQ(basic_->AcquireSuite(name, version, &p), 0) << name;
        EXPECT_NE(p, nullptr) << name;
        held_.push_back({name, version});
        return static_cast<const S*>(p);
    }
    const SPBasicSuite* basic_;
    std::vector<std::pair<const char*, A_long>> held_;
};

// A zero-terminated UTF-16 copy of an ASCII or UTF-16 literal.
inline std::vector<A_UTF16Char> U16(const std::u16string& text) {
    // The result is usually passed as U16(u"Comp").data(); that temporary lives until the end of
    // the full expression, so the pointer is good for that call only.
    std::vector<A_UTF16Char> out(text.begin(), text.end());
    out.push_back(0);
    return out;
}

// Everything but the suites a test still holds (through Suites) was given back.
inline bool NothingElseOpen(const simhost::Host& host) {
    // Works on a copy, so clearing the unreleased suites here does not alter the host's own
    // record.
    simhost::Accounting a = host.GetAccounting();
    a.suites_unreleased.clear();
    return a.Clean();
}

// With KARVOS_TMP set to /t, the name x gives /t/simhost-tests/x. An existing directory is
// accepted and not emptied, so files of an earlier run may still be there.
inline std::filesystem::path ScratchDir(const std::string& name) {
    const char* base = std::getenv("KARVOS_TMP");
    std::filesystem::path dir =
        (base ? std::filesystem::u8path(base) : std::filesystem::temp_directory_path()) /
        "simhost-tests" / name;
    std::filesystem::create_directories(dir);
    return dir;
}

// Returns the file's name as UTF-8.
inline std::string WriteFile(const std::filesystem::path& path, const std::string& content) {
    // The unnamed stream is closed at the end of this statement, so the content is written out
    // before the name is returned. Binary mode keeps line ends as given.
    std::ofstream(path, std::ios::binary) << content;
    return path.u8string();
}

// The fake modules as built for this system (.aex on Windows, .so elsewhere).
inline std::string FakeImportModule() { return SIMHOST_FAKE_IMPORT_PATH; }
inline std::string FakeEmptyModule() { return SIMHOST_FAKE_EMPTY_PATH; }

// A project with a root folder, one 640 x 480 composition and its item, ready for layers.
struct CompFixture {
    // The steps depend on each other: the project gives the root folder, the composition is made
    // in that folder, and its item is then asked for. The fixture keeps a reference to the suites
    // and must not outlive them.
    CompFixture(const Suites& s, AEGP_PluginID id) : suites(s), plugin_id(id) {
        AEGP_ProjectH project = nullptr;
        EXPECT_EQ(s.proj->AEGP_GetProjectByIndex(0, &project), 0);
        EXPECT_EQ(s.proj->AEGP_GetProjectRootFolder(project, &root), 0);
        const A_Ratio square = {1, 1};
        // 250/25 is 10 seconds, which makes 250 frames at the 25 frames a second below.
        const A_Time duration = {250, 25};
        const A_Ratio fps = {25, 1};
        EXPECT_EQ(s.comp->AEGP_CreateComp(root, U16(u"Comp").data(), 640, 480, &square, &duration,
                                          &fps, &comp),
                  0);
        EXPECT_EQ(s.comp->AEGP_GetItemFromComp(comp, &comp_item), 0);
    }
    // Each call adds another layer to the composition, even when the name is the same.
    AEGP_LayerH Null(const char16_t* name = u"Null") const {
        AEGP_LayerH layer = nullptr;
        EXPECT_EQ(suites.comp->AEGP_CreateNullInComp(U16(name).data(), comp, nullptr, &layer), 0);
        return layer;
    }
    // The caller must give the stream back with AEGP_DisposeStream, or the host's accounting will
    // not be clean.
    AEGP_StreamRefH Stream(AEGP_LayerH layer, AEGP_LayerStream which) const {
        AEGP_StreamRefH stream = nullptr;
        EXPECT_EQ(suites.stream->AEGP_GetNewLayerStream(plugin_id, layer, which, &stream), 0);
        return stream;
    }
    const Suites& suites;
    AEGP_PluginID plugin_id;
    AEGP_ItemH root = nullptr;
    AEGP_CompH comp = nullptr;
    AEGP_ItemH comp_item = nullptr;
};

}  // namespace simhost_test
