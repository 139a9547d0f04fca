// Windows: names are opened by their UTF-16 form; the temporary is created with _O_EXCL, synced
// with _commit and moved over the target with MoveFileExW, which replaces a file in one step.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <string>

#include "FileReplace.h"
#include "WideText_windows.h"

namespace file_replace {

namespace {

using tool_text::Wide;

// FormatMessageW allocates the buffer itself and stores its address in text, which is why the
// pointer's own address is passed under a cast and LocalFree must release it.
std::string SystemMessage(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string out;
    if (length > 0 && text != nullptr) {
        // The first call only measures the UTF-8 length and the second fills the string. The
        // length is given explicitly, so no terminator is counted.
        const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr,
                                              0, nullptr, nullptr);
        out.assign(static_cast<size_t>(bytes), '\0');
        WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), &out[0], bytes, nullptr,
                            nullptr);
        // System messages end in a full stop and a line break: "Access is denied.\r\n" becomes
        // "Access is denied", ready to stand inside a longer message.
        while (!out.empty() && (out.back() == '\n' || out.back() == '\r' || out.back() == ' ' ||
                                out.back() == '.')) {
            out.pop_back();
        }
    }
    if (text != nullptr) {
        LocalFree(text);
    }
    return out.empty() ? "system error " + std::to_string(code) : out;
}

}  // namespace

std::FILE* CreateNewFile(const std::string& path) {
    const std::wstring wide = Wide(path);
    // Wide returns an empty string without setting errno, so the reason is set here for the
    // caller.
    if (wide.empty()) {
        errno = EINVAL;
        return nullptr;
    }
    const int fd =
        _wopen(wide.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0) {
        return nullptr;
    }
    std::FILE* stream = _fdopen(fd, "wb");
    if (stream == nullptr) {
        // The clean-up calls may change errno, so the _fdopen failure is kept across them. The
        // descriptor is closed first because Windows does not delete a file the runtime still
        // holds open.
        const int saved = errno;
        _close(fd);
        _wremove(wide.c_str());
        errno = saved;
    }
    return stream;
}

// _commit sees only what has reached the descriptor, so bytes still in the stream's buffer must be
// flushed with fflush beforehand.
int SyncFile(std::FILE* stream) { return _commit(_fileno(stream)) == 0 ? 0 : errno; }

int SyncFolderOf(const std::string&) { return 0; }  // MoveOver writes through

int MoveOver(const std::string& from, const std::string& to, std::string* why) {
    const std::wstring wideFrom = Wide(from);
    const std::wstring wideTo = Wide(to);
    if (wideFrom.empty() || wideTo.empty()) {
        *why = "the name is not valid UTF-8";
        return EINVAL;
    }
    if (MoveFileExW(wideFrom.c_str(), wideTo.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return 0;
    }
    // Read at once, because the calls inside SystemMessage can overwrite the thread's last error.
    const DWORD code = GetLastError();
    *why = SystemMessage(code);
    // Callers take 0 as success, so a failure that left no code is reported as EIO.
    return code == 0 ? EIO : static_cast<int>(code);
}

void RemoveFile(const std::string& path) {
    const std::wstring wide = Wide(path);
    if (!wide.empty()) {
        _wremove(wide.c_str());
    }
}

}  // namespace file_replace
