// Every suite version of the host's catalogue as the simulated host offers it: each handed out
// by AcquireSuite, no slot null, and every slot called through its own type with null and zero
// arguments. A slot the host does not model answers A_Err_GENERIC with the host report naming
// the operation, suite and version, and shows in the call log; a modelled one runs the
// operation of its own name (its call log line says so) and refuses the empty arguments
// without crashing.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <type_traits>

#include "simhost/HostApi.h"
#include "simhost/SimHost.h"
#include "simhost/catalogue/CatalogueTables.h"

namespace {

using simhost::CatalogueSlot;
using simhost::CatalogueSuite;
using simhost::kCatalogueSlotCount;
using simhost::kCatalogueSlots;
using simhost::kCatalogueSuiteCount;
using simhost::kCatalogueSuites;

// Calls f with a value-initialised argument of each parameter type (null pointers, zeros,
// zero records); the error code when the slot returns one.
template <class R, class... Args>
std::optional<A_Err> CallWithZeros(R (*f)(Args...)) {
    if constexpr (std::is_same_v<R, A_Err>) {
        return f(Args{}...);
    } else {
        f(Args{}...);
        return std::nullopt;
    }
}

struct SlotCaller {
    std::size_t slot;
    const char* member;
    std::optional<A_Err> (*call)(const void* table);
};

#define SIMHOST_CATALOGUE_SLOT(Struct, member, slot) \
    {slot, #member,                                  \
     [](const void* table) { return CallWithZeros(static_cast<const Struct*>(table)->member); }},
const SlotCaller kCallers[] = {
#include "simhost/catalogue/SlotList.inc"
};
#undef SIMHOST_CATALOGUE_SLOT

const void* SlotPointer(const void* table, std::size_t index) {
    const void* pointer = nullptr;
    std::memcpy(&pointer, static_cast<const char*>(table) + index * sizeof pointer, sizeof pointer);
    return pointer;
}

TEST(SimHostCatalogue, AcquireSuiteHandsOutEveryVersionWithNoNullSlot) {
    simhost::Host host;
    const SPBasicSuite* basic = host.BasicSuite();
    ASSERT_GT(kCatalogueSuiteCount, 0u);
    std::size_t next_slot = 0;
    std::set<std::pair<std::string, A_long>> seen;
    for (std::size_t i = 0; i < kCatalogueSuiteCount; ++i) {
        const CatalogueSuite& suite = kCatalogueSuites[i];
        SCOPED_TRACE(std::string(suite.name) + " " + std::to_string(suite.version));
        EXPECT_TRUE(seen.insert({suite.name, suite.version}).second) << "offered twice";
        const void* table = nullptr;
        ASSERT_EQ(basic->AcquireSuite(suite.name, suite.version, &table), 0);
        EXPECT_EQ(table, suite.table);
        EXPECT_EQ(suite.first_slot, next_slot);
        for (std::size_t s = 0; s < suite.slots; ++s) {
            EXPECT_NE(SlotPointer(table, s), nullptr) << suite.struct_name << " slot " << s;
            EXPECT_EQ(kCatalogueSlots[suite.first_slot + s].suite, i);
        }
        next_slot += suite.slots;
        EXPECT_EQ(basic->ReleaseSuite(suite.name, suite.version), 0);
    }
    EXPECT_EQ(next_slot, kCatalogueSlotCount);
    EXPECT_EQ(std::size(kCallers), kCatalogueSlotCount);
    EXPECT_TRUE(host.AccountingClean());
}

TEST(SimHostCatalogue, EverySlotCalledWithNothingAnswersAndNeverCrashes) {
    simhost::Host host;
    host.SetCallLog(true);
    std::size_t not_modelled = 0;
    for (const SlotCaller& caller : kCallers) {
        const CatalogueSlot& slot = kCatalogueSlots[caller.slot];
        const CatalogueSuite& suite = kCatalogueSuites[slot.suite];
        const std::string op(simhost::OpName(slot.op));
        SCOPED_TRACE(std::string(suite.struct_name) + "::" + caller.member);
        ASSERT_EQ(op, caller.member) << "the slot's operation is not the one of its name";

        const std::size_t reports = host.HostReports().size();
        const std::size_t calls = host.Calls().size();
        const std::optional<A_Err> err = caller.call(suite.table);
        ASSERT_EQ(host.Calls().size(), calls + 1) << "the call is not in the call log";
        const simhost::CallRecord& logged = host.Calls().back();
        EXPECT_EQ(logged.op, op);
        if (slot.modelled) {
            EXPECT_NE(logged.note, "not modelled");
            continue;
        }
        ++not_modelled;
        if (err.has_value()) {
            EXPECT_EQ(*err, A_Err_GENERIC);
        }
        EXPECT_EQ(logged.note, "not modelled");
        ASSERT_EQ(host.HostReports().size(), reports + 1);
        const simhost::HostReport& report = host.HostReports().back();
        EXPECT_EQ(report.op, op);
        EXPECT_EQ(report.code, A_Err_GENERIC);
        EXPECT_EQ(report.text, "simhost does not model " + op + " (\"" + suite.name +
                                   "\" version " + std::to_string(suite.version) + ")");
        EXPECT_FALSE(report.injected);
    }
    EXPECT_GT(not_modelled, 0u);
}

// Without a live host, a slot that is not modelled answers like every other operation: the
// host's refusal code, and nothing is touched.
TEST(SimHostCatalogue, ANotModelledSlotWithoutAHostIsRefused) {
    for (const SlotCaller& caller : kCallers) {
        const CatalogueSlot& slot = kCatalogueSlots[caller.slot];
        if (slot.modelled) {
            continue;
        }
        const std::optional<A_Err> err = caller.call(kCatalogueSuites[slot.suite].table);
        if (err.has_value()) {
            EXPECT_EQ(*err, 12) << caller.member;
            return;
        }
    }
    FAIL() << "no slot answers \"not modelled\"";
}

}  // namespace

namespace {

// The basic suite's own slots beyond acquiring suites: its memory blocks, and Undefined.
TEST(SimHostBasicSuite, BlocksAreTheHostsAndUndefinedIsNotModelled) {
    simhost::Host host;
    const SPBasicSuite* basic = host.BasicSuite();
    void* block = nullptr;
    ASSERT_EQ(basic->AllocateBlock(4, &block), 0);
    ASSERT_NE(block, nullptr);
    std::memcpy(block, "abc", 4);
    void* grown = nullptr;
    ASSERT_EQ(basic->ReallocateBlock(block, 64, &grown), 0);
    ASSERT_NE(grown, nullptr);
    EXPECT_STREQ(static_cast<const char*>(grown), "abc");
    EXPECT_EQ(basic->FreeBlock(block), 12);  // moved by the reallocation
    EXPECT_EQ(basic->FreeBlock(grown), 0);
    EXPECT_EQ(basic->FreeBlock(grown), 12);
    int local = 0;
    EXPECT_EQ(basic->ReallocateBlock(&local, 8, &grown), 12);
    EXPECT_EQ(grown, nullptr);
    EXPECT_EQ(basic->AllocateBlock(1, nullptr), 12);

    EXPECT_EQ(basic->Undefined(), A_Err_GENERIC);
    ASSERT_FALSE(host.HostReports().empty());
    EXPECT_EQ(host.HostReports().back().text, "simhost does not model Undefined (the basic suite)");
}

}  // namespace
