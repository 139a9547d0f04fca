#include "container/PrivateString.h"

#include <cstring>
#include <limits>

#include "container/MemAlloc.h"

namespace {

constexpr long kMaxUnits = std::numeric_limits<long>::max() / sizeof(unsigned short);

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

bool PrivateString::Init(long count) {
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
    const long count = text != nullptr ? static_cast<long>(std::strlen(text)) : 0;
    if (!Init(count)) {
        return false;
    }
    for (long i = 0; i < count; ++i) {
        units_[i] = static_cast<unsigned char>(text[i]);
    }
    return true;
}

PrivateString::PChar PrivateString::operator[](long index) {
    return PChar(this, index >= 0 && index < length_ ? index : -1);
}

const PrivateString::PChar PrivateString::operator[](long index) const {
    // The proxy is const, so it can be read but not stored through.
    return PChar(const_cast<PrivateString*>(this), index >= 0 && index < length_ ? index : -1);
}

void GetUcBlock(const PrivateString& string, unsigned short* out, long count) {
    const long n = count < string.length_ ? count : string.length_;
    if (n > 0) {
        MemCopy(string.units_, out, n * static_cast<long>(sizeof(unsigned short)));
    }
}

void SetUcBlock(PrivateString& string, const unsigned short* units, long count) {
    string.Release();
    if (count <= 0 || units == nullptr || !string.Init(count)) {
        return;
    }
    MemCopy(units, string.units_, count * static_cast<long>(sizeof(unsigned short)));
}
