#include <cstdint>

#include "files/FileSystemPath.h"

// Linux and Windows: the representation is UTF-8 (Windows opens it by its UTF-16 form): surrogate
// pairs are joined into one code point; a surrogate without its partner names no file and fails the
// conversion.
bool ConvertPathToFileSystem(const A_UTF16Char* path, char* out, size_t outSize) {
    if (path == nullptr || outSize == 0) {
        return false;
    }
    size_t used = 0;
    auto put = [&](unsigned value) {
        if (used + 1 >= outSize) {  // keep room for the terminator
            return false;
        }
        out[used++] = static_cast<char>(value);
        return true;
    };
    for (const A_UTF16Char* p = path; *p != 0; ++p) {
        uint32_t codePoint = *p;
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
            if (p[1] < 0xDC00 || p[1] > 0xDFFF) {
                return false;
            }
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (p[1] - 0xDC00);
            ++p;
        } else if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) {
            return false;
        }
        bool fits;
        if (codePoint < 0x80) {
            fits = put(codePoint);
        } else if (codePoint < 0x800) {
            fits = put(0xC0 | (codePoint >> 6)) && put(0x80 | (codePoint & 0x3F));
        } else if (codePoint < 0x10000) {
            fits = put(0xE0 | (codePoint >> 12)) && put(0x80 | ((codePoint >> 6) & 0x3F)) &&
                   put(0x80 | (codePoint & 0x3F));
        } else {
            fits = put(0xF0 | (codePoint >> 18)) && put(0x80 | ((codePoint >> 12) & 0x3F)) &&
                   put(0x80 | ((codePoint >> 6) & 0x3F)) && put(0x80 | (codePoint & 0x3F));
        }
        if (!fits) {
            return false;
        }
    }
    out[used] = '\0';
    return true;
}
