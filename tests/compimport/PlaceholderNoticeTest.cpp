// Footage that became placeholders is told once after the build, as the host tells of missing
// files when a project opens: the count, then at most ten names and how many more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compimport/ImportFixture.h"

using fixture::HostBench;

TEST(PlaceholderNoticeTest, OneMessageNamesAtMostTenFiles) {
    struct Case {
        int files;
        const char* message;
    };
    // The files are f01.png, f02.png, ...; the children are built from the last to the first.
    const Case cases[] = {
        {0, nullptr},
        {1, "1 footage file was not found and stands as a placeholder: f01.png."},
        {2, "2 footage files were not found and stand as placeholders: f02.png, f01.png."},
        {10,
         "10 footage files were not found and stand as placeholders: f10.png, f09.png, f08.png, "
         "f07.png, f06.png, f05.png, f04.png, f03.png, f02.png, f01.png."},
        {12,
         "12 footage files were not found and stand as placeholders: f12.png, f11.png, f10.png, "
         "f09.png, f08.png, f07.png, f06.png, f05.png, f04.png, f03.png and 2 more."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files);
        HostBench bench;
        std::string document = std::string(fixture::kSettings) + "COMPOSITION NRM \"A\" {\n";
        for (int i = 1; i <= c.files; ++i) {
            const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
            document += "FILE NRM PREMUL \"/farm/renders/f" + n + ".png\"\n";
        }
        document += "}\n";
        EXPECT_EQ(0, bench.ImportText(document));
        const std::vector<std::string> expected =
            c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(expected, bench.host.MessageTexts());
        // One line each in the debug log, whatever the message shows.
        std::size_t lines = 0;
        for (const simhost::DebugLogEntry& entry : bench.host.DebugLog()) {
            lines += entry.event_type == "placeholder" ? 1 : 0;
        }
        EXPECT_EQ(static_cast<std::size_t>(c.files), lines);
    }
}
