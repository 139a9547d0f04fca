// The basic suite: acquiring and releasing the other suites, with the accounting of what was
// acquired and not released.
#include <cstring>
#include <string>

#include "simhost/HostState.h"
#include "simhost/SuiteTables.h"

namespace simhost {

namespace {

struct SuiteEntry {
    OfferedSuite offered;
    const void* table;
};

const SuiteEntry kSuites[] = {
    {{kAEGPCameraSuite, kAEGPCameraSuiteVersion2}, &kCameraSuite2},
    {{kAEGPCommandSuite, kAEGPCommandSuiteVersion1}, &kCommandSuite1},
    {{kAEGPCompSuite, kAEGPCompSuiteVersion7}, &kCompSuite7},
    {{kAEGPDynamicStreamSuite, kAEGPDynamicStreamSuiteVersion4}, &kDynamicStreamSuite4},
    {{kAEGPFIMSuite, kAEGPFIMSuiteVersion3}, &kFIMSuite3},
    {{kAEGPFootageSuite, kAEGPFootageSuiteVersion5}, &kFootageSuite5},
    {{kAEGPIOInSuite, kAEGPIOInSuiteVersion4}, &kIOInSuite4},
    {{kAEGPIOOutSuite, kAEGPIOOutSuiteVersion4}, &kIOOutSuite4},
    {{kAEGPItemSuite, kAEGPItemSuiteVersion8}, &kItemSuite8},
    {{kAEGPKeyframeSuite, kAEGPKeyframeSuiteVersion3}, &kKeyframeSuite3},
    {{kAEGPLayerSuite, kAEGPLayerSuiteVersion5}, &kLayerSuite5},
    {{kAEGPLayerSuite, kAEGPLayerSuiteVersion8}, &kLayerSuite8},
    {{kAEGPLightSuite, kAEGPLightSuiteVersion2}, &kLightSuite2},
    {{kAEGPMemorySuite, kAEGPMemorySuiteVersion1}, &kMemorySuite1},
    {{kAEGPPersistentDataSuite, kAEGPPersistentDataSuiteVersion3}, &kPersistentDataSuite3},
    {{kAEGPProjSuite, kAEGPProjSuiteVersion5}, &kProjSuite5},
    {{kAEGPRegisterSuite, kAEGPRegisterSuiteVersion5}, &kRegisterSuite5},
    {{kAEGPStreamSuite, kAEGPStreamSuiteVersion2}, &kStreamSuite2},
    {{kAEGPStreamSuite, kAEGPStreamSuiteVersion3}, &kStreamSuite3},
    {{kAEGPUtilitySuite, kAEGPUtilitySuiteVersion3}, &kUtilitySuite3},
    {{kPFANSISuite, kPFANSISuiteVersion1}, &kANSICallbacksSuite1},
    {{kPFAdvAppSuite, kPFAdvAppSuiteVersion1}, &kAdvAppSuite1},
};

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
        if (const FaultPlan::SuiteRule* rule = call.state.faults.SuiteRuleFor(name, version)) {
            call.Note("suite made unavailable");
            return rule->code.value_or(A_Err_NONE);
        }
        if (call.fault.null_handle) {
            return A_Err_NONE;
        }
        *suite = table;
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
        if (--it->second == 0) {
            call.state.suites_open.erase(it);
        }
        return A_Err_NONE;
    });
}

A_Boolean IsEqual(const char* token1, const char* token2) {
    return token1 != nullptr && token2 != nullptr && std::strcmp(token1, token2) == 0;
}

}  // namespace

const SPBasicSuite kBasicSuite = [] {
    SPBasicSuite suite{};
    suite.AcquireSuite = AcquireSuite;
    suite.ReleaseSuite = ReleaseSuite;
    suite.IsEqual = IsEqual;
    return suite;
}();

const void* FindSuite(const char* name, A_long version) {
    for (const SuiteEntry& entry : kSuites) {
        if (entry.offered.version == version && std::strcmp(entry.offered.name, name) == 0) {
            return entry.table;
        }
    }
    return nullptr;
}

std::vector<OfferedSuite> OfferedSuites() {
    std::vector<OfferedSuite> offered;
    for (const SuiteEntry& entry : kSuites) {
        offered.push_back(entry.offered);
    }
    return offered;
}

}  // namespace simhost
