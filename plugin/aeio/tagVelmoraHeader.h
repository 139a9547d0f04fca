// The options block of a paint-texture in-spec: what the host was told about the texture, as a
// small flat record. The host saves it with the project and hands it back when the project is
// reopened, in this process or another, so nothing in it is a pointer or means anything only
// to this process; the decoded pixels live in the module's texture store (TextureStore.h).
#pragma once

#include <cstdint>

// The record's layout version; a saved record of another version or size is not read.
constexpr uint32_t kVelmoraOptionsVersion = 2;

struct tagVelmoraHeader {
    uint32_t version;  // kVelmoraOptionsVersion
    uint32_t size;     // sizeof(tagVelmoraHeader)
    int64_t width;     // texture width in pixels
    int64_t height;    // texture height in pixels
    int64_t depth;     // 32 with an alpha channel, 24 without
};

static_assert(sizeof(tagVelmoraHeader) == 32, "the saved record keeps its size");

// A record of this version describing nothing yet.
inline tagVelmoraHeader EmptyVelmoraHeader() {
    return {kVelmoraOptionsVersion, static_cast<uint32_t>(sizeof(tagVelmoraHeader)), 0, 0, 0};
}
