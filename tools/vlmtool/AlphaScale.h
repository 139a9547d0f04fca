// Colour between straight and premultiplied alpha, 8 bits a sample.
#pragma once

#include <cstdint>

// Straight colour times its alpha: colour x alpha / 255, rounded to the nearest (halves up).
inline uint8_t Premultiply(uint8_t colour, uint8_t alpha) {
    return static_cast<uint8_t>((colour * alpha + 127) / 255);
}

// The reverse: colour x 255 / alpha, rounded to the nearest (halves up) and at most 255 (a
// colour above its alpha was not premultiplied). Alpha 0 leaves no colour to recover: 0. For
// every colour up to its alpha, Premultiply(Unpremultiply(c, a), a) == c.
inline uint8_t Unpremultiply(uint8_t colour, uint8_t alpha) {
    if (alpha == 0) return 0;
    const unsigned value = (colour * 255u + alpha / 2u) / alpha;
    return static_cast<uint8_t>(value > 255 ? 255 : value);
}
