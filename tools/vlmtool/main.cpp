// vlmtool: make, inspect and look at paint-texture files (.vlm) without the host.
//
//   vlmtool info FILE [--json]                  texture header, alpha channels, chunk tree
//   vlmtool decode FILE OUT.png [--unpremultiply]  the texture as an 8-bit PNG
//   vlmtool encode IN.png OUT.vlm [--premultiply]  a PNG as a texture
//
// Exit codes: 0 done, 1 a file could not be read or written, 2 wrong usage or no memory.
#include <cstdio>
#include <exception>
#include <new>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "AlphaScale.h"
#include "AtomicFile.h"
#include "KarvosPluginVersion.h"
#include "OutOfMemory.h"
#include "PngFile.h"
#include "SameFile.h"
#include "TextureInfo.h"
#include "ToolImage.h"
#include "ToolProcess.h"
#include "ToolText.h"
#include "texture/VLMImageFilter.h"

namespace {

constexpr int kDone = 0;
constexpr int kBadFile = 1;
constexpr int kUsage = 2;

const char kUsageText[] =
    "usage: vlmtool info FILE [--json]\n"
    "       vlmtool decode FILE OUT.png [--unpremultiply]\n"
    "       vlmtool encode IN.png OUT.vlm [--premultiply]\n"
    "       vlmtool --help | --version\n";

const char kHelpText[] =
    "vlmtool - make, inspect and look at paint-texture files (.vlm)\n"
    "\n"
    "  info FILE [--json]\n"
    "      Prints the texture's size, colour mode and number of alpha channels, then its\n"
    "      chunk tree, one chunk a line, indented by depth: the id (a quoted four-character\n"
    "      code when it is one, else decimal), v<version> and @<offset of its start record>.\n"
    "      A damaged file prints what could be read, then 'error <code> at offset <n>'.\n"
    "      With --json the same as one JSON object on standard output: \"file\", \"size\"\n"
    "      ({\"width\", \"height\"} or null), \"colour_mode\" and \"colour_mode_name\",\n"
    "      \"alpha_channels\", \"chunks\" (each \"depth\", \"id\", \"id_text\", \"version\",\n"
    "      \"offset\") and \"error\" (null, or \"code\", \"offset\", \"cause\").\n"
    "  decode FILE OUT.png [--unpremultiply]\n"
    "      Writes the texture as an 8-bit PNG: colour mode 2 as grey, 4 as RGB, with the\n"
    "      first alpha channel when there is one. Pixels that no line wrote are 0. The\n"
    "      samples are written as the file holds them; with --unpremultiply a texture made\n"
    "      for the host (premultiplied over black) becomes straight colour for the PNG:\n"
    "      colour x 255 / alpha, rounded to the nearest and at most 255; a pixel of alpha 0\n"
    "      gets colour 0.\n"
    "  encode IN.png OUT.vlm [--premultiply]\n"
    "      Writes an 8-bit PNG (grey, grey + alpha, RGB, RGBA; palettes and transparency\n"
    "      are expanded, 16-bit samples keep their high bytes) as a texture: grey as colour\n"
    "      mode 2, colour as mode 4, PNG alpha as one alpha channel. The samples are stored\n"
    "      as the PNG has them; with --premultiply the PNG's straight colour is multiplied\n"
    "      by its alpha (colour x alpha / 255, rounded to the nearest), as the host needs it.\n"
    "\n"
    "Alpha: the plug-in's AEIO module tells the host that a texture's colour is premultiplied\n"
    "over black (no colour above its alpha). A texture file stores whatever colour it is\n"
    "given, and a PNG holds straight colour: encode textures meant for the host with\n"
    "--premultiply, or their soft edges come out too bright there.\n"
    "\n"
    "Files are written whole or not at all: a file that cannot be written completely leaves\n"
    "the one of that name as it was.\n"
    "\n"
    "Options may come anywhere after the command. --version prints the plug-in's name and\n"
    "version. Exit codes: 0 done, 1 a file could not be read or written, 2 wrong usage (the\n"
    "message says what was wrong) or no memory.\n";

// A command line that does not follow the usage; the message says what is wrong.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Parse fills this and checks the number of operands, so Run may use files[0] for every command
// and files[1] for decode and encode. A flag can be true only under the command named beside it.
struct Command {
    std::string name;                // "info", "decode", "encode"
    std::vector<std::string> files;  // the operands in order
    bool json = false;               // info --json
    bool premultiply = false;        // encode --premultiply
    bool unpremultiply = false;      // decode --unpremultiply
};

// Why the container stopped, in words.
std::string Cause(int64_t error) {
    // Callers test for 0 before they come here, since 0 would read as "error 0". A code without a
    // case of its own keeps its number, so 7 gives "error 7".
    switch (error) {
        case 1:
            return "the file ends early or cannot be read (error 1)";
        case -4:
            return "a chunk end was read while writing (error -4)";
        case -7:
            return "texture data that cannot be read: an unknown chunk version or colour mode, "
                   "a pixel line no buffer could hold, or no memory (error -7)";
        case -100:
            return "not a texture file, or a value of the wrong type (error -100)";
        case -103:
            return "a value where a chunk was expected (error -103)";
        default:
            return "error " + std::to_string(error);
    }
}

// Returns the exit code as well as printing, so that a command can end with return Fail(...). Both
// the name and the reason go through Printable, because the reason may quote text that came from
// outside.
int Fail(const std::string& file, const std::string& why) {
    std::fprintf(stderr, "vlmtool: %s: %s\n", Printable(file).c_str(), Printable(why).c_str());
    return kBadFile;
}

// Builds the part of the report that comes from the inspection alone; Info adds the two
// premultiplication keys afterwards.
nlohmann::json InfoJson(const std::string& path, const TextureInfo& info) {
    nlohmann::json chunks = nlohmann::json::array();
    for (const ChunkEntry& chunk : info.chunks) {
        chunks.push_back({{"depth", chunk.depth},
                          {"id", chunk.id},
                          {"id_text", FormatChunkId(chunk.id)},
                          {"version", chunk.version},
                          {"offset", chunk.offset}});
    }
    nlohmann::json json = {{"file", path}};
    // A default-constructed json value is null. The key is therefore present even when no header
    // was read, and the zeros or leftovers in info are not passed off as a size.
    json["size"] = info.haveHeader ? nlohmann::json{{"width", info.width}, {"height", info.height}}
                                   : nlohmann::json();
    json["colour_mode"] = info.haveHeader ? nlohmann::json(info.mode) : nlohmann::json();
    json["colour_mode_name"] =
        info.haveHeader ? nlohmann::json(ColourModeLabel(info.mode)) : nlohmann::json();
    json["alpha_channels"] = info.alphaChannels;
    json["chunks"] = std::move(chunks);
    json["error"] = info.error == 0 ? nlohmann::json()
                                    : nlohmann::json{{"code", info.error},
                                                     {"offset", info.errorOffset},
                                                     {"cause", Cause(info.error)}};
    return json;
}

// How many pixels of a texture with alpha hold a colour sample above their alpha: the host
// reads a texture's colour as premultiplied over black, so such a texture was encoded from
// straight colour. None when the texture has no alpha or cannot be decoded.
std::optional<std::pair<std::size_t, std::size_t>> PixelsOverAlpha(const std::string& path) {
    // Decodes the file afresh into an image of its own, because the inspection gives the chunk
    // tree and header fields but no samples to compare.
    ToolImage image;
    VLMImageFilter filter;
    if (filter.LoadImage(path.c_str(), &image) == 0 || !image.HasAlpha() || image.TooLarge()) {
        return std::nullopt;
    }
    const std::size_t pixels = image.Alpha().size();
    // The samples a pixel follow from the buffer sizes: 12 colour bytes over 4 alpha bytes make 3.
    // An image without pixels gives 0 rather than a division by zero, and a mode that keeps no
    // colour also gives 0, so none of its pixels count as over.
    const std::size_t samples = pixels == 0 ? 0 : image.Colour().size() / pixels;
    std::size_t over = 0;
    for (std::size_t i = 0; i < pixels; ++i) {
        bool above = false;
        for (std::size_t c = 0; c < samples; ++c) {
            above = above || image.Colour()[i * samples + c] > image.Alpha()[i];
        }
        // The bool adds 0 or 1, so a pixel counts once however many of its samples are too high:
        // RGB 120, 90, 130 under alpha 100 adds 1, not 2.
        over += above;
    }
    return std::make_pair(over, pixels);
}

int Info(const std::string& path, bool json) {
    const TextureInfo info = InspectTexture(path);
    // Only a file that was neither opened nor given an error code stops here. A damaged one goes
    // on, so that whatever was read of it is still printed before the error.
    if (!info.opened && info.error == 0) {
        return Fail(path, "cannot open the file");
    }
    // The samples are decoded only when the inspection found no error; otherwise over stays empty,
    // which becomes null in the JSON and no remark in the text.
    const auto over = info.error == 0 ? PixelsOverAlpha(path) : std::nullopt;
    std::string text;
    if (json) {
        nlohmann::json object = InfoJson(path, info);
        // Three outcomes are kept apart: true when no pixel is over its alpha, false when at least
        // one is, and null when there was no alpha to compare or the check did not run.
        object["premultiplied"] = over ? nlohmann::json(over->first == 0) : nlohmann::json();
        object["pixels_over_alpha"] = over ? nlohmann::json(over->first) : nlohmann::json();
        // Names are shown as given; bytes that are not UTF-8 are replaced in the JSON.
        text = object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    } else {
        text = ChunkTreeText(info);
        if (over && over->first != 0) {
            text += "not premultiplied: colour exceeds alpha in " + std::to_string(over->first) +
                    " of " + std::to_string(over->second) +
                    " pixels (the host reads the colour as premultiplied over black; "
                    "vlmtool encode --premultiply makes it so)\n";
        }
    }
    // The report goes to standard output even for a damaged file, and the cause goes to standard
    // error, so redirected JSON stays a single object.
    std::fputs(text.c_str(), stdout);
    if (info.error != 0) {
        std::fprintf(stderr, "vlmtool: %s: %s\n", Printable(path).c_str(),
                     Cause(info.error).c_str());
        return kBadFile;
    }
    return kDone;
}

int Decode(const std::string& path, const std::string& out, bool unpremultiply) {
    ToolImage image;
    VLMImageFilter filter;
    if (filter.LoadImage(path.c_str(), &image) == 0) {
        const int64_t error = filter.container.GetError();
        // The size is tested before the error code, because Reset refuses such an image itself and
        // the dimensions tell the user more than the container's code would.
        if (image.TooLarge()) {
            return Fail(path, "a texture of " + std::to_string(image.Width()) + " x " +
                                  std::to_string(image.Height()) + " pixels is too large");
        }
        return Fail(path, error == 0 ? "cannot open the file" : Cause(error));
    }
    // Reset accepts a width or height of 0 as an empty image, and turns negative ones into 0, so a
    // successful load does not yet mean there are pixels to write.
    if (image.Width() <= 0 || image.Height() <= 0) {
        return Fail(path, "a texture of " + std::to_string(image.Width()) + " x " +
                              std::to_string(image.Height()) + " pixels cannot be a PNG");
    }
    // Must come before the channel count is worked out: SamplesPerPixel() is 0 for other modes,
    // which would leave a PNG with no colour channel.
    if (image.Mode() != kVLMModeGrey && image.Mode() != kVLMModeRGB) {
        return Fail(path, "colour mode " + std::to_string(image.Mode()) +
                              " cannot be a PNG (only 2, grey, and 4, RGB)");
    }
    PngPixels png;
    png.width = image.Width();
    png.height = image.Height();
    const int colour = static_cast<int>(image.SamplesPerPixel());
    // Grey gives 1 channel or 2 with alpha, RGB gives 3 or 4, which are the layouts PngPixels
    // describes.
    png.channels = colour + (image.HasAlpha() ? 1 : 0);
    if (!image.HasAlpha()) {
        // Without alpha both sides hold the same row-major samples, so the buffer is copied as it
        // is. The unpremultiply flag has no effect here, as there is no alpha to divide by.
        png.samples = image.Colour();
    } else {
        const size_t pixels = static_cast<size_t>(png.width * png.height);
        png.samples.resize(pixels * png.channels);
        const uint8_t* in = image.Colour().data();
        uint8_t* o = png.samples.data();
        // Weaves the two planes into one: for RGB the output runs r, g, b, a for each pixel. in
        // moves by colour samples a turn and o by one more, so both end exactly at the ends of
        // their buffers.
        for (size_t i = 0; i < pixels; ++i) {
            const uint8_t a = image.Alpha()[i];
            // A sample of 64 under alpha 128 becomes (64 x 255 + 64) / 128 = 128.
            for (int k = 0; k < colour; ++k) *o++ = unpremultiply ? Unpremultiply(*in++, a) : *in++;
            *o++ = a;
        }
    }
    std::string error;
    if (!WritePng(out, png, &error)) {
        return Fail(out, "cannot write the PNG: " + error);
    }
    return kDone;
}

int Encode(const std::string& in, const std::string& out, bool premultiply) {
    PngPixels png;
    std::string error;
    if (!ReadPng(in, &png, &error)) {
        return Fail(in, error);
    }
    // Only a warning: the reduced samples are still encoded and the exit code is not changed by
    // it.
    if (png.reduced16) {
        std::fprintf(stderr, "vlmtool: warning: %s has 16-bit samples; keeping their high bytes\n",
                     Printable(in).c_str());
    }
    // The even channel counts are the ones with alpha, so taking it off leaves 1 for grey or 3 for
    // RGB, and that alone picks the colour mode below.
    const bool alpha = png.channels == 2 || png.channels == 4;
    const int colour = png.channels - (alpha ? 1 : 0);
    ToolImage image;
    // Reset sizes both buffers for the loop below, which writes through a bare pointer and does no
    // bounds checks of its own. It has to succeed before Colour().data() is taken, since sizing
    // the vector may move its storage.
    if (!image.Reset(png.width, png.height, colour == 1 ? kVLMModeGrey : kVLMModeRGB, alpha)) {
        return Fail(in, "too large to be a texture");
    }
    const size_t pixels = static_cast<size_t>(png.width * png.height);
    const uint8_t* p = png.samples.data();
    uint8_t* c = image.Colour().data();
    for (size_t i = 0; i < pixels; ++i) {
        // Alpha lies behind the colour samples of its pixel, so it is read ahead while p still
        // points at the first of them. Without alpha, 255 stands in, and Premultiply then returns
        // each sample unchanged.
        const uint8_t a = alpha ? p[colour] : 255;
        // With --premultiply a sample of 200 under alpha 128 is stored as (200 x 128 + 127) / 255
        // = 100. Afterwards p rests on the alpha byte, if there is one, and the next line must
        // step over it or each later pixel would be read out of place.
        for (int k = 0; k < colour; ++k) *c++ = premultiply ? Premultiply(*p++, a) : *p++;
        if (alpha) image.Alpha()[i] = *p++;
    }
    // The texture is written whole beside OUT.vlm and only then put in its place.
    AtomicFile file(out);
    // The temporary file has to exist and be released before the filter runs, because SaveImage is
    // given its path and not an open stream.
    if (!file.Open(&error) || !file.CloseForWriter(&error)) {
        return Fail(out, error);
    }
    int64_t code = 0;
    bool saved = false;
    {
        VLMImageFilter filter;
        saved = filter.SaveImage(file.TemporaryPath().c_str(), &image) != 0;
        // Copied out while the filter still exists, as the message below needs the code after the
        // block has ended. The block has to end before Commit, so that a finished and closed file
        // is put in place.
        code = filter.container.GetError();
    }  // the filter closes the file
    if (!saved) {
        return Fail(out, code == 0
                             ? "cannot create the file"
                             : "cannot write the texture (error " + std::to_string(code) + ")");
    }
    if (!file.Commit(&error)) {
        return Fail(out, error);
    }
    return kDone;
}

// The command, its operands and its options; throws UsageError.
Command Parse(const std::vector<std::string>& args) {
    Command command;
    if (args.empty()) {
        throw UsageError("no command given");
    }
    // The command must be the first argument: "--json info a.vlm" fails with unknown command
    // "--json", although options may stand anywhere after it.
    command.name = args[0];
    if (command.name != "info" && command.name != "decode" && command.name != "encode") {
        throw UsageError("unknown command \"" + command.name + "\"");
    }
    bool options_done = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Whatever does not begin with two dashes is an operand, including "-" and "-x". After a
        // bare "--" everything is, which lets a file be called "--json".
        if (options_done || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            command.files.push_back(arg);
            continue;
        }
        // No option takes a value; "--json=..." is a mistake worth naming.
        const std::string name = arg.substr(0, arg.find('='));
        // Answers false only when the argument is some other option, so the chain below can try
        // the next one. A known option that is misused throws at once: "--json=1" for its value,
        // "--json" under encode for its command. What falls through all three calls is therefore
        // really unknown.
        auto flag = [&](const char* option, const char* for_command, bool* set) {
            if (name != option) return false;
            if (name != arg) throw UsageError(name + " takes no value, not \"" + arg + "\"");
            if (command.name != for_command) {
                throw UsageError(std::string(option) + " applies to " + for_command + " only");
            }
            *set = true;
            return true;
        };
        if (arg == "--") {
            options_done = true;
        } else if (!flag("--json", "info", &command.json) &&
                   !flag("--premultiply", "encode", &command.premultiply) &&
                   !flag("--unpremultiply", "decode", &command.unpremultiply)) {
            throw UsageError("unknown option \"" + arg + "\"");
        }
    }
    const std::size_t wanted = command.name == "info" ? 1 : 2;
    const char* operands = command.name == "info"     ? "FILE"
                           : command.name == "decode" ? "FILE and OUT.png"
                                                      : "IN.png and OUT.vlm";
    // Both too few and too many operands are refused, and the commands index files without looking
    // at its size again.
    if (command.files.size() != wanted) {
        throw UsageError(command.name + " takes " + operands + "; " +
                         std::to_string(command.files.size()) +
                         (command.files.size() == 1 ? " was" : " were") + " given");
    }
    return command;
}

// Refuses an output that names the input's file (before anything is read) and warns of one
// whose extension says it is the other kind of file.
bool OutputLeavesItsInput(const Command& command) {
    const bool decode = command.name == "decode";
    const ToolFile in{decode ? "FILE" : "IN.png", command.files[0]};
    const ToolFile out{decode ? "OUT.png" : "OUT.vlm", command.files[1]};
    // A clash makes this return false, which Run turns into exit code 2. The misleading extension
    // below only prints a warning and lets the command go on.
    if (const std::optional<std::string> same = OutputOverInput({in}, {out})) {
        std::fprintf(stderr, "vlmtool: %s\n", same->c_str());
        return false;
    }
    if (const std::optional<std::string> misleading =
            decode ? MisleadingExtension(out, "a PNG", ".vlm")
                   : MisleadingExtension(out, "a texture", ".png")) {
        std::fprintf(stderr, "vlmtool: warning: %s\n", misleading->c_str());
    }
    return true;
}

int Run(const std::vector<std::string>& args) {
    // Help and version are looked for before parsing, so they work without a command or in an
    // otherwise wrong line, such as "decode --help" without files. The first of them found wins,
    // and after "--" they are ordinary file names.
    for (const std::string& arg : args) {
        if (arg == "--") break;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsageText, stdout);
            std::fputs("\n", stdout);
            std::fputs(kHelpText, stdout);
            return kDone;
        }
        if (arg == "--version") {
            std::fputs("vlmtool (" KARVOS_PLUGIN_NAME ") " KARVOS_PLUGIN_VERSION "\n", stdout);
            return kDone;
        }
    }
    Command command;
    try {
        command = Parse(args);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "vlmtool: %s\n%s", Printable(e.what()).c_str(), kUsageText);
        return kUsage;
    }
    // Names are UTF-8 on every system: one that is not would be some other name on Windows.
    for (const std::string& arg : args) {
        // Checked after parsing, so a wrong command line is reported as such first, but before any
        // file is touched.
        if (!IsValidUtf8(arg)) {
            std::fprintf(stderr, "vlmtool: \"%s\" is not valid UTF-8\n", Printable(arg).c_str());
            return kUsage;
        }
    }
    // Has to come before the output check, which reads files[1]: info has a single operand.
    if (command.name == "info") {
        return Info(command.files[0], command.json);
    }
    if (!OutputLeavesItsInput(command)) {
        return kUsage;
    }
    if (command.name == "decode") {
        return Decode(command.files[0], command.files[1], command.unpremultiply);
    }
    return Encode(command.files[0], command.files[1], command.premultiply);
}

}  // namespace

int main(int argc, char** argv) {
    ExitWithTwoWhenMemoryRunsOut("vlmtool");
    tool_process::UseBinaryStandardStreams();
    int code = kDone;
    try {
        code = Run(tool_process::Arguments(argc, argv));
    } catch (const std::bad_alloc&) {
        // Whatever was being made is not written; the output files are as they were.
        std::fputs("vlmtool: out of memory\n", stderr);
        // bad_alloc derives from std::exception, so its handler must stand first; the one below
        // would otherwise turn lack of memory into exit code 1.
        return kUsage;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vlmtool: %s\n", Printable(e.what()).c_str());
        return kBadFile;
    }
    // Output that did not arrive (a full disk, a closed pipe) is no success.
    std::string why;
    // The printing calls do not check their own results, so a failed write to standard output
    // shows up here. A command that had succeeded then ends with 1, while one that had already
    // failed keeps its own code.
    if (!FlushStandardOutput(&why)) {
        std::fprintf(stderr, "vlmtool: %s\n", why.c_str());
        return code == kDone ? kBadFile : code;
    }
    return code;
}
