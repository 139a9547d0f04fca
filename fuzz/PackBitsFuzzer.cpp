// PackBits. The first two bytes give a length (little-endian), the rest is the data.
//
// 1. The data, taken as a compressed plane, is decoded into exactly that many bytes and
//    compared with a decoder written here from the format's rules: the same answer and the
//    same bytes produced, also when it fails.
// 2. The data, taken as a plane, is encoded with the capacity the writers give (twice its
//    length), which always fits, and decoded again into its own length: the same bytes.
// 3. The same plane is encoded with the capacity the length names: either it does not fit
//    (0) or it gives exactly the bytes of step 2, and every capacity above their count fits.
// Every buffer is exactly as large as the call is told, so the sanitizer sees any access
// beyond it.
#include <algorithm>
#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "Finding.h"
#include "texture/VLMImageFilter.h"

namespace {

bool ReferenceDecode(const unsigned char* source, int64_t count, unsigned char* destination,
                     int64_t length) {
    int64_t in = 0;
    int64_t out = 0;
    while (out < length) {
        if (in >= count) return false;
        const unsigned header = source[in++];
        if (header == 128) continue;
        if (header < 128) {
            const int64_t n =
                std::min({static_cast<int64_t>(header) + 1, count - in, length - out});
            std::memcpy(destination + out, source + in, static_cast<std::size_t>(n));
            in += n;
            out += n;
        } else {
            if (in >= count) return false;
            const unsigned char value = source[in++];
            const int64_t n = std::min(257 - static_cast<int64_t>(header), length - out);
            std::memset(destination + out, value, static_cast<std::size_t>(n));
            out += n;
        }
    }
    return in == count;
}

// A heap block of exactly n bytes (one byte for n = 0, never touched then), filled with a
// pattern so that bytes left alone compare equal between two decoders.
std::unique_ptr<unsigned char[]> Block(std::size_t n, const unsigned char* copyFrom = nullptr) {
    std::unique_ptr<unsigned char[]> block(new unsigned char[n == 0 ? 1 : n]);
    for (std::size_t i = 0; i < n; ++i) block[i] = copyFrom ? copyFrom[i] : (i * 7 + 3) & 0xFF;
    return block;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return -1;
    const int64_t length = data[0] | (data[1] << 8);
    const int64_t count = static_cast<int64_t>(size - 2);
    const auto source = Block(static_cast<std::size_t>(count), data + 2);

    // 1. Decoding anything into any length.
    auto decoded = Block(static_cast<std::size_t>(length));
    auto expected = Block(static_cast<std::size_t>(length));
    const bool ok = VLMImageFilter::PackBitsDecode(source.get(), count, decoded.get(), length);
    const bool expectedOk = ReferenceDecode(source.get(), count, expected.get(), length);
    FUZZ_CHECK(ok == expectedOk,
               "decoding %" PRId64 " bytes into %" PRId64 ": %d, the rules say %d", count, length,
               ok, expectedOk);
    FUZZ_CHECK(std::memcmp(decoded.get(), expected.get(), static_cast<std::size_t>(length)) == 0,
               "decoding %" PRId64 " bytes into %" PRId64 " produced other bytes", count, length);

    // 2. Round trip at the writers' capacity.
    const int64_t room = 2 * count;
    auto packed = Block(static_cast<std::size_t>(room));
    const int64_t packedBytes =
        VLMImageFilter::PackBitsEncode(source.get(), count, packed.get(), room);
    FUZZ_CHECK(count == 0 ? packedBytes == 0 : packedBytes > 0 && packedBytes <= room,
               "%" PRId64 " bytes encoded into %" PRId64 " with room for %" PRId64, count,
               packedBytes, room);
    if (count > 0) {
        auto unpacked = Block(static_cast<std::size_t>(count));
        FUZZ_CHECK(VLMImageFilter::PackBitsDecode(packed.get(), packedBytes, unpacked.get(), count),
                   "the encoding of %" PRId64 " bytes does not decode", count);
        FUZZ_CHECK(std::memcmp(unpacked.get(), source.get(), static_cast<std::size_t>(count)) == 0,
                   "the encoding of %" PRId64 " bytes decodes to other bytes", count);
    }

    // 3. Any capacity.
    const int64_t capacity = length;
    auto tight = Block(static_cast<std::size_t>(capacity));
    const int64_t tightBytes =
        VLMImageFilter::PackBitsEncode(source.get(), count, tight.get(), capacity);
    if (tightBytes != 0) {
        FUZZ_CHECK(
            tightBytes == packedBytes && tightBytes <= capacity &&
                std::memcmp(tight.get(), packed.get(), static_cast<std::size_t>(tightBytes)) == 0,
            "capacity %" PRId64 " gave %" PRId64 " bytes, not the %" PRId64 " of the full encoding",
            capacity, tightBytes, packedBytes);
    } else {
        FUZZ_CHECK(count == 0 || capacity <= packedBytes,
                   "%" PRId64 " bytes did not fit a capacity of %" PRId64
                   " though they encode into %" PRId64,
                   count, capacity, packedBytes);
    }
    return 0;
}
