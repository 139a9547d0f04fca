// Windows: the C runtime hands main() its arguments in the code page and writes "\r\n" for
// "\n" on text streams. The arguments are taken from the UTF-16 command line instead, split as
// the runtime splits them, and the standard streams are switched to binary.

// windows.h first: shellapi.h needs its types.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "ToolProcess.h"

namespace tool_process {

namespace {

std::string Utf8(const wchar_t* text) {
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 1) {
        return std::string();
    }
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, &utf8[0], bytes, nullptr, nullptr);
    utf8.resize(static_cast<std::size_t>(bytes - 1));
    return utf8;
}

struct FreeLocal {
    void operator()(wchar_t** block) const { LocalFree(block); }
};

}  // namespace

std::vector<std::string> Arguments(int argc, char** argv) {
    int count = 0;
    const std::unique_ptr<wchar_t*, FreeLocal> wide(CommandLineToArgvW(GetCommandLineW(), &count));
    if (!wide) {
        return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc)
                        : std::vector<std::string>();
    }
    std::vector<std::string> args;
    for (int i = 1; i < count; ++i) {
        args.push_back(Utf8(wide.get()[i]));
    }
    return args;
}

void UseBinaryStandardStreams() {
    std::fflush(stdout);
    std::fflush(stderr);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

std::string ExecutablePath(const char* argv0) {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD units = GetModuleFileNameW(nullptr, &name[0], static_cast<DWORD>(name.size()));
        if (units == 0) {
            std::error_code ec;
            return std::filesystem::absolute(argv0 != nullptr ? argv0 : "", ec).u8string();
        }
        if (units < name.size()) {
            name.resize(units);
            return Utf8(name.c_str());
        }
        name.resize(name.size() * 2);
    }
}

}  // namespace tool_process
