// What `vlmtool info` shows of a texture file: the texture header, the number of alpha
// channels and the chunk tree, as far as the file could be read. Shared by vlmtool and by
// simhost's report, which shows the same tree for an imported texture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ChunkEntry {
    int64_t depth;  // 0 for a top-level chunk
    int64_t id;
    int64_t version;
    int64_t offset;  // byte offset of its start record
};

struct TextureInfo {
    bool opened = false;      // the container header was there and matched
    bool haveHeader = false;  // a texture header was read
    int64_t width = 0;
    int64_t height = 0;
    int64_t mode = 0;
    int64_t alphaChannels = 0;  // layer chunks 501 inside the alpha-channel chunk
    std::vector<ChunkEntry> chunks;
    int64_t error = 0;        // the container's error code; 0 for a sound file
    int64_t errorOffset = 0;  // where reading stopped (see InspectTexture)
};

// Walks the whole chunk tree, skipping values. When the walk fails, errorOffset is the offset
// of the last record that was read whole; when the walk succeeds but the texture reader still
// refuses the file, error and errorOffset are the reader's code and the position where it
// stopped.
TextureInfo InspectTexture(const std::string& path);

// A colour mode with its name: "2 (grey)", "4 (RGB)", and the modes of paint layers "3 (grey,
// padded)" and "5 (RGB, padded)"; other modes as their number.
std::string ColourModeLabel(int64_t mode);

// A chunk id as a quoted four-character code when its four bytes are printable ASCII, else in
// decimal.
std::string FormatChunkId(int64_t id);

// The text `vlmtool info` prints: size and colour mode (when a header was read), the number of
// alpha channels, one line a chunk indented by depth (id, v<version>, @<offset>) and, when
// reading stopped, "error <code> at offset <n>". Every line ends with "\n".
std::string ChunkTreeText(const TextureInfo& info);
