// Test support: documents written to a private temporary directory and opened with a parser.
#pragma once

#include <string>

#include "document/ASCIIParser.h"
#include "files/Filename.h"
#include "files/TestTempDir.h"

namespace fixture {

// content written to a document and opened as the composition import opens it.
struct OpenedText {
    explicit OpenedText(const std::string& content, int eolSignificant = 0,
                        const std::string& name = "doc.aec")
        : path(dir.Write(name, content)) {
        init = parser.Init(Filename(path.c_str()), nullptr, 1, eolSignificant);
    }

    TempDir dir;
    std::string path;
    ASCIIParser parser;
    int init = -1;
};

}  // namespace fixture
