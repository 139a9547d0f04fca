/*
 * Runs the plug-in's entry function in a simulated host and checks what it leaves behind: the
 * globals it sets, what it registers, the messages shown and whether the host's accounting
 * balances. Failures are injected as an error code, a null handle or a withheld suite, which shows
 * how far registration gets in each case. The last test needs no host and covers the worker
 * threads that the death hook ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "concurrency/WorkerPool.h"
#include "entry/EntryPoint.h"
#include "host/PluginGlobals.h"
#include "simhost/SimHost.h"

namespace {

using Json = nlohmann::json;

const char kRegisterError[] = "There was an error registering the plugin.";
const char kFileTypeError[] = "Could not register file type.";

TEST(EntryPointTest, HostVersionDecidesVersion55) {
    struct Case {
        A_long major, minor, expected;
    };
    // The threshold lies at 9.32: 9.31 gives 0 and 9.32 gives 1. The major number decides first,
    // so 8.99 gives 0 despite its larger minor number and 10.0 gives 1 despite its zero.
    const Case cases[] = {{9, 31, 0}, {8, 0, 0}, {8, 99, 0}, {9, 32, 1}, {10, 0, 1}, {13, 0, 1}};
    for (const Case& c : cases) {
        simhost::HostOptions options;
        options.major_version = c.major;
        options.minor_version = c.minor;
        simhost::Host host(options);
        EXPECT_EQ(host.RunEntry(&EntryPointFunc), 0);
        EXPECT_EQ(version55, c.expected) << c.major << "." << c.minor;
        EXPECT_EQ(g_PluginID, options.plugin_id);
        EXPECT_EQ(g_pBasicSuite, host.BasicSuite());
    }
}

TEST(EntryPointTest, RegistersDeathHookFlavorAndInputModule) {
    simhost::Host host;
    ASSERT_EQ(host.RunEntry(&EntryPointFunc), 0);
    const Json registered = host.ToJson()["registered"];
    EXPECT_EQ(registered["death_hooks"], 1);
    const Json expectedFlavors = Json::parse(R"([{
        "name": "KARVOS 9X Composition",
        "file_types": [{"type": "AEC_", "creator": 4294967295}],
        "extensions": [".aec"],
        "has_callbacks": true}])");
    EXPECT_EQ(registered["flavors"], expectedFlavors);
    ASSERT_EQ(registered["io_modules"].size(), 1u);
    EXPECT_EQ(registered["io_modules"][0]["name"], "Velmora 3D");
    EXPECT_EQ(registered["io_modules"][0]["sig"], "VLM ");
    EXPECT_TRUE(host.MessageTexts().empty());
    EXPECT_TRUE(host.AccountingClean());
    EXPECT_EQ(DeathHook(nullptr, nullptr), 0);
}

// Each row makes one registration step fail and says what the user sees and what stays
// registered.
TEST(EntryPointTest, FailedRegistrationReportsAndStops) {
    struct Case {
        const char* op;
        std::vector<std::string> messages;
        int flavors;
        bool flavorHasCallbacks;
        int modules;
    };
    // A death hook failure shows one message; a failure in a later step, the input module's
    // included, shows the file type message first and then the general one. A flavor registered
    // before the failing step stays registered, so the count is 1 from the third row on, and it
    // has callbacks only in the last.
    const Case cases[] = {
        {"AEGP_RegisterDeathHook", {kRegisterError}, 0, false, 0},
        {"AEGP_RegisterImportFlavor", {kFileTypeError, kRegisterError}, 0, false, 0},
        {"AEGP_RegisterImportFlavorFileTypes", {kFileTypeError, kRegisterError}, 1, false, 0},
        {"AEGP_RegisterImportFlavorImportCallbacks", {kFileTypeError, kRegisterError}, 1, false, 0},
        {"AEGP_RegisterIO", {kFileTypeError, kRegisterError}, 1, true, 0},
    };
    for (const Case& c : cases) {
        simhost::Host host;
        // The same code must come back from RunEntry, so the host's own error is passed on
        // unchanged.
        host.FailCall(c.op, 37);
        EXPECT_EQ(host.RunEntry(&EntryPointFunc), 37) << c.op;
        EXPECT_EQ(host.MessageTexts(), c.messages) << c.op;
        const Json registered = host.ToJson()["registered"];
        // A wrong count stops the test here, because the next check indexes the first flavor.
        ASSERT_EQ(registered["flavors"].size(), static_cast<size_t>(c.flavors)) << c.op;
        if (c.flavors > 0) {
            EXPECT_EQ(registered["flavors"][0]["has_callbacks"], c.flavorHasCallbacks) << c.op;
        }
        EXPECT_EQ(registered["io_modules"].size(), static_cast<size_t>(c.modules)) << c.op;
        EXPECT_TRUE(host.AccountingClean()) << c.op;
    }
}

TEST(EntryPointTest, FlavorWithoutReferenceGoesOnWithoutCallbacks) {
    simhost::Host host;
    // A flavor without a reference is not an error: there is nothing to attach callbacks to, so
    // that step is skipped and the input module is still registered.
    host.NullHandle("AEGP_RegisterImportFlavor");
    EXPECT_EQ(host.RunEntry(&EntryPointFunc), 0);
    EXPECT_TRUE(host.MessageTexts().empty());
    EXPECT_EQ(host.CallCount("AEGP_RegisterImportFlavorImportCallbacks"), 0u);
    EXPECT_EQ(host.ToJson()["registered"]["io_modules"].size(), 1u);
    EXPECT_TRUE(host.AccountingClean());
}

TEST(EntryPointTest, MissingSuiteGives516WithoutMessages) {
    struct Case {
        const char* suite;
        A_long version;
        // The hook is registered through the register suite, so it is missing with that suite (0)
        // but already in place when the import suite turns out to be missing (1).
        int deathHooks;
    };
    for (const Case& c :
         {Case{"AEGP Register Suite", 6, 0}, Case{"AEGP File Import Manager Suite", 3, 1}}) {
        // The suite is withheld once with the default answer and once with code 99; both must end
        // as 516, so the 99 does not show through.
        for (bool refused : {false, true}) {
            simhost::Host host;
            if (refused) {
                host.SuiteUnavailable(c.suite, c.version, 99);
            } else {
                host.SuiteUnavailable(c.suite, c.version);
            }
            EXPECT_EQ(host.RunEntry(&EntryPointFunc), 516) << c.suite;
            EXPECT_TRUE(host.MessageTexts().empty()) << c.suite;
            EXPECT_EQ(host.ToJson()["registered"]["death_hooks"], c.deathHooks) << c.suite;
            EXPECT_TRUE(host.AccountingClean()) << c.suite;
        }
    }
}

}  // namespace

TEST(EntryPointTest, TheDeathHookEndsTheModulesThreads) {
    SetModuleThreadCount(3);
    // Held weakly, since a shared pointer here would keep the pool alive past the hook and the
    // expiry check could not pass.
    std::weak_ptr<WorkerPool> pool = ModuleWorkers();
    ASSERT_FALSE(pool.expired());
    EXPECT_EQ(DeathHook(nullptr, nullptr), 0);
    EXPECT_TRUE(pool.expired()) << "the pool and its threads are gone once the hook returns";
    // The count is module state that outlives this test, so the 3 set above is not left behind.
    SetModuleThreadCount(0);
}
