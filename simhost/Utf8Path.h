// File names inside the host and its tools are UTF-8 on every system. std::filesystem takes
// them by that form (on Windows it holds them as UTF-16 and opens files by it), so names outside
// the system's code page work alike everywhere.
#pragma once

#include <filesystem>
#include <string>

namespace simhost {

// The path a UTF-8 name stands for; empty when it cannot be one on this system (on Windows: the
// text is not valid UTF-8).
std::filesystem::path PathFromUtf8(const std::string& utf8);

std::string Utf8FromPath(const std::filesystem::path& path);

// Whether there is a file or folder of that name.
bool FileExists(const std::string& utf8);

// The last part of a name, after the last of the system's separators ('/', and '\' on Windows).
std::string FileNameOf(const std::string& utf8);

// The absolute, lexically normal form of a name, with the system's preferred separators (on
// Windows a drive letter and '\'); the name as it is when the system cannot tell.
std::string AbsoluteUtf8(const std::string& utf8);

}  // namespace simhost
