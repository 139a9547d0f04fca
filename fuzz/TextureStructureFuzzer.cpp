// Texture loading, searched through mutations that know the container: libFuzzer's own byte
// mutations alternate with changes to chunk ids, versions, Longs, counts, planes and whole
// chunks of a valid texture (ContainerModel.h). The check is the one of TextureLoadCheck.h.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>

#include "ContainerModel.h"
#include "TextureLoadCheck.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // -1 keeps an input skipped for its declared size out of the corpus.
    return fuzz::LoadTexture(data, size) ? 0 : -1;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
    std::mt19937_64 random(seed);
    fuzz::ContainerModel model = fuzz::ContainerModel::Parse(data, size);
    if (model.values.empty() || random() % 5 == 0) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    const int mutations = 1 + static_cast<int>(random() % 3);
    bool changed = false;
    for (int i = 0; i < mutations; ++i) {
        changed |= fuzz::MutateStructure(model, random, LLVMFuzzerMutate);
    }
    const std::vector<std::uint8_t> out = model.Serialize();
    if (!changed || out.size() > maxSize) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    std::memcpy(data, out.data(), out.size());
    return out.size();
}
