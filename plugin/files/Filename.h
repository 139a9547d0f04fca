// An owned 8-bit path, as the composition import hands paths around.
#pragma once

#include <cstdint>

class Filename {
  public:
    // Empty: no text, length 0.
    Filename();
    // A copy of the zero-terminated path; a null path gives an empty Filename.
    explicit Filename(const char* path);
    Filename(const Filename& other);
    ~Filename();

    // Replaces the content with a copy of the other's; assigning an empty one empties this one.
    Filename& operator=(const Filename& other);

    // Zero-terminated path, stored in length + 2 bytes; null when empty.
    char* text;
    // Bytes before the terminator.
    int64_t length;

  private:
    void Assign(const char* source, int64_t sourceLength);
};
