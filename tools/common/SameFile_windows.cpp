// Windows: a file is its volume's serial number and its file index, as the file opened (links
// followed, without access to its contents) tells GetFileInformationByHandle.
#include <windows.h>

#include <string>

#include "SameFile.h"
#include "WideText_windows.h"

namespace same_file {

using tool_text::Wide;

std::optional<std::string> Identity(const std::string& path) {
    const std::wstring wide = Wide(path);
    if (wide.empty()) {
        return std::nullopt;
    }
    // No access asked for: the file's attributes alone, whoever has it open; a folder too.
    const HANDLE file =
        CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION info;
    const BOOL known = GetFileInformationByHandle(file, &info);
    CloseHandle(file);
    if (!known) {
        return std::nullopt;
    }
    return std::to_string(info.dwVolumeSerialNumber) + ":" +
           std::to_string((static_cast<unsigned long long>(info.nFileIndexHigh) << 32) |
                          info.nFileIndexLow);
}

}  // namespace same_file
