#include "files/FileSystemPath.h"
#include "files/Utf16ToUtf8.h"

// Linux and Windows: the representation is UTF-8 (Windows opens it by its UTF-16 form). A
// surrogate without its partner names no file, so it fails the conversion.
bool ConvertPathToFileSystem(const A_UTF16Char* path, char* out, size_t outSize) {
    if (path == nullptr || outSize == 0) {
        return false;
    }
    size_t used = 0;
    const bool converted = EncodeUtf8(path, LoneSurrogate::kFail, [&](char byte) {
        if (used + 1 >= outSize) {  // keep room for the terminator
            return false;
        }
        out[used++] = byte;
        return true;
    });
    if (!converted) {
        return false;
    }
    out[used] = '\0';
    return true;
}
