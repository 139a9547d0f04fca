// Memory that runs out where no handler can catch it, for the tools: a large JSON value or tree
// needs memory of its own to be taken apart, so a destructor run while a std::bad_alloc unwinds
// can fail once more and end the program through std::terminate. The tools then say so and
// exit with 2 instead of aborting; every file they write is written whole or not at all, so
// nothing half-written is left behind.
#pragma once

// Installs the terminate handler: for a std::bad_alloc it prints "TOOL: out of memory" to
// standard error and exits with 2; for anything else it aborts, as the default does.
void ExitWithTwoWhenMemoryRunsOut(const char* tool);
