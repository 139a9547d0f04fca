// The processor check that picks the SSSE3 forms of the byte-moving loops must say what the
// processor has: a wrong yes crashes on an illegal instruction, a wrong no loses the speed.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "concurrency/CpuFeatures.h"

namespace {

// The flags the kernel lists for the first processor in /proc/cpuinfo; false when there is no
// such file (not Linux, or Windows' programs under Wine).
bool KernelCpuFlags(std::string* flags) {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("flags", 0) == 0) {
            const size_t colon = line.find(':');
            if (colon == std::string::npos) {
                return false;
            }
            *flags = " " + line.substr(colon + 1) + " ";
            return true;
        }
    }
    return false;
}

}  // namespace

TEST(CpuFeaturesTest, Ssse3AnswerAgreesWithTheKernel) {
#if KARVOS_HAVE_SSSE3_FORMS
    std::string flags;
    if (!KernelCpuFlags(&flags)) {
        GTEST_SKIP() << "no /proc/cpuinfo flags to compare with";
    }
    const bool kernelSays = flags.find(" ssse3 ") != std::string::npos;
    EXPECT_EQ(kernelSays, ProcessorHasSsse3()) << "kernel flags:" << flags;
#else
    GTEST_SKIP() << "no SSSE3 forms on this processor";
#endif
}
