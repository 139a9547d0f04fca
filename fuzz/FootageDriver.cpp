/*
 * Drives the footage module through its function block inside a simulated host that each driver
 * owns. The constructor registers the module, and the other methods then work on in-spec handles:
 * opening records the size the module reported, drawing derives its world from that size, and
 * saving carries the size over to a replacement handle. Calls into the opened module pass through
 * Module, so a target's bracket surrounds the module's work and not the host calls made here in
 * between. The size map has to follow handle lifetimes, since a handle value can return.
 */
#include "FootageDriver.h"

#include <algorithm>
#include <cstring>

#include "Finding.h"
#include "aeio/VelmoraModule.h"
#include "host/PluginGlobals.h"

namespace fuzz {

namespace {

std::vector<A_UTF16Char> Utf16Path(const std::string& path) {
    // The targets' scratch paths are ASCII.
    std::vector<A_UTF16Char> units(path.begin(), path.end());
    units.push_back(0);
    return units;
}

// Rounds up, in 64 bits so that the product cannot overflow. A side of 100 at 3/7 gives (300 + 6)
// / 7 = 43. The clamp keeps a world at least 1 pixel wide even for a size of 0 or less.
A_long Scaled(A_long size, const DrawRequest& r) {
    const int64_t scaled =
        (int64_t{size} * r.num + static_cast<int64_t>(r.den) - 1) / static_cast<int64_t>(r.den);
    return static_cast<A_long>(std::clamp<int64_t>(scaled, 1, kLargestDrawnSide));
}

// The Memory suite, or null when the host will not give it (then it needs no release).
const AEGP_MemorySuite1* Memory(simhost::Host& host) {
    const void* suite = nullptr;
    if (host.BasicSuite()->AcquireSuite(kAEGPMemorySuite, kAEGPMemorySuiteVersion1, &suite) != 0) {
        return nullptr;
    }
    return static_cast<const AEGP_MemorySuite1*>(suite);
}

// Call this only after Memory gave a suite, so that acquisitions and releases stay balanced.
void ReleaseMemory(simhost::Host& host) {
    host.BasicSuite()->ReleaseSuite(kAEGPMemorySuite, kAEGPMemorySuiteVersion1);
}

}  // namespace

// A chosen region is at least 1 x 1, so it is never mistaken for the empty one that means the
// whole frame. With pick 0x98 and next 0xC5 the scale is 1/1, left 5, top 0, right 5 + 1 + 27 = 33
// and bottom 0 + 1 + 21 = 22. It is not clipped to the frame here, so it may reach past a small
// one.
DrawRequest ChooseRequest(std::uint8_t pick, std::uint8_t next) {
    static const A_long kNum[8] = {1, 1, 1, 2, 1, 3, 1, 5};
    static const A_u_long kDen[8] = {1, 2, 3, 3, 4, 7, 8, 4};
    DrawRequest r;
    r.num = kNum[pick & 7];
    r.den = kDen[pick & 7];
    if (pick & 0x80) {
        r.region.left = next & 7;
        r.region.top = (next >> 3) & 7;
        r.region.right = r.region.left + 1 + (next >> 6) * 9;
        r.region.bottom = r.region.top + 1 + ((pick >> 3) & 3) * 7;
    }
    return r;
}

// The error code takes part too, so a failed draw never equals a successful one, whatever the
// pixels.
bool DrawnFrame::operator==(const DrawnFrame& o) const {
    if (err != o.err || width != o.width || height != o.height ||
        pixels.size() != o.pixels.size()) {
        return false;
    }
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const PF_Pixel& a = pixels[i];
        const PF_Pixel& b = o.pixels[i];
        if (a.alpha != b.alpha || a.red != b.red || a.green != b.green || a.blue != b.blue) {
            return false;
        }
    }
    return true;
}

FootageDriver::FootageDriver() {
    AEIO_ModuleInfo info{};
    FUZZ_CHECK(
        VelmoraConstructModuleInfo(&info) == 0 && VelmoraConstructFunctionBlock(&block_) == 0,
        "the module could not be described");
    const SPBasicSuite* basic = host_.BasicSuite();
    const void* suite = nullptr;
    FUZZ_CHECK(basic->AcquireSuite(kAEGPRegisterSuite, kAEGPRegisterSuiteVersion5, &suite) == 0 &&
                   suite != nullptr,
               "no register suite");
    const A_Err err = static_cast<const AEGP_RegisterSuite5*>(suite)->AEGP_RegisterIO(
        host_.Options().plugin_id, nullptr, &info, &block_);
    basic->ReleaseSuite(kAEGPRegisterSuite, kAEGPRegisterSuiteVersion5);
    FUZZ_CHECK(err == A_Err_NONE, "AEGP_RegisterIO gave %d", static_cast<int>(err));
    // From here on the module is called through the block the host recorded at registration, not
    // the one filled in above.
    block_ = host_.Registered().io_modules.at(0).block;
    basic_ = host_.BasicData(0);
    // These globals are shared by the whole process: constructing another driver points them at
    // that driver's host.
    g_pBasicSuite = const_cast<SPBasicSuite*>(host_.BasicSuite());
    g_PluginID = host_.Options().plugin_id;
    version55 = 1;
}

AEIO_InSpecH FootageDriver::Open(const std::string& path, A_Err* err) {
    AEIO_InSpecH inH = host_.NewInSpec(path);
    *err = OpenAgain(inH, path);
    return inH;
}

A_Err FootageDriver::OpenAgain(AEIO_InSpecH inH, const std::string& path) {
    const std::vector<A_UTF16Char> path16 = Utf16Path(path);
    const A_Err err =
        Module([&] { return block_.AEIO_InitInSpecFromFile(basic_, path16.data(), inH); });
    const simhost::InSpec* record = host_.InSpecOf(inH);
    // The size is taken whenever the record has one, whatever the module answered; without one, a
    // size from an earlier opening stays in force.
    if (record != nullptr && record->width && record->height) {
        sizes_[inH] = {*record->width, *record->height};
    }
    return err;
}

DrawnFrame FootageDriver::Draw(AEIO_InSpecH inH, const DrawRequest& request) {
    const auto size = sizes_.find(inH);
    const A_long width = size != sizes_.end() ? size->second.first : 16;
    const A_long height = size != sizes_.end() ? size->second.second : 16;
    simhost::FrameWorld world(Scaled(width, request), Scaled(height, request));
    AEIO_DrawSparseFramePB pb{};
    pb.rs = {{request.num, request.den}, {request.num, request.den}};
    pb.tr = {0, 30};
    pb.duration = {1, 30};
    pb.required_region = request.region;
    AEIO_DrawingFlags flags = 0;
    DrawnFrame frame;
    frame.err = Module(
        [&] { return block_.AEIO_DrawSparseFrame(basic_, inH, &pb, world.World(), &flags); });
    // Checked even when the draw failed, since an error does not permit writes outside the world.
    FUZZ_CHECK(world.PaddingIntact(), "drawing wrote outside the world");
    frame.width = world.Width();
    frame.height = world.Height();
    for (A_long y = 0; y < world.Height(); ++y) {
        for (A_long x = 0; x < world.Width(); ++x) {
            frame.pixels.push_back(world.Pixel(x, y));
        }
    }
    return frame;
}

// Carries the options across as plain bytes: flatten, copy, free, dispose, then inflate from a
// fresh memory handle. A failed flatten skips the inflate, but the old in-spec is still disposed
// and replaced, so *inH names a new in-spec on every return.
A_Err FootageDriver::SaveAndReopen(AEIO_InSpecH* inH, const std::string& path) {
    AEIO_Handle flatH = nullptr;
    A_Err err = Module([&] { return block_.AEIO_FlattenOptions(basic_, *inH, &flatH); });
    std::vector<unsigned char> bytes;
    const AEGP_MemorySuite1* memory = Memory(host_);
    if (err == A_Err_NONE) {
        const AEGP_MemHandle memH = reinterpret_cast<AEGP_MemHandle>(flatH);
        const simhost::MemBlock* mem = host_.MemBlockOf(memH);
        FUZZ_CHECK(mem != nullptr && !mem->freed, "FlattenOptions handed back no memory handle");
        // The copy comes before the free, which ends the life of the block the bytes are read
        // from.
        bytes.assign(mem->data.get(), mem->data.get() + mem->size);
        if (memory != nullptr) {
            memory->AEGP_FreeMemHandle(memH);
        }
    }
    const auto size = sizes_.find(*inH);
    const bool sized = size != sizes_.end();
    // Copied out now because Dispose erases the entry that size points to.
    const std::pair<A_long, A_long> saved = sized ? size->second : std::pair<A_long, A_long>();
    const A_Err disposed = Dispose(*inH);
    *inH = host_.NewInSpec(path);
    if (sized) {
        sizes_[*inH] = saved;
    }
    AEGP_MemHandle memH = nullptr;
    if (err == A_Err_NONE && memory != nullptr) {
        err =
            memory->AEGP_NewMemHandle(host_.Options().plugin_id, "project", bytes.size(), 0, &memH);
    }
    // This also covers a missing Memory suite, where memH stays null. Past this check a clean err
    // therefore means that both memory and memH can be used.
    if (err == A_Err_NONE && memH == nullptr) {
        err = A_Err_ALLOC;  // a host that hands back no handle
    }
    if (err == A_Err_NONE) {
        void* address = nullptr;
        if (memory->AEGP_LockMemHandle(memH, &address) == A_Err_NONE) {
            if (!bytes.empty() && address != nullptr) {
                std::memcpy(address, bytes.data(), bytes.size());
            }
            memory->AEGP_UnlockMemHandle(memH);
        }
        err = Module([&] {
            return block_.AEIO_InflateOptions(basic_, *inH, reinterpret_cast<AEIO_Handle>(memH));
        });
        memory->AEGP_FreeMemHandle(memH);
    }
    if (memory != nullptr) {
        ReleaseMemory(host_);
    }
    // The dispose result is returned only when flattening, allocating and inflating all succeeded.
    return err != A_Err_NONE ? err : disposed;
}

A_Err FootageDriver::Dispose(AEIO_InSpecH inH) {
    const A_Err err = Module([&] { return block_.AEIO_DisposeInSpec(basic_, inH); });
    host_.DropInSpec(inH);
    sizes_.erase(inH);  // the host may hand the same handle out again
    return err;
}

}  // namespace fuzz
