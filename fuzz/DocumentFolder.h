// Where the composition import target puts a document: a folder named by bytes of the input,
// with the files the document names beside it. Folder and file names are taken byte for byte
// (only "/" and NUL are dropped, and "." and ".." avoided), so they reach beyond ASCII and need
// not be valid UTF-8 at all: on this system a name is the bytes it is, and the host converts
// its path to UTF-16 as the simulated host does (simhost/TextCodec.h).
//
// The layout, read from the front of the bytes given: one byte n (0 to 64), then n bytes of
// the folder's name; when siblings are asked for, one byte m (0 to 8), then m files, each one
// byte k (0 to 64), k bytes of its name, two bytes of its size s (little-endian, up to 4096)
// and s bytes of content. What follows is the document. Bytes that run out end the layout
// early: the rest is empty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "A.h"

namespace fuzz {

class DocumentFolder {
  public:
    // Makes the folder inside base, writes the siblings and then the document (named
    // "input.aec") into it; the folder is removed with everything in it when this ends.
    DocumentFolder(const std::string& base, const std::uint8_t* data, std::size_t size,
                   bool withSiblings);
    ~DocumentFolder();
    DocumentFolder(const DocumentFolder&) = delete;
    DocumentFolder& operator=(const DocumentFolder&) = delete;

    // The document's path as bytes, and as the host hands it to the import: zero-terminated
    // UTF-16, converted as the host converts a name.
    const std::string& Path() const { return path_; }
    const std::vector<A_UTF16Char>& Path16() const { return path16_; }
    // Whether the host's UTF-16 form names the same file again when the plug-in converts it
    // back: the path is valid UTF-8.
    bool RoundTrips() const { return roundTrips_; }
    const std::string& FolderName() const { return name_; }

  private:
    std::string folder_;
    std::string name_;
    std::string path_;
    std::vector<A_UTF16Char> path16_;
    bool roundTrips_ = false;
};

}  // namespace fuzz
