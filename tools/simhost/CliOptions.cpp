#include "CliOptions.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>

#include "ToolText.h"

namespace simhost_cli {

const char kUsage[] =
    "usage: simhost import FILE [--plugin PATH] [--host-version MAJOR.MINOR] [--json PATH|-] "
    "[--calls] [--frame PNG] [--thumbnail PNG] [--scale N/D] [--region L,T,R,B] [--save-reopen] "
    "[--collect] [--report OUT.html] [--fail OP[#N]=CODE]... [--null OP[#N]]... "
    "[--no-suite NAME@VERSION[=CODE]]... [--invalid-layer[#N]] [--no-pref] [--strict] [--quiet] "
    "[--report-host-errors]\n"
    "       simhost --help | --version";

const char kHelp[] =
    "simhost: the simulated host application. It starts, loads the plug-in module, calls its\n"
    "entry point (EntryPointFunc; on Windows the one its PiPL names), imports FILE the way the\n"
    "application does and prints the project as a tree followed by the messages the user\n"
    "would have seen. File names may hold any characters (on Windows they are read from the\n"
    "UTF-16 command line).\n"
    "\n"
    "  import FILE             the file to import: a registered import flavor whose extension\n"
    "                          matches (its verify callback first, then its import callback),\n"
    "                          or a registered AEIO module whose read kinds match (in-spec "
    "from\n"
    "                          the file, one frame drawn, in-spec disposed). Extensions "
    "compare\n"
    "                          without regard to case.\n"
    "  --plugin PATH           the module to load (default: ../lib/karvos_import.aex on\n"
    "                          Windows, ../lib/karvos_import.so elsewhere, beside the simhost\n"
    "                          binary). On Windows it is loaded as the application loads one:\n"
    "                          a DLL whose PiPL resource makes it a general plug-in ('AEgx')\n"
    "                          and names its x64 entry point ('8664'), the one then called\n"
    "  --host-version MAJOR.MINOR\n"
    "                          the host version handed to the entry point (default 13.0)\n"
    "  --json PATH|-           write the host's state as JSON to PATH, or with - to standard\n"
    "                          output (then the tree and messages go to standard error); written\n"
    "                          also when the import failed or never ran\n"
    "  --calls                 keep the call log: every host call with its arguments and result\n"
    "                          (printed, and the \"calls\" list of the JSON)\n"
    "  --frame PNG             for a texture: write the drawn frame as an RGBA PNG; when it\n"
    "                          cannot be written (or is too large for a PNG) the exit code is 2\n"
    "  --thumbnail PNG         for a texture: write the thumbnail draw (the texture fitted into\n"
    "                          160 x 120, aspect kept, never enlarged) as an RGBA PNG\n"
    "  --scale N/D             for a texture: draw the frame at N/D on both axes (1 <= N <= D;\n"
    "                          default 1/1): a world of ceil(w*N/D) x ceil(h*N/D) pixels\n"
    "  --region L,T,R,B        for a texture: the frame draw's required region in the world's\n"
    "                          pixels, right and bottom exclusive (default: all). Pixels outside\n"
    "                          it must come back as the pattern the world was filled with\n"
    "  --save-reopen           for a texture: after the frame draw, save and reopen the project:\n"
    "                          AEIO_FlattenOptions, the bytes kept, the in-spec disposed, a new\n"
    "                          one made with AEIO_InflateOptions and the frame drawn again; the\n"
    "                          two frames must be identical (--frame then writes the second)\n"
    "  --collect               for a texture: Collect Files: AEIO_NumAuxFiles, then\n"
    "                          AEIO_GetNthAuxFileSpec for each file; each path shown and freed\n"
    "  --report OUT.html       write a report of the import as one HTML page that opens from\n"
    "                          disk alone (nothing fetched): the messages, the project tree,\n"
    "                          each composition's timeline (layers from in to out point, camera\n"
    "                          segments side by side, markers) and, with cameras, lights or\n"
    "                          nulls, its 3D scene from above and from the side; for a texture\n"
    "                          the drawn frame, its alpha, its size, colour mode, alpha label\n"
    "                          and chunk tree. Written also when the import failed, once an\n"
    "                          importer ran; when it cannot be written the exit code is 2\n"
    "  --fail OP[#N]=CODE      make the operation OP (its function name, e.g. AEGP_CreateComp)\n"
    "                          fail with CODE: the N-th call (counted from 1), or every call;\n"
    "                          silent, unless --report-host-errors is given\n"
    "  --null OP[#N]           make OP hand back a null handle with success (N-th or every call)\n"
    "  --no-suite NAME@VERSION[=CODE]\n"
    "                          the suite is not there: handed back as null without an error, or\n"
    "                          with =CODE the acquisition fails with CODE\n"
    "  --invalid-layer[#N]     AEGP_IsAddLayerValid answers no (N-th or every call)\n"
    "  --no-pref               start without the preference \"Pref_DEFAULT_UNLABELED_ALPHA\" in\n"
    "                          \"Main Pref Section\"\n"
    "  --strict                footage that is missing fails the run (exit code 1): any\n"
    "                          placeholder the import made, named on standard error with the\n"
    "                          paths tried\n"
    "  --quiet                 only the result: the project, the messages, the footage of a\n"
    "                          texture and what went wrong; no start-up and progress lines\n"
    "  --version               the plug-in's name and version (from its description), then exit\n"
    "  --report-host-errors    show the failures injected with --fail as the host shows its own\n"
    "                          errors (\"Host reports\", and \"host_reports\" in the JSON). The\n"
    "                          host's own failures inside a call (out of memory) are always\n"
    "                          shown, kept apart from the module's messages, and make the exit\n"
    "                          code 1 when the import itself reported success\n"
    "  --help                  this text\n"
    "\n"
    "An option's value follows it as the next argument or joined by \"=\" (--json=-).\n"
    "\n"
    "Textures: the plug-in's AEIO module labels every texture's colour premultiplied over black\n"
    "(its alpha label, printed under Footage), whatever colour the file holds. --frame writes\n"
    "the frame as drawn; the report shows it read by that label. Textures meant for the host\n"
    "are made with vlmtool encode --premultiply.\n"
    "\n"
    "Missing footage: the plug-in looks for a file first by the path the document gives and,\n"
    "when it is not there, by the same file name in the document's folder; a file found in\n"
    "neither place becomes a placeholder. The tree, the JSON (\"written_path\", \"paths_tried\")\n"
    "and the report show for each placeholder the path the document gave and the paths tried.\n"
    "\n"
    "Options may be repeated where the usage shows \"...\". Exit codes: 0 the import succeeded;\n"
    "1 the import callback returned an error or the file was not importable (for a texture: the\n"
    "in-spec callback or a draw failed, the verify callback said no, or a handler left a value\n"
    "the host reads unset), or with --strict footage is missing; 2 a usage error, an unknown\n"
    "file kind, a module that cannot be loaded or is refused (on Windows: no PiPL, a damaged\n"
    "one, a kind other than 'AEgx', no x64 entry point), an entry point that returned an\n"
    "error, an output that could not be written whole (the file of that name is then left as\n"
    "it was; standard output included) or memory that ran out outside the module.\n";

namespace {

// A whole decimal number within [min, max].
long long ParseNumber(const std::string& text, long long min, long long max, const char* what) {
    if (text.empty()) {
        throw UsageError(std::string("missing ") + what);
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool sign = i == 0 && text[i] == '-' && text.size() > 1;
        if (!sign && (text[i] < '0' || text[i] > '9')) {
            throw UsageError(std::string("bad ") + what + " \"" + text + "\"");
        }
    }
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < min || value > max) {
        throw UsageError(std::string("bad ") + what + " \"" + text + "\"");
    }
    return value;
}

A_Err ParseCode(const std::string& text) {
    const long long code = ParseNumber(text, INT32_MIN, INT32_MAX, "error code");
    if (code == 0) {
        throw UsageError("an error code must not be 0");
    }
    return static_cast<A_Err>(code);
}

// "OP" or "OP#N".
OpFault ParseOpCount(const std::string& text, const char* option) {
    OpFault fault;
    const std::size_t hash = text.find('#');
    fault.op = text.substr(0, hash);
    if (fault.op.empty()) {
        throw UsageError(std::string(option) + ": missing operation name");
    }
    if (hash != std::string::npos) {
        fault.nth = static_cast<std::uint64_t>(
            ParseNumber(text.substr(hash + 1), 1, LLONG_MAX, "call number N"));
    }
    return fault;
}

}  // namespace

CliOptions ParseCommandLine(const std::vector<std::string>& args) {
    CliOptions options;
    if (args.empty()) {
        throw UsageError("no command given");
    }
    if (args[0] == "--help" || args[0] == "-h") {
        options.help = true;
        return options;
    }
    if (args[0] == "--version") {
        options.version = true;
        return options;
    }
    if (args[0] != "import") {
        throw UsageError("unknown command \"" + args[0] + "\"");
    }
    bool have_file = false;
    bool have_version = false;
    bool options_done = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        // An option's value follows it ("--json -") or is joined to it ("--json=-"): arg is the
        // option's name, and value() takes the value either way.
        const std::string& given = args[i];
        const std::size_t equals = given.find('=');
        const bool joined = !options_done && given.compare(0, 2, "--") == 0 &&
                            equals != std::string::npos && equals > 2;
        const std::string arg = joined ? given.substr(0, equals) : given;
        const std::string joined_value = joined ? given.substr(equals + 1) : std::string();
        bool value_taken = false;
        auto value = [&](const char* option) -> const std::string& {
            value_taken = true;
            if (joined) {
                return joined_value;
            }
            if (i + 1 >= args.size()) {
                throw UsageError(std::string(option) + " needs a value");
            }
            return args[++i];
        };
        auto once = [&](bool given, const char* option) {
            if (given) {
                throw UsageError(std::string(option) + " given twice");
            }
        };
        if (options_done || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            if (have_file) {
                throw UsageError("more than one FILE: \"" + options.file + "\" and \"" + arg +
                                 "\"");
            }
            options.file = arg;
            have_file = true;
        } else if (arg == "--") {
            options_done = true;
        } else if (arg == "--help") {
            options.help = true;
        } else if (arg == "--plugin") {
            once(options.plugin.has_value(), "--plugin");
            options.plugin = value("--plugin");
        } else if (arg == "--host-version") {
            once(have_version, "--host-version");
            have_version = true;
            const std::string& text = value("--host-version");
            const std::size_t dot = text.find('.');
            if (dot == std::string::npos) {
                throw UsageError("--host-version needs MAJOR.MINOR, not \"" + text + "\"");
            }
            options.major_version = static_cast<A_long>(
                ParseNumber(text.substr(0, dot), 0, INT32_MAX, "major version"));
            options.minor_version = static_cast<A_long>(
                ParseNumber(text.substr(dot + 1), 0, INT32_MAX, "minor version"));
        } else if (arg == "--json") {
            once(options.json.has_value(), "--json");
            options.json = value("--json");
        } else if (arg == "--calls") {
            options.calls = true;
        } else if (arg == "--frame") {
            once(options.frame.has_value(), "--frame");
            options.frame = value("--frame");
        } else if (arg == "--thumbnail") {
            once(options.thumbnail.has_value(), "--thumbnail");
            options.thumbnail = value("--thumbnail");
        } else if (arg == "--scale") {
            const std::string& text = value("--scale");
            const std::size_t slash = text.find('/');
            if (slash == std::string::npos) {
                throw UsageError("--scale needs N/D, not \"" + text + "\"");
            }
            const long long num =
                ParseNumber(text.substr(0, slash), 1, INT32_MAX, "scale numerator");
            const long long den =
                ParseNumber(text.substr(slash + 1), 1, INT32_MAX, "scale denominator");
            if (num > den) {
                throw UsageError("--scale N/D needs N <= D, not \"" + text + "\"");
            }
            options.scale_num = static_cast<A_long>(num);
            options.scale_den = static_cast<A_u_long>(den);
        } else if (arg == "--region") {
            const std::string& text = value("--region");
            long long v[4] = {};
            std::size_t start = 0;
            for (int k = 0; k < 4; ++k) {
                const std::size_t comma = k < 3 ? text.find(',', start) : text.size();
                if (comma == std::string::npos) {
                    throw UsageError("--region needs L,T,R,B, not \"" + text + "\"");
                }
                v[k] = ParseNumber(text.substr(start, comma - start), INT32_MIN, INT32_MAX,
                                   "region edge");
                start = comma + 1;
            }
            options.region = {static_cast<A_long>(v[0]), static_cast<A_long>(v[1]),
                              static_cast<A_long>(v[2]), static_cast<A_long>(v[3])};
        } else if (arg == "--save-reopen") {
            options.save_reopen = true;
        } else if (arg == "--collect") {
            options.collect = true;
        } else if (arg == "--report") {
            once(options.report.has_value(), "--report");
            options.report = value("--report");
        } else if (arg == "--fail") {
            const std::string& text = value("--fail");
            const std::size_t eq = text.find('=');
            if (eq == std::string::npos) {
                throw UsageError("--fail needs OP[#N]=CODE, not \"" + text + "\"");
            }
            OpFault fault = ParseOpCount(text.substr(0, eq), "--fail");
            fault.code = ParseCode(text.substr(eq + 1));
            options.fails.push_back(fault);
        } else if (arg == "--null") {
            options.nulls.push_back(ParseOpCount(value("--null"), "--null"));
        } else if (arg == "--no-suite") {
            const std::string& text = value("--no-suite");
            const std::size_t at = text.rfind('@');
            if (at == std::string::npos || at == 0) {
                throw UsageError("--no-suite needs NAME@VERSION[=CODE], not \"" + text + "\"");
            }
            SuiteFault fault;
            fault.name = text.substr(0, at);
            std::string rest = text.substr(at + 1);
            const std::size_t eq = rest.find('=');
            if (eq != std::string::npos) {
                fault.code = ParseCode(rest.substr(eq + 1));
                rest = rest.substr(0, eq);
            }
            fault.version =
                static_cast<A_long>(ParseNumber(rest, INT32_MIN, INT32_MAX, "suite version"));
            options.no_suites.push_back(fault);
        } else if (arg == "--invalid-layer") {
            options.invalid_layers.push_back(0);
        } else if (arg.compare(0, 16, "--invalid-layer#") == 0) {
            options.invalid_layers.push_back(static_cast<std::uint64_t>(
                ParseNumber(arg.substr(16), 1, LLONG_MAX, "call number N")));
        } else if (arg == "--no-pref") {
            options.no_pref = true;
        } else if (arg == "--strict") {
            options.strict = true;
        } else if (arg == "--quiet") {
            options.quiet = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--report-host-errors") {
            options.report_host_errors = true;
        } else {
            throw UsageError("unknown option \"" + arg + "\"");
        }
        if (joined && !value_taken) {
            throw UsageError(arg + " takes no value, not \"" + given + "\"");
        }
    }
    if (!options.help && !options.version && !have_file) {
        throw UsageError("import needs a FILE");
    }
    // A name is passed on as UTF-8 (to the module as UTF-16): one that is not would reach the
    // file system as some other name, perhaps of another file.
    auto utf8 = [](const std::optional<std::string>& name, const char* what) {
        if (name && !IsValidUtf8(*name)) {
            throw UsageError(std::string(what) + " \"" + *name + "\" is not valid UTF-8");
        }
    };
    utf8(options.file, "the FILE");
    utf8(options.plugin, "the --plugin name");
    utf8(options.json, "the --json name");
    utf8(options.frame, "the --frame name");
    utf8(options.thumbnail, "the --thumbnail name");
    utf8(options.report, "the --report name");
    return options;
}

}  // namespace simhost_cli
