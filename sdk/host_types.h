// Basic types, handles and records of the host API, as the plug-in and the simulated host
// exchange them. Written from what the plug-in needs of its host; nothing here is taken from
// the host vendor's headers.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

typedef int32_t A_long;
typedef uint32_t A_u_long;
typedef int16_t A_short;
typedef uint16_t A_u_short;
typedef char A_char;
typedef uint8_t A_u_char;
typedef uint8_t A_Boolean;
typedef double A_FpLong;
typedef float A_FpShort;
typedef int32_t A_Fixed;  // 16.16 fixed point
typedef uint16_t A_UTF16Char;
typedef int64_t A_intptr_t;

typedef A_long A_Err;

// Error codes the plug-in produces or relies on. The host passes other codes through unchanged.
enum {
    A_Err_NONE = 0,
    A_Err_GENERIC = 1,
    A_Err_STRUCT = 2,
    A_Err_PARAMETER = 3,  // also: a file the plug-in cannot read, a frame it cannot draw
    A_Err_ALLOC = 4,
    A_Err_MISSING_SUITE = 516,
    AEIO_Err_USE_DFLT_CALLBACK = 9992,  // "leave this request to the host"
};

typedef A_long AEGP_PluginID;

struct A_Time {
    A_long value;
    A_u_long scale;
};

struct A_Ratio {
    A_long num;
    A_u_long den;
};

struct A_FloatPoint {
    A_FpLong x;
    A_FpLong y;
};

struct A_LRect {
    A_long left;
    A_long top;
    A_long right;
    A_long bottom;
};

// Opaque handles. The host decides what they point at; the plug-in only passes them back.
typedef struct _AEGP_Project* AEGP_ProjectH;
typedef struct _AEGP_Item* AEGP_ItemH;
typedef struct _AEGP_Comp* AEGP_CompH;
typedef struct _AEGP_Layer* AEGP_LayerH;
typedef struct _AEGP_Footage* AEGP_FootageH;
typedef struct _AEGP_StreamRef* AEGP_StreamRefH;
typedef struct _AEGP_AddKeyframesInfo* AEGP_AddKeyframesInfoH;
typedef struct _AEGP_MemHandle* AEGP_MemHandle;
typedef struct _AEGP_PersistentBlob* AEGP_PersistentBlobH;
typedef struct _AEIO_InSpec* AEIO_InSpecH;
typedef struct _AEIO_OutSpec* AEIO_OutSpecH;

typedef struct _AEGP_GlobalRefcon* AEGP_GlobalRefcon;
typedef struct _AEGP_DeathRefcon* AEGP_DeathRefcon;
typedef struct _AEGP_IORefcon* AEGP_IORefcon;

// 8-bit pixel, alpha first.
struct PF_Pixel {
    A_u_char alpha;
    A_u_char red;
    A_u_char green;
    A_u_char blue;
};

}  // extern "C"
