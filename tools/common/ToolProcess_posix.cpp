// Systems other than Windows: arguments are bytes already (UTF-8), the standard streams do not
// translate, and Linux names the running program in /proc.
#include <filesystem>
#include <system_error>

#include "ToolProcess.h"

namespace tool_process {

std::vector<std::string> Arguments(int argc, char** argv) {
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

void UseBinaryStandardStreams() {}

std::string ExecutablePath(const char* argv0) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        exe = std::filesystem::absolute(argv0 != nullptr ? argv0 : "", ec);
    }
    return exe.u8string();
}

}  // namespace tool_process
