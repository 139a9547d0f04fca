/*
 * Decodes two input bytes into one host fault, and checks afterwards that the host got everything
 * back. InjectFault only arms the fault; it strikes later, when the code under test makes the
 * chosen call. CheckAccounting belongs after that code has finished, because whatever is still
 * held at that moment counts as a leak and aborts.
 */
#include "HostFaults.h"

#include <algorithm>
#include <stdexcept>

#include "Finding.h"

namespace fuzz {

std::string InjectFault(simhost::Host& host, const std::uint8_t* bytes,
                        const FaultChoices& choices) {
    // The caller must supply two readable bytes; no length is checked here. Bytes 0x45 and 20 give
    // kind 1, entry 5 and 20 % 17 = 3, so the third call fails.
    const unsigned kind = bytes[0] >> 6;
    const unsigned which = bytes[0] & 0x3F;
    const std::uint64_t nth = bytes[1] % 17;
    const std::string when = nth == 0 ? " (every call)" : " (call " + std::to_string(nth) + ")";
    try {
        // The check for an empty list also guards the modulo below against division by zero.
        if (kind == 1 && !choices.operations.empty()) {
            const std::string& op = choices.operations[which % choices.operations.size()];
            host.FailCall(op, A_Err_GENERIC, nth);
            return op + " fails" + when;
        }
        if (kind == 2 && !choices.operations.empty()) {
            const std::string& op = choices.operations[which % choices.operations.size()];
            host.NullHandle(op, nth);
            return op + " hands back null" + when;
        }
        if (kind == 3 && !choices.suites.empty()) {
            // A suite fault has no call number: only the lowest bit of bytes[1] matters here.
            const auto& [name, version] = choices.suites[which % choices.suites.size()];
            // Half of the time the acquisition fails with a code, else it yields null.
            if (bytes[1] & 1) {
                host.SuiteUnavailable(name, version, A_Err_GENERIC);
            } else {
                host.SuiteUnavailable(name, version);
            }
            return name + " " + std::to_string(version) + " unavailable";
        }
    } catch (const std::invalid_argument&) {
        // An operation that hands back no handle cannot hand back null: no fault then.
    }
    // Reached for kind 0, for an empty list and for a refused null handle.
    return "no fault";
}

void CheckAccounting(const simhost::Host& host, const std::string& context,
                     std::size_t excusedHandles) {
    simhost::Accounting a = host.GetAccounting();
    // Capped by min because the count is unsigned: 3 leaked with 5 excused gives 0 instead of
    // wrapping to a huge number.
    a.memory_handles_leaked -= std::min(a.memory_handles_leaked, excusedHandles);
    if (a.Clean()) {
        return;
    }
    std::string suites;
    for (const std::string& suite : a.suites_unreleased) {
        suites += " " + suite;
    }
    Finding("host accounting",
            "%s: suites unreleased:%s; streams %zu, batches %zu, handles leaked "
            "%zu, handles locked %zu, stream values %zu",
            context.c_str(), suites.empty() ? " none" : suites.c_str(), a.streams_undisposed,
            a.batches_open, a.memory_handles_leaked, a.memory_handles_locked,
            a.stream_values_undisposed);
}

}  // namespace fuzz
