// A CAMERA block: its keyframes, split into segments by their tags, become camera layers.
#pragma once

#include <cstdint>

#include "sceneobjects/CSceneObject.h"

class CCamera : public CSceneObject {
  public:
    CCamera();
    ~CCamera() override;

    int Add(AEGP_SuiteHandler* handler, AEGP_CompH comp, int64_t width, int64_t height, float fps,
            int64_t from, int64_t to, int setTiming, int local, int reserved, int64_t inFrame,
            int64_t outFrame, int64_t version, int pass) override;

    // Entries "SHOWFROM", "SHOWTO" and "KEY"; any other word is skipped.
    int Load(ASCIIParser& parser, int64_t version) override;

  private:
    int LoadKey(ASCIIParser& parser, int64_t version);
};
