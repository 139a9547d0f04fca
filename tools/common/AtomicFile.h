// Files the tools write appear whole or not at all: the bytes go to a new temporary file in the
// target's folder, which is flushed, synced and closed with every error checked and only then
// renamed over the target. On any failure the temporary is removed and the target left exactly
// as it was, so a full disk or a file-size limit never leaves a good file replaced by part of
// a new one. Every writer of the tools goes through this.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

class AtomicFile {
  public:
    // target: a UTF-8 file name. Nothing is created before Open.
    explicit AtomicFile(std::string target);
    // Removes the temporary unless it was committed.
    ~AtomicFile();

    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary, a file of a new name beside the target, open for writing.
    bool Open(std::string* error);

    // The temporary's name, for a writer that opens files by name itself: it may reopen it for
    // writing ("wb") after CloseForWriter and must have closed it before Commit.
    const std::string& TemporaryPath() const { return temporary_; }
    bool CloseForWriter(std::string* error);

    // Appends bytes to the open temporary.
    bool Write(const void* data, std::size_t size, std::string* error);

    // Flushes, syncs and closes the temporary (when it is still open) and renames it over the
    // target. False with the reason when any step fails; the temporary is then gone and the
    // target untouched.
    bool Commit(std::string* error);

  private:
    bool Fail(const std::string& what, int code, std::string* error);
    void Discard();

    std::string target_;
    std::string temporary_;
    std::FILE* stream_ = nullptr;
    bool created_ = false;
    bool committed_ = false;
};

// The whole of bytes written to path as above. False with the reason in *error.
bool WriteFileAtomically(const std::string& path, const void* bytes, std::size_t size,
                         std::string* error);
inline bool WriteFileAtomically(const std::string& path, const std::string& bytes,
                                std::string* error) {
    return WriteFileAtomically(path, bytes.data(), bytes.size(), error);
}

// Flushes standard output and says whether everything written to it arrived: false with the
// reason when a write failed (a full disk, a closed pipe). Tools call it before they exit, so
// that output lost on the way is a failure, never a success.
bool FlushStandardOutput(std::string* error);
