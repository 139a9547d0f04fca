#include "files/FileSystemPath.h"
#include "files/Utf16ToUtf8.h"

// Linux and Windows: the representation is UTF-8 (Windows opens it by its UTF-16 form), of any
// length. A surrogate without its partner names no file, so it fails the conversion.
bool ConvertPathToFileSystem(const A_UTF16Char* path, std::string* out) {
    out->clear();
    if (path == nullptr) {
        return false;
    }
    const bool converted = EncodeUtf8(path, LoneSurrogate::kFail, [&](char byte) {
        out->push_back(byte);
        return true;
    });
    if (!converted) {
        return false;
    }
    return true;
}
