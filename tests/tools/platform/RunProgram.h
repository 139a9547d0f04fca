// Test support: runs a built program as a user would, with arguments and extra environment
// variables, and gives back its exit code and what it wrote to standard output and error.
// RunProgram_posix.cpp and RunProgram_windows.cpp hold the two ways.
#pragma once

#include <string>
#include <vector>

namespace test_process {

struct ProgramRun {
    int exit_code = -1;  // -1 when the program could not start or did not exit by itself
    std::string out;
    std::string err;  // also why the program could not be started
};

// Runs program (a UTF-8 file name) with args (UTF-8) in this process's environment with the
// variables of environment ("NAME=VALUE") set on top, and waits for it. Its standard input is
// empty. On Windows the program is started directly (CreateProcessW) with its arguments quoted
// on a UTF-16 command line, so that they arrive as given whatever they hold.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::vector<std::string>& environment = {});

// What the system allows a program run by RunLimited: the largest file it may write (SIGXFSZ
// ignored, so that a write past it fails with EFBIG as under a full disk), how many files it
// may have open, how much address space it may map, and a file its standard output goes to
// instead of a pipe. -1 and empty: as for RunProgram. POSIX systems only (RunProgram_posix.cpp).
struct RunLimits {
    long long file_size_bytes = -1;
    long long open_files = -1;
    long long address_space_bytes = -1;
    std::string stdout_file;
};
ProgramRun RunLimited(const std::string& program, const std::vector<std::string>& args,
                      const RunLimits& limits);

}  // namespace test_process
