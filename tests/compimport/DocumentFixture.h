// Test support: a composition document written to a private directory and read into a model.
// "@" in a document stands for that directory, so names can point next to the document.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "compimport/CComposition.h"
#include "compimport/CFileItem.h"
#include "compimport/tagProjectSettings.h"
#include "document/ASCIIParser.h"
#include "files/Filename.h"
#include "files/TestTempDir.h"
#include "files/TextConvert.h"

namespace fixture {

// The settings every document needs, on line 2.
inline const char kHeaderAndSettings[] =
    "KARVOS 9X COMPOSITION\n"
    "RESOLUTION 640 480 FROM 0 TO 9 RANGE 10 FPS 25\n";

struct Document {
    // existing: files made beside the document before it is read.
    explicit Document(const std::string& content, const std::vector<std::string>& existing = {}) {
        for (const std::string& file : existing) dir.Write(file, "data");
        std::string expanded;
        for (char c : content) {
            if (c == '@') {
                expanded += dir.path().u8string();
            } else {
                expanded += c;
            }
        }
        path = dir.Write("doc.aec", expanded);
        init = parser.Init(Filename(path.c_str()), nullptr, 1, 0);
        result = init == 0 ? model.Read(parser) : -1;
    }

    // "@/file" as the document holds it.
    std::string In(const std::string& file) const { return dir.path().u8string() + "/" + file; }
    // Where a missing file is moved: into the directory of the document's path, as that path
    // writes it ("\" before the file on Windows), its backslashes kept from reading as escapes.
    std::string Beside(const std::string& file) const {
        return KeepBackslashes(path.substr(0, path.size() - std::string("doc.aec").size())) + file;
    }

    TempDir dir;
    std::string path;
    ASCIIParser parser;
    tagProjectSettings model;
    int init = -1;
    int result = -1;
};

// The n-th node of a list (from 0), or null.
template <class Node>
Node* At(const CList<Node>& list, int n) {
    Node* node = list.First();
    while (node != nullptr && n-- > 0) node = list.Next(node);
    return node;
}

inline CComposition* CompAt(const CList<CCompoChild>& list, int n) {
    CCompoChild* child = At(list, n);
    return child != nullptr ? child->Composition() : nullptr;
}

inline CFileItem* FileAt(const CList<CCompoChild>& list, int n) {
    CCompoChild* child = At(list, n);
    return child != nullptr ? child->File() : nullptr;
}

inline std::u16string U16(const A_UTF16Char* text) {
    std::u16string result;
    for (; text != nullptr && *text != 0; ++text) result.push_back(static_cast<char16_t>(*text));
    return result;
}

inline std::string Str(const char* text) { return text != nullptr ? text : "(null)"; }

}  // namespace fixture
