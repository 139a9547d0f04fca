// An object the host refuses loses nothing else: through the whole import, every other object
// is built and the user is told once, after the build, which could not be made and why.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "compimport/ImportFixture.h"
#include "simhost/HostState.h"

using fixture::HostBench;

namespace {

// A camera, a spot light and a null layer, which the host takes, and a solid without SIZEX:
// width 0, which it refuses.
const char kCamera[] = "CAMERA \"cam\" { KEY 0 0 0 -500 0 0 0 45 }\n";
const char kSpot[] = "LIGHT \"spot\" { TYPE SPOT }\n";
const char kNull[] = "NULL \"empty\" { NULLTYPE 1 }\n";
const char kNoSize[] = "NULL2 \"nosize\" { }\n";

std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(RefusedObjectsTest, EveryOtherObjectIsBuiltAndTheRefusedOneNamedOnce) {
    struct Case {
        const char* where;
        std::vector<const char*> objects;  // in document order
    };
    const Case cases[] = {
        {"first", {kNoSize, kCamera, kSpot, kNull}},
        {"in the middle", {kCamera, kSpot, kNoSize, kNull}},
        {"last", {kCamera, kSpot, kNull, kNoSize}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        HostBench bench;
        std::string document = std::string(fixture::kSettings) + "COMPOSITION NRM \"A\" {}\n";
        for (const char* object : c.objects) document += object;

        // The project is there and usable: the import succeeds.
        EXPECT_EQ(0, bench.ImportText(document));
        EXPECT_EQ(Sorted({"cam", "empty", "spot"}), Sorted(bench.LayerNames(bench.Find("A|A"))));
        EXPECT_EQ(std::vector<std::string>{"The solid \"nosize\" could not be created (error " +
                                           std::to_string(simhost::kHostRefusal) +
                                           "); the other 3 objects were."},
                  bench.host.MessageTexts());
        EXPECT_TRUE(bench.host.AccountingClean());
    }
}

// Several refused objects are named in one message, in the order the host refused them; the
// host's code of an injected failure is the one named.
TEST(RefusedObjectsTest, SeveralRefusedObjectsShareOneMessage) {
    {
        HostBench bench;
        bench.host.FailCall("AEGP_CreateLightInComp", 7);
        EXPECT_EQ(0, bench.ImportText(std::string(fixture::kSettings) +
                                      "COMPOSITION NRM \"A\" {}\n" + kCamera + kSpot + kNoSize));
        EXPECT_EQ(std::vector<std::string>{"cam"}, bench.LayerNames(bench.Find("A|A")));
        EXPECT_EQ(std::vector<std::string>{"The solid \"nosize\" (error " +
                                           std::to_string(simhost::kHostRefusal) +
                                           ") and the light \"spot\" (error 7) could not be "
                                           "created; the other object was."},
                  bench.host.MessageTexts());
    }

    // Nothing else in the document: nothing else to tell.
    HostBench alone;
    EXPECT_EQ(0, alone.ImportText(std::string(fixture::kSettings) + "COMPOSITION NRM \"A\" {}\n" +
                                  kNoSize));
    EXPECT_EQ(std::vector<std::string>{"The solid \"nosize\" could not be created (error " +
                                       std::to_string(simhost::kHostRefusal) + ")."},
              alone.host.MessageTexts());
}
