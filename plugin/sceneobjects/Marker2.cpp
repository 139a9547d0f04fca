/*
 * Reads a marker's quoted text and frame number.
 */
#include "sceneobjects/Marker2.h"

#include <cstring>

#include "document/TokenReaders.h"

Marker2::Marker2() : markerFrame(0), markerText() {}

Marker2::~Marker2() {}

int Marker2::Load(ASCIIParser& parser, int64_t) {
    usesRotation = 1;
    if (!LoadHeader(parser, false)) return 0;
    // LoadHeader stops at the text here, so symtext still holds it; ReadLong then moves on.
    std::strncpy(markerText, parser.symtext, kTextBytes - 1);
    markerText[kTextBytes - 1] = '\0';
    if (!ReadLong(parser, markerFrame)) {
        return StopReadingAt(parser, "MARKER needs a frame number after its text");
    }
    return 1;
}
