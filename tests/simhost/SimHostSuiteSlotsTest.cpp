// The suites the simulated host hands out, read slot by slot as the host lays them out: each
// operation it simulates sits in the slot of its own name, and every other slot is null, so a
// plug-in calling through a wrong slot stops at once instead of running another operation.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "simhost/HostApi.h"
#include "simhost/Operations.h"
#include "simhost/ReadbackSuites.h"
#include "simhost/SimHost.h"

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

// Slots of the suites the readers of the project need that sdk/ does not declare yet
// (simhost/ReadbackSuites.h), each by its offset in our declaration of the suite.
struct ReadbackSlot {
    const char* name;
    int version;
    std::size_t offset;
    const char* slot;
};
#define READBACK_SLOT(Struct, name, version, slot) \
    { name, version, offsetof(Struct, slot), #slot }
const ReadbackSlot kReadbackSlots[] = {
    READBACK_SLOT(AEGP_CommandSuite1, kAEGPCommandSuite, 1, AEGP_GetUniqueCommand),
    READBACK_SLOT(AEGP_CommandSuite1, kAEGPCommandSuite, 1, AEGP_InsertMenuCommand),
    READBACK_SLOT(AEGP_CommandSuite1, kAEGPCommandSuite, 1, AEGP_RemoveMenuCommand),
    READBACK_SLOT(AEGP_CommandSuite1, kAEGPCommandSuite, 1, AEGP_SetMenuCommandName),
    READBACK_SLOT(AEGP_CommandSuite1, kAEGPCommandSuite, 1, AEGP_EnableCommand),
    READBACK_SLOT(AEGP_CommandSuite1, kAEGPCommandSuite, 1, AEGP_DisableCommand),
    READBACK_SLOT(AEGP_CommandSuite1, kAEGPCommandSuite, 1, AEGP_CheckMarkMenuCommand),
    READBACK_SLOT(AEGP_CommandSuite1, kAEGPCommandSuite, 1, AEGP_DoCommand),
    READBACK_SLOT(AEGP_CameraSuite2, kAEGPCameraSuite, 2, AEGP_GetCameraType),
    READBACK_SLOT(AEGP_DynamicStreamSuite4, kAEGPDynamicStreamSuite, 5, AEGP_GetStreamIsModified),
    READBACK_SLOT(AEGP_LayerSuite8, kAEGPLayerSuite, 14, AEGP_GetLayerName),
    READBACK_SLOT(AEGP_LayerSuite8, kAEGPLayerSuite, 14, AEGP_GetCompLayerByIndex),
    READBACK_SLOT(AEGP_LayerSuite8, kAEGPLayerSuite, 14, AEGP_GetLayerFlags),
};
#undef READBACK_SLOT

// Slots the simulated host fills without logging them as operations: the ANSI suite's
// functions, and the basic suite's IsEqual.
bool FilledWithoutAnOperation(const std::string& suite, const std::string& slot) {
    return suite == "PF_ANSICallbacksSuite1" || (suite == "SPBasicSuite" && slot == "IsEqual");
}

TEST(SimHostSuiteSlots, EachOperationSitsInItsOwnSlotAndEveryOtherSlotIsNull) {
    simhost::Host host;
    const SPBasicSuite* basic = host.BasicSuite();
    std::set<std::string> filled;  // operations found in a slot of their name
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
        std::size_t non_null = 0;
        for (const SlotFact& slot : kSlots) {
            if (struct_name != slot.suite) {
                continue;
            }
            ASSERT_LT(slot.index, suite.fact.slots) << slot.suite << "::" << slot.slot;
            void* pointer = nullptr;
            std::memcpy(&pointer, static_cast<const char*>(table) + slot.index * sizeof pointer,
                        sizeof pointer);
            const bool simulated = simhost::OpByName(slot.slot).has_value();
            if (FilledWithoutAnOperation(struct_name, slot.slot)) {
                EXPECT_NE(pointer, nullptr) << slot.suite << "::" << slot.slot;
            } else if (pointer != nullptr) {
                ++non_null;
                EXPECT_TRUE(simulated)
                    << slot.suite << "::" << slot.slot << " (slot " << slot.index
                    << ") is filled, but the simulated host has no such operation";
                filled.insert(slot.slot);
            }
        }
        if (struct_name != "SPBasicSuite") {
            EXPECT_GT(non_null + (struct_name == "PF_ANSICallbacksSuite1"), 0u)
                << "\"" << suite.fact.name << "\" " << suite.fact.version << " is all null";
            EXPECT_EQ(basic->ReleaseSuite(suite.fact.name, suite.fact.version), 0);
        }
    }
    EXPECT_EQ(offered, std::size(kSuites));
    for (const ReadbackSlot& slot : kReadbackSlots) {
        const void* table = nullptr;
        ASSERT_EQ(basic->AcquireSuite(slot.name, slot.version, &table), 0) << slot.name;
        ASSERT_NE(table, nullptr) << slot.name;
        void* pointer = nullptr;
        std::memcpy(&pointer, static_cast<const char*>(table) + slot.offset, sizeof pointer);
        EXPECT_NE(pointer, nullptr) << slot.name << " " << slot.version << "::" << slot.slot;
        if (pointer != nullptr) {
            filled.insert(slot.slot);
        }
        EXPECT_EQ(basic->ReleaseSuite(slot.name, slot.version), 0);
    }

    // Every operation the simulated host has is reachable through a slot of its name (the
    // message function is the AEIO basic-data record's, not a suite's).
    for (std::size_t i = 0; i < simhost::kOpCount; ++i) {
        const std::string op(simhost::OpName(static_cast<simhost::Op>(i)));
        if (op == "msg_func") {
            continue;
        }
        EXPECT_EQ(filled.count(op), 1u) << op << " is in no slot of its name";
    }
}

}  // namespace
