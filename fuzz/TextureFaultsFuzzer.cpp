// Texture footage under failure: the bytes behind a six-byte prefix as a ".vlm" file, opened,
// drawn, saved and reopened, drawn again and disposed through the module in a fresh simulated
// host, its pool at several threads with small pieces, while memory or the host fails. The
// prefix: bytes 0 and 1 a host fault (HostFaults.h); bytes 2 and 3 (little-endian) the
// allocation of operator new that throws, counted from the opening on (0: none), byte 4 bit 7
// every allocation after it too; byte 4 bits 5-0 the bitmap buffer that cannot be had (0:
// none), bit 6 every one after it too; byte 5 the pool (bits 1-0: 2 to 5 threads, bits 4-2
// the least bytes a piece is worth, from 1 byte) and bits 7-5 the draws' scale.
//
// Whatever fails, nothing may crash or hang, no exception may leave a handler, and once the
// in-specs are disposed the store holds no texture and no bitmap buffer is left; without an
// allocation failure the host holds nothing of the module's either (what an allocation
// failure inside the simulated host leaves is the host's).
#include <cstddef>
#include <cstdint>
#include <string>

#include "AllocationFaults.h"
#include "BitmapBuffers.h"
#include "DeclaredSize.h"
#include "Finding.h"
#include "FootageDriver.h"
#include "HostFaults.h"
#include "ScratchFile.h"
#include "aeio/TextureStore.h"
#include "concurrency/WorkerPool.h"
#include "container/BufferPool.h"

namespace {

constexpr std::size_t kPrefixBytes = 6;
constexpr int64_t kPieceBytes[8] = {1, 2, 7, 64, 512, 4096, 32768, 1 << 18};
constexpr std::uint64_t kDrawBytes = 2 * 4 * fuzz::kLargestDrawnSide * fuzz::kLargestDrawnSide;

const fuzz::ScratchFile& Input() {
    static const fuzz::ScratchFile file("input.vlm");
    return file;
}

const fuzz::FaultChoices& Choices() {
    static const fuzz::FaultChoices choices{
        {"AcquireSuite", "AEGP_ReportInfo", "AEGP_GetInSpecOptionsHandle", "AEGP_NewMemHandle",
         "AEGP_LockMemHandle", "AEGP_SetInSpecOptionsHandle", "AEGP_SetInSpecDepth",
         "AEGP_SetInSpecDimensions", "AEGP_GetInSpecFilePath", "AEGP_GetMemHandleSize"},
        {{"AEGP Memory Suite", 1}, {"AEGP IO In Suite", 5}, {"AEGP Utility Suite", 7}}};
    return choices;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::FollowBitmapBuffers();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kPrefixBytes) return -1;
    Input().Write(data + kPrefixBytes, size - kPrefixBytes);
    if (2 * fuzz::DeclaredBitmapBytes(Input().Path()) + kDrawBytes > fuzz::kTextureBudgetBytes) {
        return -1;
    }
    const std::size_t failingAllocation = data[2] | (std::size_t{data[3]} << 8);
    const bool allocationsOnwards = (data[4] & 0x80) != 0;
    const std::size_t failingBuffer = data[4] & 0x3F;
    const bool buffersOnwards = (data[4] & 0x40) != 0;
    const int threads = 2 + (data[5] & 3);
    const int64_t pieceBytes = kPieceBytes[(data[5] >> 2) & 7];
    const fuzz::DrawRequest request = fuzz::ChooseRequest(data[5] >> 5, 0);

    SetModuleThreadCount(threads, pieceBytes);
    StopModuleWorkers();
    TextureStore& store = TextureStore::Module();
    bool allocationFailed = false;
    std::string fault;
    {
        fuzz::FootageDriver driver;
        fault = fuzz::InjectFault(driver.Host(), data, Choices());
        fuzz::FailBitmapAllocation(failingBuffer, buffersOnwards);
        // From here the pool is made, the texture decoded and drawn under the failures; only
        // the module's calls count.
        driver.BracketModuleCalls(&fuzz::ResumeAllocationFailure, &fuzz::PauseAllocationFailure);
        fuzz::PauseAllocationFailure();
        fuzz::FailAllocation(failingAllocation, allocationsOnwards);
        A_Err opened = A_Err_NONE;
        AEIO_InSpecH inH = driver.Open(Input().Path(), &opened);
        driver.Draw(inH, request);
        store.Release(inH);  // pushed out: the next draw decodes again
        driver.Draw(inH, request);
        driver.SaveAndReopen(&inH, Input().Path());
        driver.Draw(inH, request);
        const AEIO_InSpecH last = inH;
        driver.Dispose(inH);
        allocationFailed = fuzz::AllocationFailed();
        fuzz::DisarmAllocationFailure();
        fuzz::ResumeAllocationFailure();
        fuzz::FailBitmapAllocation(0, false);
        FUZZ_CHECK(store.Find(last) == nullptr, "%s: a disposed in-spec's texture is held",
                   fault.c_str());
        if (!allocationFailed && fault == "no fault") {
            fuzz::CheckAccounting(driver.Host(), "after disposing");
        }
    }
    StopModuleWorkers();
    SetModuleThreadCount(0);
    FUZZ_CHECK(store.Count() == 0, "%s: the store holds %zu textures after disposing",
               fault.c_str(), store.Count());
    // Buffers the module keeps for reuse are its own, not lost: they go before the count.
    BufferPool::Module().TakeAll();
    const std::size_t held = fuzz::HeldBitmapBuffers();
    // A block the host refused to free may take its texture with it only when the host failed;
    // the store holds every texture, so nothing may be left.
    FUZZ_CHECK(held == 0, "%s%s: %zu texture buffers are still held", fault.c_str(),
               allocationFailed ? ", an allocation failed" : "", held);
    return 0;
}
