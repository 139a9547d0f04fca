// The process's resident memory as Linux reports it, for the rows that show peak memory.
#pragma once

#include <fstream>
#include <string>

namespace bench {

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM"); 0 when it cannot be read.
inline double StatusBytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string name;
    while (status >> name) {
        if (name == std::string(field) + ":") {
            double kib = 0;
            status >> kib;
            return kib * 1024;
        }
        std::getline(status, name);
    }
    return 0;
}

// Starts the process's peak resident memory over from its current size.
inline bool ResetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

}  // namespace bench
