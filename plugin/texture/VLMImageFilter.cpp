#include "texture/VLMImageFilter.h"

#include <cstring>

#include "texture/VLMChunkIds.h"

VLMImageFilter::VLMImageFilter() : image(nullptr), width(0), height(0), colorMode(0) {}

int VLMImageFilter::LoadImage(const char* path, VLMImage* destination) {
    image = destination;
    container.SetPrivateData(this);
    if (image == nullptr) {
        return 0;
    }
    if (!container.Open(kVLMFileIdent, path, kHyperRead, 0, 0)) {
        return 0;
    }
    // At the root level reading ends with false at the end of the file; only the error code
    // tells a whole file from a damaged one.
    ReadChunk(&container);
    return container.GetError() == kHyperOk;
}

int VLMImageFilter::SaveImage(const char* path, VLMImage* source) {
    image = source;
    container.SetPrivateData(this);
    if (image == nullptr) {
        return 0;
    }
    if (!container.Open(kVLMFileIdent, path, kHyperWrite, 0, 1)) {
        return 0;
    }
    container.WriteChunkStart(kVLMChunkTexture, kVLMVersionTexture);
    texture.Write(&container);
    if (container.GetError() != kHyperOk) {
        return 0;
    }
    container.WriteChunkEnd();
    // Buffered bytes that cannot reach the disk must not pass for a written file.
    container.Flush();
    return container.GetError() == kHyperOk;
}

bool VLMImageFilter::HandleSubChunk(PrivateHyperFile* file, long id, long) {
    if (file->GetPrivateData() == nullptr || id != kVLMChunkTexture) {
        return false;
    }
    return texture.ReadChunk(file);
}

long VLMImageFilter::PackBitsEncode(const unsigned char* source, long count,
                                    unsigned char* destination, long capacity) {
    if (count <= 0 || capacity <= 0) {
        return 0;
    }
    long out = 0;
    long literalStart = 0;
    long literalLength = 0;
    // Closes the pending literal. A full one (128 bytes) also needs the position behind it to
    // lie below the capacity.
    auto closeLiteral = [&](bool full) {
        const long behind = out + 1 + literalLength;
        if (behind > capacity || (full && behind >= capacity)) {
            return false;
        }
        destination[out] = static_cast<unsigned char>(literalLength - 1);
        std::memcpy(destination + out + 1, source + literalStart,
                    static_cast<size_t>(literalLength));
        out = behind;
        literalLength = 0;
        return true;
    };
    long i = 0;
    while (i < count) {
        const unsigned char value = source[i];
        if (count - i >= 3 && source[i + 1] == value && source[i + 2] == value) {
            if (literalLength > 0 && !closeLiteral(false)) {
                return 0;
            }
            long run = 3;
            const long limit = count - i < 128 ? count - i : 128;
            while (run < limit && source[i + run] == value) {
                ++run;
            }
            if (out + 2 > capacity) {
                return 0;
            }
            destination[out++] = static_cast<unsigned char>(257 - run);
            destination[out++] = value;
            i += run;
            continue;
        }
        if (literalLength == 0) {
            literalStart = i;
        }
        ++literalLength;
        ++i;
        if (literalLength == 128 && !closeLiteral(true)) {
            return 0;
        }
    }
    if (literalLength > 0 && !closeLiteral(false)) {
        return 0;
    }
    return out;
}

bool VLMImageFilter::PackBitsDecode(const unsigned char* source, long count,
                                    unsigned char* destination, long length) {
    if (count < 0 || length < 0) {
        return false;
    }
    long in = 0;
    long out = 0;
    while (out < length) {
        if (in >= count) {
            return false;
        }
        const unsigned char header = source[in++];
        if (header < 128) {
            long n = header + 1;
            if (n > count - in) {
                n = count - in;
            }
            if (n > length - out) {
                n = length - out;
            }
            std::memcpy(destination + out, source + in, static_cast<size_t>(n));
            in += n;
            out += n;
        } else if (header > 128) {
            if (in >= count) {
                return false;
            }
            long n = 257 - header;
            if (n > length - out) {
                n = length - out;
            }
            std::memset(destination + out, source[in++], static_cast<size_t>(n));
            out += n;
        }
    }
    return in == count;
}
