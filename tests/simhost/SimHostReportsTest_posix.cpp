// A real allocation of the host's that fails: in a child process whose address space is
// limited, a memory handle larger than what is left is refused with the host's out-of-memory
// code and reported, and the process goes on.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "SimHostTestSupport.h"
#include "aeio/SanitizerCheck.h"

namespace {

TEST(SimHostReports, AnAllocationOfTheHostsThatFailsIsReturnedAsItsCode) {
#if defined(KARVOS_TEST_ASAN)
    GTEST_SKIP() << "the sanitizer's shadow memory does not fit an address-space limit";
#endif
    if (!std::string(KARVOS_TEST_EMULATOR).empty()) {
        GTEST_SKIP() << "the emulator maps the guest's memory itself";
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        simhost::Host host;
        simhost_test::Suites s(host.BasicSuite());
        const rlimit limit = {rlim_t{1} << 31, rlim_t{1} << 31};  // 2 GiB of address space
        if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(10);
        AEGP_MemHandle handle = nullptr;
        const A_Err err = s.memory->AEGP_NewMemHandle(host.Options().plugin_id, "huge", 0xFFFFFFF0u,
                                                      AEGP_MemFlag_NONE, &handle);
        if (err != A_Err_ALLOC) ::_exit(11);
        if (host.HostReports().size() != 1 || host.HostReports()[0].op != "AEGP_NewMemHandle") {
            ::_exit(12);
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by a signal (an exception escaped?)";
    EXPECT_EQ(0, WEXITSTATUS(status)) << "10: no limit, 11: another code, 12: no host report";
}

}  // namespace
