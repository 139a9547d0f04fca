// The constants the slots that read the project back and run menu commands take, which sdk/
// does not declare yet (it declares their suites and types), written from the host's interface
// facts. They stay apart from sdk/ on purpose: once sdk/ declares the catalogue's constants,
// this header goes and its users include sdk/ alone. Pure C: the test plug-ins include it as
// they include sdk/.
#pragma once

#include "AE_GeneralPlug.h"

#ifdef __cplusplus
extern "C" {
#endif

enum {
    AEGP_Menu_NONE = 0,
    AEGP_Menu_APPLE = 1,
    AEGP_Menu_FILE = 2,
    AEGP_Menu_EDIT = 3,
    AEGP_Menu_COMPOSITION = 4,
    AEGP_Menu_LAYER = 5,
    AEGP_Menu_EFFECT = 6,
    AEGP_Menu_WINDOW = 7,
    AEGP_Menu_FLOATERS = 8,
    AEGP_Menu_KF_ASSIST = 9,
    AEGP_Menu_IMPORT = 10,
    AEGP_Menu_SAVE_FRAME_AS = 11,
    AEGP_Menu_PREFS = 12,
    AEGP_Menu_EXPORT = 13,
    AEGP_Menu_ANIMATION = 14,
    AEGP_Menu_PURGE = 15,
    AEGP_Menu_NEW = 16,
};
enum {
    AEGP_WindType_NONE = 0,
    AEGP_WindType_PROJECT = 1,
    AEGP_WindType_COMP = 2,
};
enum {
    AEGP_HP_BeforeAE = 1,
    AEGP_HP_AfterAE = 2,
};
enum {
    AEGP_CameraType_NONE = -1,
    AEGP_CameraType_PERSPECTIVE = 0,
    AEGP_CameraType_ORTHOGRAPHIC = 1,
};
enum {
    AEGP_ObjectType_NONE = -1,
    AEGP_ObjectType_AV = 0,
    AEGP_ObjectType_LIGHT = 1,
    AEGP_ObjectType_CAMERA = 2,
    AEGP_ObjectType_TEXT = 3,
    AEGP_ObjectType_VECTOR = 4,
};
enum {
    AEGP_StreamType_NO_DATA = 0,
    AEGP_StreamType_ThreeD_SPATIAL = 1,
    AEGP_StreamType_ThreeD = 2,
    AEGP_StreamType_TwoD_SPATIAL = 3,
    AEGP_StreamType_TwoD = 4,
    AEGP_StreamType_OneD = 5,
    AEGP_StreamType_COLOR = 6,
    AEGP_StreamType_ARB = 7,
    AEGP_StreamType_MARKER = 8,
};
enum {
    AEGP_ItemFlag_MISSING = 1,
    AEGP_ItemFlag_HAS_PROXY = 2,
    AEGP_ItemFlag_USING_PROXY = 4,
    AEGP_ItemFlag_MISSING_PROXY = 8,
    AEGP_ItemFlag_HAS_VIDEO = 16,
    AEGP_ItemFlag_HAS_AUDIO = 32,
    AEGP_ItemFlag_STILL = 64,
};

#ifdef __cplusplus
}
#endif
