/*
 * Turns the command line into a CliOptions, driven by one table. A row of kOptions holds an
 * option's name, the form of its value, whether it may be repeated, its help text and the function
 * that stores its value; the usage line and the help are built from the same rows, so they follow
 * a change of the table. ParseCommandLine settles the command, then Parser walks the remaining
 * arguments once, finds each option's row and calls its store function. What is wrong with the
 * input is thrown as UsageError, at the first fault met. Checks that need the whole line, a FILE
 * given and names in UTF-8, come after the walk.
 */
#include "CliOptions.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>

#include "ToolText.h"

namespace simhost_cli {

namespace {

// ---- the values' forms ----

// A whole decimal number within [min, max].
long long ParseNumber(const std::string& text, long long min, long long max, const char* what) {
    // An empty text gets a message of its own: "13." as a host version is reported as a missing
    // minor version, not as a bad one.
    if (text.empty()) {
        throw UsageError(std::string("missing ") + what);
    }
    // strtoll alone would accept leading blanks and a plus sign, so the characters are checked
    // first: digits, with one minus allowed in front of at least one more character. A lone "-" is
    // refused here.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool sign = i == 0 && text[i] == '-' && text.size() > 1;
        if (!sign && (text[i] < '0' || text[i] > '9')) {
            throw UsageError(std::string("bad ") + what + " \"" + text + "\"");
        }
    }
    // strtoll reports an overflow through errno but does not reset it on success, so an old error
    // would make a good number look bad.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < min || value > max) {
        throw UsageError(std::string("bad ") + what + " \"" + text + "\"");
    }
    return value;
}

// Reads the code an injected failure returns. Zero is refused because it means success, and the
// call would then not fail.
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
    // Without a "#" find returns npos, substr takes the whole text as the name and nth keeps its
    // default. "AEGP_CreateComp#3" gives that name and nth 3, while "AEGP_CreateComp#" fails as a
    // missing number.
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

// Splits at the first dot: "13.0" gives 13 and 0. In "13.0.1" the minor part would be "0.1", which
// ParseNumber refuses for its dot.
void SetHostVersion(CliOptions& options, const std::string& text) {
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos) {
        throw UsageError("--host-version needs MAJOR.MINOR, not \"" + text + "\"");
    }
    options.major_version =
        static_cast<A_long>(ParseNumber(text.substr(0, dot), 0, INT32_MAX, "major version"));
    options.minor_version =
        static_cast<A_long>(ParseNumber(text.substr(dot + 1), 0, INT32_MAX, "minor version"));
}

void SetScale(CliOptions& options, const std::string& text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) {
        throw UsageError("--scale needs N/D, not \"" + text + "\"");
    }
    // Both numbers start at 1, which rules out a zero denominator and negative scales, and end at
    // INT32_MAX, so the casts below lose nothing.
    const long long num = ParseNumber(text.substr(0, slash), 1, INT32_MAX, "scale numerator");
    const long long den = ParseNumber(text.substr(slash + 1), 1, INT32_MAX, "scale denominator");
    // The scale can shrink or keep the size but not enlarge it: "1/2" and "2/2" pass, "3/2" is
    // refused.
    if (num > den) {
        throw UsageError("--scale N/D needs N <= D, not \"" + text + "\"");
    }
    options.scale_num = static_cast<A_long>(num);
    options.scale_den = static_cast<A_u_long>(den);
}

void SetRegion(CliOptions& options, const std::string& text) {
    long long v[4] = {};
    std::size_t start = 0;
    for (int k = 0; k < 4; ++k) {
        // The fourth edge takes all that is left instead of looking for a comma. So "0,0,10" fails
        // for want of a comma, and in "0,0,10,10,5" the last piece is "10,5", which ParseNumber
        // refuses.
        const std::size_t comma = k < 3 ? text.find(',', start) : text.size();
        if (comma == std::string::npos) {
            throw UsageError("--region needs L,T,R,B, not \"" + text + "\"");
        }
        v[k] = ParseNumber(text.substr(start, comma - start), INT32_MIN, INT32_MAX, "region edge");
        start = comma + 1;
    }
    options.region = {static_cast<A_long>(v[0]), static_cast<A_long>(v[1]),
                      static_cast<A_long>(v[2]), static_cast<A_long>(v[3])};
}

// Splits at the first "=": "AEGP_CreateComp#2=5" makes the second call fail with 5. Each use adds
// an entry, so several operations can be made to fail in one run.
void AddFail(CliOptions& options, const std::string& text) {
    const std::size_t eq = text.find('=');
    if (eq == std::string::npos) {
        throw UsageError("--fail needs OP[#N]=CODE, not \"" + text + "\"");
    }
    OpFault fault = ParseOpCount(text.substr(0, eq), "--fail");
    fault.code = ParseCode(text.substr(eq + 1));
    options.fails.push_back(fault);
}

void AddNoSuite(CliOptions& options, const std::string& text) {
    // The last "@" is taken, so a suite name may itself contain one. An "@" at the very start
    // would leave the name empty and is refused.
    const std::size_t at = text.rfind('@');
    if (at == std::string::npos || at == 0) {
        throw UsageError("--no-suite needs NAME@VERSION[=CODE], not \"" + text + "\"");
    }
    SuiteFault fault;
    fault.name = text.substr(0, at);
    std::string rest = text.substr(at + 1);
    // "Some Suite@3=7" leaves "3=7" here, split into version 3 and code 7. The code has to be cut
    // off before the version is read, since ParseNumber accepts nothing after the digits. Without
    // "=" the fault keeps its default code.
    const std::size_t eq = rest.find('=');
    if (eq != std::string::npos) {
        fault.code = ParseCode(rest.substr(eq + 1));
        rest = rest.substr(0, eq);
    }
    fault.version = static_cast<A_long>(ParseNumber(rest, INT32_MIN, INT32_MAX, "suite version"));
    options.no_suites.push_back(fault);
}

// "" (every call) or "#N" joined to the option's name.
void AddInvalidLayer(CliOptions& options, const std::string& suffix) {
    // 0 stands for every call; it cannot clash with a call number, since those start at 1. The
    // suffix arrives with its "#", which substr(1) drops, so "#3" is stored as 3.
    options.invalid_layers.push_back(suffix.empty()
                                         ? 0
                                         : static_cast<std::uint64_t>(ParseNumber(
                                               suffix.substr(1), 1, LLONG_MAX, "call number N")));
}

// "Folder/Sub": folder names between the slashes, none of them empty.
void SetInto(CliOptions& options, const std::string& text) {
    // Leading, trailing and doubled slashes are the ways a name between slashes can be empty, so
    // together with the test for an empty text these cover them: "A/B" passes, "A//B" and "A/" do
    // not.
    if (text.empty() || text.front() == '/' || text.back() == '/' ||
        text.find("//") != std::string::npos) {
        throw UsageError("--into needs FOLDER[/SUB...], a name between each two slashes, not \"" +
                         text + "\"");
    }
    options.policy.into = text;
}

void SetVerifyPreset(CliOptions& options, const std::string& text) {
    // The texts are compared as written, so "01" and "true" are refused.
    if (text != "0" && text != "1") {
        throw UsageError("--verify-preset needs 0 or 1, not \"" + text + "\"");
    }
    options.policy.verify_preset = text == "1";
}

void SetDepth(CliOptions& options, const std::string& text) {
    if (text != "8" && text != "16" && text != "32") {
        throw UsageError("--depth needs 8, 16 or 32, not \"" + text + "\"");
    }
    // stoi cannot fail here, because the text is one of the three let through above.
    options.policy.depth = std::stoi(text);
}

// ---- the table ----

enum class ValueKind {
    kNone,    // a switch
    kText,    // the next argument, or joined by "="
    kName,    // a text that names a file: UTF-8, since it is passed on as UTF-8
    kSuffix,  // "#N" joined to the option's name, or nothing
};

// Parser enforces kOnce alone, and kMany adds the dots to the usage. Whether a repeated value
// replaces the earlier one or joins it is up to the row's store function.
enum class Times {
    kOnce,  // given twice is a usage error
    kLast,  // the last one given counts
    kMany,  // each one counts ("..." in the usage)
};

// One row of the table. The rows are filled in by position, so a new or moved field has to be
// matched in each of them. The lambdas stored here must not capture anything, or they would not
// convert to a plain function pointer.
struct Option {
    const char* name;   // "--json"; the command's FILE is the row named "import"
    const char* value;  // the value's form in the usage and the help ("PATH|-"), or null
    ValueKind kind;
    Times times;
    bool in_usage;     // shown in the usage line (--help and --version have one of their own)
    const char* help;  // its lines in --help, each ended by '\n'
    void (*store)(CliOptions&, const std::string&);  // where the value goes
};

// Every option of the command line, in the order --help and the usage show them.
const Option kOptions[] = {
    {"import", "FILE", ValueKind::kName, Times::kOnce, false,
     "the file to import: a registered import flavor whose extension\n"
     "matches (its verify callback first, then its import callback),\n"
     "or a registered AEIO module whose read kinds match (in-spec from\n"
     "the file, one frame drawn, in-spec disposed). Extensions compare\n"
     "without regard to case.\n",
     [](CliOptions& o, const std::string& v) { o.file = v; }},
    {"--plugin", "PATH", ValueKind::kName, Times::kOnce, true,
     "the module to load (default: ../lib/karvos_import.aex on\n"
     "Windows, ../lib/karvos_import.so elsewhere, beside the simhost\n"
     "binary). On Windows it is loaded as the application loads one:\n"
     "a DLL whose PiPL resource makes it a general plug-in ('AEgx')\n"
     "and names its x64 entry point ('8664'), the one then called\n",
     [](CliOptions& o, const std::string& v) { o.plugin = v; }},
    {"--host-version", "MAJOR.MINOR", ValueKind::kText, Times::kOnce, true,
     "the host version handed to the entry point (default 13.0)\n", SetHostVersion},
    {"--json", "PATH|-", ValueKind::kName, Times::kOnce, true,
     "write the host's state as JSON to PATH, or with - to standard\n"
     "output (then the tree and messages go to standard error); written\n"
     "also when the import failed or never ran\n",
     [](CliOptions& o, const std::string& v) { o.json = v; }},
    {"--calls", nullptr, ValueKind::kNone, Times::kLast, true,
     "keep the call log: every host call with its arguments and result\n"
     "(printed, and the \"calls\" list of the JSON)\n",
     [](CliOptions& o, const std::string&) { o.calls = true; }},
    {"--frame", "PNG", ValueKind::kName, Times::kOnce, true,
     "for a texture: write the drawn frame as an RGBA PNG; when it\n"
     "cannot be written (or is too large for a PNG) the exit code is 2\n",
     [](CliOptions& o, const std::string& v) { o.frame = v; }},
    {"--thumbnail", "PNG", ValueKind::kName, Times::kOnce, true,
     "for a texture: write the thumbnail draw (the texture fitted into\n"
     "160 x 120, aspect kept, never enlarged) as an RGBA PNG\n",
     [](CliOptions& o, const std::string& v) { o.thumbnail = v; }},
    {"--scale", "N/D", ValueKind::kText, Times::kLast, true,
     "for a texture: draw the frame at N/D on both axes (1 <= N <= D;\n"
     "default 1/1): a world of ceil(w*N/D) x ceil(h*N/D) pixels\n",
     SetScale},
    {"--region", "L,T,R,B", ValueKind::kText, Times::kLast, true,
     "for a texture: the frame draw's required region in the world's\n"
     "pixels, right and bottom exclusive (default: all). Pixels outside\n"
     "it must come back as the pattern the world was filled with\n",
     SetRegion},
    {"--save-reopen", nullptr, ValueKind::kNone, Times::kLast, true,
     "for a texture: after the frame draw, save and reopen the project:\n"
     "AEIO_FlattenOptions, the bytes kept, the in-spec disposed, a new\n"
     "one made with AEIO_InflateOptions and the frame drawn again; the\n"
     "two frames must be identical (--frame then writes the second)\n",
     [](CliOptions& o, const std::string&) { o.save_reopen = true; }},
    {"--collect", nullptr, ValueKind::kNone, Times::kLast, true,
     "for a texture: Collect Files: AEIO_NumAuxFiles, then\n"
     "AEIO_GetNthAuxFileSpec for each file; each path shown and freed\n",
     [](CliOptions& o, const std::string&) { o.collect = true; }},
    {"--report", "OUT.html", ValueKind::kName, Times::kOnce, true,
     "write a report of the import as one HTML page that opens from\n"
     "disk alone (nothing fetched): the messages, the project tree,\n"
     "each composition's timeline (layers from in to out point, camera\n"
     "segments side by side, markers) and, with cameras, lights or\n"
     "nulls, its 3D scene from above and from the side; for a texture\n"
     "the drawn frame, its alpha, its size, colour mode, alpha label\n"
     "and chunk tree. Written also when the import failed, once an\n"
     "importer ran; when it cannot be written the exit code is 2\n",
     [](CliOptions& o, const std::string& v) { o.report = v; }},
    {"--fail", "OP[#N]=CODE", ValueKind::kText, Times::kMany, true,
     "make the operation OP (its function name, e.g. AEGP_CreateComp)\n"
     "fail with CODE: the N-th call (counted from 1), or every call;\n"
     "silent, unless --report-host-errors is given\n",
     AddFail},
    {"--null", "OP[#N]", ValueKind::kText, Times::kMany, true,
     "make OP hand back a null handle with success (N-th or every call)\n",
     [](CliOptions& o, const std::string& v) { o.nulls.push_back(ParseOpCount(v, "--null")); }},
    {"--no-suite", "NAME@VERSION[=CODE]", ValueKind::kText, Times::kMany, true,
     "the suite is not there: handed back as null without an error, or\n"
     "with =CODE the acquisition fails with CODE\n",
     AddNoSuite},
    {"--invalid-layer", "[#N]", ValueKind::kSuffix, Times::kLast, true,
     "AEGP_IsAddLayerValid answers no (N-th or every call)\n", AddInvalidLayer},
    {"--no-pref", nullptr, ValueKind::kNone, Times::kLast, true,
     "start without the preference \"Pref_DEFAULT_UNLABELED_ALPHA\" in\n"
     "\"Main Pref Section\"\n",
     [](CliOptions& o, const std::string&) { o.no_pref = true; }},
    {"--into", "FOLDER[/SUB...]", ValueKind::kName, Times::kOnce, true,
     "import into that folder of the project, made before the import\n"
     "(default: the project's root): the import callback's destination\n",
     SetInto},
    {"--verify-preset", "0|1", ValueKind::kText, Times::kOnce, true,
     "what the importable flag holds before a verify callback runs\n"
     "(default 1, importable, as the host starts it); 0 shows a module\n"
     "that never sets it\n",
     SetVerifyPreset},
    {"--poison-outputs", nullptr, ValueKind::kNone, Times::kLast, true,
     "every value the host reads back from an AEIO handler starts as\n"
     "the bytes 0xCD instead of the host's neutral value (0, null, the\n"
     "verify preset), and a handler that succeeds and leaves one unset\n"
     "fails the run\n",
     [](CliOptions& o, const std::string&) { o.policy.poison_outputs = true; }},
    {"--depth", "8|16|32", ValueKind::kText, Times::kOnce, true,
     "for a texture: the bits per channel of the worlds the host draws\n"
     "into (default 8; 16: 0..32768; 32: float)\n",
     SetDepth},
    {"--headless", nullptr, ValueKind::kNone, Times::kLast, true,
     "run as the render engine and scripting do, with no user interface:\n"
     "AEGP_GetSuppressInteractiveUI answers true, and a modal report\n"
     "(AEGP_ReportInfo, an AEIO msg_func) is a host report \"a dialog in\n"
     "a headless host\"\n",
     [](CliOptions& o, const std::string&) { o.policy.headless = true; }},
    {"--no-aspect-guess", nullptr, ValueKind::kNone, Times::kLast, true,
     "take a texture's pixels as square; by default the host guesses the\n"
     "pixel aspect of footage whose module does not declare\n"
     "AEIO_MFlag_HSF_AWARE from its size (720 x 486 and 720 x 480: D1/DV\n"
     "NTSC, 0.91; 720 x 576: D1/DV PAL, 1.09)\n",
     [](CliOptions& o, const std::string&) { o.policy.guess_pixel_aspect = false; }},
    {"--no-limits", nullptr, ValueKind::kNone, Times::kLast, true,
     "create what the host refuses: by default a composition of a\n"
     "width or height outside 4..30000, a pixel aspect outside\n"
     "0.01..100, a frame rate outside 1..999 or a duration not above 0\n"
     "and at most 10800 s, layer times a 32-bit time cannot hold, and\n"
     "footage of 0 bytes or whose first bytes contradict its extension\n"
     "(PNG, JPEG, TIFF, OpenEXR, PSD, DPX, GIF, BMP) are refused with\n"
     "an error and a host report\n",
     [](CliOptions& o, const std::string&) { o.policy.enforce_limits = false; }},
    {"--strict", nullptr, ValueKind::kNone, Times::kLast, true,
     "footage that is missing fails the run (exit code 1): any\n"
     "placeholder the import made, named on standard error with the\n"
     "paths tried; so does every call the host refused as it would\n"
     "(a host report of a refusal: its limits, footage it cannot read)\n",
     [](CliOptions& o, const std::string&) { o.strict = true; }},
    {"--quiet", nullptr, ValueKind::kNone, Times::kLast, true,
     "only the result: the project, the messages, the footage of a\n"
     "texture and what went wrong; no start-up and progress lines\n",
     [](CliOptions& o, const std::string&) { o.quiet = true; }},
    {"--version", nullptr, ValueKind::kNone, Times::kLast, false,
     "the plug-in's name and version (from its description), then exit\n",
     [](CliOptions& o, const std::string&) { o.version = true; }},
    {"--report-host-errors", nullptr, ValueKind::kNone, Times::kLast, true,
     "show the failures injected with --fail as the host shows its own\n"
     "errors (\"Host reports\", and \"host_reports\" in the JSON). The\n"
     "host's own failures inside a call (out of memory) are always\n"
     "shown, kept apart from the module's messages, and make the exit\n"
     "code 1 when the import itself reported success\n",
     [](CliOptions& o, const std::string&) { o.report_host_errors = true; }},
    {"--help", nullptr, ValueKind::kNone, Times::kLast, false, "this text\n",
     [](CliOptions& o, const std::string&) { o.help = true; }},
};

// Sizes the per-row arrays in Parser, so a new row gets its slots without another change.
constexpr std::size_t kOptionCount = sizeof kOptions / sizeof kOptions[0];
// The "import" row has to stay first in kOptions: Parser stores FILE through this index, and
// FindOption starts its search behind it.
constexpr std::size_t kFileRow = 0;

const char kHelpIntro[] =
    "simhost: the simulated host application. It starts, loads the plug-in module, calls its\n"
    "entry point (EntryPointFunc; on Windows the one its PiPL names), imports FILE the way the\n"
    "application does and prints the project as a tree followed by the messages the user\n"
    "would have seen. File names may hold any characters (on Windows they are read from the\n"
    "UTF-16 command line).\n"
    "\n";

const char kHelpClosing[] =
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
    "Options may be repeated where the usage shows \"...\". Exit codes: 0 the import succeeded; 1\n"
    "the import callback returned an error or the file was not importable (for a texture: the\n"
    "in-spec callback or a draw failed, the verify callback said no, or a handler left a value\n"
    "the host reads unset), or with --strict footage is missing or the host refused a call; 2 a\n"
    "usage error, an unknown file kind, a module that cannot be loaded or is refused (on\n"
    "Windows: no PiPL, a damaged one, a kind other than 'AEgx', no x64 entry point), an entry\n"
    "point that returned an error, an output that could not be written whole (the file of that\n"
    "name is then left as it was; standard output included) or memory that ran out outside the\n"
    "module.\n";

// The help's column where an option's text starts.
constexpr std::size_t kHelpColumn = 26;

// "--json PATH|-", "--invalid-layer[#N]".
std::string Synopsis(const Option& option) {
    // A suffix is written directly against the name because that is how it must be typed; the
    // other values are set off by a space.
    std::string text = option.name;
    if (option.value != nullptr) {
        text += option.kind == ValueKind::kSuffix ? "" : " ";
        text += option.value;
    }
    return text;
}

std::string MakeUsage() {
    // FILE is written out here and its row is marked as not in the usage, since it would otherwise
    // appear again in brackets, as though it were optional.
    std::string usage = "usage: simhost import FILE";
    for (const Option& option : kOptions) {
        if (option.in_usage) {
            usage += " [" + Synopsis(option) + "]" + (option.times == Times::kMany ? "..." : "");
        }
    }
    return usage + "\n       simhost --help | --version";
}

// Lays out two columns: the synopsis on the left and the help text from kHelpColumn on. "  import
// FILE" has 13 characters and gets 13 blanks to reach 26; "  --host-version MAJOR.MINOR" has 28,
// so its text starts on the next line.
std::string MakeHelp() {
    std::string help = kHelpIntro;
    for (const Option& option : kOptions) {
        const std::string label = "  " + Synopsis(option);
        // A synopsis too long for the column stands on a line of its own.
        help += label.size() < kHelpColumn ? label + std::string(kHelpColumn - label.size(), ' ')
                                           : label + "\n" + std::string(kHelpColumn, ' ');
        // Copies the help line by line. The first line continues behind the label and needs no
        // indent. The end of the text closes a line as well as '\n' does, so a row whose help
        // lacks the final newline still comes out whole.
        for (const char* line = option.help; *line != '\0';) {
            const char* end = line;
            while (*end != '\n' && *end != '\0') ++end;
            if (line != option.help) {
                help += std::string(kHelpColumn, ' ');
            }
            help.append(line, end);
            help += '\n';
            line = *end == '\n' ? end + 1 : end;
        }
    }
    return help + kHelpClosing;
}

// The row an argument names: its name alone, or for a kSuffix row its name followed by "#".
const Option* FindOption(const std::string& arg, std::string* suffix) {
    // Starts behind the FILE row, whose name is a command and not an option.
    for (std::size_t row = kFileRow + 1; row < kOptionCount; ++row) {
        const Option& option = kOptions[row];
        if (arg == option.name) {
            suffix->clear();
            return &option;
        }
        const std::size_t length = std::char_traits<char>::length(option.name);
        // compare is given the name's length, so an argument shorter than the name just compares
        // unequal. The "#" must follow at once: "--invalid-layer#2" matches with the suffix "#2",
        // while "--invalid-layers" finds no row and is reported as unknown.
        if (option.kind == ValueKind::kSuffix && arg.compare(0, length, option.name) == 0 &&
            arg.size() > length && arg[length] == '#') {
            *suffix = arg.substr(length);
            return &option;
        }
    }
    return nullptr;
}

// One pass over the arguments after the command, row by row of the table.
class Parser {
  public:
    explicit Parser(const std::vector<std::string>& args) : args_(args) {}

    CliOptions Parse() {
        // Starts at 1 to step over the command. Take may move i_ on by one itself when an option's
        // value is the next argument.
        for (i_ = 1; i_ < args_.size(); ++i_) {
            Take(args_[i_]);
        }
        // With --help or --version nothing is imported, so a FILE may be missing.
        if (!options_.help && !options_.version && !given_[kFileRow]) {
            throw UsageError("import needs a FILE");
        }
        // Comes after the walk, so an unknown option or a bad number is reported ahead of a name
        // that is not UTF-8.
        CheckNamesAreUtf8();
        return options_;
    }

  private:
    void Take(const std::string& given) {
        // An option's value follows it ("--json -") or is joined to it ("--json=-").
        const std::size_t equals = given.find('=');
        // An "=" splits the argument when it starts with "--" and has at least one character
        // between the dashes and the "=". A file named "a=b.png" therefore stays whole, and so
        // does anything after a bare "--".
        const bool joined = !options_done_ && given.compare(0, 2, "--") == 0 &&
                            equals != std::string::npos && equals > 2;
        const std::string arg = joined ? given.substr(0, equals) : given;
        // What does not begin with two dashes is the FILE, including "-" and names such as "-h";
        // after a bare "--" that holds for names with two dashes too.
        if (options_done_ || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            if (given_[kFileRow]) {
                throw UsageError("more than one FILE: \"" + options_.file + "\" and \"" + arg +
                                 "\"");
            }
            Store(kFileRow, arg);
            return;
        }
        if (arg == "--") {
            // The bare "--" is dropped itself and makes the arguments behind it file names, the
            // way to import a file whose name starts with dashes.
            options_done_ = true;
            return;
        }
        std::string suffix;
        const Option* option = FindOption(arg, &suffix);
        if (option == nullptr) {
            throw UsageError("unknown option \"" + arg + "\"");
        }
        // The row's index follows from its place in kOptions; given_ and values_ are indexed by
        // the same number.
        const std::size_t row = static_cast<std::size_t>(option - kOptions);
        if (option->times == Times::kOnce && given_[row]) {
            throw UsageError(std::string(option->name) + " given twice");
        }
        // The next argument is taken as the value whatever it looks like, so "--json --calls"
        // writes to a file named "--calls" and does not switch the log on. A joined value may be
        // empty; the row's store function decides whether that is allowed.
        if (option->kind == ValueKind::kText || option->kind == ValueKind::kName) {
            if (joined) {
                Store(row, given.substr(equals + 1));
            } else if (i_ + 1 >= args_.size()) {
                throw UsageError(std::string(option->name) + " needs a value");
            } else {
                Store(row, args_[++i_]);
            }
            return;
        }
        // For a switch the suffix is empty and its store function ignores it. Storing before the
        // test below means that a bad "#N" is reported ahead of a joined value; what was stored is
        // lost with the exception.
        Store(row, suffix);
        if (joined) {
            throw UsageError(arg + " takes no value, not \"" + given + "\"");
        }
    }

    void Store(std::size_t row, const std::string& value) {
        // The text is handed to the row's function, which may throw. The copy in values_ is kept
        // for the UTF-8 check, and given_ is what finds an option given twice.
        kOptions[row].store(options_, value);
        given_[row] = true;
        values_[row] = value;
    }

    // A name is passed on as UTF-8 (to the module as UTF-16): one that is not would reach the
    // file system as some other name, perhaps of another file.
    void CheckNamesAreUtf8() const {
        // Looks at the rows that name files and were given; numbers and other texts are checked by
        // their own store functions.
        for (std::size_t row = 0; row < kOptionCount; ++row) {
            if (kOptions[row].kind != ValueKind::kName || !given_[row] ||
                IsValidUtf8(values_[row])) {
                continue;
            }
            const std::string what = row == kFileRow
                                         ? std::string("the FILE")
                                         : "the " + std::string(kOptions[row].name) + " name";
            throw UsageError(what + " \"" + values_[row] + "\" is not valid UTF-8");
        }
    }

    // A reference, not a copy: the caller's arguments have to outlive the parser, as they do in
    // ParseCommandLine.
    const std::vector<std::string>& args_;
    std::size_t i_ = 1;
    bool options_done_ = false;
    CliOptions options_;
    bool given_[kOptionCount] = {};
    // The last text stored for each row. One slot is enough because the rows of kind kName are
    // kOnce; a name that could be repeated would need a list, or its earlier values would miss the
    // UTF-8 check.
    std::string values_[kOptionCount];
};

}  // namespace

const std::string& Usage() {
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid; Help works the same way.
    static const std::string usage = MakeUsage();
    return usage;
}

const std::string& Help() {
    static const std::string help = MakeHelp();
    return help;
}

// Expects the arguments without the program's name, so that args[0] is the command. A leading
// --help, -h or --version returns at once without a look at the rest; the short -h is known in
// this place alone.
CliOptions ParseCommandLine(const std::vector<std::string>& args) {
    if (args.empty()) {
        throw UsageError("no command given");
    }
    CliOptions options;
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
    // The parser exists for this one call, and its options are copied out as the result.
    return Parser(args).Parse();
}

}  // namespace simhost_cli
