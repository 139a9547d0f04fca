// Files whose names lie outside any 8-bit code page, imported through simhost with the real
// plug-in as a user runs it: a composition document in a folder named "Ω-shot 🎬" finds the
// images beside it, and a texture "Ł.vlm" draws its own pixels, not those of "L.vlm" or "A.vlm"
// next to it (a name squeezed into a code page would turn "Ł" into "L" or "?").
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "RunProgram.h"
#include "TestPng.h"
#include "files/TestTempDir.h"

namespace {

namespace fs = std::filesystem;
using fixture::ByteVector;
using test_process::ProgramRun;

const char kShotFolder[] = "\xCE\xA9-shot \xF0\x9F\x8E\xAC";  // "Ω-shot 🎬"
const char kBarredL[] = "\xC5\x81";                           // "Ł"

// A name as simhost hands it to the plug-in: absolute, normal, in the system's form.
std::string AsHanded(const fs::path& path) {
    return fs::absolute(path).lexically_normal().make_preferred().u8string();
}

std::string Slurp(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const ByteVector& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// An RGB picture of w x h pixels whose samples follow from seed.
ByteVector Pixels(uint32_t w, uint32_t h, int seed) {
    ByteVector rgb(size_t(w) * h * 3);
    for (size_t i = 0; i < rgb.size(); ++i) {
        rgb[i] = static_cast<uint8_t>(seed * 61 + i * 7);
    }
    return rgb;
}

ByteVector RgbPng(uint32_t w, uint32_t h, int seed) {
    return test_png::MakePng({w, h, 8, 2, Pixels(w, h, seed), {}, {}});
}

// The project's own runs poison every value the host reads back from an AEIO handler, so that
// a handler that leaves one unset fails them (--poison-outputs).
std::vector<std::string> WithPoisonedOutputs(std::vector<std::string> args) {
    if (!args.empty() && args[0] == "import") {
        args.insert(args.begin() + 1, "--poison-outputs");
    }
    return args;
}

ProgramRun Simhost(const std::vector<std::string>& args) {
    return test_process::RunProgram(SIMHOST_PROGRAM, WithPoisonedOutputs(args));
}

// The first item of the project tree (depth first) with that name, or null.
const nlohmann::json* FindItem(const nlohmann::json& item, const std::string& name) {
    if (item.value("name", "") == name) {
        return &item;
    }
    if (item.contains("items")) {
        for (const nlohmann::json& child : item["items"]) {
            if (const nlohmann::json* found = FindItem(child, name)) {
                return found;
            }
        }
    }
    return nullptr;
}

TEST(SimhostUnicodeNames, ADocumentInAFolderOutsideTheCodePageFindsItsImages) {
    const fixture::TempDir dir;
    const fs::path folder = dir.path() / fs::u8path(kShotFolder);
    fs::create_directories(folder);
    WriteBytes(folder / "plate.png", RgbPng(8, 6, 1));
    WriteBytes(folder / "fg_0001.png", RgbPng(8, 6, 2));
    WriteBytes(folder / "fg_0002.png", RgbPng(8, 6, 3));
    // The renders were written elsewhere; the importer finds them beside the document.
    const std::string document =
        "KARVOS 9X COMPOSITION\n"
        "RESOLUTION 8 6\nFROM 1\nTO 2\nRANGE 2\nFPS 24\nASPECT 1\nFIELDS NONE\nVERSION 6\n"
        "COMPOSITION NRM \"shot\" {\n"
        "  FILE NRM LINEAR STRAIGHT RGB NMLF NOPARENT 0 0 \"/Volumes/Renders/shot/plate.png\"\n"
        "  FSEQ ADD LINEAR PREMUL RGB NMLF NOPARENT 0 0 \"/Volumes/Renders/shot/fg_0001.png\"\n"
        "  FILE NRM LINEAR STRAIGHT RGB NMLF NOPARENT 0 0 "
        "\"/Volumes/Renders/shot/unrendered.png\"\n"
        "}\n";
    std::ofstream(folder / "shot.aec", std::ios::binary) << document;
    const fs::path json = folder / "project.json";

    const ProgramRun run = Simhost({"import", (folder / "shot.aec").u8string(), "--plugin",
                                    KARVOS_MODULE_PATH, "--json", json.u8string()});
    ASSERT_EQ(run.exit_code, 0) << run.out << run.err;
    const nlohmann::json j = nlohmann::json::parse(Slurp(json), nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << "no JSON at " << json.u8string();
    const nlohmann::json& root = j["project"]["items"][0];

    const struct {
        const char* name;
        bool found;
    } cases[] = {{"plate.png", true}, {"fg_0001.png", true}, {"unrendered.png", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const nlohmann::json* item = FindItem(root, c.name);
        ASSERT_NE(item, nullptr) << run.out;
        if (c.found) {
            EXPECT_EQ((*item)["kind"], "footage");
            EXPECT_EQ((*item)["path"], AsHanded(folder / c.name));
        } else {
            EXPECT_EQ((*item)["kind"], "placeholder");
        }
    }
    // The printed tree names the files by their whole names too.
    EXPECT_NE(run.out.find(AsHanded(folder / "plate.png")), std::string::npos) << run.out;
}

TEST(SimhostUnicodeNames, ATextureNamedOutsideTheCodePageDrawsItsOwnPixels) {
    const fixture::TempDir dir;
    const uint32_t w = 5, h = 3;
    const struct {
        std::string stem;
        int seed;
    } textures[] = {{"A", 1}, {"L", 2}, {kBarredL, 3}};
    // Made with vlmtool from PNGs of the same names, all first, so that each lies beside the
    // others when it is read.
    for (const auto& t : textures) {
        WriteBytes(dir.path() / fs::u8path(t.stem + ".png"), RgbPng(w, h, t.seed));
        const ProgramRun made = test_process::RunProgram(
            VLMTOOL_PROGRAM, {"encode", dir.Path(t.stem + ".png"), dir.Path(t.stem + ".vlm")});
        ASSERT_EQ(made.exit_code, 0) << t.stem << ": " << made.err;
    }
    for (const auto& t : textures) {
        SCOPED_TRACE(t.stem);
        const std::string frame = dir.Path(t.stem + "-frame.png");
        const ProgramRun run = Simhost({"import", dir.Path(t.stem + ".vlm"), "--plugin",
                                        KARVOS_MODULE_PATH, "--frame", frame});
        ASSERT_EQ(run.exit_code, 0) << run.out << run.err;
        const test_png::Image image = test_png::ReadPngFile(frame);
        ASSERT_EQ(image.type, 6) << "an RGBA frame";
        ASSERT_EQ(image.width, w);
        ASSERT_EQ(image.height, h);
        ByteVector rgb;
        for (size_t i = 0; i < image.samples.size(); i += 4) {
            rgb.insert(rgb.end(), image.samples.begin() + i, image.samples.begin() + i + 3);
        }
        EXPECT_EQ(rgb, Pixels(w, h, t.seed));
    }
}

}  // namespace
