// libtiff over a byte buffer: TIFFClientOpen with read, write, seek, size and map procedures on
// a growable vector, so that libtiff's strip codecs run without a file system under them.
#pragma once

#include <tiffio.h>

#include <cstdint>
#include <vector>

namespace bench {

class MemoryTiff {
  public:
    // An empty buffer to write a TIFF into, or one holding a TIFF to read.
    MemoryTiff() = default;
    explicit MemoryTiff(std::vector<std::uint8_t> bytes)
        : bytes_(std::move(bytes)), size_(bytes_.size()) {}
    MemoryTiff(const MemoryTiff&) = delete;
    MemoryTiff& operator=(const MemoryTiff&) = delete;

    // mode "w" empties the buffer first; "r" reads it through a mapping, as libtiff reads
    // files it can map ("rc" keeps a large uncompressed strip whole instead of letting
    // libtiff chop it into small ones). Null when libtiff refuses.
    TIFF* Open(const char* mode);

    // The TIFF written or read.
    std::vector<std::uint8_t> Bytes() const {
        return std::vector<std::uint8_t>(bytes_.begin(), bytes_.begin() + size_);
    }

  private:
    static tmsize_t Read(thandle_t h, void* data, tmsize_t size);
    static tmsize_t Write(thandle_t h, void* data, tmsize_t size);
    static toff_t Seek(thandle_t h, toff_t offset, int whence);
    static int Close(thandle_t h);
    static toff_t Size(thandle_t h);
    static int Map(thandle_t h, void** base, toff_t* size);
    static void Unmap(thandle_t h, void* base, toff_t size);

    // Storage grows by doubling and is kept from one TIFF to the next; size_ bytes of it hold
    // the TIFF, so writing costs libtiff's copy and nothing more.
    std::vector<std::uint8_t> bytes_;
    std::uint64_t size_ = 0;
    std::uint64_t position_ = 0;
};

// Describes a one-strip image of 8-bit samples: width x rows, samples per pixel (4 adds an
// unassociated alpha to RGB), the compression.
void SetStripImage(TIFF* tif, std::uint32_t width, std::uint32_t rows, int samples, int compression,
                   std::uint32_t rowsPerStrip);

}  // namespace bench
