/*
 * Puts numeric host values into words for display. The three functions are independent and keep no
 * state between calls. Each has a fallback for values it has no word for, so an unexpected number
 * still shows up in the text instead of being dropped or read past the end of a table.
 */
#include "HostNames.h"

#include <cstdio>

namespace simhost_cli {

std::string TransferModeName(A_long mode) {
    struct Entry {
        A_long mode;
        const char* name;
    };
    // Where the host gives one number two names, the first is the one its menu shows.
    static const Entry kModes[] = {
        {PF_Xfer_COPY, "copy"},
        {PF_Xfer_BEHIND, "behind"},
        {PF_Xfer_IN_FRONT, "normal"},
        {PF_Xfer_DISSOLVE, "dissolve"},
        {PF_Xfer_ADD, "add"},
        {PF_Xfer_MULTIPLY, "multiply"},
        {PF_Xfer_SCREEN, "screen"},
        {PF_Xfer_OVERLAY, "overlay"},
        {PF_Xfer_SOFT_LIGHT, "soft light"},
        {PF_Xfer_HARD_LIGHT, "hard light"},
        {PF_Xfer_DARKEN, "darken"},
        {PF_Xfer_LIGHTEN, "lighten"},
        {PF_Xfer_DIFFERENCE, "classic difference"},
        {PF_Xfer_HUE, "hue"},
        {PF_Xfer_SATURATION, "saturation"},
        {PF_Xfer_COLOR, "colour"},
        {PF_Xfer_LUMINOSITY, "luminosity"},
        {PF_Xfer_MULTIPLY_ALPHA, "stencil alpha"},
        {PF_Xfer_MULTIPLY_ALPHA_LUMA, "stencil luma"},
        {PF_Xfer_MULTIPLY_NOT_ALPHA, "silhouette alpha"},
        {PF_Xfer_MULTIPLY_NOT_ALPHA_LUMA, "silhouette luma"},
        {PF_Xfer_ADDITIVE_PREMUL, "luminescent premultiply"},
        {PF_Xfer_ALPHA_ADD, "alpha add"},
        {PF_Xfer_COLOR_DODGE, "classic colour dodge"},
        {PF_Xfer_COLOR_BURN, "classic colour burn"},
        {PF_Xfer_EXCLUSION, "exclusion"},
        {PF_Xfer_DIFFERENCE2, "difference"},
        {PF_Xfer_COLOR_DODGE2, "colour dodge"},
        {PF_Xfer_COLOR_BURN2, "colour burn"},
        {PF_Xfer_LINEAR_DODGE, "linear dodge"},
        {PF_Xfer_LINEAR_BURN, "linear burn"},
        {PF_Xfer_LINEAR_LIGHT, "linear light"},
        {PF_Xfer_VIVID_LIGHT, "vivid light"},
        {PF_Xfer_PIN_LIGHT, "pin light"},
        {PF_Xfer_HARD_MIX, "hard mix"},
        {PF_Xfer_LIGHTER_COLOR, "lighter colour"},
        {PF_Xfer_DARKER_COLOR, "darker colour"},
        {PF_Xfer_SUBTRACT, "subtract"},
        {PF_Xfer_DIVIDE, "divide"},
    };
    // The first match wins, so the order of the table decides which name is shown when two
    // constants share a number.
    for (const Entry& entry : kModes) {
        if (entry.mode == mode) return entry.name;
    }
    return "mode " + std::to_string(mode);
}

std::string FootageAlphaFlagsText(A_long flags) {
    std::string text;
    // The separator goes in only once there is text, so premultiplied and inverted together give
    // "premultiplied, inverted" with no stray comma at either end.
    auto add = [&](const std::string& word) { text += (text.empty() ? "" : ", ") + word; };
    if (flags & AEGP_AlphaPremul) add("premultiplied");
    if (flags & AEGP_AlphaInverted) add("inverted");
    if (flags & AEGP_AlphaIgnore) add("ignored");
    // What remains after the three known flags are masked out is reported as one sum: leftover
    // bits 8 and 16 read "other bits 24".
    const A_long rest = flags & ~(AEGP_AlphaPremul | AEGP_AlphaInverted | AEGP_AlphaIgnore);
    if (rest != 0) add("other bits " + std::to_string(rest));
    return text.empty() ? "straight" : text;
}

std::string AlphaLabelText(const AEIO_AlphaLabel& label) {
    // The label is packed: its fields are copied, never bound to a reference.
    const AEIO_AlphaFlags flags = label.flags;
    const A_short version = label.version;
    // Widened to unsigned, these fields match the %u conversions below, and the type needs only an
    // upper bound check before it indexes the table.
    const unsigned type = label.alpha;
    const unsigned red = label.red, green = label.green, blue = label.blue;
    const char* types[] = {"straight", "premultiplied", "ignored", "none"};
    // The bound must equal the length of types; a type of 7 skips the table and reads "type 7
    // alpha".
    std::string text =
        (type < 4 ? std::string(types[type]) : "type " + std::to_string(type)) + " alpha";
    char colour[64];
    std::snprintf(colour, sizeof colour, "matte colour %u, %u, %u", red, green, blue);
    // Only premultiplied alpha has the colour mixed in, so here it belongs to the phrase; other
    // types list it after a semicolon. Pure black and pure white get a word, while 0, 0, 1 shows
    // as numbers alone.
    if (type == AEIO_Alpha_PREMUL) {
        const bool black = red == 0 && green == 0 && blue == 0;
        const bool white = red == 255 && green == 255 && blue == 255;
        text += black ? " over black" : white ? " over white" : "";
        text += std::string(" (") + colour + ")";
    } else {
        text += std::string("; ") + colour;
    }
    text += "; flags " + std::to_string(flags);
    // The brackets appear only if at least one of these two flags is set, so they are never empty.
    // Other bits show only in the number before them.
    if (flags & (AEIO_AlphaPremul | AEIO_AlphaInverted)) {
        text += std::string(" (") + ((flags & AEIO_AlphaPremul) ? "premultiplied" : "") +
                ((flags & AEIO_AlphaPremul) && (flags & AEIO_AlphaInverted) ? ", " : "") +
                ((flags & AEIO_AlphaInverted) ? "inverted" : "") + ")";
    }
    char rest[32];
    std::snprintf(rest, sizeof rest, "; version 0x%X", static_cast<unsigned>(version));
    return text + rest;
}

}  // namespace simhost_cli
