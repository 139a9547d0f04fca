// The two kinds of path a composition import splits. A name written in a document may come from
// any system: a document rendered on Windows names D:\renders\shot\plate_0001.png, one from a
// POSIX system /renders/shot/plate_0001.png, and either is imported on every host. The path of
// the document itself is the host's, in the host system's own form.
#pragma once

#include <cstddef>
#include <string>

enum class PathStyle { kPosix, kWindows };

// The form of the paths the host hands over.
#ifdef _WIN32
constexpr PathStyle kHostPathStyle = PathStyle::kWindows;
#else
constexpr PathStyle kHostPathStyle = PathStyle::kPosix;
#endif

// Where the file name of a name written in a document starts: behind its last "/", "\" or ":"
// (POSIX folders; Windows folders, UNC names \\server\share\... included; the colon of a drive
// letter, or a folder of an old Mac OS name). npos when the name has none of them.
size_t WrittenNameStart(const std::string& name);

// The length of the directory part of path, its last separator included: up to the last "/"
// for a POSIX path (":" and "\" are characters of a file name there); up to the last "\" or
// "/" for a Windows path, or "C:" of a drive-relative "C:name". npos when path has no directory.
size_t DirectoryLength(const std::string& path, PathStyle style);

// Whether a name written in a document is relative: it starts with no "/" or "\" and holds no
// ":" (no drive letter, no old Mac OS volume). Such a name is taken from the document's folder.
bool IsRelativeName(const std::string& name);
