// Every reader of the plug-in opens its input by path, so a fuzz input is written to a file
// first. The file lives in a directory private to the process (in memory where the system
// offers /dev/shm), which is removed when the process ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "A.h"

namespace fuzz {

class ScratchFile {
  public:
    // name: the file's name inside the private directory, e.g. "input.aec".
    explicit ScratchFile(const std::string& name);
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    // Replaces the file's content with the bytes.
    void Write(const std::uint8_t* data, std::size_t size) const;

    const std::string& Path() const { return path_; }
    const std::string& Directory() const { return directory_; }
    // The path as the host hands it over: zero-terminated UTF-16.
    const std::vector<A_UTF16Char>& Path16() const { return path16_; }

  private:
    std::string directory_;
    std::string path_;
    std::vector<A_UTF16Char> path16_;
};

}  // namespace fuzz
