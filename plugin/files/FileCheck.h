// Whether the file of a name is there, asked of the file system rather than answered by whether
// it could be opened this moment: a file that exists but cannot be opened now (no descriptors
// left, no memory, an I/O error) is still there, and a path the system cannot look up (too
// long) is not known to be missing.
#pragma once

enum class FilePresence {
    kPresent,  // a regular file that can be read, or that exists but cannot be opened now
    kMissing,  // nothing of that name, a folder or a special file, or not readable by permission
    kUnknown   // the system could not tell (a path too long, a loop of links, an I/O error)
};

struct FileCheck {
    FilePresence presence;
    // The system's errno value: why kUnknown, or why a present file could not be opened now;
    // 0 otherwise.
    int error;
};

// The 8-bit name as BaseFile::Open takes it ("\u%04x" escapes decoded, then the file system's
// form of the path).
FileCheck CheckFile(const char* name);
