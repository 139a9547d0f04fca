/*
 * Takes a container file apart into header, tagged values and leftover tail, changes one thing in
 * it and joins the parts again. Parse cuts the bytes up, MutateStructure edits the resulting model
 * in place, and Serialize writes the three parts back in order. Nothing is kept between calls: the
 * state is the model passed in, and the choices made here come from the caller's generator.
 * Payloads hold a value's raw bytes, counts included, so an edit that resizes one must also see to
 * its count.
 */
#include "ContainerModel.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "container/PrivateHyperFile.h"

namespace fuzz {

namespace {

constexpr std::uint8_t kChunkStart = 1;
constexpr std::uint8_t kChunkEnd = 2;
constexpr std::uint8_t kUChar = 12;
constexpr std::uint8_t kLong = 15;
constexpr std::uint8_t kMemory = 128;
constexpr std::uint8_t kString = 130;

// The first character lands in the highest byte, so 'V', 'l', 'T', 'x' gives 0x566C5478. The casts
// to an unsigned byte keep a character above 127 from being sign-extended over the bytes beside
// it.
constexpr std::int64_t FourCC(char a, char b, char c, char d) {
    return (std::int64_t(std::uint8_t(a)) << 24) | (std::int64_t(std::uint8_t(b)) << 16) |
           (std::int64_t(std::uint8_t(c)) << 8) | std::int64_t(std::uint8_t(d));
}

const std::int64_t kChunkIds[] = {
    502, FourCC('V', 'l', 'T', 'x'), FourCC('V', 'l', 'V', 'x'), 599, 110100,
    501, FourCC('V', 'l', 'L', 'y')};

// Small counts and the edges of the 8, 16, 32 and 64-bit ranges, where a size calculation or a
// narrowing cast is likeliest to go wrong.
const std::int64_t kInteresting[] = {0,
                                     1,
                                     -1,
                                     2,
                                     3,
                                     4,
                                     5,
                                     7,
                                     8,
                                     127,
                                     128,
                                     255,
                                     256,
                                     30000,
                                     30001,
                                     65535,
                                     65536,
                                     std::numeric_limits<std::int32_t>::max(),
                                     std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1,
                                     std::int64_t(1) << 32,
                                     std::int64_t(1) << 40,
                                     std::int64_t(1) << 62,
                                     std::numeric_limits<std::int64_t>::max(),
                                     std::numeric_limits<std::int64_t>::max() - 1,
                                     std::numeric_limits<std::int64_t>::min(),
                                     std::numeric_limits<std::int64_t>::min() + 1};

// Lowest byte first: the loop starts at p[7] and shifts each later byte in below it, so eight
// bytes of 0xFF give -1. The caller makes sure that eight bytes are there.
std::int64_t Get64(const std::uint8_t* p) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
    return static_cast<std::int64_t>(v);
}

// The inverse of Get64. It overwrites eight bytes and does not grow the payload, so the payload
// must already be that long.
void Put64(std::uint8_t* p, std::int64_t value) {
    const auto v = static_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Collects the matching indices first, then draws one, so rare values among many others are still
// found. Returns -1 when none matches, which callers must test before indexing.
template <class Pred>
int64_t PickIndex(const ContainerModel& model, std::mt19937_64& random, Pred pred) {
    std::vector<int64_t> candidates;
    for (std::size_t i = 0; i < model.values.size(); ++i) {
        if (pred(model.values[i])) candidates.push_back(static_cast<int64_t>(i));
    }
    // Without this the modulo below would divide by zero.
    if (candidates.empty()) return -1;
    return candidates[random() % candidates.size()];
}

// One past the end record that closes the chunk starting at index start (or the end of the
// values when it is not closed).
std::size_t ChunkEnd(const ContainerModel& model, std::size_t start) {
    // Counts open chunks so that inner end records are passed over: for start, start, end, end
    // from index 0 the depth runs 1, 2, 1, 0 and the result is 4. It relies on start being a chunk
    // start, which SpanEnd checks.
    int64_t depth = 0;
    for (std::size_t i = start; i < model.values.size(); ++i) {
        if (model.values[i].tag == kChunkStart) ++depth;
        if (model.values[i].tag == kChunkEnd && --depth == 0) return i + 1;
    }
    return model.values.size();
}

// A whole chunk, or a single value when index is not a chunk start.
std::size_t SpanEnd(const ContainerModel& model, std::size_t index) {
    return model.values[index].tag == kChunkStart ? ChunkEnd(model, index) : index + 1;
}

// A quarter of the draws stay within 4 of the old value (100 gives 96 to 104), a quarter are any
// 64 bits, and half come from the table.
std::int64_t Interesting(std::mt19937_64& random, std::int64_t old) {
    switch (random() % 4) {
        case 0:
            // Wraps around at the ends of the range, as the file's bytes would.
            return static_cast<std::int64_t>(static_cast<std::uint64_t>(old) + random() % 9 - 4);
        case 1:
            return static_cast<std::int64_t>(random());
        default:
            return kInteresting[random() % std::size(kInteresting)];
    }
}

}  // namespace

ContainerModel ContainerModel::Parse(const std::uint8_t* data, std::size_t size) {
    ContainerModel model;
    // An input of 16 bytes or fewer goes wholly into the header, leaving no values and an empty
    // tail.
    const std::size_t headerBytes = std::min<std::size_t>(size, 16);
    model.header.assign(data, data + headerBytes);
    std::size_t at = headerBytes;
    while (at < size) {
        const std::uint8_t tag = data[at];
        // A negative result marks a value whose size is not fixed by its tag; it carries an
        // eight-byte count in front of its bytes.
        const int64_t fixed = ::FixedPayload(tag);
        std::size_t payload;
        if (fixed >= 0) {
            payload = static_cast<std::size_t>(fixed);
        } else {
            // Must come before the count is read and before the subtraction of 9 below, which
            // would wrap around with fewer than eight bytes left.
            if (size - at - 1 < 8) break;
            const std::int64_t count = Get64(data + at + 1);
            // The count is compared with what remains rather than added to the position, so a huge
            // one cannot overflow. With size 30 and a tag at 16, five bytes remain behind the
            // count: 5 is accepted, 6 ends the parsing.
            if (count < 0 || static_cast<std::uint64_t>(count) > size - at - 9) break;
            payload = 8 + static_cast<std::size_t>(count);
        }
        if (size - at - 1 < payload) break;
        ContainerValue value;
        value.tag = tag;
        value.payload.assign(data + at + 1, data + at + 1 + payload);
        model.values.push_back(std::move(value));
        at += 1 + payload;
    }
    // The position has not moved past a value that did not fit, so the tail begins with that
    // value's tag.
    model.tail.assign(data + at, data + size);
    return model;
}

// Counts go out as they stand in the payloads and are not recomputed, which is how a deliberately
// wrong count reaches the file.
std::vector<std::uint8_t> ContainerModel::Serialize() const {
    std::vector<std::uint8_t> out(header);
    for (const ContainerValue& value : values) {
        out.push_back(value.tag);
        out.insert(out.end(), value.payload.begin(), value.payload.end());
    }
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

// Cases 0 to 9 and the default are equally likely. When false is returned the model is unchanged,
// but the generator has moved on, so another call may draw a different case.
bool MutateStructure(ContainerModel& model, std::mt19937_64& random, ByteMutator mutateBytes) {
    auto& values = model.values;
    switch (random() % 11) {
        case 0: {  // a Long (a size, a position, a channel count, a colour mode)
            // The size test keeps Get64 and Put64 within the payload.
            const int64_t i = PickIndex(model, random, [](const ContainerValue& v) {
                return v.tag == kLong && v.payload.size() == 8;
            });
            if (i < 0) return false;
            Put64(values[i].payload.data(), Interesting(random, Get64(values[i].payload.data())));
            return true;
        }
        case 1: {  // a chunk's id
            const int64_t i = PickIndex(model, random, [](const ContainerValue& v) {
                return v.tag == kChunkStart && v.payload.size() == 16;
            });
            if (i < 0) return false;
            // A chunk start holds its id in the first eight bytes and its version in the next
            // eight. Seven times in eight the id is one from the table, so that the change often
            // gets past a check of the id.
            const std::int64_t id = random() % 8 == 0 ? Interesting(random, 0)
                                                      : kChunkIds[random() % std::size(kChunkIds)];
            Put64(values[i].payload.data(), id);
            return true;
        }
        case 2: {  // a chunk's version
            const int64_t i = PickIndex(model, random, [](const ContainerValue& v) {
                return v.tag == kChunkStart && v.payload.size() == 16;
            });
            if (i < 0) return false;
            // Three times in four the version lies between -1 and 3; the cast comes before the
            // subtraction so that -1 is formed in signed arithmetic.
            const std::int64_t version = random() % 4 == 0
                                             ? Interesting(random, 0)
                                             : static_cast<std::int64_t>(random() % 5) - 1;
            Put64(values[i].payload.data() + 8, version);
            return true;
        }
        case 3: {  // a count that no longer matches its bytes
            const int64_t i = PickIndex(model, random, [](const ContainerValue& v) {
                return v.tag >= kMemory && v.payload.size() >= 8;
            });
            if (i < 0) return false;
            // Taken from the bytes present, not from the stored count, which an earlier mutation
            // may have changed. Ten bytes give the choices 9, 11, 0, -1, 20 and one from
            // Interesting.
            const std::int64_t bytes = static_cast<std::int64_t>(values[i].payload.size() - 8);
            const std::int64_t choices[] = {bytes - 1, bytes + 1, 0,
                                            -1,        bytes * 2, Interesting(random, bytes)};
            Put64(values[i].payload.data(), choices[random() % std::size(choices)]);
            return true;
        }
        case 4: {  // a plane or a string: its bytes, with a count to match
            const int64_t i = PickIndex(model, random, [](const ContainerValue& v) {
                return (v.tag == kMemory || v.tag == kString) && v.payload.size() >= 8;
            });
            if (i < 0) return false;
            std::vector<std::uint8_t>& p = values[i].payload;
            std::vector<std::uint8_t> bytes(p.begin() + 8, p.end());
            if (bytes.empty()) bytes.push_back(static_cast<std::uint8_t>(random()));
            const std::size_t present = bytes.size();
            // Leaves the mutator room to grow the data: 10 bytes may become up to 36. The buffer
            // is enlarged to this limit first and cut to the returned size afterwards.
            const std::size_t limit = present * 2 + 16;
            bytes.resize(limit);
            const std::size_t used = mutateBytes(bytes.data(), present, limit);
            bytes.resize(used);
            // Keeps the eight count bytes, which are then overwritten with the new length before
            // the new bytes are appended.
            p.resize(8);
            Put64(p.data(), static_cast<std::int64_t>(bytes.size()));
            p.insert(p.end(), bytes.begin(), bytes.end());
            return true;
        }
        case 5: {  // a plane's encoding
            const int64_t i = PickIndex(model, random, [](const ContainerValue& v) {
                return v.tag == kUChar && v.payload.size() == 1;
            });
            if (i < 0) return false;
            const std::uint8_t encodings[] = {0, 1, 2, 0xFF};
            values[i].payload[0] = encodings[random() % std::size(encodings)];
            return true;
        }
        case 6: {  // a chunk or value doubled, inserted anywhere
            if (values.empty()) return false;
            const std::size_t from = random() % values.size();
            const std::size_t to = SpanEnd(model, from);
            // A separate copy is needed because a vector's insert may not take its range from the
            // vector itself.
            std::vector<ContainerValue> copy(values.begin() + from, values.begin() + to);
            // The extra 1 allows the end as a position. The copy may also land inside the chunk it
            // came from and so nest it.
            const std::size_t at = random() % (values.size() + 1);
            values.insert(values.begin() + at, copy.begin(), copy.end());
            return true;
        }
        case 7: {  // a chunk or value dropped
            if (values.empty()) return false;
            const std::size_t from = random() % values.size();
            // Dropping a chunk start that is not closed takes everything behind it along; dropping
            // a lone end record leaves its chunk open.
            values.erase(values.begin() + from, values.begin() + SpanEnd(model, from));
            return true;
        }
        case 8: {  // a chunk or value moved
            if (values.size() < 2) return false;
            const std::size_t from = random() % values.size();
            const std::size_t to = SpanEnd(model, from);
            std::vector<ContainerValue> moved(values.begin() + from, values.begin() + to);
            values.erase(values.begin() + from, values.begin() + to);
            // Drawn after the erase, so that the position fits the shortened list; if the span was
            // the whole list, it is 0.
            const std::size_t at = random() % (values.size() + 1);
            values.insert(values.begin() + at, moved.begin(), moved.end());
            return true;
        }
        case 9: {  // a value of another type in its place
            if (values.empty()) return false;
            ContainerValue& v = values[random() % values.size()];
            const std::uint8_t tags[] = {kChunkStart, kChunkEnd, 11,  kUChar,  13, 14,
                                         kLong,       16,        19,  20,      21, 23,
                                         26,          kMemory,   129, kString, 0,  64};
            v.tag = tags[random() % std::size(tags)];
            const int64_t fixed = ::FixedPayload(v.tag);
            if (fixed >= 0) {
                // Cuts the old bytes or pads them with zeros to the size the new tag calls for, so
                // that the values behind it still parse.
                v.payload.resize(static_cast<std::size_t>(fixed));
            } else if (v.payload.size() < 8) {
                v.payload.assign(8, 0);
            } else {
                // The first eight bytes become the count and the rest the contents: a 16-byte
                // chunk start turned into a string keeps its last eight bytes, with a count of 8.
                Put64(v.payload.data(), static_cast<std::int64_t>(v.payload.size() - 8));
            }
            return true;
        }
        default: {  // the file cut short, or the header changed
            if (random() % 2 == 0 && !values.empty()) {
                // Leaves between none and all but one of the values. The tail is cleared too, or
                // its bytes would follow directly on the cut.
                values.resize(random() % values.size());
                model.tail.clear();
                return true;
            }
            if (model.header.size() < 16) return false;
            // Flips a single bit, so the header is sure to differ; the size test above keeps the
            // index, up to 15, in range.
            model.header[random() % 16] ^= static_cast<std::uint8_t>(1u << (random() % 8));
            return true;
        }
    }
}

}  // namespace fuzz
