/*
 * Expands the operation list into a table indexed by Op, which answers questions about an Op
 * directly and finds an Op from its name by a linear search.
 */
#include "simhost/Operations.h"

namespace simhost {

namespace {

struct OpInfo {
    std::string_view name;
    bool hands_back_handle;
};

// Expanded from the list that makes the enum, so row i describes the Op of value i.
constexpr OpInfo kOps[] = {
#define SIMHOST_OP_INFO(name, handle) {#name, handle},
    SIMHOST_OPERATIONS(SIMHOST_OP_INFO)
#undef SIMHOST_OP_INFO
};

static_assert(sizeof(kOps) / sizeof(kOps[0]) == kOpCount);

}  // namespace

std::string_view OpName(Op op) { return kOps[static_cast<std::size_t>(op)].name; }

bool OpHandsBackHandle(Op op) { return kOps[static_cast<std::size_t>(op)].hands_back_handle; }

std::optional<Op> OpByName(std::string_view name) {
    for (std::size_t i = 0; i < kOpCount; ++i) {
        if (kOps[i].name == name) {
            return static_cast<Op>(i);
        }
    }
    return std::nullopt;
}

}  // namespace simhost
