// The host's declarations, as every folder of the plug-in reaches them. The four headers come in
// the order the host SDK asks for; built with the host's own SDK (AE_SDK_DIR) they are its
// headers, otherwise ours in sdk/, which give the same binary interface. The plug-in uses only
// names both declare.
#pragma once

// The SDK's order, not the alphabet's.
// clang-format off
#include "AE_GeneralPlug.h"
#include "AE_IO.h"
#include "AE_EffectCBSuites.h"
#include "AE_AdvEffectSuites.h"
// clang-format on
