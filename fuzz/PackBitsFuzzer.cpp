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
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "Finding.h"
#include "texture/VLMImageFilter.h"

namespace {

bool ReferenceDecode(const unsigned char* source, long count, unsigned char* destination,
                     long length) {
    long in = 0;
    long out = 0;
    while (out < length) {
        if (in >= count) return false;
        const unsigned header = source[in++];
        if (header == 128) continue;
        if (header < 128) {
            const long n = std::min({static_cast<long>(header) + 1, count - in, length - out});
            std::memcpy(destination + out, source + in, static_cast<std::size_t>(n));
            in += n;
            out += n;
        } else {
            if (in >= count) return false;
            const unsigned char value = source[in++];
            const long n = std::min(257 - static_cast<long>(header), length - out);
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
    const long length = data[0] | (data[1] << 8);
    const long count = static_cast<long>(size - 2);
    const auto source = Block(static_cast<std::size_t>(count), data + 2);

    // 1. Decoding anything into any length.
    auto decoded = Block(static_cast<std::size_t>(length));
    auto expected = Block(static_cast<std::size_t>(length));
    const bool ok = VLMImageFilter::PackBitsDecode(source.get(), count, decoded.get(), length);
    const bool expectedOk = ReferenceDecode(source.get(), count, expected.get(), length);
    FUZZ_CHECK(ok == expectedOk, "decoding %ld bytes into %ld: %d, the rules say %d", count, length,
               ok, expectedOk);
    FUZZ_CHECK(std::memcmp(decoded.get(), expected.get(), static_cast<std::size_t>(length)) == 0,
               "decoding %ld bytes into %ld produced other bytes", count, length);

    // 2. Round trip at the writers' capacity.
    const long room = 2 * count;
    auto packed = Block(static_cast<std::size_t>(room));
    const long packedBytes =
        VLMImageFilter::PackBitsEncode(source.get(), count, packed.get(), room);
    FUZZ_CHECK(count == 0 ? packedBytes == 0 : packedBytes > 0 && packedBytes <= room,
               "%ld bytes encoded into %ld with room for %ld", count, packedBytes, room);
    if (count > 0) {
        auto unpacked = Block(static_cast<std::size_t>(count));
        FUZZ_CHECK(VLMImageFilter::PackBitsDecode(packed.get(), packedBytes, unpacked.get(), count),
                   "the encoding of %ld bytes does not decode", count);
        FUZZ_CHECK(std::memcmp(unpacked.get(), source.get(), static_cast<std::size_t>(count)) == 0,
                   "the encoding of %ld bytes decodes to other bytes", count);
    }

    // 3. Any capacity.
    const long capacity = length;
    auto tight = Block(static_cast<std::size_t>(capacity));
    const long tightBytes =
        VLMImageFilter::PackBitsEncode(source.get(), count, tight.get(), capacity);
    if (tightBytes != 0) {
        FUZZ_CHECK(
            tightBytes == packedBytes && tightBytes <= capacity &&
                std::memcmp(tight.get(), packed.get(), static_cast<std::size_t>(tightBytes)) == 0,
            "capacity %ld gave %ld bytes, not the %ld of the full encoding", capacity, tightBytes,
            packedBytes);
    } else {
        FUZZ_CHECK(count == 0 || capacity <= packedBytes,
                   "%ld bytes did not fit a capacity of %ld though they encode into %ld", count,
                   capacity, packedBytes);
    }
    return 0;
}
