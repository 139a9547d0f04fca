// The codec moves packet bytes in overlapping fixed-size pieces and finds runs eight bytes at a
// time. These tests hold it against the plain byte-by-byte codec, written out here as the
// rules state it: the same result and the same bytes in the whole destination, including
// what lies behind the produced bytes, for planes of every structure, tight capacities, and
// damaged data that fails half way.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "container/ByteBuilder.h"
#include "texture/VLMImageFilter.h"

using fixture::ByteVector;

namespace {

int64_t PlainEncode(const unsigned char* source, int64_t count, unsigned char* destination,
                    int64_t capacity) {
    if (count <= 0 || capacity <= 0) return 0;
    int64_t out = 0;
    int64_t literalStart = 0;
    int64_t literalLength = 0;
    auto closeLiteral = [&](bool full) {
        const int64_t behind = out + 1 + literalLength;
        if (behind > capacity || (full && behind >= capacity)) return false;
        destination[out] = static_cast<unsigned char>(literalLength - 1);
        for (int64_t k = 0; k < literalLength; ++k)
            destination[out + 1 + k] = source[literalStart + k];
        out = behind;
        literalLength = 0;
        return true;
    };
    int64_t i = 0;
    while (i < count) {
        const unsigned char value = source[i];
        if (count - i >= 3 && source[i + 1] == value && source[i + 2] == value) {
            if (literalLength > 0 && !closeLiteral(false)) return 0;
            int64_t run = 3;
            const int64_t limit = count - i < 128 ? count - i : 128;
            while (run < limit && source[i + run] == value) ++run;
            if (out + 2 > capacity) return 0;
            destination[out++] = static_cast<unsigned char>(257 - run);
            destination[out++] = value;
            i += run;
            continue;
        }
        if (literalLength == 0) literalStart = i;
        ++literalLength;
        ++i;
        if (literalLength == 128 && !closeLiteral(true)) return 0;
    }
    if (literalLength > 0 && !closeLiteral(false)) return 0;
    return out;
}

bool PlainDecode(const unsigned char* source, int64_t count, unsigned char* destination,
                 int64_t length) {
    if (count < 0 || length < 0) return false;
    int64_t in = 0;
    int64_t out = 0;
    while (out < length) {
        if (in >= count) return false;
        const unsigned char header = source[in++];
        if (header < 128) {
            for (int64_t n = header + 1; n > 0 && in < count && out < length; --n) {
                destination[out++] = source[in++];
            }
        } else if (header > 128) {
            if (in >= count) return false;
            const unsigned char value = source[in++];
            for (int64_t n = 257 - header; n > 0 && out < length; --n) destination[out++] = value;
        }
    }
    return in == count;
}

// A plane of runs and literals: each stretch is a run (of 1 to 300 bytes) or noise over an
// alphabet of the given size; long noise over 256 values leaves literals of every length.
ByteVector Plane(std::mt19937& random, size_t size, unsigned alphabet) {
    ByteVector plane;
    while (plane.size() < size) {
        const size_t stretch = 1 + random() % (random() % 4 == 0 ? 300 : 12);
        if (random() % 2 == 0) {
            plane.insert(plane.end(), stretch, static_cast<uint8_t>(random() % alphabet));
        } else {
            for (size_t k = 0; k < stretch; ++k) {
                plane.push_back(static_cast<uint8_t>(random() % alphabet));
            }
        }
    }
    plane.resize(size);
    return plane;
}

// Neighbours always differ: nothing but literals.
ByteVector Ramp(size_t size) {
    ByteVector plane(size);
    for (size_t i = 0; i < size; ++i) plane[i] = static_cast<uint8_t>(i % 251);
    return plane;
}

constexpr uint8_t kGuard = 0xEE;

}  // namespace

TEST(PackBitsDifferentialTest, EncoderMatchesThePlainEncoderForEveryCapacity) {
    std::mt19937 random(11);
    for (size_t size : {1u, 2u, 3u, 4u, 9u, 17u, 127u, 128u, 129u, 130u, 256u, 257u, 1000u}) {
        for (unsigned alphabet : {0u, 1u, 2u, 3u, 256u}) {
            const ByteVector plane = alphabet != 0 ? Plane(random, size, alphabet) : Ramp(size);
            const int64_t count = static_cast<int64_t>(size);
            ByteVector expected(2 * size + 16, kGuard);
            const int64_t need = PlainEncode(plane.data(), count, expected.data(), 2 * count);
            ASSERT_GT(need, 0);
            // Every capacity around the one needed, where the two may part: one fits, one
            // falls short at a literal, a run or a full literal's trailing position.
            for (int64_t capacity = 1; capacity <= need + 2; ++capacity) {
                ByteVector want(2 * size + 16, kGuard);
                ByteVector got(2 * size + 16, kGuard);
                const int64_t plain = PlainEncode(plane.data(), count, want.data(), capacity);
                const int64_t fast =
                    VLMImageFilter::PackBitsEncode(plane.data(), count, got.data(), capacity);
                ASSERT_EQ(plain, fast) << size << "/" << alphabet << " capacity " << capacity;
                // The same bytes written, also by an encode that gave up half way, and
                // nothing behind them.
                ASSERT_EQ(want, got) << size << "/" << alphabet << " capacity " << capacity;
            }
        }
    }
}

TEST(PackBitsDifferentialTest, DecoderMatchesThePlainDecoderOnWholeCutAndDamagedData) {
    std::mt19937 random(12);
    for (size_t size : {1u, 2u, 3u, 5u, 16u, 17u, 31u, 128u, 129u, 600u, 4096u}) {
        // Alphabet 0: no repeats at all, so that the plane packs into full literals.
        for (unsigned alphabet : {0u, 1u, 3u, 256u}) {
            const ByteVector plane = alphabet != 0 ? Plane(random, size, alphabet) : Ramp(size);
            ByteVector packed(2 * size + 16);
            packed.resize(static_cast<size_t>(PlainEncode(plane.data(), static_cast<int64_t>(size),
                                                          packed.data(),
                                                          static_cast<int64_t>(packed.size()))));
            std::vector<ByteVector> inputs = {packed};
            // Cut short, one byte over, headers changed to no-ops and to other lengths.
            inputs.emplace_back(packed.begin(), packed.end() - 1);
            inputs.emplace_back(packed.begin(), packed.begin() + packed.size() / 2);
            inputs.push_back(packed);
            inputs.back().push_back(0x00);
            for (int damage = 0; damage < 6; ++damage) {
                ByteVector bad = packed;
                bad[random() % bad.size()] = static_cast<uint8_t>(random());
                inputs.push_back(bad);
            }
            for (const ByteVector& input : inputs) {
                // Destinations shorter and longer than the plane, so packets are cut.
                for (int64_t length :
                     {static_cast<int64_t>(size), static_cast<int64_t>(size) - 1,
                      static_cast<int64_t>(size) + 3, static_cast<int64_t>(size / 3)}) {
                    if (length < 0) continue;
                    ByteVector want(static_cast<size_t>(length) + 32, kGuard);
                    ByteVector got(want.size(), kGuard);
                    const int64_t n = static_cast<int64_t>(input.size());
                    const bool plain = PlainDecode(input.data(), n, want.data(), length);
                    const bool fast =
                        VLMImageFilter::PackBitsDecode(input.data(), n, got.data(), length);
                    ASSERT_EQ(plain, fast) << size << "/" << alphabet << " length " << length;
                    // Also after a failure: the bytes produced so far, and nothing else.
                    ASSERT_EQ(want, got) << size << "/" << alphabet << " length " << length;
                }
            }
        }
    }
}
