#include "TextureInfo.h"

#include <cinttypes>
#include <cstdio>

#include "container/PrivateHyperFile.h"
#include "texture/VLMChunkIds.h"
#include "texture/VLMImage.h"
#include "texture/VLMImageFilter.h"

std::string ColourModeLabel(int64_t mode) {
    const std::string number = std::to_string(mode);
    switch (mode) {
        case kVLMModeGrey:
            return number + " (grey)";
        case kVLMModeGreyPad:
            return number + " (grey, padded)";
        case kVLMModeRGB:
            return number + " (RGB)";
        case kVLMModeRGBPad:
            return number + " (RGB, padded)";
        default:
            return number;
    }
}

std::string FormatChunkId(int64_t id) {
    if (id < 0 || id > INT64_C(0xFFFFFFFF)) {
        return std::to_string(id);
    }
    std::string code = "'";
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char c = static_cast<char>((id >> shift) & 0xFF);
        if (c < 0x20 || c > 0x7E) {
            return std::to_string(id);
        }
        code += c;
    }
    return code + "'";
}

namespace {

// The chunk tree, walked record by record. Every record's start offset is taken while the
// byte file is still healthy: once it fails it reports position 0.
void Walk(PrivateHyperFile& file, TextureInfo& info) {
    std::vector<int64_t> open;  // ids of the chunks around the current position
    int64_t lastWhole = 0;
    auto inside = [&](int64_t id) {
        for (int64_t each : open) {
            if (each == id) return true;
        }
        return false;
    };
    for (;;) {
        const int64_t start = file.GetPosition();
        if (open.empty() && start >= file.GetLength()) {
            return;  // the root level ends with the file
        }
        unsigned char tag = 0;
        if (!file.ReadValueHeader(&tag)) {
            break;
        }
        if (tag == kTagChunkStart) {
            int64_t id = 0;
            int64_t version = 0;
            if (!file.ReadChunkStart(&id, &version)) {
                break;
            }
            info.chunks.push_back({static_cast<int64_t>(open.size()), id, version, start});
            if (id == kVLMChunkLayer && inside(kVLMChunkAlpha)) {
                ++info.alphaChannels;
            }
            const bool textureHeader =
                id == kVLMChunkTextureHeader && open.size() == 1 && open[0] == kVLMChunkTexture;
            open.push_back(id);
            lastWhole = start;
            if (textureHeader && version >= 0) {
                // Read as the texture reader does: size, then the colour mode from version 1.
                int64_t* const fields[] = {&info.width, &info.height, &info.mode};
                const int count = version >= 1 ? 3 : 2;
                int i = 0;
                for (; i < count; ++i) {
                    const int64_t at = file.GetPosition();
                    if (!file.ReadLong(fields[i])) break;
                    lastWhole = at;
                }
                if (i < count) break;
                info.haveHeader = true;
            }
            continue;
        }
        if (tag == kTagChunkEnd) {
            if (open.empty()) {
                return;  // an end record at the root ends reading, as it does for the reader
            }
            open.pop_back();
        } else if (!file.SkipValue(tag)) {
            break;
        }
        lastWhole = start;
    }
    info.error = file.GetError();
    info.errorOffset = lastWhole;
}

}  // namespace

TextureInfo InspectTexture(const std::string& path) {
    TextureInfo info;
    {
        PrivateHyperFile file;
        info.opened = file.Open(kVLMFileIdent, path.c_str(), kHyperRead, 0, 0);
        if (!info.opened) {
            info.error = file.GetError();  // -100 for a bad header, 0 for no file at all
            return info;
        }
        Walk(file, info);
    }
    if (info.error == 0) {
        // The tree is sound; the reader also judges what the chunks hold.
        VLMImage sink;
        VLMImageFilter filter;
        if (filter.LoadImage(path.c_str(), &sink) == 0) {
            info.error = filter.container.GetError();
            info.errorOffset = filter.container.GetPosition();
        }
    }
    return info;
}

std::string ChunkTreeText(const TextureInfo& info) {
    std::string text;
    char line[128];
    if (info.haveHeader) {
        std::snprintf(line, sizeof line, "size %" PRId64 " x %" PRId64 "\n", info.width,
                      info.height);
        text += line;
        text += "colour mode " + ColourModeLabel(info.mode) + "\n";
    }
    std::snprintf(line, sizeof line, "alpha channels %" PRId64 "\n", info.alphaChannels);
    text += line;
    // Indentation stops growing at kMaxIndentDepth levels: a file nesting a million chunks
    // would otherwise print terabytes of blanks. Deeper chunks say their depth instead.
    constexpr int64_t kMaxIndentDepth = 64;
    for (const ChunkEntry& chunk : info.chunks) {
        const int64_t indent = chunk.depth < kMaxIndentDepth ? chunk.depth : kMaxIndentDepth;
        text.append(static_cast<std::size_t>(2 * indent), ' ');
        if (chunk.depth > kMaxIndentDepth) {
            std::snprintf(line, sizeof line, "[depth %" PRId64 "] ", chunk.depth);
            text += line;
        }
        std::snprintf(line, sizeof line, " v%" PRId64 " @%" PRId64 "\n", chunk.version,
                      chunk.offset);
        text += FormatChunkId(chunk.id) + line;
    }
    if (info.error != 0) {
        std::snprintf(line, sizeof line, "error %" PRId64 " at offset %" PRId64 "\n", info.error,
                      info.errorOffset);
        text += line;
    }
    return text;
}
