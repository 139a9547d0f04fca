// Systems other than Windows: arguments are bytes already (UTF-8), the standard streams do not
// translate, and Linux names the running program in /proc, macOS through dyld.
#include <filesystem>
#include <system_error>
#if defined(__APPLE__)
#include <mach-o/dyld.h>

#include <cstdint>
#include <vector>
#endif

#include "ToolProcess.h"

namespace tool_process {

std::vector<std::string> Arguments(int argc, char** argv) {
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

void UseBinaryStandardStreams() {}

std::string ExecutablePath(const char* argv0) {
    std::error_code ec;
#if defined(__APPLE__)
    std::uint32_t size = 0;
    _NSGetExecutablePath(nullptr, &size);
    std::vector<char> name(size + 1, '\0');
    std::filesystem::path exe;
    if (_NSGetExecutablePath(name.data(), &size) == 0) {
        exe = std::filesystem::weakly_canonical(std::filesystem::path(name.data()), ec);
    } else {
        ec = std::make_error_code(std::errc::no_such_file_or_directory);
    }
#else
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
#endif
    if (ec) {
        exe = std::filesystem::absolute(argv0 != nullptr ? argv0 : "", ec);
    }
    return exe.u8string();
}

}  // namespace tool_process
