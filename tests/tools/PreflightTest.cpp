// simhost's preflight as a pipeline meets it: each kind of warning on a small shot made to show
// it (and the same shot made right, which shows none), each in the printed output, in the
// JSON's "warnings", in the report, and failing the run with --strict; the failures said
// plainly; vlmtool info on a texture that was not premultiplied.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "RunProgram.h"
#include "files/TestTempDir.h"

namespace {

namespace fs = std::filesystem;
using test_process::ProgramRun;

// Builds small shots in a temporary directory, runs simhost or vlmtool on them and checks what
// comes out. A test writes images that are little more than headers, wraps a footage entry in a
// document with FileEntry and Shot, and passes it to ExpectWarning or ExpectNoWarnings, which run
// it through Import. Import gathers the exit code, printed output, JSON and report of one run. The
// output files have fixed names, so a second import in the same directory overwrites those of the
// first.
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Binary mode keeps line ends as they are. A file that cannot be opened gives an empty string, not
// an error.
std::string Slurp(const std::string& path) {
    std::ifstream file(fs::u8path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Highest byte first: 32 becomes 00 00 00 20. The braces build the string from four characters, so
// zero bytes are kept, where a plain C string would end at the first.
std::string Be32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}
// Lowest byte first: 32 becomes 20 00 00 00.
std::string Le32(std::uint32_t v) {
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
            static_cast<char>(v >> 24)};
}
std::string Be16(std::uint16_t v) { return {static_cast<char>(v >> 8), static_cast<char>(v)}; }
std::string Le16(std::uint16_t v) { return {static_cast<char>(v), static_cast<char>(v >> 8)}; }

// The first bytes of an image of each format declaring width x height: as much as a header
// holds, the pixels left out (the preflight reads headers only).
std::string PngHeader(std::uint32_t w, std::uint32_t h) {
    // The 13 is the length of the IHDR data: 4 bytes of width, 4 of height and the 5 that follow.
    // The checksum is left at zero. Literals holding zero bytes are given their length, or they
    // would be cut at the first one.
    return std::string("\x89PNG\r\n\x1a\n", 8) + Be32(13) + "IHDR" + Be32(w) + Be32(h) +
           std::string("\x08\x06\0\0\0", 5) + Be32(0);
}
// A segment's length counts its own two bytes: 2 + 14 = 16 for APP0, and 2 + 1 + 2 + 2 + 10 = 17
// for SOF0. A reader must add the first length correctly to arrive at the second segment.
std::string JpegHeader(std::uint16_t w, std::uint16_t h) {
    // SOI, an APP0 segment to step over, then SOF0 with its height before its width.
    return std::string("\xFF\xD8\xFF\xE0", 4) + Be16(16) +
           std::string("JFIF\0\1\1\0\0\1\0\1\0\0", 14) + std::string("\xFF\xC0", 2) + Be16(17) +
           std::string("\x08", 1) + Be16(h) + Be16(w) +
           std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
}
std::string TiffHeader(std::uint32_t w, std::uint32_t h, bool little) {
    // These two pick the byte order, so a single layout below serves both the "II" and the "MM"
    // file.
    auto u16 = [&](std::uint16_t v) { return little ? Le16(v) : Be16(v); };
    auto u32 = [&](std::uint32_t v) { return little ? Le32(v) : Be32(v); };
    // One IFD of two entries: the width as a LONG, the length as a SHORT.
    return std::string(little ? "II*\0" : "MM\0*", 4) + u32(8) + u16(2) + u16(256) + u16(4) +
           u32(1) + u32(w) + u16(257) + u16(3) + u32(1) + u16(static_cast<std::uint16_t>(h)) +
           u16(0) + u32(0);
}
std::string ExrHeader(std::uint32_t w, std::uint32_t h) {
    // An attribute is its name and its type, each ended by a zero byte, then the size of the value
    // and the value itself.
    auto attribute = [](const std::string& name, const std::string& type,
                        const std::string& value) {
        return name + std::string(1, '\0') + type + std::string(1, '\0') +
               Le32(static_cast<std::uint32_t>(value.size())) + value;
    };
    // The window's corners are inclusive and it starts away from zero: 64 x 32 gives 10, 20 to 73,
    // 51, and the width is 73 - 10 + 1 = 64. Taking the far corner for the size would give a wrong
    // answer. The last zero byte ends the header.
    return std::string("\x76\x2F\x31\x01\x02\0\0\0", 8) +
           attribute("compression", "compression", std::string(1, '\0')) +
           attribute("dataWindow", "box2i",
                     Le32(10) + Le32(20) + Le32(10 + w - 1) + Le32(20 + h - 1)) +
           std::string(1, '\0');
}
std::string PsdHeader(std::uint32_t w, std::uint32_t h) {
    // The height comes before the width, at bytes 14 and 18.
    return std::string("8BPS\0\1\0\0\0\0\0\0\0\3", 14) + Be32(h) + Be32(w) + Be16(8) + Be16(3);
}
std::string DpxHeader(std::uint32_t w, std::uint32_t h) {
    // The signature and the padding make 768 bytes, which puts the width at byte 772 and the
    // height at 776. "SDPX" in this order marks the file as big-endian.
    std::string header = "SDPX" + std::string(764, '\0');
    return header + Be16(0) + Be16(1) + Be32(w) + Be32(h) + std::string(1228, '\0');
}
std::string TgaHeader(std::uint16_t w, std::uint16_t h) {
    // The format has no signature at its start; width and height lie at bytes 12 and 14 of an
    // 18-byte header.
    return std::string("\0\0\2\0\0\0\0\0\0\0\0\0", 12) + Le16(w) + Le16(h) +
           std::string("\x20\x08", 2);
}
std::string BmpHeader(std::int32_t w, std::int32_t h) {
    // 14 bytes of file header and 40 of picture header make 54, which is both the file's size and
    // the offset of the pixels, as none follow. A negative height goes through the unsigned cast
    // as two's complement: -32 is written E0 FF FF FF.
    return "BM" + Le32(54) + Le32(0) + Le32(54) + Le32(40) + Le32(static_cast<std::uint32_t>(w)) +
           Le32(static_cast<std::uint32_t>(h)) + Le16(1) + Le16(24) + std::string(24, '\0');
}

// A shot of one composition (width x height, FROM to TO, RANGE frames at 24 fps) over one
// entry, with the scene objects given.
std::string Shot(const std::string& entry, int width = 32, int height = 16, int from = 0,
                 int to = 9, int range = 10, const std::string& objects = "") {
    // The range is not derived from the other two: callers keep it at TO - FROM + 1, as in the
    // defaults 0, 9 and 10. The composition is named "shot", which the tests expect in messages.
    // Objects go after the closing brace and bring their own line ends.
    return "KARVOS 9X COMPOSITION\nRESOLUTION " + std::to_string(width) + " " +
           std::to_string(height) + "\nFROM " + std::to_string(from) + "\nTO " +
           std::to_string(to) + "\nRANGE " + std::to_string(range) +
           "\nFPS 24\nVERSION 6\nCOMPOSITION NRM \"shot\" {\n  " + entry + "\n}\n" + objects;
}

std::string FileEntry(const std::string& keyword, const std::string& name) {
    // The path names a /renders folder that the tests do not create; they write the footage beside
    // the document instead, under the same file name.
    return keyword + " NRM LINEAR PREMUL RGB NMLF NOPARENT 0 0 \"/renders/" + name + "\"";
}

// What one run left behind, read into memory so that a later import cannot change it. The JSON is
// a discarded value if the file was missing or malformed.
struct Imported {
    ProgramRun run;
    nlohmann::json json;
    std::string report;
};

// Imports the document with --json and --report (and the extra arguments).
Imported Import(const fixture::TempDir& dir, const std::string& document,
                const std::vector<std::string>& extra = {}) {
    std::vector<std::string> args = {"import",   document,
                                     "--plugin", KARVOS_MODULE_PATH,
                                     "--json",   dir.Path("out.json"),
                                     "--report", dir.Path("out.html")};
    // Extra arguments go last, after the options every import gets.
    args.insert(args.end(), extra.begin(), extra.end());
    Imported imported{test_process::RunProgram(SIMHOST_PROGRAM, args), {}, {}};
    // With exceptions turned off a bad file gives a discarded value, so a failed run shows up in
    // the checks and not as a parse exception.
    imported.json = nlohmann::json::parse(Slurp(dir.Path("out.json")), nullptr, false);
    imported.report = Slurp(dir.Path("out.html"));
    return imported;
}

std::vector<nlohmann::json> WarningsOfKind(const nlohmann::json& json, const std::string& kind) {
    std::vector<nlohmann::json> found;
    // Reading a missing key of a const object is undefined, hence the test first. An empty result
    // can therefore also mean that there was no list at all.
    if (!json.contains("warnings")) return found;
    for (const nlohmann::json& w : json["warnings"]) {
        if (w.value("kind", "") == kind) found.push_back(w);
    }
    return found;
}

// A warning of the kind whose text holds each part, in the JSON, the printed output and the
// report; and the run fails with --strict.
void ExpectWarning(const fixture::TempDir& dir, const std::string& document,
                   const std::string& kind, const std::vector<std::string>& parts,
                   const std::string& item) {
    // Run without --strict first: the warning alone must leave the exit code at 0. An ASSERT that
    // fails in here returns from this helper only, and the calling test goes on.
    const Imported imported = Import(dir, document);
    ASSERT_EQ(imported.run.exit_code, 0) << kind << ": " << imported.run.err;
    const std::vector<nlohmann::json> warnings = WarningsOfKind(imported.json, kind);
    // Exactly one of this kind; warnings of other kinds are not looked at.
    ASSERT_EQ(warnings.size(), 1u) << kind << ": " << imported.json["warnings"].dump(1);
    EXPECT_EQ(warnings[0].value("item", ""), item) << kind;
    const std::string text = warnings[0].value("text", "");
    for (const std::string& part : parts) {
        EXPECT_TRUE(Contains(text, part)) << kind << ": \"" << part << "\" not in: " << text;
    }
    EXPECT_TRUE(Contains(imported.run.out, "Warnings\n")) << kind << ": " << imported.run.out;
    EXPECT_TRUE(Contains(imported.run.out, "  " + kind + ": ")) << kind << ": " << imported.run.out;
    EXPECT_TRUE(Contains(imported.report, "data-kind=\"" + kind + "\"")) << kind;

    // The same document with nothing changed but the option, so the different exit code comes from
    // --strict. Its files replace those of the first run, whose contents are already in memory.
    const Imported strict = Import(dir, document, {"--strict"});
    EXPECT_EQ(strict.run.exit_code, 1) << kind;
    EXPECT_TRUE(Contains(strict.run.err, "the preflight found")) << kind << ": " << strict.run.err;
}

void ExpectNoWarnings(const fixture::TempDir& dir, const std::string& document,
                      const std::string& what) {
    // With --strict a warning of any kind would fail the run, so the exit code is a check of its
    // own beside the empty list.
    const Imported imported = Import(dir, document, {"--strict"});
    EXPECT_EQ(imported.run.exit_code, 0) << what << ": " << imported.run.err;
    // The list must be there and empty. Without this check a JSON that lacks it would be read
    // through a missing key below.
    ASSERT_TRUE(imported.json.contains("warnings")) << what;
    EXPECT_TRUE(imported.json["warnings"].empty())
        << what << ": " << imported.json["warnings"].dump(1);
    EXPECT_FALSE(Contains(imported.run.out, "Warnings\n")) << what;
}

TEST(Preflight, ASequencesFramesOnDiskWithTheirGapsAndBrokenFrames) {
    const fixture::TempDir dir;
    // Frames 1, 2 and 6 whole, 3 empty (a render that crashed), 5 cut short in its header, 4
    // and 7 missing, 8 whole: one gap of one frame and one of one frame more.
    dir.Write("plate_0001.png", PngHeader(32, 16));
    dir.Write("plate_0002.png", PngHeader(32, 16));
    dir.Write("plate_0003.png", "");
    // Just the eight bytes of the signature: recognisably a PNG, but ending before its size.
    dir.Write("plate_0005.png", std::string("\x89PNG\r\n\x1a\n", 8));
    dir.Write("plate_0006.png", PngHeader(32, 16));
    dir.Write("plate_0008.png", PngHeader(32, 16));
    dir.Write("plate_v2_0004.png", PngHeader(32, 16));  // another sequence beside it
    // FROM 1 TO 8 makes the shot as long as the numbering on disk, so no sequence-short warning
    // should join the others.
    const std::string doc =
        dir.Write("seq.aec", Shot(FileEntry("FSEQ", "plate_0001.png"), 32, 16, 1, 8, 8));
    const Imported imported = Import(dir, doc);
    ASSERT_EQ(imported.run.exit_code, 0) << imported.run.err;

    const std::vector<nlohmann::json> gaps = WarningsOfKind(imported.json, "sequence-gap");
    ASSERT_EQ(gaps.size(), 2u) << imported.json["warnings"].dump(1);
    EXPECT_TRUE(Contains(gaps[0]["text"], "frame 0004 is missing")) << gaps[0]["text"];
    // Six, because empty and unreadable frames count as being on disk: 1, 2, 3, 5, 6 and 8. Only 4
    // and 7 are gaps.
    EXPECT_TRUE(Contains(gaps[0]["text"], "6 frames of plate_####.png on disk, 0001 to 0008"))
        << gaps[0]["text"];
    EXPECT_TRUE(Contains(gaps[1]["text"], "frame 0007 is missing")) << gaps[1]["text"];
    const std::vector<nlohmann::json> empty = WarningsOfKind(imported.json, "sequence-empty-frame");
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_TRUE(Contains(empty[0]["text"], "frame 0003 is empty (0 bytes)")) << empty[0]["text"];
    const std::vector<nlohmann::json> broken =
        WarningsOfKind(imported.json, "sequence-unreadable-frame");
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_TRUE(Contains(broken[0]["text"], "frame 0005 cannot be read")) << broken[0]["text"];
    EXPECT_TRUE(WarningsOfKind(imported.json, "sequence-short").empty())
        << "frames 1 to 8 cover the shot";

    // The tree says what lies on disk; the JSON's item too.
    EXPECT_TRUE(Contains(imported.run.out,
                         "(sequence: 6 frames of plate_####.png on disk, 0001 "
                         "to 0008, 2 missing, 1 empty, 1 unreadable)"))
        << imported.run.out;
    // The JSON library keeps an object's keys in alphabetical order, so the dumped text has a
    // fixed order and can be compared as a string.
    const std::string json = imported.json.dump();
    EXPECT_TRUE(Contains(json,
                         "\"frames_on_disk\":{\"count\":6,\"empty\":[3],\"first\":1,"
                         "\"gaps\":[{\"first\":4,\"last\":4},{\"first\":7,\"last\":7}],"
                         "\"last\":8,\"pattern\":\"plate_####.png\",\"unreadable\":[5]}"))
        << json;
    EXPECT_TRUE(Contains(imported.report, "data-kind=\"sequence-gap\""));
    EXPECT_EQ(Import(dir, doc, {"--strict"}).run.exit_code, 1);
}

TEST(Preflight, ASequenceShorterThanItsCompositionAndOneThatCoversIt) {
    const fixture::TempDir dir;
    // The zeros are part of the literal, so this padding to four digits works for single-digit
    // frames only.
    for (int frame = 1; frame <= 4; ++frame) {
        dir.Write("fg_000" + std::to_string(frame) + ".png", PngHeader(32, 16));
    }
    // Four frames against the ten of FROM 1 TO 10. The warning belongs to the footage, so its item
    // is the file name and not the composition.
    ExpectWarning(dir,
                  dir.Write("short.aec", Shot(FileEntry("FSEQ", "fg_0001.png"), 32, 16, 1, 10, 10)),
                  "sequence-short", {"4 frames of fg_####.png on disk, 0001 to 0004", "lasts 10"},
                  "fg_0001.png");
    // The same four files under a shot of four frames: the length of the composition is all that
    // differs.
    ExpectNoWarnings(
        dir, dir.Write("whole.aec", Shot(FileEntry("FSEQ", "fg_0001.png"), 32, 16, 1, 4, 4)),
        "a sequence of the shot's four frames");
}

TEST(Preflight, AFootageFilesSizeFromItsHeaderAgainstItsComposition) {
    // A header to write, the name to write it under, and the format name the warning must give.
    struct Case {
        const char* file;
        std::string bytes;
        const char* format;
    };
    const Case cases[] = {
        {"plate.png", PngHeader(64, 32), "PNG"},
        {"plate.jpg", JpegHeader(64, 32), "JPEG"},
        {"plate_le.tif", TiffHeader(64, 32, true), "TIFF"},
        {"plate_be.tif", TiffHeader(64, 32, false), "TIFF"},
        {"plate.exr", ExrHeader(64, 32), "OpenEXR"},
        {"plate.psd", PsdHeader(64, 32), "PSD"},
        {"plate.dpx", DpxHeader(64, 32), "DPX"},
        {"plate.tga", TgaHeader(64, 32), "TGA"},
        {"plate.bmp", BmpHeader(64, -32), "BMP"},  // rows top down: a negative height
    };
    const fixture::TempDir dir;
    // File names differ from case to case, while the two documents are rewritten in each pass.
    for (const Case& c : cases) {
        dir.Write(c.file, c.bytes);
        // The composition of the same size: nothing to say.
        ExpectNoWarnings(dir, dir.Write("same.aec", Shot(FileEntry("FILE", c.file), 64, 32)),
                         c.file);
        // The width and height differ, so a reader that swapped them would say 32 x 64 and fail
        // here.
        ExpectWarning(dir, dir.Write("other.aec", Shot(FileEntry("FILE", c.file), 32, 16)),
                      "footage-size",
                      {"64 x 32 pixels (its " + std::string(c.format) + " header)",
                       "composition \"shot\" is 32 x 16"},
                      c.file);
    }
}

TEST(Preflight, MarkersOutsideTheirComposition) {
    const fixture::TempDir dir;
    // The header has the size of the composition, so no footage-size warning can disturb the
    // checks for an empty list.
    dir.Write("plate.png", PngHeader(32, 16));
    const std::string entry = FileEntry("FILE", "plate.png");
    // Frames numbered from 1001, the marker written as the document numbers frames: 1048 / 24
    // s lies 43.67 s into a composition of 4 s.
    ExpectWarning(
        dir, dir.Write("from.aec", Shot(entry, 32, 16, 1001, 1096, 96, "MARKER \"cut\" 1048\n")),
        "marker-outside",
        {"marker \"cut\" at 43.67 s", "past the composition's end at 4 s (frame 1097)",
         "not from FROM 1001"},
        "shot");
    // Counted from the composition's start, 48 / 24 = 2 s, well inside the 4 s; in the document's
    // own numbering that is frame 1049.
    ExpectNoWarnings(
        dir, dir.Write("inside.aec", Shot(entry, 32, 16, 1001, 1096, 96, "MARKER \"cut\" 48\n")),
        "a marker 2 s in");
    // The composition's last frame starts 1/24 s before its end; its end is outside.
    ExpectNoWarnings(dir,
                     dir.Write("last.aec", Shot(entry, 32, 16, 0, 95, 96, "MARKER \"m\" 95\n")),
                     "a marker on the last frame");
    // 96 / 24 = 4 s is exactly the end, and the end no longer belongs to the composition. The item
    // is the composition, not the marker.
    ExpectWarning(dir, dir.Write("end.aec", Shot(entry, 32, 16, 0, 95, 96, "MARKER \"m\" 96\n")),
                  "marker-outside", {"marker \"m\" at 4 s"}, "shot");
}

TEST(Preflight, LayersWhoseShownRangeEndsBeforeTheComposition) {
    const fixture::TempDir dir;
    dir.Write("plate.png", PngHeader(32, 16));
    // Shared by all the shots below, which differ in their objects alone.
    const std::string entry = FileEntry("FILE", "plate.png");
    // A null without SHOWFROM and SHOWTO shows frames 0 to 90; the shot has 200.
    ExpectWarning(
        dir,
        dir.Write("null.aec", Shot(entry, 32, 16, 0, 199, 200,
                                   "NULL \"target\" {\n  NULLTYPE 1\n  KEY 0 1 2 3 0 0 0\n}\n")),
        "layer-ends-early",
        {"its last frame shown starts at 3.75 s (frame 90)",
         "composition \"shot\" runs to 8.292 s (frame 199)"},
        "target");
    // SHOWTO 199 is the last frame of a shot that runs from 0 to 199, so the null lasts exactly
    // long enough.
    ExpectNoWarnings(dir,
                     dir.Write("shown.aec", Shot(entry, 32, 16, 0, 199, 200,
                                                 "NULL \"target\" {\n  NULLTYPE 1\n  SHOWTO 199\n"
                                                 "  KEY 0 1 2 3 0 0 0\n}\n")),
                     "a null shown to the end");
    // A camera's first set-up ends where its second takes over: no warning for either.
    ExpectNoWarnings(
        dir,
        dir.Write("cuts.aec", Shot(entry, 32, 16, 0, 199, 200,
                                   "CAMERA \"cam\" {\n  KEY 0 0 0 -100 0 0 0 40 100 0\n"
                                   "  KEY 99 0 0 -100 0 0 0 40 100 0\n"
                                   "  KEY 100 0 0 -90 0 0 0 40 100 1\n}\n")),
        "a camera of two set-ups");
}

TEST(Preflight, ATextureThatWasNotPremultiplied) {
    const fixture::TempDir dir;
    const std::string straight = dir.Path("straight.vlm");
    // Encoded without --premultiply, the option the warning is expected to suggest.
    const ProgramRun encode = test_process::RunProgram(
        VLMTOOL_PROGRAM, {"encode", KARVOS_SOURCE_DIR "/examples/texture.png", straight});
    ASSERT_EQ(encode.exit_code, 0) << encode.err;
    // The number of offending pixels is left open by splitting the sentence around it; the total
    // of 3072 is fixed.
    ExpectWarning(dir, straight, "texture-not-premultiplied",
                  {"colour exceeds alpha in ", " of 3072 pixels drawn", "--premultiply"},
                  "straight.vlm");
    ExpectNoWarnings(dir, KARVOS_SOURCE_DIR "/examples/texture.vlm", "the example texture");

    // vlmtool info says so too, in its text and its JSON.
    const ProgramRun info = test_process::RunProgram(VLMTOOL_PROGRAM, {"info", straight});
    // The info command reports the problem but still succeeds.
    EXPECT_EQ(info.exit_code, 0) << info.err;
    EXPECT_TRUE(Contains(info.out, "not premultiplied: colour exceeds alpha in ")) << info.out;
    const ProgramRun json = test_process::RunProgram(VLMTOOL_PROGRAM, {"info", straight, "--json"});
    const nlohmann::json object = nlohmann::json::parse(json.out, nullptr, false);
    // The default is the opposite of what is expected, so a missing key fails the test as well;
    // the checks below do the same.
    EXPECT_EQ(object.value("premultiplied", true), false) << json.out;
    EXPECT_GT(object.value("pixels_over_alpha", 0), 0) << json.out;
    const ProgramRun example = test_process::RunProgram(
        VLMTOOL_PROGRAM, {"info", KARVOS_SOURCE_DIR "/examples/texture.vlm", "--json"});
    const nlohmann::json right = nlohmann::json::parse(example.out, nullptr, false);
    EXPECT_EQ(right.value("premultiplied", false), true) << example.out;
    EXPECT_FALSE(Contains(test_process::RunProgram(
                              VLMTOOL_PROGRAM, {"info", KARVOS_SOURCE_DIR "/examples/texture.vlm"})
                              .out,
                          "not premultiplied"));
}

TEST(Preflight, TheExampleShotPassesWithItsPlaceholdersOnly) {
    const fixture::TempDir dir;
    const Imported imported = Import(dir, KARVOS_SOURCE_DIR "/examples/shot.aec");
    ASSERT_EQ(imported.run.exit_code, 0) << imported.run.err;
    // Checked without --strict, so an unexpected warning shows here with its text and not merely
    // as an exit code.
    EXPECT_TRUE(imported.json["warnings"].empty()) << imported.json["warnings"].dump(1);
    // The bracket closes right after the range: no missing, empty or unreadable frames are listed,
    // unlike in the sequence with gaps above.
    EXPECT_TRUE(Contains(imported.run.out,
                         "(sequence: 96 frames of shot_fg_####.png on disk, 0001 to 0096)"))
        << imported.run.out;
}

TEST(Preflight, FailuresAreSaidPlainly) {
    const fixture::TempDir dir;
    // Each listed part must occur in its stream; an empty list leaves that stream unchecked.
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::string> out;  // on standard output
        std::vector<std::string> err;  // on standard error
        int exit_code;
    };
    // The exit code tells the cases apart: 2 when the file does not exist, 1 when the import
    // itself fails. In the refused document BOGUS stands on the third line, the number the message
    // must give.
    const Case cases[] = {
        {"a file that is not there", dir.Path("nothing here.aec"), {}, {"no such file"}, 2},
        {"an empty document",
         dir.Write("empty.aec", ""),
         {"import callback returned 3 (the plug-in cannot read the file"},
         {"the import failed with the error 3 (the plug-in cannot read the file"},
         1},
        // Why reading stopped, in the message naming the line and in the debug log beside it.
        {"a document refused in its settings",
         dir.Write("refused.aec", "KARVOS 9X COMPOSITION\nRESOLUTION 32 16\nBOGUS 1\n"),
         {"There was an error loading the file in line 3: unknown setting (found \"BOGUS\").\n",
          "(debug log, import stopped: line 3: unknown setting"},
         {"error 3 ("},
         1},
    };
    for (const Case& c : cases) {
        // Run directly and not through Import, as the printed text and the exit code are all that
        // is checked here.
        const ProgramRun run = test_process::RunProgram(
            SIMHOST_PROGRAM, {"import", c.file, "--plugin", KARVOS_MODULE_PATH});
        EXPECT_EQ(run.exit_code, c.exit_code) << c.what;
        for (const std::string& part : c.out) {
            EXPECT_TRUE(Contains(run.out, part)) << c.what << ": \"" << part << "\" not in\n"
                                                 << run.out;
        }
        for (const std::string& part : c.err) {
            EXPECT_TRUE(Contains(run.err, part)) << c.what << ": \"" << part << "\" not in\n"
                                                 << run.err;
        }
    }
}

}  // namespace
