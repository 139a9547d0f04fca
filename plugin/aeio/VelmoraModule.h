// The AEIO input module "Velmora 3D", through which the host imports paint-texture files
// (".vlm") as still footage. The entry point fills the module's description and function
// block with these two and registers both with the host.
#pragma once

#include <cstdint>

#include "HostSDK.h"

// Fills the members of a zero-filled module description; returns 0.
int64_t VelmoraConstructModuleInfo(AEIO_ModuleInfo* info);

// Clears the whole function block and fills its first 46 slots with the module's handlers;
// returns 0.
int64_t VelmoraConstructFunctionBlock(AEIO_FunctionBlock4* funcs);
