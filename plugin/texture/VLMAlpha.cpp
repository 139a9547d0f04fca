/*
 * Routes alpha chunks between the container and the image, which every call looks up afresh
 * through the file's private data. On reading, a group recurses through ReadChunk and a layer goes
 * to layer_, which has this object as its owner. Init has to store the colour mode before
 * SetPixelCount can reduce that layer's lines to one byte a pixel. On writing, Write steps
 * channel_ through the image's channels, and GetPixelCount fetches from the one it currently
 * names.
 */
#include "texture/VLMAlpha.h"

#include <cstring>

#include "texture/VLMChunkIds.h"
#include "texture/VLMImageFilter.h"

namespace {

// Groups may nest; each level recurses, so a file must not be able to exhaust the stack.
constexpr int64_t kMaxGroupDepth = 64;

VLMImage* ImageOf(PrivateHyperFile* file) {
    auto* filter = static_cast<VLMImageFilter*>(file->GetPrivateData());
    return filter != nullptr ? filter->image : nullptr;
}

}  // namespace

VLMAlpha::VLMAlpha() : channel_(0), colorMode_(0), groupDepth_(0) { layer_.SetOwner(this); }

bool VLMAlpha::HandleSubChunk(PrivateHyperFile* file, int64_t id, int64_t) {
    if (ImageOf(file) == nullptr) {
        return false;
    }
    if (id == kVLMChunkLayer) {
        return layer_.ReadChunk(file);
    }
    if (id != kVLMChunkAlphaGroup) {
        return false;
    }
    // Tested before the increment, so 64 groups may be open at once and a 65th inside them ends
    // with the no-memory error.
    if (groupDepth_ >= kMaxGroupDepth) {
        file->SetError(kHyperNoMemory);
        return false;
    }
    ++groupDepth_;
    const bool read = ReadChunk(file);
    --groupDepth_;
    return read;
}

int VLMAlpha::Init(PrivateHyperFile* file, int64_t width, int64_t height, int64_t mode) {
    VLMImage* image = ImageOf(file);
    if (image == nullptr) {
        return 0;
    }
    colorMode_ = mode;
    const int accepted = image->InitAlphaChannel(channel_, width, height);
    if (accepted < 0) {
        file->SetOutOfMemory();
        return 0;
    }
    return accepted;
}

int VLMAlpha::SetPixelCount(PrivateHyperFile* file, int64_t x, int64_t y, int64_t count,
                            unsigned char* data, int64_t step) {
    VLMImage* image = ImageOf(file);
    if (image == nullptr) {
        return 0;
    }
    int64_t size = 0;
    switch (colorMode_) {
        case kVLMModeGrey:
            size = 1;
            break;
        case kVLMModeGreyPad:
            size = 2;
            break;
        case kVLMModeRGB:
            size = 3;
            break;
        case kVLMModeRGBPad:
            size = 4;
            break;
        default:
            return 1;  // no alpha can be made of it
    }
    if (count > 0 && step < size) {
        // The line holds fewer bytes a pixel than the mode needs: deliver 0 rather than read
        // beyond it.
        std::memset(data, 0, static_cast<size_t>(count));
    } else if (size == 2) {
        // Front to back is safe in place, because the write index never passes the read index:
        // pixel 3 reads byte 7 and writes byte 3.
        for (int64_t i = 0; i < count; ++i) {
            data[i] = data[2 * i + 1];
        }
    } else if (size == 3) {
        const unsigned char* in = data;
        for (int64_t i = 0; i < count; ++i, in += 3) {
            // The sum is formed as int, so it cannot overflow a byte, and the mean is rounded
            // down: 10, 20 and 31 give 61 / 3 = 20.
            data[i] = static_cast<unsigned char>((in[0] + in[1] + in[2]) / 3);
        }
    } else if (size == 4) {
        const unsigned char* in = data;
        for (int64_t i = 0; i < count; ++i, in += 4) {
            data[i] = static_cast<unsigned char>((in[1] + in[2] + in[3]) / 3);
        }
    }
    // Grey lines with a step of at least 1 arrive here unchanged.
    image->SetAlphaPixel(channel_, x, y, count, data);
    return 1;
}

int64_t VLMAlpha::GetColorMode(PrivateHyperFile* file) {
    return ImageOf(file) != nullptr ? kVLMModeGrey : 0;
}

void VLMAlpha::GetPixelCount(PrivateHyperFile* file, int64_t x, int64_t y, int64_t count,
                             unsigned char* data) {
    VLMImage* image = ImageOf(file);
    if (image != nullptr) {
        image->GetAlphaPixel(channel_, x, y, count, data);
    }
}

void VLMAlpha::Write(PrivateHyperFile* file) {
    VLMImage* image = ImageOf(file);
    if (image == nullptr) {
        return;
    }
    file->WriteChunkStart(kVLMChunkAlphaGroup, kVLMVersionAlphaGroup);
    const int64_t count = image->GetAlphaCount();
    // An error stops further layers. channel_ has to be set before layer_.Write, since
    // GetPixelCount picks the channel by it.
    for (int64_t i = 0; i < count && file->GetError() == kHyperOk; ++i) {
        channel_ = i;
        file->WriteChunkStart(kVLMChunkLayer, kVLMVersionLayer);
        layer_.Write(file);
        file->WriteChunkEnd();
    }
    file->WriteChunkEnd();
}
