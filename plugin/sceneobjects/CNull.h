// A NULL or NULL2 block: a null layer or a solid, with position and rotation keyframes.
#pragma once

#include <cstdint>

#include "sceneobjects/CSceneObject.h"

class CNull : public CSceneObject {
  public:
    CNull();
    ~CNull() override;

    int Add(AEGP_SuiteHandler* handler, AEGP_CompH comp, int64_t width, int64_t height, float fps,
            int64_t from, int64_t to, int setTiming, int local, int reserved, int64_t inFrame,
            int64_t outFrame, int64_t version, int pass) override;

    // Entries "KEY", "SHOWFROM", "SHOWTO", "NULLTYPE", "SIZEX", "SIZEY", "ANCHOR",
    // "ORIENTATION" and "COLOR"; any other word fails. The document version is not used.
    int Load(ASCIIParser& parser, int64_t version) override;
};
