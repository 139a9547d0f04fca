// A MARKER block: a composition marker at a frame, with a text.
#pragma once

#include <cstdint>

#include "sceneobjects/CSceneObject.h"

class Marker2 : public CSceneObject {
  public:
    // The host's marker comment holds 64 bytes including the terminator.
    static constexpr int kTextBytes = 64;

    Marker2();
    ~Marker2() override;

    int Add(AEGP_SuiteHandler* handler, AEGP_CompH comp, long width, long height, float fps,
            long from, long to, int setTiming, int local, int reserved, long inFrame, long outFrame,
            long version, int pass) override;

    // A quoted text and a frame number; no braces. 1 exactly when the frame was read.
    int Load(ASCIIParser& parser, long version) override;

    int64_t markerFrame;
    // The text as written, cut to 63 bytes; name keeps the whole text.
    char markerText[kTextBytes];
};
