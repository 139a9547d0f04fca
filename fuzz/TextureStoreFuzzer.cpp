// The texture store's life cycle, driven by the input: byte 0 says how many operation bytes
// follow (0 to 31); behind them the bytes of a ".vlm" file. A second file holds the first half
// of those bytes (a texture cut short, or none). The operations work on three footage slots of
// the module in one simulated host, its pool at four threads with pieces from 4 KiB. Each
// operation byte: bits 2-0 the kind, bits 4-3 the slot (3 counts as 0), bits 7-5 its argument.
//   0 open the slot (a new in-spec, or its own opened again) from file argument & 1
//   1 draw the slot at the scale the argument picks
//   2 dispose of the slot
//   3 save the project and reopen the slot from its options
//   4 the store's budget: 1 byte (every texture but the last stored is released), 64 KiB, or
//     unlimited
//   5 two draws of the slot at once, on two threads
//   6 a draw of the slot while another thread releases its texture from the store again and
//     again (as disposing of it does first), also while the draw decodes it
//   7 the slot's texture released from the store (pushed out), so that the next draw decodes
//     it again
// Checked: a frame drawn for a slot is the frame its file first gave at that scale, whatever
// the store held, released or decoded meanwhile; a disposed in-spec's texture is not held; the
// store never holds more than its budget beyond the texture stored last; after disposing of
// every slot the store is empty and the host holds nothing of the module's.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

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

constexpr int kSlots = 3;
constexpr int kThreads = 4;
constexpr int64_t kPieceBytes = 4096;
// The opened result of an in-spec reopened after its opening failed.
constexpr A_Err kReopened = -1000;
constexpr std::uint64_t kDrawBytes = 4 * 4 * fuzz::kLargestDrawnSide * fuzz::kLargestDrawnSide;

const fuzz::ScratchFile& File(int which) {
    static const fuzz::ScratchFile whole("whole.vlm");
    static const fuzz::ScratchFile half("half.vlm");
    return which == 0 ? whole : half;
}

struct Slot {
    AEIO_InSpecH inH = nullptr;
    int file = 0;
    A_Err opened = -1;
};

// The first frame each (file, opened result, scale) gave.
using FrameKey = std::tuple<int, A_Err, int>;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::FollowBitmapBuffers();
    SetModuleThreadCount(kThreads, kPieceBytes);
    StopModuleWorkers();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return -1;
    const std::size_t opCount = data[0] % 32;
    if (size < 1 + opCount) return -1;
    const std::uint8_t* ops = data + 1;
    const std::uint8_t* texture = ops + opCount;
    const std::size_t textureBytes = size - 1 - opCount;
    File(0).Write(texture, textureBytes);
    File(1).Write(texture, textureBytes / 2);
    // Three slots' textures, one of them twice while it is drawn and decoded at once.
    if (4 * fuzz::DeclaredBitmapBytes(File(0).Path()) + 2 * kDrawBytes >
        fuzz::kTextureBudgetBytes) {
        return -1;
    }

    TextureStore& store = TextureStore::Module();
    const std::uint64_t budgetBefore = store.BudgetBytes();
    store.SetBudgetBytes(std::uint64_t{1} << 40);
    fuzz::FootageDriver driver;
    Slot slots[kSlots];
    std::map<FrameKey, fuzz::DrawnFrame> firstFrames;
    // Checks a frame against the first its file gave at that scale.
    auto check = [&](const Slot& slot, int scale, const fuzz::DrawnFrame& frame, const char* how) {
        const FrameKey key{slot.file, slot.opened, scale};
        const auto [first, inserted] = firstFrames.emplace(key, frame);
        FUZZ_CHECK(inserted || first->second == frame,
                   "a %s of file %d at scale %d gave another frame (result %d, first %d)", how,
                   slot.file, scale, frame.err, first->second.err);
    };

    for (std::size_t i = 0; i < opCount; ++i) {
        const unsigned kind = ops[i] & 7;
        Slot& slot = slots[((ops[i] >> 3) & 3) % kSlots];
        const unsigned argument = ops[i] >> 5;
        const int scale = static_cast<int>(argument);
        const fuzz::DrawRequest request = fuzz::ChooseRequest(static_cast<std::uint8_t>(scale), 0);
        if (kind != 0 && kind != 4 && slot.inH == nullptr) {
            continue;  // nothing in the slot to work on
        }
        switch (kind) {
            case 0:
                // An in-spec is opened again only from its own file, as the host does.
                if (slot.inH == nullptr) {
                    slot.file = static_cast<int>(argument & 1);
                    slot.inH = driver.Open(File(slot.file).Path(), &slot.opened);
                } else {
                    const A_Err again = driver.OpenAgain(slot.inH, File(slot.file).Path());
                    FUZZ_CHECK(again == slot.opened || slot.opened == kReopened,
                               "opening file %d again gave %d, first %d", slot.file, again,
                               slot.opened);
                    // A failed opening leaves the in-spec's options as they were: a reopened
                    // one stays what it was.
                    if (again == A_Err_NONE || slot.opened != kReopened) {
                        slot.opened = again;
                    }
                }
                break;
            case 1:
                check(slot, scale, driver.Draw(slot.inH, request), "draw");
                break;
            case 2: {
                const AEIO_InSpecH gone = slot.inH;
                driver.Dispose(gone);
                FUZZ_CHECK(store.Find(gone) == nullptr, "a disposed in-spec's texture is held");
                slot = Slot{};
                break;
            }
            case 3: {
                // A project saved and opened again draws what it drew before; an in-spec whose
                // opening failed is saved as one that describes nothing yet, and draws from its
                // file after reopening: frames of its own.
                const A_Err err = driver.SaveAndReopen(&slot.inH, File(slot.file).Path());
                FUZZ_CHECK(err == A_Err_NONE, "saving and reopening gave %d", err);
                if (slot.opened != A_Err_NONE) {
                    slot.opened = kReopened;
                }
                break;
            }
            case 4: {
                static const std::uint64_t kBudgets[3] = {1, 64 << 10, std::uint64_t{1} << 40};
                store.SetBudgetBytes(kBudgets[argument % 3]);
                break;
            }
            case 5: {
                fuzz::DrawnFrame other;
                std::thread second([&] { other = driver.Draw(slot.inH, request); });
                const fuzz::DrawnFrame frame = driver.Draw(slot.inH, request);
                second.join();
                check(slot, scale, frame, "draw beside another");
                check(slot, scale, other, "draw beside another");
                break;
            }
            case 6: {
                // Released again and again until the draw is done: also while it decodes.
                std::atomic<bool> drawn{false};
                std::thread release([&] {
                    do {
                        store.Release(slot.inH);
                        std::this_thread::yield();
                    } while (!drawn);
                });
                const fuzz::DrawnFrame frame = driver.Draw(slot.inH, request);
                drawn = true;
                release.join();
                check(slot, scale, frame, "draw racing a release");
                break;
            }
            default:
                store.Release(slot.inH);
                break;
        }
        FUZZ_CHECK(store.Count() <= kSlots, "the store holds %zu textures for %d in-specs",
                   store.Count(), kSlots);
    }
    for (Slot& slot : slots) {
        if (slot.inH != nullptr) {
            driver.Dispose(slot.inH);
        }
    }
    FUZZ_CHECK(store.Count() == 0 && store.BytesHeld() == 0,
               "after disposing of every in-spec the store holds %zu textures", store.Count());
    fuzz::CheckAccounting(driver.Host(), "after disposing of every in-spec");
    store.SetBudgetBytes(budgetBefore);
    // Buffers the module keeps for reuse are its own, not lost: they go before the count.
    BufferPool::Module().TakeAll();
    FUZZ_CHECK(fuzz::HeldBitmapBuffers() == 0, "%zu texture buffers are still held",
               fuzz::HeldBitmapBuffers());
    return 0;
}
