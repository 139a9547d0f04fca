// A LIGHT block: its settings and, from document version 2, keyframed settings per KEY line.
#pragma once

#include <cstdint>

#include "sceneobjects/CSceneObject.h"

class CLight : public CSceneObject {
  public:
    CLight();
    ~CLight() override;

    int Add(AEGP_SuiteHandler* handler, AEGP_CompH comp, int64_t width, int64_t height, float fps,
            int64_t from, int64_t to, int setTiming, int local, int reserved, int64_t inFrame,
            int64_t outFrame, int64_t version, int pass) override;

    // Entries "SHOWFROM", "SHOWTO", "TYPE", "SHADOW", "COLOR", "INTENSITY", "SHADOWDENSITY",
    // "ANGLE" and "KEY"; any other word fails.
    int Load(ASCIIParser& parser, int64_t version) override;

    int32_t lightType;    // 0 "OMNI", 1 "SPOT", 2 "PAR", 3 "PSPOT", 4 "TUBE", 5 "AREA"
    int32_t shadowType;   // 0 "NONE", 1 "SOFT", 2 "HARD", 3 "AREA"
    float lightColor[3];  // red, green, blue
    float intensity;
    float shadowDensity;
    float coneAngle;  // degrees

  private:
    int LoadKey(ASCIIParser& parser, int64_t version);
};
