/*
 * Checks the PackBits encoder and decoder of VLMImageFilter against hand-written byte vectors,
 * then against each other on random planes. Encoder cases go through Encode, which surrounds the
 * call with guard bytes and reduces the result to the packed bytes; decoder cases call
 * PackBitsDecode directly on a guarded buffer. The last test feeds the output of one into the
 * other and also walks the packets. Random planes come from a fixed seed, so a failure repeats on
 * the next run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "container/ByteBuilder.h"
#include "texture/VLMImageFilter.h"

using fixture::ByteVector;

namespace {

// Returns just the packed bytes. A refused encode returns length 0 and so gives an empty vector,
// the same as an empty source, which is why the cases for too little room expect {}. The guard
// check runs before the resize, because the resize cuts the guard bytes off.
ByteVector Encode(const ByteVector& source, int64_t capacity) {
    ByteVector out(static_cast<size_t>(capacity) + 8, 0xEE);  // guard bytes behind the capacity
    const int64_t n = VLMImageFilter::PackBitsEncode(
        source.data(), static_cast<int64_t>(source.size()), out.data(), capacity);
    for (size_t i = static_cast<size_t>(capacity); i < out.size(); ++i) {
        EXPECT_EQ(0xEE, out[i]) << "written beyond the capacity at " << i;
    }
    out.resize(static_cast<size_t>(n));
    return out;
}

// Values wrap after 255, so the bytes are all different only up to n = 256; neighbours differ for
// any n, which keeps the encoder on literals.
ByteVector Distinct(size_t n) {
    ByteVector bytes(n);
    for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(i);
    return bytes;
}

// An inner {0x7F} becomes a vector holding that one byte, so packet headers can be written next to
// generated data.
ByteVector Concat(std::initializer_list<ByteVector> parts) {
    ByteVector all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

}  // namespace

// A run is packed from three equal bytes on and holds at most 128, with header 257 - length. So
// 130 sevens give 0x81 for 128 of them and leave two, too few for a run, as literal 0x01, 7, 7;
// with 131 the three left become 0xFE, 7. A full literal of 128 takes 129 bytes but is refused
// unless one more is free, whereas a shorter literal may end exactly at the capacity.
TEST(PackBitsTest, EncoderVectors) {
    const struct {
        const char* name;
        ByteVector source;
        int64_t capacity;  // 0: twice the source
        ByteVector packed;
    } cases[] = {
        {"run of 4", {0, 0, 0, 0}, 0, {0xFD, 0x00}},
        {"three different", {1, 2, 3}, 0, {0x02, 1, 2, 3}},
        {"two equal stay literal", {1, 1, 2}, 0, {0x02, 1, 1, 2}},
        {"mixed", {5, 5, 5, 1, 2, 2, 2, 2, 3}, 0, {0xFE, 5, 0x00, 1, 0xFD, 2, 0x00, 3}},
        {"run of 130", ByteVector(130, 7), 0, {0x81, 7, 0x01, 7, 7}},
        {"run of 131", ByteVector(131, 7), 0, {0x81, 7, 0xFE, 7}},
        {"run of 128", ByteVector(128, 9), 0, {0x81, 9}},
        {"single byte", {42}, 0, {0x00, 42}},
        {"empty", {}, 8, {}},
        {"128 different, capacity 130", Distinct(128), 130, Concat({{0x7F}, Distinct(128)})},
        {"128 different, capacity 129", Distinct(128), 129, {}},
        {"5 different, capacity 6", Distinct(5), 6, Concat({{0x04}, Distinct(5)})},
        {"5 different, capacity 5", Distinct(5), 5, {}},
        {"129 different: full literal, then one", Distinct(129), 0,
         Concat({{0x7F}, Distinct(128), {0x00, 128}})},
        {"run after literal needs room", {1, 2, 3, 3, 3}, 4, {}},
    };
    for (const auto& c : cases) {
        // The empty source has to name a capacity, since twice its size would be 0.
        const int64_t capacity =
            c.capacity != 0 ? c.capacity : 2 * static_cast<int64_t>(c.source.size());
        EXPECT_EQ(c.packed, Encode(c.source, capacity)) << c.name;
    }
}

// Success needs both ends to meet: the destination filled and the source used up. A header below
// 128 copies header + 1 bytes, one above 128 repeats the next byte 257 - header times (0xFD gives
// 4), and 0x80 produces nothing.
TEST(PackBitsTest, DecoderVectors) {
    const struct {
        const char* name;
        ByteVector packed;
        int64_t length;
        bool ok;
        ByteVector produced;  // the first bytes of the destination afterwards
    } cases[] = {
        {"run", {0xFD, 0}, 4, true, {0, 0, 0, 0}},
        {"run cut at the end", {0xFD, 0}, 3, true, {0, 0, 0}},
        {"run too short", {0xFD, 0}, 5, false, {0, 0, 0, 0}},
        {"a byte left over", {0x02, 1, 2, 3, 0xFF}, 3, false, {1, 2, 3}},
        {"no-op header skipped", {0x80, 0xFD, 0}, 4, true, {0, 0, 0, 0}},
        {"run without its value", {0xFD}, 4, false, {}},
        {"run without its value, length 1", {0xFD}, 1, false, {}},
        {"literal beyond the source copies what is there", {0x05, 1, 2}, 2, true, {1, 2}},
        {"literal beyond the source, too short", {0x05, 1, 2}, 3, false, {1, 2}},
        {"literal cut by the destination leaves bytes over", {0x03, 1, 2, 3, 4}, 2, false, {1, 2}},
        {"mixed", {0xFE, 5, 0x00, 1, 0xFD, 2, 0x00, 3}, 9, true, {5, 5, 5, 1, 2, 2, 2, 2, 3}},
        {"nothing into nothing", {}, 0, true, {}},
        {"something into nothing", {0x00, 1}, 0, false, {}},
        {"empty source", {}, 1, false, {}},
        {"only no-ops", {0x80, 0x80}, 1, false, {}},
    };
    for (const auto& c : cases) {
        ByteVector out(static_cast<size_t>(c.length) + 4, 0xEE);
        EXPECT_EQ(c.ok,
                  VLMImageFilter::PackBitsDecode(
                      c.packed.data(), static_cast<int64_t>(c.packed.size()), out.data(), c.length))
            << c.name;
        // Failing cases are compared too, because the bytes decoded before the failure stay in the
        // destination.
        EXPECT_EQ(c.produced, ByteVector(out.begin(), out.begin() + c.produced.size())) << c.name;
        for (size_t i = static_cast<size_t>(c.length); i < out.size(); ++i) {
            EXPECT_EQ(0xEE, out[i]) << c.name << ": written beyond the length";
        }
    }
}

TEST(PackBitsTest, EveryPlaneSurvivesEncodeAndDecodeWithinTwiceItsSize) {
    std::mt19937 random(5);
    for (size_t size : {1u, 2u, 3u, 127u, 128u, 129u, 255u, 256u, 257u, 1000u, 4099u}) {
        for (int alphabet : {1, 2, 3, 256}) {
            ByteVector plane(size);
            // Short runs of a few values exercise every switch between runs and literals.
            for (size_t i = 0; i < size; ++i) {
                plane[i] = static_cast<uint8_t>(random() % static_cast<unsigned>(alphabet));
            }
            // Twice the size is enough even for a single byte, which packs into exactly two: a
            // header and the value.
            const ByteVector packed = Encode(plane, 2 * static_cast<int64_t>(size));
            ASSERT_FALSE(packed.empty()) << size << "/" << alphabet;
            ByteVector back(size);
            EXPECT_TRUE(VLMImageFilter::PackBitsDecode(packed.data(),
                                                       static_cast<int64_t>(packed.size()),
                                                       back.data(), static_cast<int64_t>(size)))
                << size << "/" << alphabet;
            EXPECT_EQ(plane, back) << size << "/" << alphabet;
            // Steps from header to header: a literal takes its header plus header + 1 bytes, so
            // 0x02 moves on by 4, and a run takes 2. Data bytes are skipped this way, as they may
            // well be 0x80.
            for (size_t i = 0; i < packed.size(); i += packed[i] < 128 ? packed[i] + 2u : 2u) {
                EXPECT_NE(0x80, packed[i]) << "the encoder never emits a no-op";
            }
        }
    }
}
