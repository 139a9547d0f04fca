// No tool writes over its own input: every output of simhost and vlmtool that names the file
// of an input, by the same path, by another spelling of it, through a symbolic link or a hard
// link, is refused before anything is read or written (exit 2, both names in the message, the
// input byte for byte as it was, no temporary left beside it); an output named like the other
// kind of file is written with a warning.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "RunProgram.h"
#include "files/TestTempDir.h"

namespace {

namespace fs = std::filesystem;

// Bytes come back unchanged because of the binary mode, so two reads compare exactly. A file that
// cannot be opened gives an empty string, not an error, so a vanished input shows up as a
// difference from its earlier contents.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A tool's run over one input, with the output's option: args before the output, the output,
// args after it.
struct ToolRun {
    const char* what;
    // Path of the executable, from a macro set by the build.
    const char* program;
    std::string input;  // the file copied into the folder, under its own name
    // The element "@in" stands for the copied input's path; Arguments() puts the path in its
    // place.
    std::vector<std::string> before;
    // Passed on as it stands: "@in" is not replaced here.
    std::vector<std::string> after;
    // The words expected on standard error directly before the output's quoted name.
    const char* outputRole;
};

// Each row pairs one output option or operand with an input it must not overwrite. Adding an
// output to a tool means adding a row here; the spellings are combined with it by the test. In the
// plug-in row the protected input is the copied module, while the texture is read from the
// examples folder.
std::vector<ToolRun> Runs() {
    const std::string examples = std::string(KARVOS_SOURCE_DIR) + "/examples/";
    return {
        {"simhost --report over the document",
         SIMHOST_PROGRAM,
         examples + "shot.aec",
         {"import", "@in", "--report"},
         {},
         "the report (--report)"},
        {"simhost --json over the document",
         SIMHOST_PROGRAM,
         examples + "shot.aec",
         {"import", "@in", "--json"},
         {},
         "the JSON (--json)"},
        {"simhost --frame over the texture",
         SIMHOST_PROGRAM,
         examples + "texture.vlm",
         {"import", "@in", "--frame"},
         {},
         "the frame (--frame)"},
        {"simhost --thumbnail over the texture",
         SIMHOST_PROGRAM,
         examples + "texture.vlm",
         {"import", "@in", "--thumbnail"},
         {},
         "the thumbnail (--thumbnail)"},
        {"simhost --calls over the document",
         SIMHOST_PROGRAM,
         examples + "shot.aec",
         {"import", "@in", "--calls"},
         {},
         "the call log (--calls)"},
        {"simhost --report over the plug-in",
         SIMHOST_PROGRAM,
         KARVOS_MODULE_PATH,
         {"import", examples + "texture.vlm", "--plugin", "@in", "--report"},
         {},
         "the report (--report)"},
        {"vlmtool decode over the texture",
         VLMTOOL_PROGRAM,
         examples + "texture.vlm",
         {"decode", "@in"},
         {"--unpremultiply"},
         "OUT.png"},
        {"vlmtool encode over the PNG",
         VLMTOOL_PROGRAM,
         examples + "texture.png",
         {"encode", "@in"},
         {"--premultiply"},
         "OUT.vlm"},
    };
}

// OutputNaming() sends every value without a case of its own to the hard link branch, so a new
// enumerator needs its own case there and a row in kSpellings.
enum class Spelling { kSamePath, kDotSlash, kSymlink, kHardLink };

struct SpellingCase {
    const char* what;
    Spelling spelling;
};

const SpellingCase kSpellings[] = {
    {"the same path", Spelling::kSamePath},
    {"a ./ spelling", Spelling::kDotSlash},
    {"a symbolic link", Spelling::kSymlink},
    {"a hard link", Spelling::kHardLink},
};

// The output's name for the input in, or empty when this system cannot make that name.
std::string OutputNaming(const fs::path& in, Spelling spelling) {
    // With an error_code the link calls report a refusal here instead of throwing, which lets the
    // caller skip a kind of link the system does not grant.
    std::error_code ec;
    switch (spelling) {
        case Spelling::kSamePath:
            return in.u8string();
        case Spelling::kDotSlash:
            // Joining paths does not normalise them, so the "." stays: /tmp/d/shot.aec becomes
            // /tmp/d/./shot.aec, another string for the same file.
            return (in.parent_path() / "." / in.filename()).u8string();
        case Spelling::kSymlink: {
            // The prefix goes in front so that the extension stays: shot.aec gives link-shot.aec.
            // The braces of the case are needed because a jump to a later label may not pass an
            // initialised variable.
            const fs::path link = in.parent_path() / ("link-" + in.filename().u8string());
            // The target is stored as given, and a relative one would be resolved from the link's
            // own folder, so this counts on in being absolute.
            fs::create_symlink(in, link, ec);
            return ec ? std::string() : link.u8string();
        }
        default: {
            const fs::path link = in.parent_path() / ("hard-" + in.filename().u8string());
            // Both names then belong to one file and neither is the original, so only the file's
            // identity, not its path, can show that they are the same. Hard links need one file
            // system, which placing the link beside the input ensures.
            fs::create_hard_link(in, link, ec);
            return ec ? std::string() : link.u8string();
        }
    }
}

// Puts the command line together in the order the tool reads it. The decode row becomes decode,
// the input, the output, --unpremultiply; a simhost row ends with its option and then the output
// as that option's value.
std::vector<std::string> Arguments(const ToolRun& run, const std::string& in,
                                   const std::string& out) {
    std::vector<std::string> args;
    for (const std::string& arg : run.before) {
        args.push_back(arg == "@in" ? in : arg);
    }
    args.push_back(out);
    args.insert(args.end(), run.after.begin(), run.after.end());
    return args;
}

}  // namespace

// Runs each row of Runs() with each spelling, in a folder of its own.
TEST(SameFile, NoOutputIsWrittenOverAnInput) {
    for (const ToolRun& run : Runs()) {
        for (const SpellingCase& spelling : kSpellings) {
            SCOPED_TRACE(std::string(run.what) + ", named by " + spelling.what);
            // A fresh folder for every run keeps links and leftovers of one run out of the next
            // one's checks.
            fixture::TempDir dir;
            const fs::path source = fs::u8path(run.input);
            // The copy keeps its name, and so the extension that tells what kind of file it is.
            const fs::path in = fs::u8path(dir.Path(source.filename().u8string()));
            // Only the copy is put at risk; the examples and the built module are not named as
            // outputs. A failed copy throws and ends the test.
            fs::copy_file(source, in);
            // Has to be read before the tool runs, as it is the reference for the comparison
            // afterwards.
            const std::string before = ReadAll(in);
            const std::string out = OutputNaming(in, spelling.spelling);
            if (out.empty()) {
                // Windows without the right to make symbolic links, for one.
                std::cout << "(" << spelling.what << ": this system cannot make one here)\n";
                continue;
            }
            const test_process::ProgramRun result =
                test_process::RunProgram(run.program, Arguments(run, in.u8string(), out));
            EXPECT_EQ(result.exit_code, 2) << result.out << result.err;
            // The output must be quoted as it was given, for example OUT.png
            // "/tmp/d/./texture.vlm", not in a resolved form.
            EXPECT_TRUE(Contains(result.err, std::string(run.outputRole) + " \"" + out + "\""))
                << result.err;
            // For the same path this text is already part of the check above; for the other
            // spellings it proves that the message names the input too.
            EXPECT_TRUE(Contains(result.err, "\"" + in.u8string() + "\"")) << result.err;
            EXPECT_TRUE(Contains(result.err, "would be written over")) << result.err;
            EXPECT_EQ(ReadAll(in), before) << "the input is as it was";
            // Covers the whole folder, since a temporary would have a name not known in advance.
            // Searching backwards from position 0 can match only at the start, so a result of 0
            // means the name begins with the prefix.
            for (const fs::directory_entry& entry : fs::directory_iterator(dir.Path(""))) {
                EXPECT_NE(entry.path().filename().u8string().rfind(".karvos-", 0), 0u)
                    << "a temporary was left: " << entry.path().u8string();
            }
        }
    }
}

// The counterpart of the refusal: a misleading extension alone does not stop the run. Each case
// checks that the file is written and that the warning appears only where the extension and the
// contents disagree.
TEST(SameFile, AnOutputNamedLikeTheOtherKindOfFileIsWrittenWithAWarning) {
    const std::string examples = std::string(KARVOS_SOURCE_DIR) + "/examples/";
    struct Case {
        const char* what;
        const char* program;
        std::vector<std::string> args;  // "@out" is the output's path
        const char* output;
        const char* warning;  // empty: none expected
    };
    // The first name is in capitals while its warning says .png, so the extension has to be
    // compared without regard to case. The two rows with an empty warning guard against warning
    // about fitting names.
    const Case cases[] = {
        {"a texture named .png",
         VLMTOOL_PROGRAM,
         {"encode", examples + "texture.png", "@out"},
         "texture.PNG",
         "ends in .png, but a texture is written to it"},
        {"a texture named .vlm",
         VLMTOOL_PROGRAM,
         {"encode", examples + "texture.png", "@out"},
         "texture.vlm",
         ""},
        {"a PNG named .vlm",
         VLMTOOL_PROGRAM,
         {"decode", examples + "texture.vlm", "@out"},
         "picture.vlm",
         "ends in .vlm, but a PNG is written to it"},
        {"a frame named .vlm",
         SIMHOST_PROGRAM,
         {"import", examples + "texture.vlm", "--quiet", "--frame", "@out"},
         "frame.vlm",
         "ends in .vlm, but a PNG is written to it"},
        {"a frame named .png",
         SIMHOST_PROGRAM,
         {"import", examples + "texture.vlm", "--quiet", "--frame", "@out"},
         "frame.png",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::TempDir dir;
        const std::string out = dir.Path(c.output);
        // The table is const, so the placeholder is replaced in a copy.
        std::vector<std::string> args = c.args;
        for (std::string& arg : args) {
            if (arg == "@out") arg = out;
        }
        const test_process::ProgramRun result = test_process::RunProgram(c.program, args);
        // A warning leaves the exit code at success.
        EXPECT_EQ(result.exit_code, 0) << result.err;
        EXPECT_TRUE(fs::is_regular_file(fs::u8path(out)));
        if (*c.warning != '\0') {
            EXPECT_TRUE(Contains(result.err, "warning: ")) << result.err;
            EXPECT_TRUE(Contains(result.err, c.warning)) << result.err;
        } else {
            // Looks for the bare word, without the colon, so that a warning in some other form is
            // caught as well.
            EXPECT_FALSE(Contains(result.err, "warning")) << result.err;
        }
    }
}
