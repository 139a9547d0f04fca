/*
 * Gives libtiff a vector to work on in place of a file. Open passes the object itself as the
 * client handle, and libtiff hands it back to the static procedures, which share one position and
 * one logical size. Reads and writes advance the position, Seek moves it, and Map exposes the
 * buffer directly. The TIFF must be closed before the object goes.
 */
#include "MemoryTiff.h"

#include <algorithm>
#include <cstring>

namespace bench {

namespace {

MemoryTiff* Self(thandle_t h) { return static_cast<MemoryTiff*>(h); }

}  // namespace

TIFF* MemoryTiff::Open(const char* mode) {
    // Resets the logical size alone; bytes_ keeps its storage, and old contents, for the next
    // TIFF.
    if (mode[0] == 'w') {
        size_ = 0;
    }
    position_ = 0;
    return TIFFClientOpen("memory", mode, this, Read, Write, Seek, Close, Size, Map, Unmap);
}

tmsize_t MemoryTiff::Read(thandle_t h, void* data, tmsize_t size) {
    MemoryTiff* self = Self(h);
    // Guards the unsigned subtraction: at position 120 of 100 bytes there are 0 left, not a huge
    // number.
    const std::uint64_t available =
        self->position_ < self->size_ ? self->size_ - self->position_ : 0;
    const std::uint64_t n = static_cast<std::uint64_t>(size) < available ? size : available;
    std::memcpy(data, self->bytes_.data() + self->position_, n);
    self->position_ += n;
    return static_cast<tmsize_t>(n);
}

tmsize_t MemoryTiff::Write(thandle_t h, void* data, tmsize_t size) {
    MemoryTiff* self = Self(h);
    const std::uint64_t end = self->position_ + static_cast<std::uint64_t>(size);
    if (end > self->bytes_.size()) {
        // With 1000 bytes of storage, a write ending at 1001 grows it to 2000.
        self->bytes_.resize(std::max<std::uint64_t>(end, 2 * self->bytes_.size()));
    }
    if (self->position_ > self->size_) {
        // A seek beyond the end leaves a gap, which reads as zeros.
        std::memset(self->bytes_.data() + self->size_, 0, self->position_ - self->size_);
    }
    std::memcpy(self->bytes_.data() + self->position_, data, static_cast<size_t>(size));
    self->position_ = end;
    self->size_ = std::max(self->size_, end);
    return size;
}

toff_t MemoryTiff::Seek(thandle_t h, toff_t offset, int whence) {
    MemoryTiff* self = Self(h);
    switch (whence) {
        case SEEK_SET:
            self->position_ = offset;
            break;
        case SEEK_CUR:
            self->position_ += offset;
            break;
        case SEEK_END:
            // The offset is unsigned, so a negative one arrives wrapped and the addition wraps it
            // back.
            self->position_ = self->size_ + offset;
            break;
        default:
            return static_cast<toff_t>(-1);
    }
    return self->position_;
}

int MemoryTiff::Close(thandle_t) { return 0; }

toff_t MemoryTiff::Size(thandle_t h) { return Self(h)->size_; }

int MemoryTiff::Map(thandle_t h, void** base, toff_t* size) {
    // The mapping points into the vector itself, so it holds until a write makes the storage grow.
    MemoryTiff* self = Self(h);
    *base = self->bytes_.data();
    *size = self->size_;
    return 1;
}

void MemoryTiff::Unmap(thandle_t, void*, toff_t) {}

void SetStripImage(TIFF* tif, std::uint32_t width, std::uint32_t rows, int samples, int compression,
                   std::uint32_t rowsPerStrip) {
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, rows);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, samples);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, samples >= 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK);
    if (samples == 4) {
        const std::uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
        TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, extra);
    }
    TIFFSetField(tif, TIFFTAG_COMPRESSION, compression);
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, rowsPerStrip);
}

}  // namespace bench
