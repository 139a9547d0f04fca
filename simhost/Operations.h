// Every host operation the simulated host offers, by the function name the plug-in calls. The
// names are what the call log shows and what fault injection is keyed on.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace simhost {

// SIMHOST_OPERATIONS(X) calls X(name, hands_back_handle) for every operation: the host's own
// (AcquireSuite, ReleaseSuite, msg_func) and every operation of the host's suite catalogue,
// modelled or not. hands_back_handle marks operations whose result is a handle (or a pointer)
// written to an out-argument; only those can be told to hand back null. The list is made by
// simhost/catalogue/make_catalogue.py from simhost/catalogue/modelled.txt.
#include "simhost/catalogue/Operations.inc"

enum class Op {
#define SIMHOST_OP_ENUM(name, handle) name,
    SIMHOST_OPERATIONS(SIMHOST_OP_ENUM)
#undef SIMHOST_OP_ENUM
};

#define SIMHOST_OP_COUNT(name, handle) +1
inline constexpr std::size_t kOpCount = 0 SIMHOST_OPERATIONS(SIMHOST_OP_COUNT);
#undef SIMHOST_OP_COUNT

std::string_view OpName(Op op);
bool OpHandsBackHandle(Op op);
// The operation of that function name, or none for a name the host does not offer.
std::optional<Op> OpByName(std::string_view name);

}  // namespace simhost
