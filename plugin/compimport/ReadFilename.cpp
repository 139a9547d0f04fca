#include "compimport/ReadFilename.h"

#include <cstring>
#include <string>

#include "compimport/DocumentPaths.h"
#include "document/TokenReaders.h"
#include "files/FileCheck.h"
#include "files/TextConvert.h"

namespace {

inline bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

void Store(char** dest, const std::string& text) {
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    delete[] * dest;
    *dest = copy;
}

// Whether the name stays as it is: its file is there, or the system cannot tell (a path too
// long for it), which must never lead to another file being taken in its place.
bool KeepsName(const std::string& path) {
    return CheckFile(path.c_str()).presence != FilePresence::kMissing;
}

}  // namespace

int ReadFilename(ASCIIParser& parser, char** dest, int mode, std::string* asWritten,
                 std::vector<std::string>* looked) {
    char c;
    if (parser.currentchar() != '"') {
        do {
            if (!parser.nextchar(&c)) {
                return StopReading(parser, "the file ends before a name in double quotes");
            }
        } while (c != '"');
    }

    std::string name;
    name.reserve(20);
    if (mode == kExtraName) {
        for (;;) {
            if (!parser.nextchar(&c) || IsLineEnd(c)) {
                return StopReading(parser, "a name has no closing double quote on its line");
            }
            if (c == '"') break;
            name.push_back(c);
        }
        // Up to the quote that opens the next name, or the end of the line.
        while (parser.nextchar(&c) && c != '"' && !IsLineEnd(c)) {
        }
        if (name.empty()) return StopReading(parser, "a name is empty");
        Store(dest, name);
        return 1;
    }

    size_t lastQuote = std::string::npos;
    for (;;) {
        if (!parser.nextchar(&c)) {
            return StopReading(parser, "a file name must be followed by a line end");
        }
        if (IsLineEnd(c)) break;
        if (c == '"') lastQuote = name.size();
        name.push_back(c);
    }
    if (lastQuote == std::string::npos) {
        return StopReading(parser, "a file name has no closing double quote on its line");
    }
    if (lastQuote == 0) return StopReading(parser, "a file name is empty");
    name.resize(lastQuote);
    Store(dest, name);
    if (asWritten != nullptr) *asWritten = name;
    std::vector<std::string> tried;
    auto lookAt = [&tried](const std::string& path) {
        if (tried.empty() || tried.back() != path) tried.push_back(path);
    };
    if (looked != nullptr) looked->clear();

    const std::string document = parser.filename.text != nullptr ? parser.filename.text : "";
    const size_t directoryLength = DirectoryLength(document, kHostPathStyle);
    // The name is decoded for escapes when its file is opened; the host's directory holds none.
    const std::string directory = directoryLength == std::string::npos
                                      ? std::string()
                                      : KeepBackslashes(document.substr(0, directoryLength));
    // A relative name is the document's, never the working folder of whichever process runs
    // the host.
    if (IsRelativeName(name) && !directory.empty()) {
        const std::string beside = directory + name;
        lookAt(beside);
        if (KeepsName(beside)) {
            Store(dest, beside);
            if (looked != nullptr) looked->swap(tried);
            return 1;
        }
    } else {
        lookAt(name);
        if (KeepsName(name)) {
            if (looked != nullptr) looked->swap(tried);
            return 1;
        }
    }

    // A document moved away from where it was rendered still finds the files beside it,
    // whichever system wrote the name.
    const size_t baseStart = WrittenNameStart(name);
    if (directory.empty() || baseStart == std::string::npos) {
        if (looked != nullptr) looked->swap(tried);
        return StopReading(parser,
                           "a file that is not there, named without a folder to look beside "
                           "the document for it");
    }
    Store(dest, directory + name.substr(baseStart));
    lookAt(*dest);
    if (looked != nullptr) looked->swap(tried);
    return 1;
}
