// Texture footage: the bytes behind a five-byte prefix as a ".vlm" file, opened, drawn and
// disposed through the "Velmora 3D" module's registered function block in a fresh simulated
// host. The prefix: byte 0 bit 0 an old host (no alpha label), bit 1 the file opened twice on
// the same in-spec, bit 2 drawing without a world, bit 3 a world stored bottom-up, bit 4 no
// drawing, bit 5 the host's other calls on the footage (asked whether the file is importable
// first, queried before and after drawing, footage without a file and an interactive import of
// its own), bit 6 a render
// through an out-spec and idle time, bit 7 null for every optional pointer; bytes 1 and 2 the
// world's width and height (0: the footage's own, at most 512); bytes 3 and 4 a host fault
// (HostFaults.h). The other calls take their counts, times and flags from the input's bytes
// (ModuleSlots.h). Textures whose declared size is above the memory budget are skipped.
//
// Checked: nothing is written outside the world or any record the module is handed; the drawn
// rectangle holds the bitmap's samples and the rest of the world stays untouched, also after
// the other calls; a world handed for output stays as it was; after disposing, the host holds
// no suite and no memory handle of the module (the sanitizer's leak check covers the bitmap).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BitmapBuffers.h"
#include "DeclaredSize.h"
#include "Finding.h"
#include "HostFaults.h"
#include "ModuleSlots.h"
#include "ScratchFile.h"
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

// The options block attached to the in-spec, or null.
tagVelmoraHeader* AttachedBlock(const simhost::Host& host, AEIO_InSpecH inH) {
    const simhost::InSpec* record = host.InSpecOf(inH);
    if (record == nullptr || record->options == nullptr) return nullptr;
    const simhost::MemBlock* mem = host.MemBlockOf(static_cast<AEGP_MemHandle>(record->options));
    if (mem == nullptr || mem->freed || mem->size < sizeof(tagVelmoraHeader)) return nullptr;
    return reinterpret_cast<tagVelmoraHeader*>(mem->data.get());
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

void CheckDrawn(const simhost::FrameWorld& world, const BaseBitmap& bitmap) {
    FUZZ_CHECK(world.PaddingIntact(), "drawing wrote outside the world's pixels");
    const A_long columns = static_cast<A_long>(std::min<int64_t>(world.Width(), bitmap.width));
    const A_long rows = static_cast<A_long>(std::min<int64_t>(world.Height(), bitmap.height));
    const int64_t channel = bitmap.GetChannelNum(0);
    for (A_long y = 0; y < world.Height(); ++y) {
        for (A_long x = 0; x < world.Width(); ++x) {
            const PF_Pixel& p = world.Pixel(x, y);
            if (x >= columns || y >= rows) {
                FUZZ_CHECK(p.alpha == 0 && p.red == 0 && p.green == 0 && p.blue == 0,
                           "world pixel (%d, %d) outside the texture was drawn", x, y);
                continue;
            }
            unsigned short r = 0, g = 0, b = 0;
            bitmap.GetPixel(x, y, &r, &g, &b);
            FUZZ_CHECK(p.red == (r >> 8) && p.green == (g >> 8) && p.blue == (b >> 8),
                       "world pixel (%d, %d) is not the texture's", x, y);
            unsigned short a = 0;
            if (channel > 0 && bitmap.GetAlphaPixel(channel, x, y, &a) == 0) {
                FUZZ_CHECK(p.alpha == (a & 0xFF), "world pixel (%d, %d) has another alpha", x, y);
            }
        }
    }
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
    AEIO_InSpecH inH = host.NewInSpec();
    A_Err opened = block.AEIO_InitInSpecFromFile(basic, Input().Path16().data(), inH);
    if (flags & 2) {
        opened = block.AEIO_InitInSpecFromFile(basic, Input().Path16().data(), inH);
    }
    const std::string context = "footage (opened " + std::to_string(opened) + ", " + fault + ")";

    const tagVelmoraHeader* header = AttachedBlock(host, inH);
    if (opened == A_Err_NONE && header != nullptr) {
        const simhost::InSpec* record = host.InSpecOf(inH);
        FUZZ_CHECK(record->width == header->bitmap.width && record->height == header->bitmap.height,
                   "%s: the in-spec's size is not the texture's", context.c_str());
    }
    // The host asks about footage whenever it shows it: before the frame is drawn (so that the
    // drawn frame also shows the queries left the texture as it was) and after.
    if (queries) {
        fuzz::QueryFootage(call, inH);
    }
    if ((flags & 16) == 0) {
        auto side = [&](std::uint8_t chosen, int64_t own) {
            return chosen != 0 ? A_long(chosen)
                               : A_long(std::clamp<int64_t>(own, 0, kLargestOwnWorld));
        };
        const int64_t ownWidth = header != nullptr ? header->bitmap.width : 0;
        const int64_t ownHeight = header != nullptr ? header->bitmap.height : 0;
        simhost::FrameWorld world(side(data[1], ownWidth), side(data[2], ownHeight), 16,
                                  (flags & 8) != 0);
        AEIO_DrawSparseFramePB request{};
        request.rs = {{1, 1}, {1, 1}};
        request.tr = {0, 30};
        request.duration = {1, 30};
        request.required_region = {0, 0, world.Width(), world.Height()};
        AEIO_DrawingFlags drawing = 0;
        const std::uint64_t optionCalls = host.CallCount("AEGP_GetInSpecOptionsHandle");
        const A_Err drawn = block.AEIO_DrawSparseFrame(
            basic, inH, &request, (flags & 4) ? nullptr : world.World(), &drawing);
        FUZZ_CHECK(world.PaddingIntact(), "%s: drawing wrote outside the world", context.c_str());
        // A host that hides the block from the drawing call draws nothing: the module sees
        // footage without a texture.
        const bool hidden = HandsBackNull(data + 3, "AEGP_GetInSpecOptionsHandle", optionCalls + 1);
        if (drawn == A_Err_NONE && (flags & 4) == 0 && header != nullptr && !hidden) {
            CheckDrawn(world, header->bitmap);
        }
        if (hidden) {
            CheckUntouched(world);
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
    tagVelmoraHeader* stranded = AttachedBlock(host, inH);
    const std::size_t stillAttached = stranded != nullptr ? 1 : 0;
    if (disposalStruck && stranded != nullptr) {
        // The block stays with the host, and with it the texture buffers its bitmap points
        // to, which only the module knows how to release. Released here, so that the leak
        // check still speaks for every path the module could have cleaned up.
        stranded->bitmap.Destroy();
    }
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
                          disposalStruck ? stillAttached : 0);
    // A lock the host refuses (on one call) while a block is freed strands that block's
    // texture, at most its colour and its alpha buffer; any other texture left is the module's.
    const bool lockRefused =
        fault.find("AEGP_LockMemHandle") == 0 && fault.find("every") == std::string::npos;
    if (lockRefused && fuzz::HeldBitmapBuffers() <= 2) {
        fuzz::ReleaseBitmapBuffers();
    }
    FUZZ_CHECK(fuzz::HeldBitmapBuffers() == 0, "%s: %zu texture buffers are still held",
               context.c_str(), fuzz::HeldBitmapBuffers());
    return 0;
}
