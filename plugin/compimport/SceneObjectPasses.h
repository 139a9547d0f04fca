// Offering the scene objects of a document to the compositions that were built.
#pragma once

#include "HostSDK.h"
#include "host/AEGP_SuiteHandler.h"

struct tagProjectSettings;

// With a host of version 5.5 or later (version55), every object goes to the first top-level
// composition (or to its "Camera+Light" composition when the pixels are not square) and the
// markers also to every further top-level composition that was created. Each composition
// sees two passes, each walking the objects from the last to the first. An object the host
// refuses (its Add returns 0) ends nothing: every other object is still offered, and the
// refused ones are named in one message after the build. 0, or the code of a host call that
// failed while making "Camera+Light".
A_Err AddSceneObjects(AEGP_SuiteHandler* handler, tagProjectSettings* model);
