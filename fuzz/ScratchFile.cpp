/*
 * Keeps one input file in a directory of the process's own. Construction picks a base directory,
 * sweeps out what ended processes left there, makes a new directory and derives both forms of the
 * path from it. The process id in the directory's name lets a later process tell whether the owner
 * still runs.
 */
#include "ScratchFile.h"

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "Finding.h"

namespace fuzz {

namespace {

constexpr char kPrefix[] = "karvos-fuzz-";

// A process that ends in a crash runs no destructor, and libFuzzer's fork mode ends many: the
// directories of processes that are gone are removed by the next one to start.
void RemoveDirectoriesOfEndedProcesses(const std::string& base) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(base, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(kPrefix, 0) != 0) continue;
        // Parsing stops at the dash after the id, so karvos-fuzz-123-ab12Cd gives 123; a name
        // without a number gives 0 and is skipped.
        const int64_t pid = std::strtoll(name.c_str() + sizeof(kPrefix) - 1, nullptr, 10);
        // Signal 0 only probes. A live process of another user fails with EPERM, so only ESRCH
        // means gone.
        if (pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
            std::filesystem::remove_all(entry.path(), error);
        }
    }
}

std::string MakePrivateDirectory() {
    std::string base = "/tmp";
    struct stat info {};
    if (stat("/dev/shm", &info) == 0 && S_ISDIR(info.st_mode) && access("/dev/shm", W_OK) == 0) {
        base = "/dev/shm";
    } else if (const char* tmp = std::getenv("TMPDIR"); tmp != nullptr && *tmp != '\0') {
        base = tmp;
    }
    RemoveDirectoriesOfEndedProcesses(base);
    std::string pattern = base + "/" + kPrefix + std::to_string(getpid()) + "-XXXXXX";
    // mkdtemp replaces the six X in place, so pattern then holds the real name.
    if (mkdtemp(pattern.data()) == nullptr) {
        Finding("setup", "cannot make a scratch directory under %s", base.c_str());
    }
    return pattern;
}

}  // namespace

ScratchFile::ScratchFile(const std::string& name)
    : directory_(MakePrivateDirectory()), path_(directory_ + "/" + name) {
    for (unsigned char c : path_) {
        path16_.push_back(c);
    }
    path16_.push_back(0);
}

ScratchFile::~ScratchFile() {
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
}

void ScratchFile::Write(const std::uint8_t* data, std::size_t size) const {
    std::FILE* out = std::fopen(path_.c_str(), "wb");
    // Buffered bytes may fail to reach the file only at fclose, so its result counts too.
    if (out == nullptr || (size > 0 && std::fwrite(data, 1, size, out) != size) ||
        std::fclose(out) != 0) {
        Finding("setup", "cannot write %s", path_.c_str());
    }
}

}  // namespace fuzz
