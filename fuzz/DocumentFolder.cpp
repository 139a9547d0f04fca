/*
 * Turns the front of a fuzz input into a folder with optional sibling files, then writes the
 * remaining bytes as the document. One cursor runs through the input strictly in order, so moving
 * a single read changes the meaning of the bytes after it. The constructor makes the folder before
 * the files in it, and the destructor deletes the whole tree. A setup step that fails aborts the
 * process.
 */
#include "DocumentFolder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "Finding.h"
#include "simhost/TextCodec.h"

namespace fuzz {

namespace {

constexpr std::size_t kLongestName = 64;
constexpr std::size_t kMostSiblings = 8;
constexpr std::size_t kLargestSibling = 4096;

// The cursor at_ never passes size_, so size_ - at_ cannot wrap; at the end Byte gives 0 and Bytes
// a shorter string.
class Reader {
  public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::size_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::string Bytes(std::size_t count) {
        const std::size_t taken = std::min(count, size_ - at_);
        std::string out(reinterpret_cast<const char*>(data_ + at_), taken);
        at_ += taken;
        return out;
    }
    std::string Rest() { return Bytes(size_ - at_); }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// One component of a path from any bytes: without separators and NUL, never empty, "." or "..".
std::string ComponentFrom(const std::string& bytes) {
    std::string name;
    for (char c : bytes) {
        if (c != '/' && c != '\0') name += c;
    }
    // Empty input becomes "_", "." becomes "._" and ".." becomes ".._", so the name stays inside
    // its parent folder.
    if (name.empty() || name == "." || name == "..") name += "_";
    return name;
}

void WriteFile(const std::string& path, const std::string& content) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr ||
        (!content.empty() &&
         std::fwrite(content.data(), 1, content.size(), out) != content.size()) ||
        std::fclose(out) != 0) {
        Finding("setup", "cannot write %s", path.c_str());
    }
}

}  // namespace

DocumentFolder::DocumentFolder(const std::string& base, const std::uint8_t* data, std::size_t size,
                               bool withSiblings) {
    Reader in(data, size);
    name_ = ComponentFrom(in.Bytes(in.Byte() % (kLongestName + 1)));
    folder_ = base + "/" + name_;
    // An existing folder is accepted: a run that aborted never reached the destructor that removes
    // it.
    if (mkdir(folder_.c_str(), 0700) != 0 && errno != EEXIST) {
        Finding("setup", "cannot make the folder %s", folder_.c_str());
    }
    if (withSiblings) {
        const std::size_t count = in.Byte() % (kMostSiblings + 1);
        for (std::size_t i = 0; i < count; ++i) {
            const std::string sibling = ComponentFrom(in.Bytes(in.Byte() % (kLongestName + 1)));
            // Read in its own statement, because the operands of | have no fixed order of
            // evaluation. Bytes 00 10 give 4096, the largest size; 01 10 give 4097, which wraps to
            // 0.
            const std::size_t low = in.Byte();
            const std::size_t bytes = (low | (in.Byte() << 8)) % (kLargestSibling + 1);
            WriteFile(folder_ + "/" + sibling, in.Bytes(bytes));
        }
    }
    // Written last: a sibling of the document's own name gives way to it.
    path_ = folder_ + "/input.aec";
    WriteFile(path_, in.Rest());
    const std::u16string wide = simhost::Utf8ToUtf16(path_);
    path16_.assign(wide.begin(), wide.end());
    path16_.push_back(0);
    roundTrips_ = simhost::IsValidUtf8(path_);
}

DocumentFolder::~DocumentFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

}  // namespace fuzz
