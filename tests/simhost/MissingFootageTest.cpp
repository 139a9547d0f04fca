// Where missing footage was looked for, as simhost learns it: from the placeholder lines the
// plug-in writes to the host's debug log, never from the plug-in's own reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "MissingFootage.h"
#include "SimHostTestSupport.h"

using simhost_cli::MissingFile;
using simhost_cli::ParsePlaceholderLine;

TEST(MissingFootage, PlaceholderLinesReadBack) {
    struct Case {
        const char* info;
        bool valid;
        const char* placeholder;
        const char* written;
        std::vector<std::string> tried;
    };
    const Case cases[] = {
        {R"("a.png" written as "/farm/a.png", looked at "/farm/a.png", "/shot/a.png")",
         true,
         "a.png",
         "/farm/a.png",
         {"/farm/a.png", "/shot/a.png"}},
        // Backslashes stay as they are; a double quote inside a name is doubled.
        {R"("b""c.png" written as "D:\renders\b""c.png", looked at "D:\renders\b""c.png")",
         true,
         "b\"c.png",
         "D:\\renders\\b\"c.png",
         {"D:\\renders\\b\"c.png"}},
        {R"("x" written as "y", looked at)", true, "x", "y", {}},
        {R"("a.png" written as "/farm/a.png, looked at)", false, "", "", {}},
        {R"("a.png" only)", false, "", "", {}},
        {"", false, "", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info);
        const std::optional<simhost_cli::PlaceholderLine> line = ParsePlaceholderLine(c.info);
        ASSERT_EQ(c.valid, line.has_value());
        if (!line) continue;
        EXPECT_EQ(c.placeholder, line->placeholder);
        EXPECT_EQ(c.written, line->file.written_path);
        EXPECT_EQ(c.tried, line->file.paths_tried);
    }
}

// Through the plug-in itself: each placeholder gets the document's name as written and every
// path looked at, also for names that hold a double quote or are cut for the host.
TEST(MissingFootage, ThePluginsDebugLogNamesWhereEachFileWasLookedFor) {
    const std::filesystem::path dir = simhost_test::ScratchDir("missing-footage");
    // The folder's name up to its first separator, which the host's path and the plug-in's
    // moved name share on every system.
    const std::string whole = dir.u8string();
    const std::string root = whole.substr(0, whole.find_first_of("/\\", 1));
    const std::string longName = std::string(40, 'l') + ".png";
    const std::string document = simhost_test::WriteFile(
        dir / "doc.aec",
        "KARVOS 9X COMPOSITION\nRESOLUTION 64 48 FROM 0 TO 9 RANGE 10 FPS 25\n"
        "COMPOSITION NRM \"A\" {\n"
        "FILE NRM PREMUL \"/farm/plate.png\"\n"
        "FILE NRM PREMUL \"/farm/q\"uote.png\"\n"
        "FILE NRM PREMUL \"/farm/" +
            longName +
            "\"\n"
            "}\n");
    simhost::Host host;
    std::string error;
    ASSERT_TRUE(host.LoadModule(KARVOS_MODULE_PATH, &error)) << error;
    ASSERT_EQ(A_Err_NONE, host.RunEntry());
    const simhost::ImportReport report = host.ImportFile(document);
    ASSERT_TRUE(report.Succeeded());

    const simhost_cli::MissingFiles missing = simhost_cli::FindMissingFiles(host, report);
    struct Expected {
        std::string placeholder;
        std::string written;
    };
    // The children are built from the last to the first.
    const Expected expected[] = {
        {longName.substr(0, 31), "/farm/" + longName},
        {"q\"uote.png", "/farm/q\"uote.png"},
        {"plate.png", "/farm/plate.png"},
    };
    std::size_t seen = 0;
    for (const simhost::Item& item : host.Items()) {
        if (item.kind != simhost::ItemKind::kPlaceholder) continue;
        ASSERT_LT(seen, std::size(expected));
        const Expected& e = expected[seen++];
        EXPECT_EQ(e.placeholder, item.name);
        ASSERT_EQ(1u, missing.count(item.id)) << item.name;
        const MissingFile& file = missing.at(item.id);
        EXPECT_EQ(e.written, file.written_path);
        // Where the document gave it, then beside the document (the folder as the host's
        // path writes it).
        const std::string base = e.written.substr(e.written.rfind('/') + 1);
        ASSERT_EQ(2u, file.paths_tried.size());
        EXPECT_EQ(e.written, file.paths_tried[0]);
        const std::string& beside = file.paths_tried[1];
        EXPECT_EQ(base, beside.substr(beside.size() - std::min(beside.size(), base.size())));
        EXPECT_EQ(root, beside.substr(0, root.size()));
    }
    EXPECT_EQ(std::size(expected), seen);
}
