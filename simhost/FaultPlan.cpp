/*
 * Keeps one list of fault rules per operation and folds those matching a call number into a single
 * Decision. Rules for missing suites sit apart in a map, looked up by exact name and version.
 * Lookups are const and use up no rule: the caller does the counting, and the same number asked
 * twice gives the same answer.
 */
#include "simhost/FaultPlan.h"

namespace simhost {

void FaultPlan::AddFailure(Op op, A_Err code, std::uint64_t nth) {
    rules_[static_cast<std::size_t>(op)].push_back({Kind::kFail, nth, code});
}

void FaultPlan::AddNullHandle(Op op, std::uint64_t nth) {
    rules_[static_cast<std::size_t>(op)].push_back({Kind::kNull, nth, 0});
}

void FaultPlan::AddOutOfMemory(Op op, std::uint64_t nth) {
    rules_[static_cast<std::size_t>(op)].push_back({Kind::kOutOfMemory, nth, 0});
}

void FaultPlan::AddInvalidLayer(std::uint64_t nth) {
    rules_[static_cast<std::size_t>(Op::AEGP_IsAddLayerValid)].push_back(
        {Kind::kInvalidLayer, nth, 0});
}

void FaultPlan::SetSuiteUnavailable(const std::string& name, A_long version,
                                    std::optional<A_Err> code) {
    // Assignment replaces an earlier rule for the same name and version, so the latest one counts,
    // with or without a code.
    suites_[{name, version}] = SuiteRule{code};
}

FaultPlan::Decision FaultPlan::For(Op op, std::uint64_t call_number) const {
    Decision d;
    for (const Rule& rule : rules_[static_cast<std::size_t>(op)]) {
        if (rule.nth != 0 && rule.nth != call_number) {
            continue;
        }
        switch (rule.kind) {
            case Kind::kFail:
                // The first matching non-zero code wins: with code 4 for every call added before
                // code 9 for call 3, call 3 fails with 4. The flags below simply accumulate.
                if (d.fail == 0) {
                    d.fail = rule.code;
                }
                break;
            case Kind::kNull:
                d.null_handle = true;
                break;
            case Kind::kInvalidLayer:
                d.invalid_layer = true;
                break;
            case Kind::kOutOfMemory:
                d.out_of_memory = true;
                break;
        }
    }
    return d;
}

const FaultPlan::SuiteRule* FaultPlan::SuiteRuleFor(const std::string& name, A_long version) const {
    auto it = suites_.find({name, version});
    return it == suites_.end() ? nullptr : &it->second;
}

}  // namespace simhost
