// Outputs that would destroy an input: a tool refuses, before it reads or writes anything, an
// output that names the same file as one of its inputs, be it by the same path, another
// spelling of it ("./shot.aec") or a link (symbolic or hard). The system says which file a
// name stands for: its device and inode (POSIX), its volume and file index (Windows), with
// symbolic links followed. SameFile_posix.cpp and SameFile_windows.cpp hold the two ways.
#pragma once

#include <optional>
#include <string>
#include <vector>

// A file a tool reads or writes, with what it is to the tool ("FILE", "the report").
struct ToolFile {
    std::string role;
    std::string path;  // UTF-8
};

// The message naming both files for the first output that is the same file as an input
// (nothing when none is): 'the report "shot.aec" is the input FILE "./shot.aec"'. An output
// that does not exist yet is no input; two names of files that do not exist are the same
// file only when they are the same path.
std::optional<std::string> OutputOverInput(const std::vector<ToolFile>& inputs,
                                           const std::vector<ToolFile>& outputs);

// A warning for an output whose extension is that of the other kind of file (written names
// what goes into it: "a PNG", "a texture"; unexpected the extension that suggests otherwise,
// such as ".vlm" for a PNG), compared without regard to case; nothing otherwise.
std::optional<std::string> MisleadingExtension(const ToolFile& output, const char* written,
                                               const char* unexpected);

namespace same_file {

// The system's identity of the file path names (links followed), as text that is equal for
// two names of one file; nothing when there is no such file.
std::optional<std::string> Identity(const std::string& path);

}  // namespace same_file
