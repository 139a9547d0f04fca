/*
 * Keeps an 8-bit path in its own heap buffer. Copies and assignments of text go through Assign,
 * which makes a new buffer, so each object can delete its own.
 */
#include "files/Filename.h"

#include <cstring>

Filename::Filename() : text(nullptr), length(0) {}

// text starts null because Assign deletes what it held before.
Filename::Filename(const char* path) : text(nullptr), length(0) {
    if (path != nullptr) {
        Assign(path, static_cast<int64_t>(std::strlen(path)));
    }
}

Filename::Filename(const Filename& other) : text(nullptr), length(0) {
    if (other.text != nullptr) {
        Assign(other.text, other.length);
    }
}

Filename::~Filename() { delete[] text; }

Filename& Filename::operator=(const Filename& other) {
    // Saves a needless copy; Assign itself copies before it deletes.
    if (this == &other) {
        return *this;
    }
    if (other.text == nullptr) {
        delete[] text;
        text = nullptr;
        length = 0;
    } else {
        Assign(other.text, other.length);
    }
    return *this;
}

void Filename::Assign(const char* source, int64_t sourceLength) {
    // Allocate before releasing, so that a failed allocation leaves this one as it was.
    char* copy = new char[sourceLength + 2];
    std::memcpy(copy, source, static_cast<size_t>(sourceLength));
    // For "abc", five bytes are allocated and indices 3 and 4 hold zeros.
    copy[sourceLength] = '\0';
    copy[sourceLength + 1] = '\0';
    delete[] text;
    text = copy;
    length = sourceLength;
}
