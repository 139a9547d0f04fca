/*
 * Sizes the file, loads it into one heap buffer and walks that buffer once with a single pointer,
 * ending each number word in place so that it converts without being copied. The caller's struct
 * is reset first, so a failed open or read leaves it all zero.
 */
#include "BlankSplitPass.h"

#include <cstdio>
#include <memory>

#include "document/TextHelpers.h"

namespace bench {

namespace {

inline bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

inline bool StartsNumber(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '.'; }

}  // namespace

bool SplitOnBlanks(const std::filesystem::path& path, BlankSplit* result) {
    *result = BlankSplit();
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        return false;
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         &std::fclose);
    if (!file) {
        return false;
    }
    // One byte more: the last word is ended in place like every other.
    std::unique_ptr<char[]> text(new char[size + 1]);
    if (std::fread(text.get(), 1, size, file.get()) != size) {
        return false;
    }
    text[size] = '\0';
    char* p = text.get();
    char* const end = p + size;
    while (p < end) {
        while (p < end && IsBlank(*p)) ++p;
        // Trailing blanks end here; going on would count an empty word.
        if (p == end) break;
        char* const word = p;
        while (p < end && !IsBlank(*p)) ++p;
        ++result->words;
        if (StartsNumber(*word)) {
            *p = '\0';  // the blank after it, or the byte past the end
            float value = 0;
            StrToReal(word, value);
            result->sum += value;
            // A lone "-" or "." passes the first-character test and is counted too.
            ++result->numbers;
        }
        // After a last word with no blank behind it, p becomes end + 1, which still ends the loop.
        ++p;
    }
    return true;
}

}  // namespace bench
