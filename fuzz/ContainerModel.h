// A paint-texture file as the container's values, for mutations that keep its structure: a
// chunk's id or version, a Long, a count, a plane, whole chunks moved, doubled or dropped.
// Parsing is lenient: it stops where a value's size runs beyond the end, and what follows is
// kept as raw tail bytes, so every input comes out again byte for byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace fuzz {

struct ContainerValue {
    std::uint8_t tag = 0;
    std::vector<std::uint8_t> payload;  // everything behind the tag, counts included
};

struct ContainerModel {
    std::vector<std::uint8_t> header;  // the first 16 bytes (fewer in a shorter input)
    std::vector<ContainerValue> values;
    std::vector<std::uint8_t> tail;

    static ContainerModel Parse(const std::uint8_t* data, std::size_t size);
    std::vector<std::uint8_t> Serialize() const;
};

// Applies one mutation that keeps the values parseable (except the ones that change a count
// on purpose). mutateBytes mutates a byte range in place and returns its new size, up to the
// given maximum (libFuzzer's LLVMFuzzerMutate). Returns false when nothing could be applied.
using ByteMutator = std::size_t (*)(std::uint8_t* data, std::size_t size, std::size_t maxSize);
bool MutateStructure(ContainerModel& model, std::mt19937_64& random, ByteMutator mutateBytes);

}  // namespace fuzz
