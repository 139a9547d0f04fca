// The suites the plug-in asks for, as the simulated host hands them out, read slot by slot as
// the host lays them out: the slot of each name holds the operation of that name (or the "not
// modelled" answer standing in for it), and none is null. Every other suite version of the
// catalogue is walked in SimHostCatalogueTest.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "simhost/HostApi.h"
#include "simhost/Operations.h"
#include "simhost/SimHost.h"
#include "simhost/catalogue/CatalogueTables.h"

namespace {

struct SuiteFact {
    const char* name;
    int version;
    std::size_t slots;
};

struct SlotFact {
    const char* suite;  // the SDK's struct
    std::size_t index;
    const char* slot;
};

struct OfferedFact {
    const char* suite;
    SuiteFact fact;
};

// The host's suites and slots, from the table the sdk/ test holds our declarations to.
#define HOST_ABI_SUITE(Struct, name, NameMacro, VersionMacro, version, slots) \
    {#Struct, {name, version, slots}},
const OfferedFact kSuites[] = {
#include "sdk/HostAbiFacts.inc"
};

#define HOST_ABI_SLOT(Struct, index, slot, ...) {#Struct, index, #slot},
const SlotFact kSlots[] = {
#include "sdk/HostAbiFacts.inc"
};

// Suites outside the host's catalogue: the basic suite (the host's own) and the ANSI suite (the
// C library's functions).
bool OutsideTheCatalogue(const std::string& suite) {
    return suite == "PF_ANSICallbacksSuite1" || suite == "SPBasicSuite";
}

TEST(SimHostSuiteSlots, EachSlotHoldsTheOperationOfItsNameAndNoneIsNull) {
    simhost::Host host;
    const SPBasicSuite* basic = host.BasicSuite();
    std::size_t offered = 0;
    for (const OfferedFact& suite : kSuites) {
        const void* table = nullptr;
        const std::string struct_name = suite.suite;
        if (struct_name == "SPBasicSuite") {
            table = basic;
        } else if (basic->AcquireSuite(suite.fact.name, suite.fact.version, &table) != 0 ||
                   table == nullptr) {
            ADD_FAILURE() << "the simulated host does not offer \"" << suite.fact.name << "\" "
                          << suite.fact.version;
            continue;
        }
        ++offered;
        const simhost::CatalogueSuite* catalogue = nullptr;
        for (std::size_t i = 0; i < simhost::kCatalogueSuiteCount; ++i) {
            if (simhost::kCatalogueSuites[i].table == table) {
                catalogue = &simhost::kCatalogueSuites[i];
            }
        }
        for (const SlotFact& slot : kSlots) {
            if (struct_name != slot.suite) {
                continue;
            }
            ASSERT_LT(slot.index, suite.fact.slots) << slot.suite << "::" << slot.slot;
            void* pointer = nullptr;
            std::memcpy(&pointer, static_cast<const char*>(table) + slot.index * sizeof pointer,
                        sizeof pointer);
            EXPECT_NE(pointer, nullptr) << slot.suite << "::" << slot.slot;
            if (OutsideTheCatalogue(struct_name)) {
                continue;
            }
            ASSERT_NE(catalogue, nullptr) << struct_name << " is not a table of the catalogue";
            ASSERT_EQ(catalogue->slots, suite.fact.slots) << struct_name;
            const simhost::CatalogueSlot& served =
                simhost::kCatalogueSlots[catalogue->first_slot + slot.index];
            EXPECT_EQ(simhost::OpName(served.op), slot.slot)
                << slot.suite << "::" << slot.slot << " (slot " << slot.index
                << ") stands for another operation";
        }
        if (struct_name != "SPBasicSuite") {
            EXPECT_EQ(basic->ReleaseSuite(suite.fact.name, suite.fact.version), 0);
        }
    }
    EXPECT_EQ(offered, std::size(kSuites));
}

}  // namespace
