#include "PngFile.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Larger images are refused before anything is allocated for them.
constexpr uint64_t kMaxSampleBytes = 1ULL << 31;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// libpng reports through these; an error unwinds to the setjmp of the call in progress.
void OnError(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// Everything a read changes lives here, outside the frame that calls setjmp.
struct ReadState {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<png_bytep> rows;
    std::string message;
};

bool ReadStream(std::FILE* file, ReadState* state, PngPixels* pixels) {
    if (setjmp(png_jmpbuf(state->png))) {
        return false;
    }
    png_init_io(state->png, file);
    png_set_sig_bytes(state->png, 8);
    png_read_info(state->png, state->info);
    const png_uint_32 width = png_get_image_width(state->png, state->info);
    const png_uint_32 height = png_get_image_height(state->png, state->info);
    const int depth = png_get_bit_depth(state->png, state->info);
    const int type = png_get_color_type(state->png, state->info);
    if (type == PNG_COLOR_TYPE_PALETTE) {
        png_set_palette_to_rgb(state->png);
    }
    if (type == PNG_COLOR_TYPE_GRAY && depth < 8) {
        png_set_expand_gray_1_2_4_to_8(state->png);
    }
    if (png_get_valid(state->png, state->info, PNG_INFO_tRNS)) {
        png_set_tRNS_to_alpha(state->png);
    }
    if (depth == 16) {
        png_set_strip_16(state->png);  // keeps the high byte of each sample
        pixels->reduced16 = true;
    }
    png_set_interlace_handling(state->png);
    png_read_update_info(state->png, state->info);

    const int channels = png_get_channels(state->png, state->info);
    const size_t rowBytes = png_get_rowbytes(state->png, state->info);
    if (channels < 1 || channels > 4 || rowBytes != static_cast<size_t>(width) * channels) {
        state->message = "unexpected sample layout";
        return false;
    }
    if (static_cast<uint64_t>(rowBytes) * height > kMaxSampleBytes) {
        state->message = "image too large";
        return false;
    }
    pixels->width = width;
    pixels->height = height;
    pixels->channels = channels;
    pixels->samples.assign(rowBytes * height, 0);
    state->rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) {
        state->rows[y] = pixels->samples.data() + y * rowBytes;
    }
    png_read_image(state->png, state->rows.data());
    png_read_end(state->png, nullptr);
    return true;
}

struct WriteState {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<png_bytep> rows;
    std::string message;
};

bool WriteStream(std::FILE* file, WriteState* state, const PngPixels& pixels) {
    if (setjmp(png_jmpbuf(state->png))) {
        return false;
    }
    static const int kTypes[] = {PNG_COLOR_TYPE_GRAY, PNG_COLOR_TYPE_GRAY_ALPHA, PNG_COLOR_TYPE_RGB,
                                 PNG_COLOR_TYPE_RGB_ALPHA};
    png_init_io(state->png, file);
    png_set_IHDR(state->png, state->info, static_cast<png_uint_32>(pixels.width),
                 static_cast<png_uint_32>(pixels.height), 8, kTypes[pixels.channels - 1],
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(state->png, state->info);
    png_write_image(state->png, state->rows.data());
    png_write_end(state->png, nullptr);
    return true;
}

}  // namespace

bool ReadPng(const std::string& path, PngPixels* pixels, std::string* error) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        *error = std::strerror(errno);
        return false;
    }
    unsigned char signature[8];
    if (std::fread(signature, 1, sizeof(signature), file.get()) != sizeof(signature) ||
        png_sig_cmp(signature, 0, sizeof(signature)) != 0) {
        *error = "not a PNG file";
        return false;
    }
    ReadState state;
    state.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state.message, OnError, OnWarning);
    state.info = state.png != nullptr ? png_create_info_struct(state.png) : nullptr;
    bool read = false;
    if (state.info != nullptr) {
        *pixels = PngPixels();
        read = ReadStream(file.get(), &state, pixels);
    } else {
        state.message = "out of memory";
    }
    png_destroy_read_struct(&state.png, &state.info, nullptr);
    if (!read) {
        *error = "damaged PNG: " + state.message;
    }
    return read;
}

bool WritePng(const std::string& path, const PngPixels& pixels, std::string* error) {
    if (pixels.channels < 1 || pixels.channels > 4 || pixels.width <= 0 || pixels.height <= 0 ||
        pixels.width > 0x7FFFFFFF || pixels.height > 0x7FFFFFFF ||
        pixels.samples.size() !=
            static_cast<size_t>(pixels.width * pixels.height * pixels.channels)) {
        *error = "no pixels to write";
        return false;
    }
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        *error = std::strerror(errno);
        return false;
    }
    WriteState state;
    const size_t rowBytes = static_cast<size_t>(pixels.width) * pixels.channels;
    state.rows.resize(static_cast<size_t>(pixels.height));
    for (long y = 0; y < pixels.height; ++y) {
        // libpng takes the rows without const but only reads them.
        state.rows[y] = const_cast<png_bytep>(pixels.samples.data() + y * rowBytes);
    }
    state.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state.message, OnError, OnWarning);
    state.info = state.png != nullptr ? png_create_info_struct(state.png) : nullptr;
    bool written = false;
    if (state.info != nullptr) {
        written = WriteStream(file.get(), &state, pixels);
    } else {
        state.message = "out of memory";
    }
    png_destroy_write_struct(&state.png, &state.info);
    if (written && (std::fflush(file.get()) != 0 || std::ferror(file.get()) != 0)) {
        state.message = std::strerror(errno);
        written = false;
    }
    if (std::fclose(file.release()) != 0 && written) {
        state.message = std::strerror(errno);
        written = false;
    }
    if (!written) {
        *error = state.message;
    }
    return written;
}
