// The composition "Camera+Light": with non-square pixels the 3D layers of a document live in a
// square-pixel composition of their own, nested in the first composition and scaled back to
// its pixel aspect.
#pragma once

#include "HostSDK.h"
#include "host/AEGP_SuiteHandler.h"

struct tagProjectSettings;

// Creates the composition in the first composition's folder and adds it as a layer of the
// first composition. *comp receives the new composition; *added is false when the host would
// not take it as a layer (nothing more is done then). 0 or the code of the host call that
// failed.
A_Err CreateCameraLightComp(AEGP_SuiteHandler* handler, tagProjectSettings* model, AEGP_CompH* comp,
                            bool* added);
