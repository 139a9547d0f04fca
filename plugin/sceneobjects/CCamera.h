// A CAMERA block: its keyframes, split into segments by their tags, become camera layers.
#pragma once

#include "sceneobjects/CSceneObject.h"

class CCamera : public CSceneObject {
  public:
    CCamera();
    ~CCamera() override;

    int Add(AEGP_SuiteHandler* handler, AEGP_CompH comp, long width, long height, float fps,
            long from, long to, int setTiming, int local, int reserved, long inFrame, long outFrame,
            long version, int pass) override;

    // Entries "SHOWFROM", "SHOWTO" and "KEY"; any other word is skipped.
    int Load(ASCIIParser& parser, long version) override;

  private:
    int LoadKey(ASCIIParser& parser, long version);
};
