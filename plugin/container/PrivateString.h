// The container's string: UTF-16 code units owned by the object, without a terminator.
#pragma once

#include <cstdint>

class PrivateString {
  public:
    // A proxy for one code unit. It is valid while its string is set and its index lies inside
    // the string as it is at the moment of use; an invalid proxy reads 0 and ignores stores.
    class PChar {
      public:
        PChar(PrivateString* string, int64_t index) : string_(string), index_(index) {}
        PChar(const PChar&) = default;

        operator unsigned short() const;
        PChar& operator=(unsigned short unit);
        // Stores what the other proxy reads (0 when it is not valid).
        PChar& operator=(const PChar& other);

      private:
        bool Valid() const;

        PrivateString* string_;
        int64_t index_;  // -1 when the index asked for was outside the string
    };

    PrivateString();
    // One code unit per byte of the zero-terminated text (bytes 0x80 to 0xFF become the code
    // units of the same value, as in Latin-1). Empty when storage cannot be had.
    explicit PrivateString(const char* text);
    ~PrivateString();

    PrivateString(const PrivateString&) = delete;
    PrivateString& operator=(const PrivateString&) = delete;

    // Replaces the content with text as the constructor does; false (and empty) without storage.
    bool Set(const char* text);
    // Makes room for count code units of unspecified value; false (and empty) without storage.
    bool Init(int64_t count);
    int64_t GetLength() const { return length_; }

    PChar operator[](int64_t index);
    const PChar operator[](int64_t index) const;

  private:
    void Release();

    friend void GetUcBlock(const PrivateString& string, unsigned short* out, int64_t count);
    friend void SetUcBlock(PrivateString& string, const unsigned short* units, int64_t count);

    unsigned short* units_;  // from MemAlloc; null while there is no storage
    int64_t length_;
};

// Copies the first min(count, length) code units into out; nothing beyond them, no terminator.
void GetUcBlock(const PrivateString& string, unsigned short* out, int64_t count);

// Makes the content a copy of the first count units (empty for a count of 0 or less, or when
// storage cannot be had).
void SetUcBlock(PrivateString& string, const unsigned short* units, int64_t count);
