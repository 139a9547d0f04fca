// The plug-in lives inside the host for a whole working session. One host process imports the
// example shot and the example texture a thousand times each through the callbacks the plug-in
// registered at start-up: after every import the host holds nothing of the plug-in's (suites,
// streams, stream values, keyframe batches, memory handles), and once the host has quit the
// heap is back where it stood before the host started, so no import left memory behind.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "entry/EntryPoint.h"
#include "simhost/SimHost.h"

#if defined(__SANITIZE_ADDRESS__)
#define KARVOS_LONG_RUN_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KARVOS_LONG_RUN_ASAN 1
#endif
#endif

#if defined(KARVOS_LONG_RUN_ASAN)
// The sanitizer runtime's own measure of the heap, and its leak check on demand.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
extern "C" int __lsan_do_recoverable_leak_check();
#else
#include <malloc.h>  // mallinfo2 with glibc, _heapwalk with the Windows C runtime
#endif

namespace {

constexpr int kImports = 1000;
// The allocator keeps freed blocks of the sizes an import uses for reuse; a first session as
// busy as a short working day leaves it in the state the long one ends in.
constexpr int kWarmUpImports = 100;
// What the allocator's bookkeeping may differ by between two moments with the same live
// objects, and what one-time allocations may still add that moved between threads (glibc
// counts the main arena alone; under qemu 4320 bytes were seen once); far below what one lost
// block per import (32 bytes at the least) adds up to over two thousand imports.
constexpr std::size_t kHeapSlackBytes = 16384;

std::size_t HeapInUse() {
#if defined(KARVOS_LONG_RUN_ASAN)
    return __sanitizer_get_current_allocated_bytes();
#elif defined(_WIN32)
    // The C runtime's heap, block by block: the bytes of the blocks in use.
    _HEAPINFO entry = {};
    std::size_t used = 0;
    while (_heapwalk(&entry) == _HEAPOK) {
        if (entry._useflag == _USEDENTRY) {
            used += entry._size;
        }
    }
    return used;
#else
    return mallinfo2().uordblks;
#endif
}

const std::string kShot = std::string(KARVOS_SOURCE_DIR) + "/examples/shot.aec";
const std::string kTexture = std::string(KARVOS_SOURCE_DIR) + "/examples/texture.vlm";

// Imports both examples once; false with a reason when either import failed or left anything
// with the host.
testing::AssertionResult ImportBoth(simhost::Host& host) {
    for (const std::string& path : {kShot, kTexture}) {
        const simhost::ImportReport report = host.ImportFile(path);
        if (!report.Succeeded()) {
            return testing::AssertionFailure()
                   << path << " did not import: result " << report.result.value_or(-1)
                   << ", problem \"" << report.problem << "\"";
        }
        const simhost::Accounting a = host.GetAccounting();
        if (!a.Clean()) {
            return testing::AssertionFailure()
                   << path << " left with the host: " << a.suites_unreleased.size() << " suites, "
                   << a.streams_undisposed << " streams, " << a.stream_values_undisposed
                   << " stream values, " << a.batches_open << " batches, "
                   << a.memory_handles_leaked << " memory handles (" << a.memory_handles_locked
                   << " locked)";
        }
    }
    return testing::AssertionSuccess();
}

TEST(LongRunningHostTest, ThousandImportsLeaveNothingBehind) {
    // One-time allocations of the libraries and of the host happen in a first session.
    {
        simhost::Host host;
        ASSERT_EQ(host.RunEntry(&EntryPointFunc), A_Err_NONE);
        for (int i = 0; i < kWarmUpImports; ++i) {
            ASSERT_TRUE(ImportBoth(host));
        }
    }
    const std::size_t before = HeapInUse();
    {
        simhost::Host host;
        ASSERT_EQ(host.RunEntry(&EntryPointFunc), A_Err_NONE);
        for (int i = 0; i < kImports; ++i) {
            ASSERT_TRUE(ImportBoth(host)) << "import " << i + 1;
        }
        // The example shot's renders are not all there: each import tells of its
        // placeholders once, and says nothing else.
        const std::vector<std::string> messages = host.MessageTexts();
        EXPECT_EQ(messages.size(), static_cast<std::size_t>(kImports));
        for (const std::string& message : messages) {
            EXPECT_NE(message.find("were not found and stand as placeholders"), std::string::npos)
                << message;
        }
    }
    const std::size_t after = HeapInUse();
    EXPECT_LE(after, before + kHeapSlackBytes)
        << (after - before) << " bytes still allocated after " << kImports
        << " imports of each example";
#if defined(KARVOS_LONG_RUN_ASAN)
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}

}  // namespace
