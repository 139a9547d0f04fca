#include "AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <random>

#include "FileReplace.h"

namespace {

// A short name of its own in the target's folder: a rename replaces a file only within one
// file system, and a name built from the target's could exceed the longest name allowed.
std::string TemporaryName(const std::string& target, unsigned attempt) {
    static std::mt19937 generator{std::random_device{}()};
    const std::filesystem::path folder = std::filesystem::u8path(target).parent_path();
    char name[40];
    std::snprintf(name, sizeof name, ".karvos-%08x-%u.tmp", static_cast<unsigned>(generator()),
                  attempt);
    return (folder / name).u8string();
}

std::string Reason(int code) { return code != 0 ? std::strerror(code) : "unknown error"; }

}  // namespace

AtomicFile::AtomicFile(std::string target) : target_(std::move(target)) {}

AtomicFile::~AtomicFile() { Discard(); }

bool AtomicFile::Open(std::string* error) {
    Discard();
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        temporary_ = TemporaryName(target_, attempt);
        errno = 0;
        stream_ = file_replace::CreateNewFile(temporary_);
        if (stream_ != nullptr) {
            created_ = true;
            committed_ = false;
            return true;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    // errno as CreateNewFile's last failure left it (every attempt set it).
    const int code = errno;
    temporary_.clear();
    *error = "cannot create the file: " + Reason(code);
    return false;
}

bool AtomicFile::CloseForWriter(std::string* error) {
    if (stream_ == nullptr) {
        return true;
    }
    std::FILE* const stream = stream_;
    stream_ = nullptr;
    errno = 0;
    if (std::fclose(stream) != 0) {
        return Fail("cannot write the file", errno, error);
    }
    return true;
}

bool AtomicFile::Write(const void* data, std::size_t size, std::string* error) {
    if (stream_ == nullptr) {
        return Fail("cannot write the file", EBADF, error);
    }
    errno = 0;
    if (size > 0 && std::fwrite(data, 1, size, stream_) != size) {
        return Fail("cannot write the file", errno, error);
    }
    return true;
}

bool AtomicFile::Commit(std::string* error) {
    if (!created_ || committed_) {
        return Fail("cannot write the file", EBADF, error);
    }
    // A writer that wrote the temporary by name has flushed and closed it itself.
    if (stream_ != nullptr) {
        errno = 0;
        if (std::fflush(stream_) != 0) {
            return Fail("cannot write the file", errno, error);
        }
        const int synced = file_replace::SyncFile(stream_);
        // A stream that cannot be synced (a pipe, some network shares) is written all the same.
        if (synced != 0 && synced != EINVAL && synced != ENOTSUP) {
            return Fail("cannot write the file", synced, error);
        }
        std::FILE* const stream = stream_;
        stream_ = nullptr;
        errno = 0;
        if (std::fclose(stream) != 0) {
            return Fail("cannot write the file", errno, error);
        }
    }
    std::string why;
    if (file_replace::MoveOver(temporary_, target_, &why) != 0) {
        Discard();
        *error = "cannot replace the file: " + why;
        return false;
    }
    committed_ = true;
    // The new file is in place; only once the folder is synced is it there for good.
    const int synced = file_replace::SyncFolderOf(target_);
    if (synced != 0) {
        *error = "the file was written, but its folder cannot be synced: " + Reason(synced);
        return false;
    }
    return true;
}

bool AtomicFile::Fail(const std::string& what, int code, std::string* error) {
    Discard();
    *error = what + ": " + Reason(code);
    return false;
}

void AtomicFile::Discard() {
    if (stream_ != nullptr) {
        std::fclose(stream_);
        stream_ = nullptr;
    }
    if (created_ && !committed_) {
        file_replace::RemoveFile(temporary_);
    }
    created_ = false;
}

bool WriteFileAtomically(const std::string& path, const void* bytes, std::size_t size,
                         std::string* error) {
    AtomicFile file(path);
    return file.Open(error) && file.Write(bytes, size, error) && file.Commit(error);
}

bool FlushStandardOutput(std::string* error) {
    std::cout.flush();
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    // errno says why only when this flush failed; an earlier failure left only the flag.
    const int code = flushed ? 0 : errno;
    if (flushed && std::ferror(stdout) == 0 && !std::cout.fail()) {
        return true;
    }
    // A write that failed earlier leaves the stream's error flag, not its reason.
    *error = "cannot write to standard output: " +
             (code != 0 ? Reason(code) : std::string("a write to it failed"));
    return false;
}
