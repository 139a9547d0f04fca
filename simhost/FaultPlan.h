// Planned misbehaviour of the host: calls that fail with a code, calls that hand back a null
// handle with success, suites that are not there, AEGP_IsAddLayerValid answering no, and the
// host's own memory running out inside a call.
// Calls of an operation are counted from 1 over the host's life.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "simhost/HostApi.h"
#include "simhost/Operations.h"

namespace simhost {

class FaultPlan {
  public:
    // nth: the call of that number only, or 0 for every call.
    void AddFailure(Op op, A_Err code, std::uint64_t nth);
    void AddNullHandle(Op op, std::uint64_t nth);
    void AddInvalidLayer(std::uint64_t nth);
    // The host's own memory runs out inside the call, as an allocation of its would.
    void AddOutOfMemory(Op op, std::uint64_t nth);
    // Without a code the suite is handed back as null without an error; with one the
    // acquisition fails with it.
    void SetSuiteUnavailable(const std::string& name, A_long version, std::optional<A_Err> code);

    struct Decision {
        A_Err fail = 0;
        bool null_handle = false;
        bool invalid_layer = false;
        bool out_of_memory = false;
    };
    Decision For(Op op, std::uint64_t call_number) const;

    struct SuiteRule {
        std::optional<A_Err> code;
    };
    const SuiteRule* SuiteRuleFor(const std::string& name, A_long version) const;

  private:
    enum class Kind { kFail, kNull, kInvalidLayer, kOutOfMemory };
    struct Rule {
        Kind kind;
        std::uint64_t nth;
        A_Err code;
    };
    std::array<std::vector<Rule>, kOpCount> rules_;
    std::map<std::pair<std::string, A_long>, SuiteRule> suites_;
};

}  // namespace simhost
