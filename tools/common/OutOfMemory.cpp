/*
 * Finds out what ended the program by rethrowing the current exception inside the terminate
 * handler, then exits or aborts accordingly.
 */
#include "OutOfMemory.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

namespace {

const char* g_tool = "tool";

[[noreturn]] void OnTerminate() {
    if (const std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::bad_alloc&) {
            std::fprintf(stderr, "%s: out of memory\n", g_tool);
            std::fflush(stderr);
            // _Exit runs no destructors or atexit handlers, which could need memory again.
            std::_Exit(2);
        } catch (...) {
        }
    }
    std::abort();
}

}  // namespace

void ExitWithTwoWhenMemoryRunsOut(const char* tool) {
    g_tool = tool;
    std::set_terminate(OnTerminate);
}
