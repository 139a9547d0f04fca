// Test support: builds container files byte by byte, so each test shows the exact bytes it
// feeds the reader (or expects from the writer).
#pragma once

#include <cstdint>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

namespace fixture {

using ByteVector = std::vector<uint8_t>;

class Bytes {
  public:
    // Raw bytes, without a tag.
    Bytes& Raw(std::initializer_list<int> bytes) {
        for (int b : bytes) data_.push_back(static_cast<uint8_t>(b));
        return *this;
    }
    Bytes& Raw(const ByteVector& bytes) {
        data_.insert(data_.end(), bytes.begin(), bytes.end());
        return *this;
    }
    template <typename T>
    Bytes& Scalar(T value) {
        uint8_t raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));
        data_.insert(data_.end(), raw, raw + sizeof(T));
        return *this;
    }
    Bytes& Raw64(int64_t value) { return Scalar(value); }

    // The container header: magic 'AK9X' and an identification ('Velm' by default).
    Bytes& Header(int64_t ident = 0x56656C6D) { return Raw64(0x414B3958).Raw64(ident); }

    // Typed values: tag, then payload.
    Bytes& Char(int8_t v) { return Tag(11).Scalar(v); }
    Bytes& UChar(uint8_t v) { return Tag(12).Scalar(v); }
    Bytes& Word(int16_t v) { return Tag(13).Scalar(v); }
    Bytes& UWord(uint16_t v) { return Tag(14).Scalar(v); }
    Bytes& Long(int64_t v) { return Tag(15).Scalar(v); }
    Bytes& ULong(uint64_t v) { return Tag(16).Scalar(v); }
    Bytes& Real(float v) { return Tag(19).Scalar(v); }
    Bytes& LReal(double v) { return Tag(20).Scalar(v); }
    Bytes& Bool(uint8_t byte) { return Tag(21).Scalar(byte); }
    Bytes& Memory(const ByteVector& bytes) {
        return Tag(128).Raw64(static_cast<int64_t>(bytes.size())).Raw(bytes);
    }
    // A Memory-like value whose count says what it likes.
    Bytes& Counted(uint8_t tag, int64_t count, const ByteVector& bytes) {
        return Tag(tag).Raw64(count).Raw(bytes);
    }
    Bytes& String(const std::u16string& units) {
        Tag(130).Raw64(static_cast<int64_t>(units.size() * 2));
        for (char16_t u : units) Scalar(static_cast<uint16_t>(u));
        return *this;
    }
    Bytes& Start(int64_t id, int64_t version) { return Tag(1).Raw64(id).Raw64(version); }
    Bytes& End() { return Tag(2); }
    Bytes& Tag(uint8_t tag) {
        data_.push_back(tag);
        return *this;
    }

    const ByteVector& data() const { return data_; }
    size_t size() const { return data_.size(); }

  private:
    ByteVector data_;
};

inline void WriteFile(const std::string& path, const ByteVector& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

inline ByteVector ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return ByteVector(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace fixture
