// The host's effect-side records the plug-in meets: the 8-bit pixel, the frame buffer a frame is
// drawn into (PF_LayerDef, also named PF_EffectWorld), auxiliary channel records, and the PF
// error codes.
#pragma once

#include "A.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef A_long PF_Err;
// 516 is also what the plug-in returns when the host lacks a suite it needs.
enum {
    PF_Err_NONE = 0,
    PF_Err_OUT_OF_MEMORY = 4,
    PF_Err_INTERNAL_STRUCT_DAMAGED = 512,
    PF_Err_INVALID_INDEX = 513,
    PF_Err_UNRECOGNIZED_PARAM_TYPE = 514,
    PF_Err_INVALID_CALLBACK = 515,
    PF_Err_BAD_CALLBACK_PARAM = 516,
    PF_Err_CANNOT_PARSE_KEYFRAME_TEXT = 518,
};

typedef A_long PF_WorldFlags;
enum {
    PF_WorldFlag_DEEP = 1,
    PF_WorldFlag_WRITEABLE = 2,
    PF_WorldFlag_RESERVED0 = 16777216,
    PF_WorldFlag_RESERVED1 = 33554432,
    PF_WorldFlag_RESERVED2 = 67108864,
    PF_WorldFlag_RESERVED3 = 134217728,
    PF_WorldFlag_RESERVED4 = 268435456,
    PF_WorldFlag_RESERVED5 = 536870912,
    PF_WorldFlag_RESERVED6 = 1073741824,
    PF_WorldFlag_RESERVED = 0x80000000u,
};

typedef void** PF_Handle;
typedef A_long PF_ParamIndex;
typedef A_long PF_ChannelType;
typedef A_long PF_DataType;

// 8-bit pixel, alpha first.
typedef struct {
    A_u_char alpha;
    A_u_char red;
    A_u_char green;
    A_u_char blue;
} PF_Pixel;
typedef PF_Pixel* PF_PixelPtr;

typedef struct {
    A_long left;
    A_long top;
    A_long right;
    A_long bottom;
} PF_UnionableRect;

typedef struct {
    A_long num;
    A_u_long den;
} PF_RationalScale;

// A frame buffer: height rows of width pixels, rowbytes apart, starting at data.
typedef struct {
    void* reserved0;
    void* reserved1;
    PF_WorldFlags world_flags;
    PF_PixelPtr data;
    A_long rowbytes;
    A_long width;
    A_long height;
    PF_UnionableRect extent_hint;
    void* platform_ref;
    A_long reserved_long1;
    void* reserved_long4;
    PF_RationalScale pix_aspect_ratio;
    void* reserved_long2;
    A_long origin_x;
    A_long origin_y;
    A_long reserved_long3;
    A_long dephault;
} PF_LayerDef;
typedef PF_LayerDef PF_EffectWorld;

typedef struct {
    PF_ChannelType channel_type;
    A_char name[64];
    PF_DataType data_type;
    A_long dimension;
} PF_ChannelDesc;

typedef struct {
    A_intptr_t opaque[8];
} PF_ChannelRef;

typedef struct {
    PF_ChannelRef channel_ref;
    A_long widthL;
    A_long heightL;
    A_long dimensionL;
    A_long row_bytesL;
    PF_DataType data_type;
    PF_Handle dataH;
    void* dataPV;
} PF_ChannelChunk;

#ifdef __cplusplus
}
#endif
