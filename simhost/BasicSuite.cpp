// The basic suite: acquiring and releasing the other suites, with the accounting of what was
// acquired and not released.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "simhost/HostState.h"
#include "simhost/SuiteTables.h"
#include "simhost/catalogue/CatalogueTables.h"

namespace simhost {

namespace {

// Hands out suite tables and memory blocks, and records in the host state what is currently held.
// AcquireSuite looks up a table through FindSuite and raises a count per name and version;
// ReleaseSuite lowers that count and refuses when there is none. Blocks are owned by basic_blocks
// under their own address, so freeing and reallocating accept only addresses found there. Apart
// from IsEqual, the suite's functions run inside RunOp, and kBasicSuite gathers them all into one
// table of function pointers.
std::string SuiteText(const char* name, A_long version) {
    return Quoted8(name) + " " + std::to_string(version);
}

SPErr AcquireSuite(const char* name, A_long version, const void** suite) {
    return RunOp(Op::AcquireSuite, [&](Call& call) -> A_Err {
        call.Args([&] { return SuiteText(name, version); });
        if (suite == nullptr) {
            return call.Refuse("suite", "null out-pointer");
        }
        *suite = nullptr;
        if (name == nullptr) {
            return call.Refuse("name", "null");
        }
        const void* table = FindSuite(name, version);
        if (table == nullptr) {
            return call.Refuse("the host offers no suite " + SuiteText(name, version));
        }
        // The rule is consulted after the lookup, so it can only take away a suite the host does
        // offer. A rule without a code gives A_Err_NONE with a null suite, the other way a host
        // says no; either way nothing is counted as held.
        if (const FaultPlan::SuiteRule* rule = call.state.faults.SuiteRuleFor(name, version)) {
            call.Note("suite made unavailable");
            return rule->code.value_or(A_Err_NONE);
        }
        if (call.fault.null_handle) {
            return A_Err_NONE;
        }
        *suite = table;
        // The first acquire creates the entry at zero and raises it to 1. Every successful acquire
        // therefore needs its own release.
        ++call.state.suites_open[{name, version}];
        return A_Err_NONE;
    });
}

SPErr ReleaseSuite(const char* name, A_long version) {
    return RunOp(Op::ReleaseSuite, [&](Call& call) -> A_Err {
        call.Args([&] { return SuiteText(name, version); });
        if (name == nullptr) {
            return call.Refuse("name", "null");
        }
        auto it = call.state.suites_open.find({name, version});
        if (it == call.state.suites_open.end()) {
            return call.Refuse("released " + SuiteText(name, version) + " without holding it");
        }
        // Two acquires and one release leave a count of 1. The second release removes the entry,
        // so a third finds nothing and is refused, and suites_open lists only what is still held.
        if (--it->second == 0) {
            call.state.suites_open.erase(it);
        }
        return A_Err_NONE;
    });
}

// Blocks of the basic suite's allocator: the host's memory, handed out and taken back by
// address; a block the host did not hand out, or one already freed, is refused.
SPErr AllocateBlock(size_t size, void** block) {
    return RunOp(Op::AllocateBlock, [&](Call& call) -> A_Err {
        call.Args([&] { return std::to_string(size) + " bytes"; });
        if (block == nullptr) {
            return call.Refuse("block", "null out-pointer");
        }
        *block = nullptr;
        if (call.fault.null_handle) {
            return A_Err_NONE;
        }
        // A request for 0 bytes gets one byte of storage but keeps its recorded size of 0, which
        // is what ReallocateBlock later copies by. make_unique also zero-fills the block.
        BasicBlock made{std::make_unique<unsigned char[]>(size == 0 ? 1 : size), size};
        // The address is read before the move, because afterwards made.data no longer holds the
        // block. Moving the owner into the map does not move the bytes, so the address stays
        // valid.
        void* address = made.data.get();
        call.state.basic_blocks.emplace(address, std::move(made));
        *block = address;
        return A_Err_NONE;
    });
}

SPErr FreeBlock(void* block) {
    return RunOp(Op::FreeBlock, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(block); });
        // Erasing the entry destroys its owner and so frees the memory. A null or already freed
        // address matches no key and is refused.
        if (call.state.basic_blocks.erase(block) == 0) {
            return call.Refuse("block", "not a block the host handed out, or freed already");
        }
        return A_Err_NONE;
    });
}

// Always makes a new block instead of resizing in place, so the old address is dead after a
// success. A null block is refused, not treated as a fresh allocation.
SPErr ReallocateBlock(void* block, size_t new_size, void** new_block) {
    return RunOp(Op::ReallocateBlock, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(block) + " to " + std::to_string(new_size) + " bytes"; });
        if (new_block == nullptr) {
            return call.Refuse("newblock", "null out-pointer");
        }
        *new_block = nullptr;
        auto it = call.state.basic_blocks.find(block);
        if (it == call.state.basic_blocks.end()) {
            return call.Refuse("block", "not a block the host handed out, or freed already");
        }
        // The simulated failure comes before any change, so the caller's old block is still valid
        // and still has to be freed.
        if (call.fault.null_handle) {
            return A_Err_NONE;
        }
        BasicBlock made{std::make_unique<unsigned char[]>(new_size == 0 ? 1 : new_size), new_size};
        // Copies the smaller of the two sizes: 16 bytes cut to 4 copies 4, and 4 grown to 16
        // copies 4 and leaves the other 12 zero. The old entry must outlive this copy, hence the
        // erase after it.
        std::memcpy(made.data.get(), it->second.data.get(), std::min(new_size, it->second.size));
        call.state.basic_blocks.erase(it);
        void* address = made.data.get();
        call.state.basic_blocks.emplace(address, std::move(made));
        *new_block = address;
        return A_Err_NONE;
    });
}

SPErr Undefined() {
    return RunOp(Op::Undefined, [&](Call& call) -> A_Err {
        call.state.ReportHostError(Op::Undefined, A_Err_GENERIC,
                                   "simhost does not model Undefined (the basic suite)");
        call.Note("not modelled");
        return A_Err_GENERIC;
    });
}

// A null token equals nothing, not even another null.
A_Boolean IsEqual(const char* token1, const char* token2) {
    return token1 != nullptr && token2 != nullptr && std::strcmp(token1, token2) == 0;
}

}  // namespace

const SPBasicSuite kBasicSuite = [] {
    SPBasicSuite suite{};
    suite.AcquireSuite = AcquireSuite;
    suite.ReleaseSuite = ReleaseSuite;
    suite.IsEqual = IsEqual;
    suite.AllocateBlock = AllocateBlock;
    suite.FreeBlock = FreeBlock;
    suite.ReallocateBlock = ReallocateBlock;
    suite.Undefined = Undefined;
    return suite;
}();

// Name and version must both match exactly; there is no fallback to a nearby version. Null means
// the suite is not offered, which AcquireSuite turns into a refusal.
const void* FindSuite(const char* name, A_long version) {
    if (name == nullptr) {
        return nullptr;
    }
    for (std::size_t i = 0; i < kCatalogueSuiteCount; ++i) {
        const CatalogueSuite& suite = kCatalogueSuites[i];
        if (suite.version == version && std::strcmp(suite.name, name) == 0) {
            return suite.table;
        }
    }
    // The ANSI suite is not in the catalogue: its slots are the C library's functions.
    if (version == kPFANSISuiteVersion1 && std::strcmp(name, kPFANSISuite) == 0) {
        return &kANSICallbacksSuite1;
    }
    return nullptr;
}

// Lists the catalogue in its own order and the ANSI suite last. It has to name the same suites
// that FindSuite can find, so a suite added outside the catalogue needs an entry in both.
std::vector<OfferedSuite> OfferedSuites() {
    std::vector<OfferedSuite> offered;
    for (std::size_t i = 0; i < kCatalogueSuiteCount; ++i) {
        offered.push_back({kCatalogueSuites[i].name, kCatalogueSuites[i].version});
    }
    offered.push_back({kPFANSISuite, kPFANSISuiteVersion1});
    return offered;
}

}  // namespace simhost
