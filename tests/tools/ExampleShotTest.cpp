// The example shot as an artist sees it once imported: written in the format's axes (y up), its
// camera frames the picture from the middle of it and the sea lies flat below the horizon; and
// simhost run as a release archive holds it, beside the plug-in.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "RunProgram.h"
#include "files/TestTempDir.h"

namespace {

const nlohmann::json* Find(const nlohmann::json& items, const std::string& kind,
                           const std::string& name) {
    for (const nlohmann::json& item : items) {
        if (item.value("kind", "") == kind && item.value("name", "") == name) return &item;
        if (item.contains("items")) {
            if (const nlohmann::json* found = Find(item["items"], kind, name)) return found;
        }
    }
    return nullptr;
}

std::vector<double> Values(const nlohmann::json& layer, const char* stream, std::size_t key) {
    return layer["streams"][stream]["keyframes"][key]["value"].get<std::vector<double>>();
}

TEST(ExampleShot, TheCameraFramesThePictureAndTheSeaLiesBelowTheHorizon) {
    const test_process::ProgramRun run =
        test_process::RunProgram(SIMHOST_PROGRAM, {"import", KARVOS_SOURCE_DIR "/examples/shot.aec",
                                                   "--plugin", KARVOS_MODULE_PATH, "--json", "-"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const nlohmann::json j = nlohmann::json::parse(run.out, nullptr, false);
    ASSERT_FALSE(j.is_discarded());
    const nlohmann::json* scene = Find(j["project"]["items"], "comp", "Camera+Light");
    ASSERT_NE(scene, nullptr) << "the pixel aspect is not 1: the scene has its composition";
    const double width = (*scene)["width"], height = (*scene)["height"];
    EXPECT_EQ(width, 1440);
    EXPECT_EQ(height, 810);  // 1080 / 1.3333

    std::size_t cameras = 0;
    double camera_y = 0;
    for (const nlohmann::json& layer : (*scene)["layers"]) {
        if (layer["kind"] != "camera") continue;
        ++cameras;
        const std::size_t keys = layer["streams"]["position"]["keyframes"].size();
        ASSERT_EQ(keys, 6u);
        for (std::size_t k = 0; k < keys; ++k) {
            const std::vector<double> at = Values(layer, "position", k);
            const std::vector<double> looks_at = Values(layer, "anchor_point", k);
            // At the height of the picture's middle (the host's y runs down from 0 at the top),
            // in front of it, looking at a point of it.
            EXPECT_NEAR(at[1], height / 2, 1e-9) << "key " << k;
            EXPECT_LT(at[2], 0) << "key " << k;
            EXPECT_NEAR(looks_at[2], 0, 1) << "key " << k;
            EXPECT_GT(looks_at[0], 0) << "key " << k;
            EXPECT_LT(looks_at[0], width) << "key " << k;
            EXPECT_NEAR(looks_at[1], height / 2, 1) << "key " << k;
            camera_y = at[1];
        }
        // The first set-up's lens fills the view with the picture from where it stands.
        EXPECT_NEAR(Values(layer, "zoom", 0)[0], -Values(layer, "position", 0)[2], 1);
    }
    EXPECT_EQ(cameras, 2u) << "one layer a camera set-up";

    bool sea = false;
    for (const nlohmann::json& layer : (*scene)["layers"]) {
        if (layer["name"] != "seaSolid") continue;
        sea = true;
        EXPECT_GT(Values(layer, "position", 0)[1], camera_y)
            << "below the eye, so below the horizon";
        EXPECT_NEAR(Values(layer, "rotate_x", 0)[0], 90, 1e-9) << "laid flat";
    }
    EXPECT_TRUE(sea);
    EXPECT_TRUE(j["warnings"].empty()) << j["warnings"].dump(1);
}

// As a release archive holds them: simhost and the plug-in side by side, no --plugin needed.
TEST(ExampleShot, SimhostFindsThePluginBesideItself) {
    const fixture::TempDir dir;
    namespace fs = std::filesystem;
    const fs::path simhost = dir.path() / fs::u8path(SIMHOST_PROGRAM).filename();
    const fs::path module = dir.path() / fs::u8path(KARVOS_MODULE_PATH).filename();
    fs::copy_file(fs::u8path(SIMHOST_PROGRAM), simhost);
    fs::copy_file(fs::u8path(KARVOS_MODULE_PATH), module);
    fs::permissions(simhost, fs::perms::owner_all, fs::perm_options::add);
    const test_process::ProgramRun run = test_process::RunProgram(
        simhost.u8string(), {"import", KARVOS_SOURCE_DIR "/examples/shot.aec"});
    EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
    // The folder as simhost names it (on Windows a drive path, whatever spelling the test has):
    // what matters is that the module loaded is the one beside it.
    const std::size_t loading = run.out.find("loading ");
    ASSERT_NE(loading, std::string::npos) << run.out;
    const std::string loaded =
        run.out.substr(loading + 8, run.out.find('\n', loading) - loading - 8);
    EXPECT_EQ(fs::u8path(loaded).filename(), module.filename()) << run.out;
    EXPECT_TRUE(fs::equivalent(fs::u8path(loaded), module)) << loaded;
}

}  // namespace
