// Building the project from a document that was read: everything between the check for the
// host's advanced application suite and the end of the undo group "Import media".
#pragma once

#include "HostSDK.h"
#include "host/AEGP_SuiteHandler.h"

struct tagProjectSettings;

// Checks that the host offers "PF AE Adv App Suite", opens the undo group, finds the root
// folder and builds the compositions first to last, the special passes in their folder and the
// scene objects. The top-level folders go into destination when the host names a folder there
// (the one selected, or the one a file was dropped on), else into the project's root. The undo
// group is ended on every path once it was opened, also when a missing suite is thrown through
// here. 0 on success, else the code to return to the host.
A_Err BuildProject(AEGP_SuiteHandler* handler, tagProjectSettings* model,
                   AEGP_ItemH destination = nullptr);
