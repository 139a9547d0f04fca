/*
 * Checks AEGP_SuiteHandler against a fake host made of free functions. The handler gets
 * kFakeBasic, its accessors lead to FakeAcquire and its destructor to FakeRelease; both record
 * name and version in the FakeHost that g_fake points to. The fixture sets that pointer before a
 * test body runs, and the tests that compare the two maps end the handler's scope first, since
 * releases are counted at destruction. Failures surface as a thrown int, 516.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "host/AEGP_SuiteHandler.h"

namespace {

// A basic suite that hands out distinct dummy suites and counts every acquisition and release,
// so the tests see exactly what the handler asked of the host.
struct FakeHost {
    // Keyed by name and version together, because two versions of one suite, such as AEGP Stream
    // Suite 7 and 8, are acquired and released separately.
    std::map<std::pair<std::string, A_long>, int> acquired;
    std::map<std::pair<std::string, A_long>, int> released;
    std::string refuse_name;
    A_long refuse_version = 0;
    SPErr refuse_code = 0;  // 0: hand back null without an error
    char storage[64] = {};
};

// The suite callbacks are plain function pointers with no context argument, so they find the
// current test's record through this global; they dereference it unchecked, so it must be set
// while a handler lives.
FakeHost* g_fake = nullptr;

SPErr FakeAcquire(const char* name, A_long version, const void** suite) {
    if (g_fake->refuse_name == name && g_fake->refuse_version == version) {
        *suite = nullptr;
        return g_fake->refuse_code;
    }
    // Counted after the refusal check, so a refused suite does not appear in acquired and needs no
    // release. The address depends on the number of distinct keys so far: the first gets offset 3,
    // the second 6; a repeated request for an older key can get a different address.
    ++g_fake->acquired[{name, version}];
    *suite = &g_fake->storage[(g_fake->acquired.size() * 3) % sizeof(g_fake->storage)];
    return 0;
}

SPErr FakeRelease(const char* name, A_long version) {
    ++g_fake->released[{name, version}];
    return 0;
}

A_Boolean FakeIsEqual(const char* a, const char* b) { return std::string(a) == b; }

// The basic suite's block operations are never used by the handler.
const SPBasicSuite kFakeBasic = {FakeAcquire, FakeRelease, FakeIsEqual, nullptr,
                                 nullptr,     nullptr,     nullptr};

class SuiteHandlerTest : public ::testing::Test {
  protected:
    void SetUp() override { g_fake = &fake; }
    void TearDown() override { g_fake = nullptr; }
    FakeHost fake;
};

TEST_F(SuiteHandlerTest, AcquiresEachSuiteOnceAndReleasesEveryOneOnDestruction) {
    {
        AEGP_SuiteHandler suites(&kFakeBasic);
        const AEGP_CompSuite7* first = suites.CompSuite7();
        // Repeats must return the first pointer; the count of 1 expected below shows that they did
        // not reach the host again.
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(first, suites.CompSuite7());
        }
        suites.StreamSuite2();
        suites.StreamSuite3();
        suites.UtilitySuite3();
        EXPECT_TRUE(fake.released.empty());
    }
    using Key = std::pair<std::string, A_long>;
    const std::map<Key, int> expected = {{{"AEGP Comp Suite", 15}, 1},
                                         {{"AEGP Stream Suite", 7}, 1},
                                         {{"AEGP Stream Suite", 8}, 1},
                                         {{"AEGP Utility Suite", 7}, 1}};
    EXPECT_EQ(fake.acquired, expected);
    EXPECT_EQ(fake.released, expected);
}

TEST_F(SuiteHandlerTest, EveryAccessorAsksForItsOwnNameAndVersion) {
    using Key = std::pair<std::string, A_long>;
    struct Case {
        // Lambdas without captures convert to this pointer type, and the const void* return lets
        // accessors of different suite types share one table.
        const void* (*use)(AEGP_SuiteHandler&);
        Key key;
    };
    const Case cases[] = {
        {[](AEGP_SuiteHandler& s) -> const void* { return s.CompSuite7(); },
         {"AEGP Comp Suite", 15}},
        {[](AEGP_SuiteHandler& s) -> const void* { return s.FIMSuite3(); },
         {"AEGP File Import Manager Suite", 3}},
        {[](AEGP_SuiteHandler& s) -> const void* { return s.FootageSuite5(); },
         {"AEGP Footage Suite", 11}},
        {[](AEGP_SuiteHandler& s) -> const void* { return s.IOInSuite4(); },
         {"AEGP IO In Suite", 5}},
        {[](AEGP_SuiteHandler& s) -> const void* { return s.IOOutSuite4(); },
         {"AEGP IO Out Suite", 7}},
        {[](AEGP_SuiteHandler& s) -> const void* { return s.ItemSuite8(); },
         {"AEGP Item Suite", 13}},
        {[](AEGP_SuiteHandler& s) -> const void* { return s.KeyframeSuite3(); },
         {"AEGP Keyframe Suite", 3}},
        {[](AEGP_SuiteHandler& s) -> const void* { return s.LayerSuite5(); },
         {"AEGP Layer Suite", 11}},
        {[](AEGP_SuiteHandler& s) -> const void* { return s.LightSuite2(); },
         {"AEGP Light Suite", 2}},
        {[](AEGP_SuiteHandler& s) -> const void* { return s.MemorySuite1(); },
         {"AEGP Memory Suite", 1}},
        {[](AEGP_SuiteHandler& s) -> const void* { return s.PersistentDataSuite3(); },
         {"AEGP Persistent Data Suite", 3}},
        {[](AEGP_SuiteHandler& s) -> const void* { return s.ProjSuite5(); },
         {"AEGP Proj Suite", 8}},
        {[](AEGP_SuiteHandler& s) -> const void* { return s.RegisterSuite5(); },
         {"AEGP Register Suite", 6}},
        {[](AEGP_SuiteHandler& s) -> const void* { return s.StreamSuite2(); },
         {"AEGP Stream Suite", 7}},
        {[](AEGP_SuiteHandler& s) -> const void* { return s.StreamSuite3(); },
         {"AEGP Stream Suite", 8}},
        {[](AEGP_SuiteHandler& s) -> const void* { return s.UtilitySuite3(); },
         {"AEGP Utility Suite", 7}},
        {[](AEGP_SuiteHandler& s) -> const void* { return s.ANSICallbacksSuite1(); },
         {"PF ANSI Suite", 1}},
        {[](AEGP_SuiteHandler& s) -> const void* { return s.AdvAppSuite1(); },
         {"PF AE Adv App Suite", 1}},
    };
    for (const Case& c : cases) {
        // Cleared per row, so the maps hold only what this row's accessor asked for.
        fake.acquired.clear();
        fake.released.clear();
        {
            AEGP_SuiteHandler suites(&kFakeBasic);
            EXPECT_NE(c.use(suites), nullptr);
        }
        const std::map<Key, int> expected = {{c.key, 1}};
        EXPECT_EQ(fake.acquired, expected) << c.key.first;
        EXPECT_EQ(fake.released, expected) << c.key.first;
    }
}

TEST_F(SuiteHandlerTest, MissingSuiteThrows516AndStillReleasesWhatWasAcquired) {
    struct Case {
        const char* what;
        SPErr refuse_code;
    };
    for (const Case c : {Case{"refused with an error", 7}, Case{"null without an error", 0}}) {
        // Assigning keeps the object's address, so g_fake still points at it while the counts from
        // the previous case are dropped.
        fake = FakeHost();
        fake.refuse_name = "AEGP Layer Suite";
        fake.refuse_version = 11;
        fake.refuse_code = c.refuse_code;
        int thrown = 0;
        try {
            // Built inside the try block, so unwinding destroys it, releasing the two suites
            // already acquired, before the catch body runs.
            AEGP_SuiteHandler suites(&kFakeBasic);
            suites.CompSuite7();
            suites.UtilitySuite3();
            suites.LayerSuite5();
            ADD_FAILURE() << "no exception for a suite " << c.what;
        } catch (int code) {
            thrown = code;
        }
        EXPECT_EQ(thrown, 516) << c.what;
        EXPECT_EQ(fake.released, fake.acquired) << c.what;
        // The Comp and Utility suites; equality of the maps alone would also hold if both were
        // empty.
        EXPECT_EQ(fake.released.size(), 2u) << c.what;
        EXPECT_EQ(fake.acquired.count({"AEGP Layer Suite", 11}), 0u) << c.what;
    }
}

TEST_F(SuiteHandlerTest, NullBasicSuiteThrows516) {
    int thrown = 0;
    try {
        // No accessor is called: the constructor itself must throw.
        AEGP_SuiteHandler suites(nullptr);
    } catch (int code) {
        thrown = code;
    }
    EXPECT_EQ(thrown, 516);
}

}  // namespace
