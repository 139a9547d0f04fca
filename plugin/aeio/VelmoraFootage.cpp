// Opening, drawing, saving, reopening and disposing paint-texture footage. Opening decodes the
// texture into the module's texture store under the in-spec's handle and attaches a small flat
// options block that describes it; drawing takes the pixels from the store, decoding the
// in-spec's file again when the store no longer holds them (after a reopened project, or when
// the memory budget released them); disposing forgets the texture and frees the block.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "aeio/ExampleVLMImage.h"
#include "aeio/InSpecReports.h"
#include "aeio/TextureDraw.h"
#include "aeio/TextureStore.h"
#include "aeio/VelmoraHandlers.h"
#include "concurrency/WorkerPool.h"
#include "files/FileSystemPath.h"
#include "host/AEGP_SuiteHandler.h"
#include "host/HostBoundary.h"
#include "host/PluginGlobals.h"
#include "host/PluginMessages.h"
#include "texture/VLMImageFilter.h"

namespace {

constexpr char kOptionsName[] = "optionsH";
constexpr char kFlatOptionsName[] = "flat optionsH";
// The host said yes but handed back no memory.
constexpr A_Err kNoMemory = A_Err_ALLOC;
// A texture file that cannot be read, or a frame that cannot be drawn.
constexpr A_Err kCannotRead = A_Err_PARAMETER;
// The 8-bit pixels the module draws: a world of another depth is not written into.
constexpr A_Err kOtherWorld = AEIO_Err_BAD_BMWORLD;

constexpr A_long kFramesPerSecond = 30;
constexpr A_Fixed kNativeFps = kFramesPerSecond << 16;

const SPBasicSuite* BasicSuiteOf(const AEIO_BasicData* basic_dataP) {
    return basic_dataP != nullptr ? basic_dataP->pica_basicP : nullptr;
}

// Copies bytes into a new handle of the Memory suite made under name: 0 and the handle, or the
// first failing call's code with nothing left behind.
A_Err NewHandleHolding(const AEGP_SuiteHandler& suites, const char* name, const void* bytes,
                       std::size_t size, AEGP_MemHandle* handleP) {
    const AEGP_MemorySuite1* memory = suites.MemorySuite1();
    AEGP_MemHandle handle = nullptr;
    A_Err err = memory->AEGP_NewMemHandle(g_PluginID, name, static_cast<AEGP_MemSize>(size),
                                          AEGP_MemFlag_CLEAR, &handle);
    if (err != A_Err_NONE) {
        return err;
    }
    if (handle == nullptr) {
        return kNoMemory;
    }
    void* address = nullptr;
    err = memory->AEGP_LockMemHandle(handle, &address);
    if (err == A_Err_NONE) {
        if (address != nullptr) {
            std::memcpy(address, bytes, size);
        } else {
            err = kNoMemory;
        }
        // One unlock for the one lock: a host that refuses it has said so, and a second call
        // would unlock a handle that may not be locked.
        const A_Err unlockErr = memory->AEGP_UnlockMemHandle(handle);
        err = err != A_Err_NONE ? err : unlockErr;
    }
    if (err != A_Err_NONE) {
        memory->AEGP_FreeMemHandle(handle);
        return err;
    }
    *handleP = handle;
    return A_Err_NONE;
}

// Copies at most size bytes of the handle into bytes (never more than the handle holds) and
// the number copied into *copied.
A_Err ReadHandle(const AEGP_SuiteHandler& suites, AEGP_MemHandle handle, void* bytes,
                 std::size_t size, std::size_t* copied) {
    const AEGP_MemorySuite1* memory = suites.MemorySuite1();
    AEGP_MemSize held = 0;
    A_Err err = memory->AEGP_GetMemHandleSize(handle, &held);
    if (err != A_Err_NONE) {
        return err;
    }
    void* address = nullptr;
    err = memory->AEGP_LockMemHandle(handle, &address);
    if (err != A_Err_NONE) {
        return err;
    }
    const std::size_t count = held < size ? static_cast<std::size_t>(held) : size;
    if (address != nullptr) {
        std::memcpy(bytes, address, count);
        *copied = count;
    } else {
        err = kNoMemory;
    }
    const A_Err unlockErr = memory->AEGP_UnlockMemHandle(handle);
    return err != A_Err_NONE ? err : unlockErr;
}

// The in-spec's options record, read while its block is locked; null options are *blockH null.
A_Err ReadOptions(const AEGP_SuiteHandler& suites, AEIO_InSpecH inH, AEGP_MemHandle* blockH,
                  tagVelmoraHeader* record) {
    void* optionsPV = nullptr;
    A_Err err = suites.IOInSuite4()->AEGP_GetInSpecOptionsHandle(inH, &optionsPV);
    *blockH = static_cast<AEGP_MemHandle>(optionsPV);
    if (err != A_Err_NONE || optionsPV == nullptr) {
        return err;
    }
    const AEGP_MemorySuite1* memory = suites.MemorySuite1();
    void* address = nullptr;
    err = memory->AEGP_LockMemHandle(*blockH, &address);
    if (err != A_Err_NONE) {
        return err;
    }
    if (address != nullptr) {
        std::memcpy(record, address, sizeof(*record));
    } else {
        err = kNoMemory;
    }
    const A_Err unlockErr = memory->AEGP_UnlockMemHandle(*blockH);
    return err != A_Err_NONE ? err : unlockErr;
}

// Attaches a new options block holding record to the in-spec and frees the block it had.
A_Err AttachOptions(const AEGP_SuiteHandler& suites, AEIO_InSpecH inH,
                    const tagVelmoraHeader& record) {
    AEGP_MemHandle blockH = nullptr;
    A_Err err = NewHandleHolding(suites, kOptionsName, &record, sizeof(record), &blockH);
    if (err != A_Err_NONE) {
        return err;
    }
    void* previous = nullptr;
    err = suites.IOInSuite4()->AEGP_SetInSpecOptionsHandle(inH, blockH, &previous);
    if (err != A_Err_NONE) {
        suites.MemorySuite1()->AEGP_FreeMemHandle(blockH);
        return err;
    }
    if (previous != nullptr) {
        return suites.MemorySuite1()->AEGP_FreeMemHandle(static_cast<AEGP_MemHandle>(previous));
    }
    return A_Err_NONE;
}

// Decodes the texture file at path into a new bitmap and the record describing it.
A_Err DecodeTexture(AEIO_BasicData* basic_dataP, const A_UTF16Char* path, tagVelmoraHeader* record,
                    std::shared_ptr<BaseBitmap>* bitmap) {
    std::shared_ptr<BaseBitmap> decoded = std::make_shared<BaseBitmap>();
    *record = EmptyVelmoraHeader();
    const A_Err err = ReadFileHeader(basic_dataP, record, decoded.get(), path);
    if (err == A_Err_NONE) {
        *bitmap = std::move(decoded);
    }
    return err;
}

// The byte size of the decoded colour components: three 16-bit values per pixel, whole (the
// host's size is 64 bits). Sides are at most 30000 pixels, so the product always fits; a size
// beyond 64 bits would report the largest there is.
AEIO_FileSize DecodedSize(int64_t width, int64_t height) {
    if (width <= 0 || height <= 0) {
        return 0;
    }
    uint64_t size = 0;
    if (__builtin_mul_overflow(static_cast<uint64_t>(width), static_cast<uint64_t>(height),
                               &size) ||
        __builtin_mul_overflow(size, uint64_t{6}, &size)) {
        return UINT64_MAX;
    }
    return static_cast<AEIO_FileSize>(size);
}

A_Err OpenTexture(const AEGP_SuiteHandler& suites, AEIO_BasicData* basic_dataP,
                  const A_UTF16Char* path, AEIO_InSpecH inH) {
    // The suites are had before the file is read, as they were when the block came first.
    suites.MemorySuite1();
    const AEGP_IOInSuite4* ioIn = suites.IOInSuite4();
    tagVelmoraHeader record = EmptyVelmoraHeader();
    std::shared_ptr<BaseBitmap> bitmap;
    A_Err err = DecodeTexture(basic_dataP, path, &record, &bitmap);
    if (err != A_Err_NONE) {
        return err;
    }
    err = AttachOptions(suites, inH, record);
    if (err != A_Err_NONE) {
        return err;
    }
    // From here the in-spec holds options, so a later draw finds its texture one way or the
    // other: in the store, or decoded again from the file.
    TextureStore::Module().Put(inH, std::move(bitmap));

    err = ioIn->AEGP_SetInSpecDepth(inH, static_cast<A_short>(record.depth));
    if (err == A_Err_NONE) {
        const A_Time duration = {0, static_cast<A_u_long>(kFramesPerSecond)};
        err = ioIn->AEGP_SetInSpecDuration(inH, &duration);
    }
    if (err == A_Err_NONE) {
        err = ioIn->AEGP_SetInSpecDimensions(inH, static_cast<A_long>(record.width),
                                             static_cast<A_long>(record.height));
    }
    if (err == A_Err_NONE) {
        err = ioIn->AEGP_SetInSpecSize(inH, DecodedSize(record.width, record.height));
    }
    if (err == A_Err_NONE) {
        err = ioIn->AEGP_SetInSpecNativeFPS(inH, kNativeFps);
    }
    if (err == A_Err_NONE && ioIn->AEGP_SetInSpecHSF != nullptr) {
        // Texture pixels are square; without this a host guesses from the size (720 x 486
        // would be shown as non-square video).
        const A_Ratio square = {1, 1};
        err = ioIn->AEGP_SetInSpecHSF(inH, &square);
    }
    if (err == A_Err_NONE && version55 != 0 && record.depth == 32) {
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

// The in-spec's file path from the host, as zero-terminated UTF-16; the host's handle is freed.
A_Err InSpecPath(const AEGP_SuiteHandler& suites, AEIO_InSpecH inH,
                 std::vector<A_UTF16Char>* path) {
    AEGP_MemHandle pathH = nullptr;
    A_Err err = suites.IOInSuite4()->AEGP_GetInSpecFilePath(inH, &pathH);
    if (err != A_Err_NONE) {
        return err;
    }
    if (pathH == nullptr) {
        return kCannotRead;
    }
    const AEGP_MemorySuite1* memory = suites.MemorySuite1();
    AEGP_MemSize size = 0;
    err = memory->AEGP_GetMemHandleSize(pathH, &size);
    if (err == A_Err_NONE) {
        std::vector<A_UTF16Char> units(static_cast<std::size_t>(size) / sizeof(A_UTF16Char) + 1, 0);
        std::size_t copied = 0;
        err = ReadHandle(suites, pathH, units.data(), units.size() * sizeof(A_UTF16Char) - 2,
                         &copied);
        path->swap(units);  // ends in a zero whatever the handle held
    }
    const A_Err freeErr = memory->AEGP_FreeMemHandle(pathH);
    return err != A_Err_NONE ? err : freeErr;
}

// The in-spec's texture: from the store, or decoded again from its file and stored.
A_Err TextureOf(const AEGP_SuiteHandler& suites, AEIO_BasicData* basic_dataP, AEIO_InSpecH inH,
                std::shared_ptr<BaseBitmap>* bitmap) {
    // Two draws of one in-spec that both miss decode its file once; a disposal meanwhile
    // leaves the texture to this draw alone.
    return TextureStore::Module().FindOrDecode(
        inH,
        [&](std::shared_ptr<BaseBitmap>* decoded) -> int {
            std::vector<A_UTF16Char> path;
            const A_Err err = InSpecPath(suites, inH, &path);
            if (err != A_Err_NONE) {
                return err;
            }
            tagVelmoraHeader record = EmptyVelmoraHeader();
            return DecodeTexture(basic_dataP, path.data(), &record, decoded);
        },
        bitmap);
}

// Draws the plan's rows, in ranges on the module's threads when the frame is large enough: rows
// are independent and the plan is only read. A range that cannot have its scratch memory
// fails the whole draw, as on one thread.
void DrawRowsOnThreads(const TextureDrawPlan& plan) {
    const int64_t rows = plan.bottom - plan.top;
    if (rows <= 0) {
        return;
    }
    // What a world row costs: its own 4 bytes a pixel, and the 8 bytes a pixel of every texture
    // row it is made of. Sides are at most 30000 pixels, so nothing here comes near 2^63.
    const int64_t perWorldRow = plan.yNum > 0 && plan.yDen > plan.yNum
                                    ? static_cast<int64_t>(plan.yDen / plan.yNum) + 1
                                    : 1;
    const int64_t rowCost = 4 * (plan.right - plan.left) + 8 * plan.textureWidth * perWorldRow;
    const std::shared_ptr<WorkerPool> workers = ModuleWorkersFor(rows * rowCost);
    // A range without memory for its scratch rows throws; the pool lets the others finish
    // and throws it again here, where the handler's boundary turns it into the host's error.
    RunRows(workers.get(), rows, rowCost,
            [&](int64_t y0, int64_t y1) { DrawTextureRows(plan, plan.top + y0, plan.top + y1); });
}

// The bits per channel of a world told by its record alone, for a host that cannot say. A
// 16-bit world carries PF_WorldFlag_DEEP; a float (32-bit) world has no flag of its own in the
// record and shows in rows of 16 bytes a pixel. A row of an 8-bit world holds 4 bytes a pixel
// and the host's alignment (less than 32 bytes), which from 3 pixels on is shorter than that;
// a narrower world is taken as 8-bit, and an 8-bit draw never writes beyond 4 bytes a pixel of
// any row.
int WorldDepthOfRecord(const PF_EffectWorld& world) {
    if ((world.world_flags & PF_WorldFlag_DEEP) != 0) return 16;
    const int64_t rowbytes = world.rowbytes < 0 ? -static_cast<int64_t>(world.rowbytes)
                                                : static_cast<int64_t>(world.rowbytes);
    if (world.width >= 3 && rowbytes >= 16 * static_cast<int64_t>(world.width)) return 32;
    return 8;
}

// The bits per channel of a world the host hands over, as the host tells it through the World
// suite (the one sure answer for a float world), or 0 for a format the host names that is none
// of its three. A host without the suite, or one that cannot say, is answered from the record.
int WorldDepth(const SPBasicSuite* basic, const PF_EffectWorld& world) {
    const void* suite = nullptr;
    if (basic != nullptr &&
        basic->AcquireSuite(kPFWorldSuite, kPFWorldSuiteVersion2, &suite) == 0 &&
        suite != nullptr) {
        PF_PixelFormat format = PF_PixelFormat_INVALID;
        const PF_Err err =
            static_cast<const PF_WorldSuite2*>(suite)->PF_GetPixelFormat(&world, &format);
        basic->ReleaseSuite(kPFWorldSuite, kPFWorldSuiteVersion2);
        if (err == PF_Err_NONE) {
            switch (format) {
                case PF_PixelFormat_ARGB32:
                    return 8;
                case PF_PixelFormat_ARGB64:
                    return 16;
                case PF_PixelFormat_ARGB128:
                    return 32;
                default:
                    return 0;
            }
        }
    }
    return WorldDepthOfRecord(world);
}

A_Err DrawFrame(const AEGP_SuiteHandler& suites, AEIO_BasicData* basic_dataP, AEIO_InSpecH inH,
                const AEIO_DrawSparseFramePB* request, PF_EffectWorld* wP) {
    AEGP_MemHandle blockH = nullptr;
    tagVelmoraHeader record = EmptyVelmoraHeader();
    A_Err err = ReadOptions(suites, inH, &blockH, &record);
    if (err != A_Err_NONE || blockH == nullptr) {
        return err;
    }
    if (wP == nullptr) {
        return kCannotRead;
    }
    if (WorldDepth(suites.BasicSuite(), *wP) != 8) {
        return kOtherWorld;
    }
    std::shared_ptr<BaseBitmap> bitmap;
    err = TextureOf(suites, basic_dataP, inH, &bitmap);
    if (err != A_Err_NONE) {
        return err;
    }
    TextureDrawPlan plan;
    if (!MakeTextureDrawPlan(*bitmap, request, *wP, &plan)) {
        return kCannotRead;
    }
    DrawRowsOnThreads(plan);
    return A_Err_NONE;
}

// What the project panel shows of a texture: its kind, and its size, depth and alpha. The
// host's fields hold 31 and 127 characters and a zero.
void DescribeTexture(const tagVelmoraHeader& record, AEIO_Verbiage* verbiageP) {
    std::snprintf(verbiageP->type, sizeof verbiageP->type, "%s", karvos_messages::kTextureTypeName);
    const char* alpha = record.depth == 32 ? "premultiplied alpha" : "no alpha";
    std::snprintf(verbiageP->sub_type, sizeof verbiageP->sub_type,
                  "%lld x %lld, 8 bits per channel, %s", static_cast<long long>(record.width),
                  static_cast<long long>(record.height), alpha);
}

A_Err FlattenOptions(const AEGP_SuiteHandler& suites, AEIO_InSpecH inH,
                     AEIO_Handle* flat_optionsPH) {
    AEGP_MemHandle blockH = nullptr;
    tagVelmoraHeader record = EmptyVelmoraHeader();
    A_Err err = ReadOptions(suites, inH, &blockH, &record);
    if (err != A_Err_NONE) {
        return err;
    }
    // An in-spec whose opening failed has no options: it is saved as one that describes
    // nothing yet, and its file decides when it is drawn after reopening.
    if (blockH == nullptr || record.version != kVelmoraOptionsVersion ||
        record.size != sizeof(tagVelmoraHeader)) {
        record = EmptyVelmoraHeader();
    }
    AEGP_MemHandle flatH = nullptr;
    err = NewHandleHolding(suites, kFlatOptionsName, &record, sizeof(record), &flatH);
    if (err == A_Err_NONE) {
        *flat_optionsPH = reinterpret_cast<AEIO_Handle>(flatH);
    }
    return err;
}

A_Err InflateOptions(const AEGP_SuiteHandler& suites, AEIO_InSpecH inH, AEIO_Handle flatH) {
    suites.MemorySuite1();
    suites.IOInSuite4();
    tagVelmoraHeader record = EmptyVelmoraHeader();
    if (flatH != nullptr) {
        tagVelmoraHeader saved = {};
        std::size_t copied = 0;
        const A_Err err = ReadHandle(suites, reinterpret_cast<AEGP_MemHandle>(flatH), &saved,
                                     sizeof(saved), &copied);
        if (err != A_Err_NONE) {
            return err;
        }
        if (copied == sizeof(saved) && saved.version == kVelmoraOptionsVersion &&
            saved.size == sizeof(saved)) {
            record = saved;
        }
    }
    // The options are new; whatever the store held for this in-spec is decoded again from the
    // file at the next draw.
    TextureStore::Module().Release(inH);
    return AttachOptions(suites, inH, record);
}

}  // namespace

A_Err InitInSpecFromFile(AEIO_BasicData* basic_dataP, const A_UTF16Char* file_pathZ,
                         AEIO_InSpecH inH) {
    return HostBoundary([&]() -> A_Err {
        // An in-spec's life starts here: whatever was told under this handle before was told
        // by one the host has done with, whose handle it may give out again.
        InSpecReports::Module().Forget(inH);
        AEGP_SuiteHandler suites(BasicSuiteOf(basic_dataP));
        const A_Err err = OpenTexture(suites, basic_dataP, file_pathZ, inH);
        if (err != A_Err_NONE) {
            InSpecReports::Module().Report(basic_dataP, inH, err, karvos_messages::kLoadError);
        }
        return err;
    });
}

A_Err ReadFileHeader(AEIO_BasicData*, tagVelmoraHeader* block, BaseBitmap* bitmap,
                     const A_UTF16Char* path) {
    // The file system's own form of the path, as every file of the plug-in is opened.
    std::string representation;
    if (path == nullptr || !ConvertPathToFileSystem(path, &representation)) {
        return kCannotRead;
    }
    VLMImageFilter reader;
    ExampleVLMImage image(bitmap);
    // The image stores every row on its own, so large textures' lines may be decoded on the
    // module's threads.
    reader.moduleLineWorkers = true;
    // The file is read whole, its planes decoded where they lie, when the texture budget has
    // room for its bytes beside the textures held; else it streams.
    const TextureStore& store = TextureStore::Module();
    const uint64_t budget = store.BudgetBytes();
    const uint64_t held = store.BytesHeld();
    reader.wholeFileBytes =
        budget > held ? static_cast<int64_t>(std::min<uint64_t>(budget - held, INT64_MAX)) : 0;
    if (!reader.LoadImage(representation.c_str(), &image)) {
        // Memory the image or the reader could not get is the host's out-of-memory error,
        // which it expects (RAM preview fills memory) and never shows; anything else is a
        // file that cannot be read.
        return image.OutOfMemory() || reader.container.OutOfMemory() ? A_Err_ALLOC : kCannotRead;
    }
    block->width = image.GetBw();
    block->height = image.GetBh();
    block->depth = image.GetAlphaCount() > 0 ? 32 : 24;
    return A_Err_NONE;
}

A_Err My_DrawSparseFrame(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH,
                         const AEIO_DrawSparseFramePB* sparse_framePPB, PF_EffectWorld* wP,
                         AEIO_DrawingFlags*) {
    return HostBoundary([&]() -> A_Err {
        AEGP_SuiteHandler suites(BasicSuiteOf(basic_dataP));
        const A_Err err = DrawFrame(suites, basic_dataP, inH, sparse_framePPB, wP);
        if (err != A_Err_NONE) {
            InSpecReports::Module().Report(basic_dataP, inH, err, karvos_messages::kDrawFrameError);
        }
        return err;
    });
}

A_Err My_GetInSpecInfo(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH, AEIO_Verbiage* verbiageP) {
    return HostBoundary([&]() -> A_Err {
        if (verbiageP == nullptr) {
            return A_Err_NONE;
        }
        AEGP_SuiteHandler suites(BasicSuiteOf(basic_dataP));
        AEGP_MemHandle blockH = nullptr;
        tagVelmoraHeader record = EmptyVelmoraHeader();
        const A_Err err = ReadOptions(suites, inH, &blockH, &record);
        if (err != A_Err_NONE) {
            return err;
        }
        if (blockH == nullptr) {
            // A folder's in-spec has no options: nothing to describe, and no error.
            verbiageP->type[0] = '\0';
            verbiageP->sub_type[0] = '\0';
            return A_Err_NONE;
        }
        if (record.version != kVelmoraOptionsVersion || record.width <= 0 || record.height <= 0) {
            // Reopened options of another form: the kind is known, the rest comes from the file.
            std::snprintf(verbiageP->type, sizeof verbiageP->type, "%s",
                          karvos_messages::kTextureTypeName);
            verbiageP->sub_type[0] = '\0';
            return A_Err_NONE;
        }
        DescribeTexture(record, verbiageP);
        return A_Err_NONE;
    });
}

A_Err My_DisposeInSpec(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH) {
    return HostBoundary([&]() -> A_Err {
        // The texture goes whatever happens to the block: the in-spec is gone for the host.
        TextureStore::Module().Release(inH);
        InSpecReports::Module().Forget(inH);
        AEGP_SuiteHandler suites(BasicSuiteOf(basic_dataP));
        void* optionsPV = nullptr;
        const A_Err err = suites.IOInSuite4()->AEGP_GetInSpecOptionsHandle(inH, &optionsPV);
        if (err != A_Err_NONE || optionsPV == nullptr) {
            return err;
        }
        // The block holds no pointers: it is freed without being looked into.
        return suites.MemorySuite1()->AEGP_FreeMemHandle(static_cast<AEGP_MemHandle>(optionsPV));
    });
}

A_Err My_FlattenOptions(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH,
                        AEIO_Handle* flat_optionsPH) {
    return HostBoundary([&]() -> A_Err {
        if (flat_optionsPH == nullptr) {
            return kCannotRead;
        }
        *flat_optionsPH = nullptr;
        AEGP_SuiteHandler suites(BasicSuiteOf(basic_dataP));
        return FlattenOptions(suites, inH, flat_optionsPH);
    });
}

A_Err My_InflateOptions(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH, AEIO_Handle flat_optionsH) {
    return HostBoundary([&]() -> A_Err {
        AEGP_SuiteHandler suites(BasicSuiteOf(basic_dataP));
        return InflateOptions(suites, inH, flat_optionsH);
    });
}
