#include "compimport/ImportPath.h"

#include "files/Utf16ToUtf8.h"

std::string ImportPath(const A_UTF16Char* path) {
    std::string out;
    // The path is already open as UTF-16; a lone surrogate here only has to keep the text's
    // other characters, so it is replaced rather than refused.
    EncodeUtf8(path, LoneSurrogate::kReplace, [&out](char byte) {
        out += byte;
        return true;
    });
    return out;
}
