// simhost: the simulated host on the command line.
#include <filesystem>
#include <iostream>
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include "AtomicFile.h"
#include "CliOptions.h"
#include "KarvosPluginVersion.h"
#include "OutOfMemory.h"
#include "OutputFiles.h"
#include "SimhostCommand.h"
#include "ToolProcess.h"
#include "ToolText.h"
#include "simhost/ModuleLibrary.h"
#include "simhost/Utf8Path.h"

namespace {

// The plug-in simhost loads when --plugin names none: the one beside simhost, as a release
// archive holds them (karvos_import.aex on Windows, the bundle's executable on macOS,
// karvos_import.so elsewhere), else the one a build tree holds in lib/ beside bin/.
std::string DefaultModule(const char* argv0) {
    const std::filesystem::path dir =
        simhost::PathFromUtf8(tool_process::ExecutablePath(argv0)).parent_path();
    const std::string name = std::string("karvos_import") + simhost::ModuleLibrary::kFileSuffix;
#if defined(__APPLE__)
    const std::filesystem::path beside =
        dir / "KARVOS 9X Import.plugin" / "Contents" / "MacOS" / "KARVOS 9X Import";
#else
    const std::filesystem::path beside = dir / name;
#endif
    const std::filesystem::path built = dir / ".." / "lib" / name;
    std::error_code ec;
    const std::filesystem::path& chosen =
        std::filesystem::is_regular_file(beside, ec) || !std::filesystem::exists(built, ec) ? beside
                                                                                            : built;
    return simhost::Utf8FromPath(chosen.lexically_normal().make_preferred());
}

}  // namespace

int main(int argc, char** argv) {
    ExitWithTwoWhenMemoryRunsOut("simhost");
    tool_process::UseBinaryStandardStreams();
    const std::vector<std::string> args = tool_process::Arguments(argc, argv);
    simhost_cli::CliOptions options;
    try {
        options = simhost_cli::ParseCommandLine(args);
    } catch (const simhost_cli::UsageError& e) {
        // The arguments are the user's, shown as they are but for their control characters.
        std::cerr << "simhost: " << Printable(e.what()) << "\n" << simhost_cli::Usage() << "\n";
        return 2;
    }
    if (options.version) {
        std::cout << "simhost (" KARVOS_PLUGIN_NAME ") " KARVOS_PLUGIN_VERSION "\n";
        return 0;
    }
    if (options.help) {
        std::cout << simhost_cli::Usage() << "\n\n" << simhost_cli::Help();
        std::string why;
        if (!FlushStandardOutput(&why)) {
            std::cerr << "simhost: " << why << "\n";
            return 2;
        }
        return 0;
    }
    if (!simhost_cli::OutputsLeaveTheirInputs(options, DefaultModule(argv[0]), std::cerr)) {
        return 2;
    }
    // With --json - standard output carries the JSON only; the rest goes to standard error.
    std::ostream& out = (options.json && *options.json == "-") ? std::cerr : std::cout;
    int code = 2;
    try {
        code = simhost_cli::RunImport(options, DefaultModule(argv[0]), out, std::cerr);
    } catch (const std::bad_alloc&) {
        // Memory that ran out in the host's own work (the tree, the JSON, the report): no
        // output is written in part (the files are written whole or not at all).
        std::cerr << "simhost: out of memory\n";
        return 2;
    }
    // What was printed and could not be written is lost output: never a success.
    std::string why;
    if (!FlushStandardOutput(&why)) {
        std::cerr << "simhost: " << why << "\n";
        if (code == 0) {
            code = 2;
        }
    }
    return code;
}
