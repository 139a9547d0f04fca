// simhost: the simulated host on the command line.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "CliOptions.h"
#include "SimhostCommand.h"

namespace {

// The module built beside the binary: <dir of simhost>/../lib/karvos_import.so.
std::string DefaultModule(const char* argv0) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        exe = std::filesystem::absolute(argv0, ec);
    }
    return (exe.parent_path() / ".." / "lib" / "karvos_import.so").lexically_normal().string();
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    simhost_cli::CliOptions options;
    try {
        options = simhost_cli::ParseCommandLine(args);
    } catch (const simhost_cli::UsageError& e) {
        std::cerr << "simhost: " << e.what() << "\n" << simhost_cli::kUsage << "\n";
        return 2;
    }
    if (options.help) {
        std::cout << simhost_cli::kUsage << "\n\n" << simhost_cli::kHelp;
        return 0;
    }
    // With --json - standard output carries the JSON only; the rest goes to standard error.
    std::ostream& out = (options.json && *options.json == "-") ? std::cerr : std::cout;
    return simhost_cli::RunImport(options, DefaultModule(argv[0]), out, std::cerr);
}
