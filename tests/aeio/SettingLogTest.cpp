// Environment settings the module cannot use: KARVOS_THREADS and KARVOS_TEXTURE_MEMORY_MB that
// are not whole numbers are written to the host's debug log, once however often they are read,
// and the defaults are used.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "ModuleHost.h"
#include "aeio/TextureStore.h"
#include "concurrency/WorkerPool.h"
#include "platform/PhysicalMemory.h"

namespace {

// A null value removes the variable. On Windows an empty string does that in _putenv_s; elsewhere
// setenv's last argument replaces a value already there.
void SetVariable(const char* name, const char* value) {
#ifdef _WIN32
    _putenv_s(name, value != nullptr ? value : "");
#else
    if (value != nullptr) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
#endif
}

}  // namespace

TEST(SettingLog, AnUnusableSettingIsWrittenOnceToTheDebugLog) {
    struct Case {
        const char* name;
        const char* value;
        std::function<void()> read;  // what reads the setting, as the module does
        std::function<bool()> usesDefault;
        const char* logged;
    };
    // The thread count is read by starting the workers, so they are stopped on both sides of the
    // start: none runs before a read and none is left after it.
    const Case cases[] = {
        {"KARVOS_THREADS", "many",
         [] {
             SetModuleThreadCount(0);
             StopModuleWorkers();
             ModuleWorkers();
             StopModuleWorkers();
         },
         [] {
             return ModuleThreadCount() ==
                    ThreadCountFrom(nullptr, std::thread::hardware_concurrency());
         },
         "KARVOS_THREADS is \"many\", not a whole number of threads from 1 on: the machine's "},
        {"KARVOS_TEXTURE_MEMORY_MB", "1.5", [] { DefaultTextureBudget(); },
         [] { return DefaultTextureBudget() == TextureBudgetFrom(nullptr, PhysicalMemoryBytes()); },
         "KARVOS_TEXTURE_MEMORY_MB is \"1.5\", not a whole number of mebibytes: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new host for each case, so that its debug log holds that case's entries alone.
        fixture::ModuleHost m;
        SetVariable(c.name, c.value);
        for (int i = 0; i < 3; ++i) {
            c.read();
        }
        // Asked while the unusable value is still set. For the texture memory this reads the
        // setting a fourth time, which must add no entry either.
        EXPECT_TRUE(c.usesDefault());
        SetVariable(c.name, nullptr);
        int entries = 0;
        for (const simhost::DebugLogEntry& entry : m.host.DebugLog()) {
            EXPECT_EQ(entry.subsystem, "KARVOS 9X Import");
            EXPECT_EQ(entry.event_type, "setting ignored");
            // rfind from position 0 matches only at the start of the entry, so the text after the
            // prefix, where the machine comes in, is left free.
            EXPECT_EQ(entry.info.rfind(c.logged, 0), 0u) << entry.info;
            ++entries;
        }
        EXPECT_EQ(entries, 1) << "written once";
        EXPECT_TRUE(m.host.AccountingClean());
    }
}
