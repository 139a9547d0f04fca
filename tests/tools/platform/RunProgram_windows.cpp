// Windows: CreateProcessW with a UTF-16 command line quoted the way programs split it again
// (CommandLineToArgvW and the C runtime), an environment block of this process's variables with
// the given ones on top, and the standard streams on pipes, each read by a thread of its own.
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <thread>
#include <type_traits>

#include "RunProgram.h"

namespace test_process {

namespace {

struct CloseHandleDeleter {
    void operator()(HANDLE handle) const {
        if (handle != nullptr && handle != INVALID_HANDLE_VALUE) {
            CloseHandle(handle);
        }
    }
};
using Handle = std::unique_ptr<std::remove_pointer_t<HANDLE>, CloseHandleDeleter>;

std::wstring Wide(const std::string& utf8) {
    if (utf8.empty()) {
        return std::wstring();
    }
    const int size = static_cast<int>(utf8.size());
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, &wide[0], units);
    return wide;
}

// One argument as the splitting rules read it back: quoted when it is empty or holds blanks or
// quotes; inside the quotes a quote is escaped with a backslash, and backslashes are doubled
// where a quote (or the closing one) follows them.
std::wstring QuoteArgument(const std::wstring& arg) {
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        return arg;
    }
    std::wstring quoted = L"\"";
    for (std::size_t i = 0;; ++i) {
        std::size_t backslashes = 0;
        while (i < arg.size() && arg[i] == L'\\') {
            ++i;
            ++backslashes;
        }
        if (i == arg.size()) {
            quoted.append(backslashes * 2, L'\\');
            break;
        }
        if (arg[i] == L'"') {
            quoted.append(backslashes * 2 + 1, L'\\');
        } else {
            quoted.append(backslashes, L'\\');
        }
        quoted += arg[i];
    }
    return quoted + L"\"";
}

std::wstring Upper(std::wstring text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(towupper(c)); });
    return text;
}

// A variable's name; the entries Windows keeps for each drive's folder ("=C:=C:\...") are named
// with their leading '='.
std::wstring NameOf(const std::wstring& entry) {
    const std::size_t eq = entry.find(L'=', 1);
    return Upper(entry.substr(0, eq));
}

// This process's environment with the assignments on top, sorted by name without regard to
// case, as a block of zero-terminated entries ending with an empty one.
std::wstring EnvironmentBlock(const std::vector<std::string>& assignments) {
    std::vector<std::wstring> entries;
    std::vector<std::wstring> added;
    for (const std::string& a : assignments) {
        added.push_back(Wide(a));
    }
    const std::unique_ptr<wchar_t, decltype(&FreeEnvironmentStringsW)> current(
        GetEnvironmentStringsW(), &FreeEnvironmentStringsW);
    for (const wchar_t* p = current.get(); p != nullptr && *p != L'\0'; p += wcslen(p) + 1) {
        const std::wstring entry = p;
        const bool replaced = std::any_of(added.begin(), added.end(), [&](const std::wstring& a) {
            return NameOf(a) == NameOf(entry);
        });
        if (!replaced) {
            entries.push_back(entry);
        }
    }
    entries.insert(entries.end(), added.begin(), added.end());
    std::stable_sort(
        entries.begin(), entries.end(),
        [](const std::wstring& a, const std::wstring& b) { return NameOf(a) < NameOf(b); });
    std::wstring block;
    for (const std::wstring& entry : entries) {
        block += entry;
        block += L'\0';
    }
    block += L'\0';
    return block;
}

std::string SystemError(const char* what) {
    return std::string(what) + ": error " + std::to_string(GetLastError());
}

void ReadAll(HANDLE pipe, std::string* sink) {
    char buffer[65536];
    DWORD n = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &n, nullptr) && n > 0) {
        sink->append(buffer, n);
    }
}

}  // namespace

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::vector<std::string>& environment) {
    ProgramRun run;
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE raw[4] = {};
    if (!CreatePipe(&raw[0], &raw[1], &inherit, 0) || !CreatePipe(&raw[2], &raw[3], &inherit, 0)) {
        run.err = SystemError("cannot make a pipe");
        return run;
    }
    const Handle out_read(raw[0]), err_read(raw[2]);
    Handle out_write(raw[1]), err_write(raw[3]);
    // Only the program's ends are handed on.
    SetHandleInformation(out_read.get(), HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(err_read.get(), HANDLE_FLAG_INHERIT, 0);
    Handle input(CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                             OPEN_EXISTING, 0, nullptr));

    std::error_code ec;
    const std::filesystem::path file =
        std::filesystem::absolute(std::filesystem::u8path(program), ec);
    const std::wstring application = file.wstring();
    std::wstring command = L"\"" + application + L"\"";
    for (const std::string& arg : args) {
        command += L" " + QuoteArgument(Wide(arg));
    }
    std::wstring env = EnvironmentBlock(environment);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input.get();
    startup.hStdOutput = out_write.get();
    startup.hStdError = err_write.get();
    PROCESS_INFORMATION info{};
    const BOOL started = CreateProcessW(application.c_str(), &command[0], nullptr, nullptr, TRUE,
                                        CREATE_UNICODE_ENVIRONMENT | CREATE_NO_WINDOW, &env[0],
                                        nullptr, &startup, &info);
    out_write.reset();
    err_write.reset();
    input.reset();
    if (!started) {
        run.err = SystemError(("cannot start " + program).c_str());
        return run;
    }
    const Handle process(info.hProcess), thread(info.hThread);

    std::thread err_reader(ReadAll, err_read.get(), &run.err);
    ReadAll(out_read.get(), &run.out);
    err_reader.join();
    WaitForSingleObject(process.get(), INFINITE);
    DWORD code = 0;
    run.exit_code = GetExitCodeProcess(process.get(), &code) ? static_cast<int>(code) : -1;
    return run;
}

}  // namespace test_process
