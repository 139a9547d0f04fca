// The host's limits on what it creates, as its scripting guide states them for compositions,
// what a layer's 32-bit times can hold, and the check its importers make of a footage file's
// first bytes. Each gives the reason the host refuses, or nothing when it accepts.
#pragma once

#include <optional>
#include <string>

#include "simhost/HostApi.h"

namespace simhost {

// Width and height 4..30000 pixels, pixel aspect 0.01..100, frame rate 1..999 frames per
// second, duration above 0 and at most 10800 s (3 hours).
std::optional<std::string> CompositionOutsideLimits(A_long width, A_long height,
                                                    const A_Ratio& pixel_aspect,
                                                    const A_Time& duration,
                                                    const A_Ratio& frame_rate);

// A layer's in point and duration: neither below zero duration, and the in point and the out
// point (in point + duration) each a 32-bit value on a 32-bit scale they share.
std::optional<std::string> LayerTimesOutsideLimits(const A_Time& in_point, const A_Time& duration);

// A footage file the host's importers refuse: 0 bytes, or first bytes that contradict its
// extension for a format that has a signature (PNG, JPEG, TIFF, OpenEXR, PSD, DPX, GIF, BMP).
// Formats without one (RLA, and any the host does not know) are taken as they are.
std::optional<std::string> FootageFileUnreadable(const std::string& utf8_path);

}  // namespace simhost
