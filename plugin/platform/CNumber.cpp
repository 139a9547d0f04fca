/*
 * Numbers count as readable only with a system C locale and no simulated loss.
 */
#include "platform/CNumber.h"

#include <atomic>

namespace {

std::atomic<bool> g_simulatedMissing{false};

}  // namespace

bool CNumbersIndependentOfLocale() { return !g_simulatedMissing && SystemCLocaleAvailable(); }

void SimulateMissingCLocale(bool missing) { g_simulatedMissing = missing; }
