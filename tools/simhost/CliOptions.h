// The simhost command line: what the user asked for, parsed and checked for form.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "simhost/HostApi.h"
#include "simhost/HostPolicy.h"

namespace simhost_cli {

// A command line that does not follow the usage; the message says what is wrong.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct OpFault {
    std::string op;
    std::uint64_t nth = 0;  // 0: every call
    A_Err code = 0;         // --fail only
};

struct SuiteFault {
    std::string name;
    A_long version = 0;
    std::optional<A_Err> code;
};

struct CliOptions {
    bool help = false;
    bool version = false;  // --version: print the plug-in's name and version, nothing else
    std::string file;
    std::optional<std::string> plugin;
    A_long major_version = 13;
    A_long minor_version = 0;
    std::optional<std::string> json;  // "-" for standard output
    bool calls = false;
    std::optional<std::string> frame;
    std::optional<std::string> thumbnail;  // the thumbnail draw's PNG
    A_long scale_num = 1;                  // --scale N/D
    A_u_long scale_den = 1;
    A_LRect region = {0, 0, 0, 0};  // --region L,T,R,B; empty: all
    bool save_reopen = false;
    bool collect = false;
    std::optional<std::string> report;  // the HTML report's file
    std::vector<OpFault> fails;
    std::vector<OpFault> nulls;
    std::vector<SuiteFault> no_suites;
    std::vector<std::uint64_t> invalid_layers;  // 0: every call
    bool no_pref = false;
    bool quiet = false;               // only the result: messages, the project and what went wrong
    bool strict = false;              // a placeholder for missing footage fails the import (exit 1)
    bool report_host_errors = false;  // injected failures shown as host reports
    // The host's policies (simhost/HostPolicy.h), from the host's own values.
    simhost::HostPolicy policy;
};

// Throws UsageError.
CliOptions ParseCommandLine(const std::vector<std::string>& args);

// The usage line and the --help text, both made from the table of options.
const std::string& Usage();
const std::string& Help();

}  // namespace simhost_cli
