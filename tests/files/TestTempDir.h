// Test support: a private temporary directory for files the tests write.
#pragma once

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fixture {

// A fresh directory, removed with everything in it when the object goes.
class TempDir {
  public:
    TempDir() {
        static std::atomic<int> serial{0};
        const char* base = std::getenv("KARVOS_TMP");
        std::filesystem::path root =
            base != nullptr ? std::filesystem::path(base) : std::filesystem::temp_directory_path();
        path_ = root / ("karvos-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // The full path (UTF-8) of name inside the directory.
    std::string Path(const std::string& name) const {
        return (path_ / std::filesystem::u8path(name)).u8string();
    }

    // Writes content (bytes as given) to name (UTF-8) inside the directory; returns the full
    // path (UTF-8).
    std::string Write(const std::string& name, const std::string& content) const {
        const std::filesystem::path file = path_ / std::filesystem::u8path(name);
        std::ofstream out(file, std::ios::binary);
        out << content;
        return file.u8string();
    }

  private:
    std::filesystem::path path_;
};

}  // namespace fixture
