// The module's environment settings: the input, up to a zero byte, as KARVOS_THREADS and the
// rest as KARVOS_TEXTURE_MEMORY_MB, read as the module reads them when it makes its pool and
// its store, with a host that has started the plug-in. Checked: the thread count and the budget
// are what the setting says when it is a whole number (the thread count at most 256), else the
// machine's defaults; and however many unusable settings the run reads, the host's debug log
// gets at most one line for each variable.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>

#include "Finding.h"
#include "FootageDriver.h"
#include "aeio/TextureStore.h"
#include "concurrency/WorkerPool.h"
#include "platform/PhysicalMemory.h"

namespace {

// Lines the debug log got for the variable over the whole run.
std::size_t g_threadLines = 0;
std::size_t g_memoryLines = 0;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t zero = input.find('\0');
    const std::string threads = input.substr(0, zero);
    const std::string memory = zero == std::string::npos ? std::string() : input.substr(zero + 1);
    if (memory.find('\0') != std::string::npos) return -1;  // no variable holds a zero byte

    fuzz::FootageDriver driver;  // the host the settings are logged to
    setenv("KARVOS_THREADS", threads.c_str(), 1);
    setenv("KARVOS_TEXTURE_MEMORY_MB", memory.c_str(), 1);
    const int count = ModuleThreadCount();
    const std::uint64_t budget = DefaultTextureBudget();
    unsetenv("KARVOS_THREADS");
    unsetenv("KARVOS_TEXTURE_MEMORY_MB");

    // What a text of decimal digits alone stands for (other forms, with blanks or a sign, are
    // only held to the range): its value, when it has at most 30 digits.
    auto digits = [](const std::string& text, unsigned __int128* value) {
        if (text.empty() || text.size() > 30) return false;
        *value = 0;
        for (const char c : text) {
            if (c < '0' || c > '9') return false;
            *value = *value * 10 + static_cast<unsigned>(c - '0');
        }
        return true;
    };
    const int machine = ThreadCountFrom(nullptr, std::thread::hardware_concurrency());
    FUZZ_CHECK(count >= 1 && count <= 256, "%d threads", count);
    unsigned __int128 value = 0;
    if (threads.empty()) {
        FUZZ_CHECK(count == machine, "no KARVOS_THREADS gave %d threads", count);
    } else if (digits(threads, &value)) {
        const bool usable = value >= 1 && value <= static_cast<unsigned __int128>(LONG_MAX);
        const int expected = !usable ? machine : value > 256 ? 256 : static_cast<int>(value);
        FUZZ_CHECK(count == expected, "KARVOS_THREADS \"%s\" gave %d threads, not %d",
                   threads.c_str(), count, expected);
    }
    const std::uint64_t fallback = TextureBudgetFrom(nullptr, PhysicalMemoryBytes());
    if (digits(memory, &value) && value <= (UINT64_MAX >> 20)) {
        FUZZ_CHECK(budget == static_cast<std::uint64_t>(value) << 20,
                   "KARVOS_TEXTURE_MEMORY_MB \"%s\" gave %llu bytes", memory.c_str(),
                   static_cast<unsigned long long>(budget));
    } else if (!digits(memory, &value) || value > (UINT64_MAX >> 20)) {
        const bool allDigits =
            !memory.empty() && memory.find_first_not_of("0123456789") == std::string::npos;
        FUZZ_CHECK(budget == fallback || (allDigits && memory.size() > 30),
                   "KARVOS_TEXTURE_MEMORY_MB \"%s\" gave %llu bytes, not the default",
                   memory.c_str(), static_cast<unsigned long long>(budget));
    }
    for (const simhost::DebugLogEntry& entry : driver.Host().DebugLog()) {
        FUZZ_CHECK(entry.event_type == "setting ignored", "a debug log line of event \"%s\"",
                   entry.event_type.c_str());
        (entry.info.rfind("KARVOS_THREADS ", 0) == 0 ? g_threadLines : g_memoryLines) += 1;
    }
    FUZZ_CHECK(g_threadLines <= 1 && g_memoryLines <= 1,
               "the debug log got %zu lines for KARVOS_THREADS and %zu for "
               "KARVOS_TEXTURE_MEMORY_MB",
               g_threadLines, g_memoryLines);
    return 0;
}
