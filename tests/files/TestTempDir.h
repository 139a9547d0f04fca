// Test support: a private temporary directory for files the tests write.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

namespace fixture {

// A fresh directory, removed with everything in it when the object goes. Its name is made
// unique by creating it: a name another process (ctest runs tests in parallel) or an earlier
// object took is passed over.
class TempDir {
  public:
    TempDir() {
        const char* base = std::getenv("KARVOS_TMP");
        const std::filesystem::path root = base != nullptr ? std::filesystem::u8path(base)
                                                           : std::filesystem::temp_directory_path();
        std::filesystem::create_directories(root);
        static std::atomic<unsigned> serial{0};
        std::random_device entropy;
        std::mt19937_64 random((static_cast<std::uint64_t>(entropy()) << 32) ^ entropy() ^
                               static_cast<std::uint64_t>(
                                   std::chrono::steady_clock::now().time_since_epoch().count()));
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::filesystem::path candidate =
                root / ("karvos-" + std::to_string(random() % 1000000000u) + "-" +
                        std::to_string(serial++));
            std::error_code ec;
            if (std::filesystem::create_directory(candidate, ec)) {
                path_ = candidate;
                return;
            }
        }
        throw std::runtime_error("no fresh temporary directory in " + root.u8string());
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
