// A NULL or NULL2 block: a null layer or a solid, with position and rotation keyframes.
#pragma once

#include "sceneobjects/CSceneObject.h"

class CNull : public CSceneObject {
  public:
    CNull();
    ~CNull() override;

    int Add(AEGP_SuiteHandler* handler, AEGP_CompH comp, long width, long height, float fps,
            long from, long to, int setTiming, int local, int reserved, long inFrame, long outFrame,
            long version, int pass) override;

    // Entries "KEY", "SHOWFROM", "SHOWTO", "NULLTYPE", "SIZEX", "SIZEY", "ANCHOR",
    // "ORIENTATION" and "COLOR"; any other word fails. The document version is not used.
    int Load(ASCIIParser& parser, long version) override;
};
