// The host's own failures inside a call: answered with its out-of-memory code, never an
// exception into the module, and shown as host reports, apart from the module's messages.
// Failures injected as a test's faults stay silent unless the host is told to report them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "SimHostTestSupport.h"

namespace {

using simhost::Host;
using simhost_test::Suites;
using simhost_test::U16;

TEST(SimHostReports, MemoryThatRunsOutInsideACallIsTheHostsErrorAndItsReport) {
    Host host;
    host.ExhaustMemory("AEGP_CreateNewFolder", 2);
    Suites s(host.BasicSuite());
    AEGP_ItemH folder = nullptr;
    EXPECT_EQ(A_Err_NONE, s.item->AEGP_CreateNewFolder(U16(u"A").data(), nullptr, &folder));
    folder = nullptr;
    EXPECT_EQ(A_Err_ALLOC, s.item->AEGP_CreateNewFolder(U16(u"B").data(), nullptr, &folder));
    EXPECT_EQ(nullptr, folder);
    EXPECT_EQ(1u, host.GetItem(0).children.size());

    ASSERT_EQ(1u, host.HostReports().size());
    const simhost::HostReport& report = host.HostReports()[0];
    EXPECT_EQ("AEGP_CreateNewFolder", report.op);
    EXPECT_EQ(A_Err_ALLOC, report.code);
    EXPECT_EQ("out of memory", report.text);
    EXPECT_FALSE(report.injected);
    EXPECT_TRUE(host.Messages().empty()) << "the host's report is not the module's message";

    const nlohmann::json j = host.ToJson();
    EXPECT_EQ(j["host_reports"],
              nlohmann::json::parse(R"([{"operation": "AEGP_CreateNewFolder", "code": 4,
                                         "text": "out of memory", "injected": false,
                                         "kind": "failure"}])"));
    EXPECT_EQ(j["messages"], nlohmann::json::array());
}

TEST(SimHostReports, InjectedFailuresAreReportedOnlyWhenAskedFor) {
    for (const bool report_injected : {false, true}) {
        simhost::HostOptions options;
        options.report_injected = report_injected;
        Host host(options);
        host.FailCall("AEGP_CreateNewFolder", 7, 1);
        Suites s(host.BasicSuite());
        AEGP_ItemH folder = nullptr;
        EXPECT_EQ(7, s.item->AEGP_CreateNewFolder(U16(u"A").data(), nullptr, &folder));
        if (!report_injected) {
            EXPECT_TRUE(host.HostReports().empty());
            continue;
        }
        ASSERT_EQ(1u, host.HostReports().size());
        EXPECT_EQ("AEGP_CreateNewFolder", host.HostReports()[0].op);
        EXPECT_EQ(7, host.HostReports()[0].code);
        EXPECT_TRUE(host.HostReports()[0].injected);
    }
}

}  // namespace
