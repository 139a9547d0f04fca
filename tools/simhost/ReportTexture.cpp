/*
 * Turns the frame the host last drew into PNG pictures inside the page, then lists facts about the
 * texture and its chunk tree. WriteTextureSection decides between a notice and pictures;
 * PicturesOf walks a frame once and sends its pixels through ShownPixel, using the reading that
 * ReadingOf takes from the alpha label, and WritePicture sizes and captions the result. The facts
 * come partly from the host's in-spec and partly from InspectTexture, which works from the file
 * name, so table and tree appear even when nothing was drawn. No state is kept between calls.
 */
#include "ReportTexture.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "DataUri.h"
#include "HostNames.h"
#include "HtmlText.h"
#include "LayerTiming.h"
#include "TextureInfo.h"

namespace simhost_cli {

namespace {

// Larger frames are described, not embedded: three pictures of them would make the page heavy.
constexpr long long kMaxEmbeddedPixels = 4096LL * 4096;
// Small textures are shown enlarged to about this many pixels, pixel for pixel.
constexpr int kShownSize = 256;

// The strings are finished data URIs, not pixel bytes; WritePicture puts them into src as they
// are.
struct Pictures {
    std::string frame;   // RGBA as drawn
    std::string colour;  // RGB, alpha ignored
    std::string alpha;   // grey
};

// A drawn pixel as a browser shows an RGBA PNG (straight colour), read the way the in-spec's
// alpha label tells the host to: premultiplied colour is divided by its alpha after the matte
// colour is taken out, an ignored or absent alpha is opaque, an inverted one is turned round.
// Without a label the host takes straight alpha.
struct LabelReading {
    unsigned type = AEIO_Alpha_STRAIGHT;
    bool inverted = false;
    // Red, green, blue, the same order as the index k in ShownPixel. Used for premultiplied colour
    // alone.
    unsigned matte[3] = {0, 0, 0};
};

LabelReading ReadingOf(const AEIO_AlphaLabel* label) {
    LabelReading reading;
    // Null means there is no label: the defaults stand, so colour and alpha pass through
    // unchanged.
    if (label == nullptr) return reading;
    // The label is packed: its fields are copied, never bound to a reference.
    const AEIO_AlphaFlags flags = label->flags;
    reading.type = label->alpha;
    reading.inverted = (flags & AEIO_AlphaInverted) != 0;
    reading.matte[0] = label->red;
    reading.matte[1] = label->green;
    reading.matte[2] = label->blue;
    return reading;
}

// Settles alpha first, since the colour is then divided by it. Premultiplied red 64 at alpha 128
// over a black matte gives (64 * 255 + 64) / 128 = 128. Over a white matte red 191 gives the same
// 128, because 127 * 255 is taken off first.
void ShownPixel(const PF_Pixel& p, const LabelReading& reading, unsigned char out[4]) {
    const unsigned colour[3] = {p.red, p.green, p.blue};
    unsigned alpha = reading.inverted ? 255u - p.alpha : p.alpha;
    // Comes after the inversion so that it wins: with an ignored or absent alpha the inverted flag
    // has no effect.
    if (reading.type == AEIO_Alpha_IGNORE || reading.type == AEIO_Alpha_NONE) alpha = 255;
    for (int k = 0; k < 3; ++k) {
        unsigned value = colour[k];
        if (reading.type == AEIO_Alpha_PREMUL && alpha < 255) {
            // c = a * straight + (1 - a) * matte, solved for straight, rounded and clamped.
            const int without_matte =
                static_cast<int>(value * 255) - static_cast<int>((255 - alpha) * reading.matte[k]);
            // Alpha 0 leaves no colour to recover and would divide by zero. The difference is
            // signed because a pixel darker than its matte share goes below zero, which becomes 0.
            // Colour brighter than its alpha allows is capped: 200 at alpha 100 over black gives
            // 510, held to 255.
            value =
                alpha == 0 || without_matte <= 0
                    ? 0
                    : std::min(255u, (static_cast<unsigned>(without_matte) + alpha / 2) / alpha);
        }
        out[k] = static_cast<unsigned char>(value);
    }
    out[3] = static_cast<unsigned char>(alpha);
}

// Fills three tightly packed buffers of 4, 3 and 1 bytes a pixel, row by row from y = 0. Both
// calls are made after width and height were found to be positive.
Pictures PicturesOf(const simhost::FrameWorld& frame, const AEIO_AlphaLabel* label) {
    const int w = frame.Width();
    const int h = frame.Height();
    const LabelReading reading = ReadingOf(label);
    const std::size_t pixels = static_cast<std::size_t>(w) * h;
    std::vector<unsigned char> rgba(pixels * 4), rgb(pixels * 3), alpha(pixels);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const PF_Pixel p = frame.Argb8(x, y);
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            ShownPixel(p, reading, &rgba[i * 4]);
            // Colour bypasses the label here, so what lies under zero alpha stays visible;
            // ShownPixel would turn such a premultiplied pixel black.
            const unsigned char c[3] = {p.red, p.green, p.blue};
            std::copy(c, c + 3, &rgb[i * 3]);
            alpha[i] = p.alpha;
        }
    }
    return {PngDataUri(w, h, 4, rgba), PngDataUri(w, h, 3, rgb), PngDataUri(w, h, 1, alpha)};
}

// Enlarges by a whole factor and caps the width at 480. A 64 x 32 texture gets zoom 4 and shows at
// 256 x 128; a 1024 x 512 one gets zoom 1 and shows at 480 x 240. The role goes out unescaped, so
// it must be a plain class name.
void WritePicture(std::ostream& out, const char* role, const std::string& uri, int w, int h,
                  const char* caption, bool checker) {
    const int zoom = std::max(1, kShownSize / std::max(w, h));
    const int shown_w = std::min(w * zoom, 480);
    const int shown_h = static_cast<int>(static_cast<long long>(h) * shown_w / w);
    // A very wide, flat frame would round to height 0 and vanish, hence the minimum of 1.
    out << "<figure class=\"picture\"><div class=\"frame" << (checker ? " checker" : "")
        << "\"><img class=\"" << role << "\" src=\"" << uri << "\" width=\"" << shown_w
        << "\" height=\"" << std::max(shown_h, 1) << "\" alt=\"" << EscapeHtml(caption)
        << "\"/></div><figcaption>" << EscapeHtml(caption) << "</figcaption></figure>\n";
}

std::string ColourModeText(const TextureInfo& info) {
    if (!info.haveHeader) return "unknown (no texture header read)";
    return ColourModeLabel(info.mode);
}

// The name is written as it stands and must already be fit for HTML; the value is escaped.
void Fact(std::ostream& out, const char* name, const std::string& value) {
    out << "<tr><th>" << name << "</th><td>" << EscapeHtml(value) << "</td></tr>\n";
}

}  // namespace

void WriteTextureSection(std::ostream& out, const simhost::Host& host,
                         const simhost::ImportReport& report, const std::string& file) {
    out << "<section class=\"texture\" id=\"footage\">\n<h2>Footage</h2>\n";
    // A failed draw is treated like no frame at all, whatever LastFrame would return.
    const simhost::FrameWorld* frame =
        report.draw_result == A_Err_NONE ? host.LastFrame() : nullptr;
    if (frame == nullptr || frame->Width() <= 0 || frame->Height() <= 0) {
        out << "<p class=\"none\">No frame was drawn.</p>\n";
    } else if (static_cast<long long>(frame->Width()) * frame->Height() > kMaxEmbeddedPixels) {
        out << "<p class=\"none\">The frame of " << frame->Width() << " \xC3\x97 "
            << frame->Height() << " pixels is too large to show here.</p>\n";
    } else {
        // Stays null without an in-spec or without a label in it; PicturesOf and the caption both
        // take that as straight alpha.
        const AEIO_AlphaLabel* label = nullptr;
        if (report.in_spec && host.InSpecs()[*report.in_spec].alpha_label) {
            label = &*host.InSpecs()[*report.in_spec].alpha_label;
        }
        const Pictures pictures = PicturesOf(*frame, label);
        const int w = frame->Width(), h = frame->Height();
        // Keeps the label's text up to its first semicolon. Without one, find returns npos and
        // substr keeps the whole text.
        const std::string caption =
            label != nullptr
                ? "the drawn frame, read by its alpha label (" +
                      AlphaLabelText(*label).substr(0, AlphaLabelText(*label).find(';')) + ")"
                : "the drawn frame (no alpha label: straight alpha)";
        out << "<div class=\"pictures\">\n";
        // The project panel's thumbnail beside the frame, each as the host drew it.
        const simhost::FrameWorld* thumbnail = host.LastThumbnail();
        // The emptiness test must stay ahead of front(), which is undefined on an empty container.
        if (thumbnail != nullptr && !report.draws.empty() &&
            report.draws.front().result == A_Err_NONE && thumbnail->Width() > 0 &&
            thumbnail->Height() > 0) {
            WritePicture(out, "texture-thumbnail", PicturesOf(*thumbnail, label).frame,
                         thumbnail->Width(), thumbnail->Height(),
                         "the thumbnail, read by the same label", true);
        }
        WritePicture(out, "texture-frame", pictures.frame, w, h, caption.c_str(), true);
        WritePicture(out, "texture-colour", pictures.colour, w, h, "its colour, alpha ignored",
                     false);
        WritePicture(out, "texture-alpha", pictures.alpha, w, h,
                     "its alpha channel (white opaque, black clear)", false);
        out << "</div>\n";
    }

    const TextureInfo info = InspectTexture(file);
    out << "<table class=\"facts\">\n";
    Fact(out, "file", file);
    if (report.in_spec) {
        const simhost::InSpec& in = host.InSpecs()[*report.in_spec];
        Fact(out, "size",
             in.width && in.height
                 ? std::to_string(*in.width) + " \xC3\x97 " + std::to_string(*in.height) + " pixels"
                 : std::string("not set"));
        Fact(out, "depth", in.depth ? std::to_string(*in.depth) + " bits a pixel" : "not set");
        Fact(out, "colour mode", ColourModeText(info));
        Fact(out, "alpha channels", std::to_string(info.alphaChannels));
        Fact(out, "alpha label", in.alpha_label ? AlphaLabelText(*in.alpha_label) : "none");
        // The rate is held in units of 1/65536: 24 fps is 1572864. An unset rate or duration drops
        // its row, while an unset size or depth is shown as "not set".
        if (in.native_fps)
            Fact(out, "native frame rate", SvgNumber(*in.native_fps / 65536.0) + " fps");
        if (in.duration) Fact(out, "duration", SvgNumber(Seconds(*in.duration)) + " s");
    } else {
        Fact(out, "colour mode", ColourModeText(info));
    }
    // A file that did not open but reported an error still goes to ChunkTreeText; the fixed
    // sentence is for one that did neither.
    out << "</table>\n<h3>Chunk tree</h3>\n<pre class=\"chunk-tree\">"
        << EscapeHtml(info.opened || info.error != 0 ? ChunkTreeText(info)
                                                     : "The file cannot be opened.\n")
        << "</pre>\n</section>\n";
}

}  // namespace simhost_cli
