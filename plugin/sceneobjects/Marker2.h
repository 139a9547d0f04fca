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

    int Add(AEGP_SuiteHandler* handler, AEGP_CompH comp, int64_t width, int64_t height, float fps,
            int64_t from, int64_t to, int setTiming, int local, int reserved, int64_t inFrame,
            int64_t outFrame, int64_t version, int pass) override;

    // A quoted text and a frame number; no braces. 1 exactly when the frame was read.
    int Load(ASCIIParser& parser, int64_t version) override;

    int64_t markerFrame;
    // The text as written, cut to 63 bytes; name keeps the whole text.
    char markerText[kTextBytes];
};
