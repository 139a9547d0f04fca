// Opening, drawing and disposing paint-texture footage. The texture is decoded once, when the
// footage is opened, into an options block that then belongs to the in-spec; drawing only
// copies it out of the block, and disposing frees the block with the texture it holds.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "aeio/ExampleVLMImage.h"
#include "aeio/VelmoraHandlers.h"
#include "container/CpuFeatures.h"
#include "files/FileSystemPath.h"
#include "host/AEGP_SuiteHandler.h"
#include "host/PluginGlobals.h"
#include "host/PluginMessages.h"
#include "texture/VLMImageFilter.h"

namespace {

constexpr char kOptionsName[] = "optionsH";
// The host said yes but handed back no memory.
constexpr A_Err kNoMemory = A_Err_ALLOC;
// A texture file that cannot be read, or a frame that cannot be drawn.
constexpr A_Err kCannotRead = A_Err_PARAMETER;

constexpr A_long kFramesPerSecond = 30;
constexpr A_Fixed kNativeFps = kFramesPerSecond << 16;

const SPBasicSuite* BasicSuiteOf(const AEIO_BasicData* basic_dataP) {
    return basic_dataP != nullptr ? basic_dataP->pica_basicP : nullptr;
}

void Report(const AEGP_SuiteHandler& suites, const char* message) {
    suites.UtilitySuite3()->AEGP_ReportInfo(g_PluginID, message);
}

tagVelmoraHeader* BlockAt(void* address) { return static_cast<tagVelmoraHeader*>(address); }

// Frees an options block together with the texture buffers its bitmap points to. The handle
// is freed even when it cannot be locked; the first failing call's code is returned.
A_Err FreeOptionsBlock(const AEGP_SuiteHandler& suites, AEGP_MemHandle blockH) {
    const AEGP_MemorySuite1* memory = suites.MemorySuite1();
    void* address = nullptr;
    A_Err err = memory->AEGP_LockMemHandle(blockH, &address);
    if (err == A_Err_NONE) {
        if (address != nullptr) {
            BlockAt(address)->bitmap.Destroy();
        }
        err = memory->AEGP_UnlockMemHandle(blockH);
    }
    const A_Err freeErr = memory->AEGP_FreeMemHandle(blockH);
    return err != A_Err_NONE ? err : freeErr;
}

// A block made for a file: freed on the way out, with what was decoded into it, unless the
// in-spec took it. A block still locked is unlocked first.
class PendingBlock {
  public:
    PendingBlock(const AEGP_SuiteHandler& suites, AEGP_MemHandle blockH)
        : suites_(suites), blockH_(blockH) {}
    ~PendingBlock() {
        if (blockH_ == nullptr) {
            return;
        }
        try {
            const AEGP_MemorySuite1* memory = suites_.MemorySuite1();
            if (locked_) {
                if (block_ != nullptr) {
                    block_->bitmap.Destroy();
                }
                memory->AEGP_UnlockMemHandle(blockH_);
            }
            FreeOptionsBlock(suites_, blockH_);
        } catch (...) {
            // The Memory suite was had when the block was made; nothing here can throw.
        }
    }
    PendingBlock(const PendingBlock&) = delete;
    PendingBlock& operator=(const PendingBlock&) = delete;

    // The block is locked at address (null when the host gave none).
    void Locked(void* address) {
        locked_ = true;
        block_ = BlockAt(address);
    }
    A_Err Unlock() {
        const A_Err err = suites_.MemorySuite1()->AEGP_UnlockMemHandle(blockH_);
        if (err == A_Err_NONE) {
            locked_ = false;
            block_ = nullptr;
        }
        return err;
    }
    void Attached() { blockH_ = nullptr; }

  private:
    const AEGP_SuiteHandler& suites_;
    AEGP_MemHandle blockH_;
    bool locked_ = false;
    tagVelmoraHeader* block_ = nullptr;
};

// The byte size of the decoded colour components: three 16-bit values per pixel. The host
// takes 32 bits; a texture too large for them reports the largest size there is.
AEIO_FileSize DecodedSize(int64_t width, int64_t height) {
    if (width <= 0 || height <= 0) {
        return 0;
    }
    uint64_t size = 0;
    if (__builtin_mul_overflow(static_cast<uint64_t>(width), static_cast<uint64_t>(height),
                               &size) ||
        __builtin_mul_overflow(size, uint64_t{6}, &size) || size > UINT32_MAX) {
        return UINT32_MAX;
    }
    return static_cast<AEIO_FileSize>(size);
}

A_Err OpenTexture(const AEGP_SuiteHandler& suites, AEIO_BasicData* basic_dataP,
                  const A_UTF16Char* path, AEIO_InSpecH inH) {
    const AEGP_MemorySuite1* memory = suites.MemorySuite1();
    AEGP_MemHandle blockH = nullptr;
    A_Err err = memory->AEGP_NewMemHandle(g_PluginID, kOptionsName, sizeof(tagVelmoraHeader),
                                          AEGP_MemFlag_CLEAR, &blockH);
    if (err != A_Err_NONE) {
        return err;
    }
    if (blockH == nullptr) {
        return kNoMemory;
    }
    PendingBlock pending(suites, blockH);

    void* address = nullptr;
    err = memory->AEGP_LockMemHandle(blockH, &address);
    if (err != A_Err_NONE) {
        return err;
    }
    pending.Locked(address);
    if (address == nullptr) {
        return kNoMemory;
    }
    tagVelmoraHeader* block = BlockAt(address);
    err = ReadFileHeader(basic_dataP, block, path);
    if (err != A_Err_NONE) {
        return err;
    }
    const int64_t width = block->width;
    const int64_t height = block->height;
    const int64_t depth = block->depth;
    err = pending.Unlock();
    if (err != A_Err_NONE) {
        return err;
    }

    const AEGP_IOInSuite4* ioIn = suites.IOInSuite4();
    void* previous = nullptr;
    err = ioIn->AEGP_SetInSpecOptionsHandle(inH, blockH, &previous);
    if (err != A_Err_NONE) {
        return err;
    }
    pending.Attached();
    if (previous != nullptr) {
        err = FreeOptionsBlock(suites, static_cast<AEGP_MemHandle>(previous));
        if (err != A_Err_NONE) {
            return err;
        }
    }

    err = ioIn->AEGP_SetInSpecDepth(inH, static_cast<A_short>(depth));
    if (err == A_Err_NONE) {
        const A_Time duration = {0, static_cast<A_u_long>(kFramesPerSecond)};
        err = ioIn->AEGP_SetInSpecDuration(inH, &duration);
    }
    if (err == A_Err_NONE) {
        err = ioIn->AEGP_SetInSpecDimensions(inH, static_cast<A_long>(width),
                                             static_cast<A_long>(height));
    }
    if (err == A_Err_NONE) {
        err = ioIn->AEGP_SetInSpecSize(inH, DecodedSize(width, height));
    }
    if (err == A_Err_NONE) {
        err = ioIn->AEGP_SetInSpecNativeFPS(inH, kNativeFps);
    }
    if (err == A_Err_NONE && version55 != 0 && depth == 32) {
        // Premultiplied against black.
        AEIO_AlphaLabel label = {};
        label.version = 0x0101;
        label.flags = 1;
        label.red = 0;
        label.green = 0;
        label.blue = 0;
        label.alpha = 1;
        err = ioIn->AEGP_SetInSpecAlphaLabel(inH, &label);
    }
    return err;
}

// One pixel of the world from its 16-bit components: the alpha byte first, then the high
// byte of red, green and blue. The rows are restrict-qualified: the world's bytes could
// otherwise alias the bitmap's values, which would keep the compiler from vectorising the copy.
KARVOS_LOOP_BODY void PutPixel(unsigned char* __restrict dst, unsigned short alpha,
                               unsigned short red, unsigned short green, unsigned short blue) {
    dst[0] = static_cast<unsigned char>(alpha);
    dst[1] = static_cast<unsigned char>(red >> 8);
    dst[2] = static_cast<unsigned char>(green >> 8);
    dst[3] = static_cast<unsigned char>(blue >> 8);
}

KARVOS_LOOP_BODY void CopyRowPlain(const unsigned short* __restrict src,
                                   const unsigned short* __restrict alpha,
                                   unsigned char* __restrict dst, int64_t columns) {
    for (int64_t x = 0; x < columns; ++x) {
        PutPixel(dst + 4 * x, alpha[x], src[3 * x], src[3 * x + 1], src[3 * x + 2]);
    }
}

KARVOS_LOOP_BODY void CopyOpaqueRowPlain(const unsigned short* __restrict src,
                                         unsigned char* __restrict dst, int64_t columns) {
    for (int64_t x = 0; x < columns; ++x) {
        PutPixel(dst + 4 * x, 0xFFu, src[3 * x], src[3 * x + 1], src[3 * x + 2]);
    }
}

#if KARVOS_HAVE_SSSE3_FORMS
// The same loops with byte shuffles, twice as fast: the copy then moves bytes about as fast as
// memory takes them.
KARVOS_SSSE3_TARGET void CopyRowSsse3(const unsigned short* src, const unsigned short* alpha,
                                      unsigned char* dst, int64_t columns) {
    CopyRowPlain(src, alpha, dst, columns);
}

KARVOS_SSSE3_TARGET void CopyOpaqueRowSsse3(const unsigned short* src, unsigned char* dst,
                                            int64_t columns) {
    CopyOpaqueRowPlain(src, dst, columns);
}
#endif

void CopyRow(const unsigned short* src, const unsigned short* alpha, unsigned char* dst,
             int64_t columns) {
#if KARVOS_HAVE_SSSE3_FORMS
    if (ProcessorHasSsse3()) {
        CopyRowSsse3(src, alpha, dst, columns);
        return;
    }
#endif
    CopyRowPlain(src, alpha, dst, columns);
}

void CopyOpaqueRow(const unsigned short* src, unsigned char* dst, int64_t columns) {
#if KARVOS_HAVE_SSSE3_FORMS
    if (ProcessorHasSsse3()) {
        CopyOpaqueRowSsse3(src, dst, columns);
        return;
    }
#endif
    CopyOpaqueRowPlain(src, dst, columns);
}

// Copies the bitmap into the world's top-left corner: alpha, red, green, blue bytes per pixel,
// colour from the high byte of each component, alpha from the low byte of the alpha channel
// (opaque without one). Pixels of the world outside the copied rectangle keep their values.
A_Err CopyTexture(const BaseBitmap& bitmap, const PF_EffectWorld& world) {
    const int64_t columns = std::min<int64_t>(world.width, bitmap.width);
    const int64_t rows = std::min<int64_t>(world.height, bitmap.height);
    const unsigned short* colour = bitmap.GetPixelBuffer();
    if (columns <= 0 || rows <= 0 || colour == nullptr) {
        return A_Err_NONE;
    }
    if (world.data == nullptr) {
        return kCannotRead;
    }
    const unsigned short* alpha = bitmap.GetAlphaBuffer(bitmap.GetChannelNum(0));
    unsigned char* const origin = reinterpret_cast<unsigned char*>(world.data);
    const std::ptrdiff_t rowbytes = world.rowbytes;
    for (int64_t y = 0; y < rows; ++y) {
        const unsigned short* src = colour + 3 * y * bitmap.width;
        unsigned char* dst = origin + static_cast<std::ptrdiff_t>(y) * rowbytes;
        if (alpha != nullptr) {
            CopyRow(src, alpha + y * bitmap.width, dst, columns);
        } else {
            CopyOpaqueRow(src, dst, columns);
        }
    }
    return A_Err_NONE;
}

A_Err DrawFrame(const AEGP_SuiteHandler& suites, AEIO_InSpecH inH, PF_EffectWorld* wP) {
    void* optionsPV = nullptr;
    A_Err err = suites.IOInSuite4()->AEGP_GetInSpecOptionsHandle(inH, &optionsPV);
    if (err != A_Err_NONE || optionsPV == nullptr) {
        return err;
    }
    const AEGP_MemorySuite1* memory = suites.MemorySuite1();
    AEGP_MemHandle blockH = static_cast<AEGP_MemHandle>(optionsPV);
    void* address = nullptr;
    err = memory->AEGP_LockMemHandle(blockH, &address);
    if (err != A_Err_NONE) {
        return err;
    }
    if (wP == nullptr) {
        err = kCannotRead;
    } else if (address == nullptr) {
        err = kNoMemory;
    } else {
        err = CopyTexture(BlockAt(address)->bitmap, *wP);
    }
    const A_Err unlockErr = memory->AEGP_UnlockMemHandle(blockH);
    return err != A_Err_NONE ? err : unlockErr;
}

}  // namespace

A_Err InitInSpecFromFile(AEIO_BasicData* basic_dataP, const A_UTF16Char* file_pathZ,
                         AEIO_InSpecH inH) {
    try {
        AEGP_SuiteHandler suites(BasicSuiteOf(basic_dataP));
        const A_Err err = OpenTexture(suites, basic_dataP, file_pathZ, inH);
        if (err != A_Err_NONE) {
            Report(suites, karvos_messages::kLoadError);
        }
        return err;
    } catch (int missing) {
        return missing;
    }
}

A_Err ReadFileHeader(AEIO_BasicData*, tagVelmoraHeader* block, const A_UTF16Char* path) {
    // The file system's own form of the path, as every file of the plug-in is opened.
    char representation[kFileSystemPathBytes];
    if (!ConvertPathToFileSystem(path, representation, sizeof(representation))) {
        return kCannotRead;
    }
    VLMImageFilter reader;
    ExampleVLMImage image(&block->bitmap);
    if (!reader.LoadImage(representation, &image)) {
        return kCannotRead;
    }
    block->width = image.GetBw();
    block->height = image.GetBh();
    block->depth = image.GetAlphaCount() > 0 ? 32 : 24;
    return A_Err_NONE;
}

A_Err My_DrawSparseFrame(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH,
                         const AEIO_DrawSparseFramePB*, PF_EffectWorld* wP, AEIO_DrawingFlags*) {
    try {
        AEGP_SuiteHandler suites(BasicSuiteOf(basic_dataP));
        const A_Err err = DrawFrame(suites, inH, wP);
        if (err != A_Err_NONE) {
            Report(suites, karvos_messages::kDrawFrameError);
        }
        return err;
    } catch (int missing) {
        return missing;
    }
}

A_Err My_DisposeInSpec(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH) {
    try {
        AEGP_SuiteHandler suites(BasicSuiteOf(basic_dataP));
        void* optionsPV = nullptr;
        const A_Err err = suites.IOInSuite4()->AEGP_GetInSpecOptionsHandle(inH, &optionsPV);
        if (err != A_Err_NONE || optionsPV == nullptr) {
            return err;
        }
        return FreeOptionsBlock(suites, static_cast<AEGP_MemHandle>(optionsPV));
    } catch (int missing) {
        return missing;
    }
}
