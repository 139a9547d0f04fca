// Texture footage: the bytes behind a five-byte prefix as a ".vlm" file, opened, drawn and
// disposed through the "Velmora 3D" module's registered function block in a fresh simulated
// host. The prefix: byte 0 bit 0 an old host (no alpha label), bit 1 the file opened twice on
// the same in-spec, bit 2 drawing without a world, bit 3 a world stored bottom-up, bit 4 no
// drawing, bit 5 the host's other calls on the footage (asked whether the file is importable
// first, queried before and after drawing, footage without a file and an interactive import of
// its own), bit 6 a render through an out-spec and idle time, bit 7 null for every optional
// pointer; bytes 1 and 2 the world's width and height (0: the footage's own at the drawn
// scale, at most 512); bytes 3 and 4 a host fault (HostFaults.h). The input's bytes also pick
// the draw's scale (1/1, 1/2, 1/3, 1/4, 2/3 or the thumbnail's fraction), its required region,
// whether the project is saved and reopened (the options flattened, their bytes copied, the
// in-spec disposed, a new one inflated from a new handle and drawn again), and the other
// calls' counts, times and flags (ModuleSlots.h). Every value the host reads back is poisoned
// before the call. Textures whose declared size is above the memory budget are skipped.
//
// Checked: nothing is written outside the world or any record the module is handed; inside
// the scaled texture and the region each world pixel is the mean of its texture pixels and
// the rest of the world stays untouched, also after the other calls; a reopened in-spec draws
// the same frame; a world handed for output stays as it was; a handler that succeeds sets what
// the host reads; after disposing, the host holds no suite and no memory handle of the module
// and the module holds no texture.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BitmapBuffers.h"
#include "DeclaredSize.h"
#include "Finding.h"
#include "HostFaults.h"
#include "ModuleSlots.h"
#include "ScratchFile.h"
#include "aeio/TextureStore.h"
#include "aeio/VelmoraModule.h"
#include "aeio/tagVelmoraHeader.h"
#include "host/PluginGlobals.h"
#include "simhost/FrameWorld.h"
#include "simhost/HostApi.h"
#include "simhost/SimHost.h"

namespace {

constexpr std::size_t kPrefixBytes = 3 + fuzz::kFaultBytes;
constexpr A_long kLargestOwnWorld = 512;
// The most a drawn world takes: four bytes a pixel and the padding of each row.
constexpr std::uint64_t kLargestWorldBytes = (4 * kLargestOwnWorld + 16) * kLargestOwnWorld;

const fuzz::ScratchFile& Input() {
    static const fuzz::ScratchFile file("input.vlm");
    return file;
}

const fuzz::FaultChoices& Choices() {
    static const fuzz::FaultChoices choices{
        {"AcquireSuite", "AEGP_ReportInfo", "AEGP_GetInSpecOptionsHandle", "AEGP_NewMemHandle",
         "AEGP_LockMemHandle", "AEGP_SetInSpecOptionsHandle", "AEGP_SetInSpecDepth",
         "AEGP_SetInSpecDuration", "AEGP_SetInSpecDimensions", "AEGP_SetInSpecSize",
         "AEGP_SetInSpecNativeFPS", "AEGP_SetInSpecAlphaLabel", "AEGP_GetOutSpecFilePath"},
        {{"AEGP Memory Suite", 1},
         {"AEGP IO In Suite", 5},
         {"AEGP Utility Suite", 7},
         {"AEGP IO Out Suite", 7}}};
    return choices;
}

// Registers the module as the entry point does.
void RegisterModule(simhost::Host& host) {
    AEIO_ModuleInfo info{};
    AEIO_FunctionBlock4 block{};
    FUZZ_CHECK(VelmoraConstructModuleInfo(&info) == 0 && VelmoraConstructFunctionBlock(&block) == 0,
               "the module could not be described");
    const SPBasicSuite* basic = host.BasicSuite();
    const void* suite = nullptr;
    FUZZ_CHECK(basic->AcquireSuite(kAEGPRegisterSuite, kAEGPRegisterSuiteVersion5, &suite) == 0 &&
                   suite != nullptr,
               "no register suite");
    const A_Err err = static_cast<const AEGP_RegisterSuite5*>(suite)->AEGP_RegisterIO(
        host.Options().plugin_id, nullptr, &info, &block);
    basic->ReleaseSuite(kAEGPRegisterSuite, kAEGPRegisterSuiteVersion5);
    FUZZ_CHECK(err == A_Err_NONE, "AEGP_RegisterIO gave %d", static_cast<int>(err));
}

// The options record attached to the in-spec, or null.
const tagVelmoraHeader* AttachedBlock(const simhost::Host& host, AEIO_InSpecH inH) {
    const simhost::InSpec* record = host.InSpecOf(inH);
    if (record == nullptr || record->options == nullptr) return nullptr;
    const simhost::MemBlock* mem = host.MemBlockOf(static_cast<AEGP_MemHandle>(record->options));
    if (mem == nullptr || mem->freed || mem->size < sizeof(tagVelmoraHeader)) return nullptr;
    return reinterpret_cast<const tagVelmoraHeader*>(mem->data.get());
}

// The scale and region of one draw.
struct DrawChoice {
    A_long num = 1;
    A_u_long den = 1;
    A_LRect region = {0, 0, 0, 0};
};

DrawChoice ChooseDraw(fuzz::ArgumentBytes& arguments, int64_t width, int64_t height) {
    DrawChoice c;
    const std::uint8_t pick = arguments.Byte();
    switch (pick % 6) {
        case 0:
            break;
        case 1:
            c.den = 2;
            break;
        case 2:
            c.den = 3;
            break;
        case 3:
            c.den = 4;
            break;
        case 4:
            c.num = 2, c.den = 3;
            break;
        default:
            simhost::Host::ThumbnailScale(
                static_cast<A_long>(std::clamp<int64_t>(width, 0, 30000)),
                static_cast<A_long>(std::clamp<int64_t>(height, 0, 30000)), &c.num, &c.den);
    }
    if (pick & 0x80) {
        auto edge = [&] { return A_long(arguments.Byte() % 48) - 8; };
        c.region = {edge(), edge(), edge(), edge()};
    }
    return c;
}

int64_t Scaled(int64_t size, const DrawChoice& c) {
    return (size * c.num + static_cast<int64_t>(c.den) - 1) / static_cast<int64_t>(c.den);
}

// Texture pixels [*start, *end) behind world index i along an axis of size pixels.
void Span(int64_t i, int64_t size, const DrawChoice& c, int64_t* start, int64_t* end) {
    *start = i * static_cast<int64_t>(c.den) / c.num;
    *end = std::min(std::max((i + 1) * static_cast<int64_t>(c.den) / c.num, *start + 1), size);
}

// Whether the fault the two bytes name makes call number `call` of op hand back null.
bool HandsBackNull(const std::uint8_t* bytes, const std::string& op, std::uint64_t call) {
    const std::vector<std::string>& ops = Choices().operations;
    const std::uint64_t nth = bytes[1] % 17;
    return (bytes[0] >> 6) == 2 && ops[(bytes[0] & 0x3F) % ops.size()] == op &&
           (nth == 0 || nth == call);
}

void CheckUntouched(const simhost::FrameWorld& world) {
    FUZZ_CHECK(world.PaddingIntact(), "drawing wrote outside the world's pixels");
    for (A_long y = 0; y < world.Height(); ++y) {
        for (A_long x = 0; x < world.Width(); ++x) {
            const PF_Pixel& p = world.Pixel(x, y);
            FUZZ_CHECK(p.alpha == 0 && p.red == 0 && p.green == 0 && p.blue == 0,
                       "world pixel (%d, %d) was drawn without a texture", x, y);
        }
    }
}

void CheckDrawn(const simhost::FrameWorld& world, const BaseBitmap& bitmap, const DrawChoice& c) {
    FUZZ_CHECK(world.PaddingIntact(), "drawing wrote outside the world's pixels");
    int64_t left = 0, top = 0;
    int64_t right = std::min<int64_t>(world.Width(), Scaled(bitmap.width, c));
    int64_t bottom = std::min<int64_t>(world.Height(), Scaled(bitmap.height, c));
    if (c.region.right > c.region.left && c.region.bottom > c.region.top) {
        left = std::max<int64_t>(left, c.region.left);
        top = std::max<int64_t>(top, c.region.top);
        right = std::min<int64_t>(right, c.region.right);
        bottom = std::min<int64_t>(bottom, c.region.bottom);
    }
    const int64_t channel = bitmap.GetChannelNum(0);
    for (A_long y = 0; y < world.Height(); ++y) {
        for (A_long x = 0; x < world.Width(); ++x) {
            const PF_Pixel& p = world.Pixel(x, y);
            if (x < left || x >= right || y < top || y >= bottom) {
                FUZZ_CHECK(p.alpha == 0 && p.red == 0 && p.green == 0 && p.blue == 0,
                           "world pixel (%d, %d) outside the texture or region was drawn", x, y);
                continue;
            }
            int64_t x0, x1, y0, y1;
            Span(x, bitmap.width, c, &x0, &x1);
            Span(y, bitmap.height, c, &y0, &y1);
            std::uint64_t sum[4] = {};
            for (int64_t sy = y0; sy < y1; ++sy) {
                for (int64_t sx = x0; sx < x1; ++sx) {
                    unsigned short r = 0, g = 0, b = 0, a = 0xFF;
                    bitmap.GetPixel(sx, sy, &r, &g, &b);
                    if (channel > 0 && bitmap.GetAlphaPixel(channel, sx, sy, &a) == 0) a &= 0xFF;
                    sum[0] += a, sum[1] += r >> 8, sum[2] += g >> 8, sum[3] += b >> 8;
                }
            }
            const std::uint64_t n = static_cast<std::uint64_t>((x1 - x0) * (y1 - y0));
            auto mean = [n](std::uint64_t v) { return static_cast<int>((2 * v + n) / (2 * n)); };
            FUZZ_CHECK(p.alpha == mean(sum[0]) && p.red == mean(sum[1]) &&
                           p.green == mean(sum[2]) && p.blue == mean(sum[3]),
                       "world pixel (%d, %d) at %d/%u is not the mean of its texture pixels", x, y,
                       c.num, c.den);
        }
    }
}

// Saving the project as the host does: the flattened options' bytes (empty when the module gave
// none), their handle freed.
std::vector<unsigned char> Save(simhost::Host& host, const AEIO_FunctionBlock4& block,
                                AEIO_BasicData* basic, AEIO_InSpecH inH, A_Err* err) {
    AEIO_Handle flatH;
    std::memset(&flatH, fuzz::kPoison, sizeof flatH);
    *err = block.AEIO_FlattenOptions(basic, inH, &flatH);
    if (*err != A_Err_NONE) return {};
    std::uint8_t poison[sizeof flatH];
    std::memset(poison, fuzz::kPoison, sizeof poison);
    FUZZ_CHECK(std::memcmp(&flatH, poison, sizeof flatH) != 0,
               "FlattenOptions succeeded without handing back options");
    const AEGP_MemHandle memH = reinterpret_cast<AEGP_MemHandle>(flatH);
    const simhost::MemBlock* mem = host.MemBlockOf(memH);
    FUZZ_CHECK(mem != nullptr && !mem->freed, "FlattenOptions handed back no memory handle");
    std::vector<unsigned char> bytes(mem->data.get(), mem->data.get() + mem->size);
    const void* suite = nullptr;
    host.BasicSuite()->AcquireSuite(kAEGPMemorySuite, kAEGPMemorySuiteVersion1, &suite);
    static_cast<const AEGP_MemorySuite1*>(suite)->AEGP_FreeMemHandle(memH);
    host.BasicSuite()->ReleaseSuite(kAEGPMemorySuite, kAEGPMemorySuiteVersion1);
    return bytes;
}

// Reopening: a new handle of the host's holding the bytes, inflated into inH and freed.
A_Err Reopen(simhost::Host& host, const AEIO_FunctionBlock4& block, AEIO_BasicData* basic,
             AEIO_InSpecH inH, const std::vector<unsigned char>& bytes) {
    const void* suite = nullptr;
    host.BasicSuite()->AcquireSuite(kAEGPMemorySuite, kAEGPMemorySuiteVersion1, &suite);
    const AEGP_MemorySuite1* memory = static_cast<const AEGP_MemorySuite1*>(suite);
    AEGP_MemHandle memH = nullptr;
    memory->AEGP_NewMemHandle(host.Options().plugin_id, "project", bytes.size(), 0, &memH);
    void* address = nullptr;
    memory->AEGP_LockMemHandle(memH, &address);
    if (!bytes.empty() && address != nullptr) std::memcpy(address, bytes.data(), bytes.size());
    memory->AEGP_UnlockMemHandle(memH);
    const A_Err err = block.AEIO_InflateOptions(basic, inH, reinterpret_cast<AEIO_Handle>(memH));
    memory->AEGP_FreeMemHandle(memH);
    host.BasicSuite()->ReleaseSuite(kAEGPMemorySuite, kAEGPMemorySuiteVersion1);
    return err;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::FollowBitmapBuffers();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kPrefixBytes) return -1;
    const std::uint8_t flags = data[0];
    Input().Write(data + kPrefixBytes, size - kPrefixBytes);
    if (fuzz::DeclaredBitmapBytes(Input().Path()) + kLargestWorldBytes >
        fuzz::kTextureBudgetBytes) {
        return -1;
    }
    simhost::Host host;
    RegisterModule(host);
    const std::string fault = fuzz::InjectFault(host, data + 3, Choices());

    g_pBasicSuite = const_cast<SPBasicSuite*>(host.BasicSuite());
    g_PluginID = host.Options().plugin_id;
    version55 = (flags & 1) ? 0 : 1;

    const simhost::IoModule& module = host.Registered().io_modules.at(0);
    const AEIO_FunctionBlock4 block = module.block;
    AEIO_BasicData* basic = host.BasicData(0);
    fuzz::ArgumentBytes arguments(data + kPrefixBytes, size - kPrefixBytes);
    const fuzz::SlotCall call{block, basic, module.info.sig, (flags & 128) != 0, arguments};
    const bool queries = (flags & 32) != 0;

    if (queries) {
        fuzz::VerifyImportable(call, Input().Path16().data());
    }
    AEIO_InSpecH inH = host.NewInSpec(Input().Path());
    A_Err opened = block.AEIO_InitInSpecFromFile(basic, Input().Path16().data(), inH);
    if (flags & 2) {
        opened = block.AEIO_InitInSpecFromFile(basic, Input().Path16().data(), inH);
    }
    const std::string context = "footage (opened " + std::to_string(opened) + ", " + fault + ")";

    const tagVelmoraHeader* header = AttachedBlock(host, inH);
    std::shared_ptr<BaseBitmap> bitmap = TextureStore::Module().Find(inH);
    if (opened == A_Err_NONE && header != nullptr) {
        const simhost::InSpec* record = host.InSpecOf(inH);
        FUZZ_CHECK(bitmap != nullptr, "%s: the opened texture is not in the store",
                   context.c_str());
        FUZZ_CHECK(record->width == header->width && record->height == header->height &&
                       header->width == bitmap->width && header->height == bitmap->height,
                   "%s: the in-spec's size is not the texture's", context.c_str());
    }
    // The host asks about footage whenever it shows it: before the frame is drawn (so that the
    // drawn frame also shows the queries left the texture as it was) and after.
    if (queries) {
        fuzz::QueryFootage(call, inH);
    }
    const int64_t ownWidth = bitmap != nullptr ? bitmap->width : 0;
    const int64_t ownHeight = bitmap != nullptr ? bitmap->height : 0;
    const DrawChoice choice = ChooseDraw(arguments, ownWidth, ownHeight);
    const bool saveAndReopen = (arguments.Byte() & 1) != 0;
    auto side = [&](std::uint8_t chosen, int64_t own) {
        return chosen != 0 ? A_long(chosen) : A_long(std::clamp<int64_t>(own, 0, kLargestOwnWorld));
    };
    // Draws into a new world; the frame it leaves and the draw's result.
    auto draw = [&](AEIO_InSpecH h, A_Err* drawn) {
        auto world = std::make_unique<simhost::FrameWorld>(side(data[1], Scaled(ownWidth, choice)),
                                                           side(data[2], Scaled(ownHeight, choice)),
                                                           16, (flags & 8) != 0);
        AEIO_DrawSparseFramePB request{};
        request.rs = {{choice.num, choice.den}, {choice.num, choice.den}};
        request.tr = {0, 30};
        request.duration = {1, 30};
        request.required_region = choice.region;
        AEIO_DrawingFlags drawing = 0;
        const std::uint64_t optionCalls = host.CallCount("AEGP_GetInSpecOptionsHandle");
        *drawn = block.AEIO_DrawSparseFrame(basic, h, &request,
                                            (flags & 4) ? nullptr : world->World(), &drawing);
        FUZZ_CHECK(world->PaddingIntact(), "%s: drawing wrote outside the world", context.c_str());
        // A host that hides the block from the drawing call draws nothing: the module sees
        // footage without a texture.
        const bool hidden = HandsBackNull(data + 3, "AEGP_GetInSpecOptionsHandle", optionCalls + 1);
        const std::shared_ptr<BaseBitmap> drawnFrom = TextureStore::Module().Find(h);
        if (*drawn == A_Err_NONE && (flags & 4) == 0 && drawnFrom != nullptr && !hidden) {
            CheckDrawn(*world, *drawnFrom, choice);
        }
        if (hidden || (*drawn != A_Err_NONE && (flags & 4) == 0)) {
            CheckUntouched(*world);
        }
        return world;
    };
    std::unique_ptr<simhost::FrameWorld> frame;
    A_Err drawn = A_Err_NONE;
    std::size_t strandedEarlier = 0;
    if ((flags & 16) == 0) {
        frame = draw(inH, &drawn);
    }
    bitmap.reset();
    if (saveAndReopen && opened == A_Err_NONE && block.AEIO_FlattenOptions != nullptr &&
        block.AEIO_InflateOptions != nullptr) {
        A_Err saved = A_Err_NONE;
        const std::vector<unsigned char> bytes = Save(host, block, basic, inH, &saved);
        const A_Err closed = block.AEIO_DisposeInSpec(basic, inH);
        FUZZ_CHECK(TextureStore::Module().Find(inH) == nullptr,
                   "%s: a disposed in-spec's texture is still held", context.c_str());
        // A fault that keeps the first disposal from the block leaves it with the host.
        strandedEarlier = AttachedBlock(host, inH) != nullptr ? 1 : 0;
        fuzz::CheckAccounting(
            host,
            context + ", saved " + std::to_string(saved) + ", closed " + std::to_string(closed),
            strandedEarlier);
        host.DropInSpec(inH);
        inH = host.NewInSpec(Input().Path());
        if (saved == A_Err_NONE) {
            const A_Err reopened = Reopen(host, block, basic, inH, bytes);
            if (frame) {
                A_Err again = A_Err_NONE;
                const std::unique_ptr<simhost::FrameWorld> second = draw(inH, &again);
                // Without a fault the host's calls all answer, so the frames must be the same.
                if (fault == "no fault") {
                    FUZZ_CHECK(
                        reopened == A_Err_NONE && again == drawn && second->SamePixels(*frame),
                        "%s: the frame drawn after reopening differs", context.c_str());
                }
            }
        }
    }
    if (queries) {
        fuzz::QueryFootage(call, inH);
    }
    if (flags & 64) {
        simhost::FrameWorld frame(1 + arguments.Byte() % 16, 1 + arguments.Byte() % 16, 16,
                                  (arguments.Byte() & 1) != 0);
        AEIO_OutSpecH outH = host.NewOutSpec("/render/out.vlm");
        fuzz::Idle(call);
        fuzz::RenderOutput(call, outH, frame);
        fuzz::Idle(call);
    }
    const A_Err disposed = block.AEIO_DisposeInSpec(basic, inH);
    // A fault that keeps disposing from reaching the block leaves it with the host; anything
    // else left over is the module's.
    const bool disposalStruck = disposed != A_Err_NONE ||
                                fault.find("GetInSpecOptionsHandle") != std::string::npos ||
                                fault.find("AcquireSuite") != std::string::npos ||
                                fault.find("Suite ") != std::string::npos;
    const std::size_t stillAttached = AttachedBlock(host, inH) != nullptr ? 1 : 0;
    FUZZ_CHECK(TextureStore::Module().Find(inH) == nullptr,
               "%s: a disposed in-spec's texture is still held", context.c_str());
    host.DropInSpec(inH);
    if (queries) {
        // Footage whose file went away, or whose path names no file of this system (a lone
        // surrogate), as the host opens them when a project is opened again.
        std::vector<A_UTF16Char> gone(Input().Path16().begin(), Input().Path16().end() - 1);
        for (const A_UTF16Char unit : {u'.', u'x'}) gone.push_back(unit);
        gone.push_back(0);
        std::vector<A_UTF16Char> unpaired(gone.begin(), gone.end() - 1);
        unpaired.push_back(0xD800);
        unpaired.push_back(0);
        for (const std::vector<A_UTF16Char>* path : {&gone, &unpaired}) {
            AEIO_InSpecH missing = host.NewInSpec();
            const A_Err err = block.AEIO_InitInSpecFromFile(basic, path->data(), missing);
            FUZZ_CHECK(err != A_Err_NONE, "footage without a file was opened");
            block.AEIO_DisposeInSpec(basic, missing);
            host.DropInSpec(missing);
        }
    }
    if (queries && block.AEIO_InitInSpecInteractive != nullptr) {
        // The user imports through the module's own dialog: a fresh in-spec, no file.
        AEIO_InSpecH chosen = host.NewInSpec();
        const A_Err interacted = block.AEIO_InitInSpecInteractive(basic, chosen);
        if (interacted == A_Err_NONE) {
            block.AEIO_DisposeInSpec(basic, chosen);
        }
        host.DropInSpec(chosen);
    }
    fuzz::CheckAccounting(host, context + ", disposed " + std::to_string(disposed),
                          strandedEarlier + (disposalStruck ? stillAttached : 0));
    // Buffers the module keeps for reuse are its own, not lost: they go before the count.
    BufferPool::Module().TakeAll();
    FUZZ_CHECK(fuzz::HeldBitmapBuffers() == 0, "%s: %zu texture buffers are still held",
               context.c_str(), fuzz::HeldBitmapBuffers());
    return 0;
}
