/*
 * Keeps UTF-16 code units in one heap block with a count and gives access to single units through
 * proxies that recheck their index at each use. Set and SetUcBlock drop the old block before Init
 * allocates the new one, so a failed change leaves the string empty, not as it was.
 */
#include "container/PrivateString.h"

#include <cstring>
#include <limits>

#include "container/MemAlloc.h"

namespace {

// The largest count whose size in bytes still fits int64_t; Init tests it before multiplying.
constexpr int64_t kMaxUnits = std::numeric_limits<int64_t>::max() / sizeof(unsigned short);

}  // namespace

bool PrivateString::PChar::Valid() const {
    return string_ != nullptr && index_ >= 0 && index_ < string_->length_;
}

PrivateString::PChar::operator unsigned short() const {
    return Valid() ? string_->units_[index_] : 0;
}

PrivateString::PChar& PrivateString::PChar::operator=(unsigned short unit) {
    if (Valid()) {
        string_->units_[index_] = unit;
    }
    return *this;
}

// Without this overload a[0] = b[1] would copy the proxy's pointer and index instead of the code
// unit.
PrivateString::PChar& PrivateString::PChar::operator=(const PChar& other) {
    return *this = static_cast<unsigned short>(other);
}

PrivateString::PrivateString() : units_(nullptr), length_(0) {}

PrivateString::PrivateString(const char* text) : units_(nullptr), length_(0) { Set(text); }

PrivateString::~PrivateString() { Release(); }

void PrivateString::Release() {
    MemFree(units_);
    units_ = nullptr;
    length_ = 0;
}

bool PrivateString::Init(int64_t count) {
    Release();
    if (count < 0 || count > kMaxUnits) {
        return false;
    }
    units_ = static_cast<unsigned short*>(MemAlloc(count * sizeof(unsigned short)));
    if (units_ == nullptr) {
        return false;
    }
    length_ = count;
    return true;
}

bool PrivateString::Set(const char* text) {
    const int64_t count = text != nullptr ? static_cast<int64_t>(std::strlen(text)) : 0;
    if (!Init(count)) {
        return false;
    }
    for (int64_t i = 0; i < count; ++i) {
        // Where char is signed, byte 0xE9 would widen to 0xFFE9; going through unsigned char gives
        // 0x00E9.
        units_[i] = static_cast<unsigned char>(text[i]);
    }
    return true;
}

PrivateString::PChar PrivateString::operator[](int64_t index) {
    // An index outside becomes -1, so the proxy stays invalid even if the string grows later.
    return PChar(this, index >= 0 && index < length_ ? index : -1);
}

const PrivateString::PChar PrivateString::operator[](int64_t index) const {
    // The proxy is const, so it can be read but not stored through.
    return PChar(const_cast<PrivateString*>(this), index >= 0 && index < length_ ? index : -1);
}

void GetUcBlock(const PrivateString& string, unsigned short* out, int64_t count) {
    const int64_t n = count < string.length_ ? count : string.length_;
    if (n > 0) {
        MemCopy(string.units_, out, n * static_cast<int64_t>(sizeof(unsigned short)));
    }
}

void SetUcBlock(PrivateString& string, const unsigned short* units, int64_t count) {
    // The old block is freed before the copy, so units must not point into this string's own
    // storage.
    string.Release();
    if (count <= 0 || units == nullptr || !string.Init(count)) {
        return;
    }
    MemCopy(units, string.units_, count * static_cast<int64_t>(sizeof(unsigned short)));
}
