// The host's interface as the simulated host offers it: our declarations in sdk/, under the host
// SDK's header names, included in the SDK's order.
#pragma once

// The SDK's order, not the alphabet's.
// clang-format off
#include "AE_GeneralPlug.h"
#include "AE_IO.h"
#include "AE_EffectCBSuites.h"
#include "AE_AdvEffectSuites.h"
// clang-format on
