// The format guide's examples (docs/aec-format.md, every ```aec block) imported as an exporter
// author would try them: each one is a document the plug-in reads whole and builds without a
// message to the user.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "RunProgram.h"
#include "files/TestTempDir.h"

namespace {

std::string Slurp(const std::string& path) {
    std::ifstream file(std::filesystem::u8path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The contents of every fenced block opened with ```aec, in order.
std::vector<std::string> AecBlocks(const std::string& markdown) {
    std::vector<std::string> blocks;
    const std::string open = "\n```aec\n";
    for (std::size_t at = markdown.find(open); at != std::string::npos;
         at = markdown.find(open, at)) {
        const std::size_t begin = at + open.size();
        const std::size_t end = markdown.find("\n```", begin);
        if (end == std::string::npos) break;
        blocks.push_back(markdown.substr(begin, end - begin + 1));
        at = end;
    }
    return blocks;
}

TEST(FormatGuide, EveryExampleImportsWithoutAMessage) {
    const std::string guide = Slurp(KARVOS_SOURCE_DIR "/docs/aec-format.md");
    const std::vector<std::string> blocks = AecBlocks(guide);
    ASSERT_GE(blocks.size(), 2u) << "the guide has a minimal and a complete example";
    const fixture::TempDir dir;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const std::string doc = dir.Write("example" + std::to_string(i) + ".aec", blocks[i]);
        const std::string json = dir.Path("example" + std::to_string(i) + ".json");
        const test_process::ProgramRun run = test_process::RunProgram(
            SIMHOST_PROGRAM, {"import", doc, "--plugin", KARVOS_MODULE_PATH, "--json", json});
        EXPECT_EQ(run.exit_code, 0) << "example " << i << ":\n" << run.out << run.err;
        const nlohmann::json j = nlohmann::json::parse(Slurp(json), nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << "example " << i;
        // The guide's footage is not shipped with it: the one notice that it stands as
        // placeholders is the only message allowed.
        for (const nlohmann::json& message : j["messages"]) {
            const std::string text = message.get<std::string>();
            EXPECT_TRUE(text.find("footage file") != std::string::npos &&
                        text.find("not found and stand") != std::string::npos)
                << "example " << i << ": " << text;
        }
        EXPECT_FALSE(j["project"]["items"].empty()) << "example " << i << " built nothing";
    }
    // The complete example builds what the guide says it does.
    const test_process::ProgramRun complete = test_process::RunProgram(
        SIMHOST_PROGRAM,
        {"import", dir.Path("example" + std::to_string(blocks.size() - 1) + ".aec"), "--plugin",
         KARVOS_MODULE_PATH, "--quiet"});
    for (const char* part :
         {"folder \"sh010 comp\"", "folder \"sh010 fx\"", "folder \"sh010 review\"",
          "folder \"Special Passes\"", "camera \"shotCam\"", "light \"key\"", "light \"sun\"",
          "null \"target\"", "solid \"ground\"", "marker at 4800/2400 (2 s) \"cut to set-up 2\""}) {
        EXPECT_NE(complete.out.find(part), std::string::npos) << part << " not in\n"
                                                              << complete.out;
    }
}

}  // namespace
