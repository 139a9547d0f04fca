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

// The pixel formats of a world (PF_PixelFormat, a four-character code): ARGB at 8 bits per
// channel, 16 and 32-bit float.
enum {
    PF_PixelFormat_ARGB32 = 1650946657,
    PF_PixelFormat_ARGB64 = 909206881,
    PF_PixelFormat_ARGB128 = 842229089,
    PF_PixelFormat_INVALID = 1717854562,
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

// ---- from the host's suite catalogue (simhost/catalogue/make_catalogue.py): do not edit
// 8 bytes, alignment 2.
typedef struct A_LegacyRect {
    A_short top;
    A_short left;
    A_short bottom;
    A_short right;
} A_LegacyRect;

// 72 bytes, alignment 8.
typedef struct A_Matrix3 {
    A_FpLong mat[3][3];
} A_Matrix3;

typedef A_long PF_Field;

// 4 bytes, alignment 1.
typedef struct PF_Pixel8 {
    A_u_char alpha;
    A_u_char red;
    A_u_char green;
    A_u_char blue;
} PF_Pixel8;

typedef A_char A_LegacyEnumType;

typedef A_long PF_MaskFlags;

typedef A_long PF_Quality;

typedef A_long PF_ModeFlags;

typedef A_char PF_Boolean;

// 8 bytes, alignment 4.
typedef struct PF_Point {
    A_long h;
    A_long v;
} PF_Point;

// 136 bytes, alignment 8.
typedef struct PF_MaskWorld {
    PF_EffectWorld mask;
    PF_Point offset;
    PF_MaskFlags what_is_mask;
} PF_MaskWorld;

typedef A_long PF_ParamType;

typedef A_long PF_ParamValue;

// 88 bytes, alignment 4.
typedef struct PF_SliderDef {
    PF_ParamValue value;
    A_char value_str[32];
    A_char value_desc[32];
    PF_ParamValue valid_min;
    PF_ParamValue valid_max;
    PF_ParamValue slider_min;
    PF_ParamValue slider_max;
    PF_ParamValue dephault;
} PF_SliderDef;

typedef A_long PF_Fixed;

typedef A_short PF_ValueDisplayFlags;

// 92 bytes, alignment 4.
typedef struct PF_FixedSliderDef {
    PF_Fixed value;
    A_char value_str[32];
    A_char value_desc[32];
    PF_Fixed valid_min;
    PF_Fixed valid_max;
    PF_Fixed slider_min;
    PF_Fixed slider_max;
    PF_Fixed dephault;
    A_short precision;
    PF_ValueDisplayFlags display_flags;
} PF_FixedSliderDef;

// 16 bytes, alignment 4.
typedef struct PF_AngleDef {
    PF_Fixed value;
    PF_Fixed dephault;
    PF_Fixed valid_min;
    PF_Fixed valid_max;
} PF_AngleDef;

// 16 bytes, alignment 8.
typedef struct PF_CheckBoxDef {
    PF_ParamValue value;
    PF_Boolean dephault;
    A_char reserved;
    A_short reserved1;
    union {
        int64_t opaque[1];
    } u;
} PF_CheckBoxDef;

// 4 bytes, alignment 1.
typedef struct PF_UnionablePixel {
    A_u_char alpha;
    A_u_char red;
    A_u_char green;
    A_u_char blue;
} PF_UnionablePixel;

// 8 bytes, alignment 1.
#pragma pack(push, 1)
typedef struct PF_ColorDef {
    PF_UnionablePixel value;
    PF_UnionablePixel dephault;
} PF_ColorDef;
#pragma pack(pop)

// 20 bytes, alignment 4.
typedef struct PF_PointDef {
    PF_Fixed x_value;
    PF_Fixed y_value;
    A_char reserved[3];
    PF_Boolean restrict_bounds;
    PF_Fixed x_dephault;
    PF_Fixed y_dephault;
} PF_PointDef;

// 16 bytes, alignment 8.
typedef struct PF_PopupDef {
    PF_ParamValue value;
    A_short num_choices;
    A_short dephault;
    union {
        int64_t opaque[1];
    } u;
} PF_PopupDef;

typedef A_FpLong PF_FpLong;

typedef float A_FpShort;

typedef A_FpShort PF_FpShort;

typedef A_u_long PF_FSliderFlags;

// 88 bytes, alignment 8.
typedef struct PF_FloatSliderDef {
    PF_FpLong value;
    PF_FpLong phase;
    A_char value_desc[32];
    PF_FpShort valid_min;
    PF_FpShort valid_max;
    PF_FpShort slider_min;
    PF_FpShort slider_max;
    PF_FpShort dephault;
    A_short precision;
    PF_ValueDisplayFlags display_flags;
    PF_FSliderFlags fs_flags;
    PF_FpShort curve_tolerance;
    PF_Boolean useExponent;
    PF_FpShort exponent;
} PF_FloatSliderDef;

typedef PF_Handle PF_ArbitraryH;

// 32 bytes, alignment 8.
typedef struct PF_ArbitraryDef {
    A_short id;
    A_short pad;
    PF_ArbitraryH dephault;
    PF_ArbitraryH value;
    void* refconPV;
} PF_ArbitraryDef;

typedef A_u_long PF_PathID;

// 12 bytes, alignment 4.
typedef struct PF_PathDef {
    PF_PathID path_id;
    A_long reserved0;
    A_long dephault;
} PF_PathDef;

// 16 bytes, alignment 8.
typedef struct PF_ButtonDef {
    PF_ParamValue value;
    union {
        int64_t opaque[1];
    } u;
} PF_ButtonDef;

// 64 bytes, alignment 8.
typedef struct PF_Point3DDef {
    PF_FpLong x_value;
    PF_FpLong y_value;
    PF_FpLong z_value;
    PF_FpLong x_dephault;
    PF_FpLong y_dephault;
    PF_FpLong z_dephault;
    char reserved[16];
} PF_Point3DDef;

// 120 bytes, alignment 8.
typedef union PF_ParamDefUnion {
    PF_LayerDef ld;
    PF_SliderDef sd;
    PF_FixedSliderDef fd;
    PF_AngleDef ad;
    PF_CheckBoxDef bd;
    PF_ColorDef cd;
    PF_PointDef td;
    PF_PopupDef pd;
    PF_FloatSliderDef fs_d;
    PF_ArbitraryDef arb_d;
    PF_PathDef path_d;
    PF_ButtonDef button_d;
    PF_Point3DDef point3d_d;
} PF_ParamDefUnion;

typedef A_long PF_Cmd;

typedef A_long PF_MaskMode;

// 48 bytes, alignment 8.
typedef struct AEGP_MaskVertex {
    PF_FpLong x;
    PF_FpLong y;
    PF_FpLong tan_in_x;
    PF_FpLong tan_in_y;
    PF_FpLong tan_out_x;
    PF_FpLong tan_out_y;
} AEGP_MaskVertex;

// 24 bytes, alignment 8.
typedef struct A_FloatPoint3 {
    A_FpLong x;
    A_FpLong y;
    A_FpLong z;
} A_FloatPoint3;

typedef struct PF_ProgressInfo* PF_ProgPtr;

// 16 bytes, alignment 4.
typedef struct PF_PixelFloat {
    PF_FpShort alpha;
    PF_FpShort red;
    PF_FpShort green;
    PF_FpShort blue;
} PF_PixelFloat;

typedef struct A_Color_incomplete A_Color;

typedef struct PF_EffectWorldPtr_incomplete PF_EffectWorldPtr;

typedef struct PF_FontStyleSheet_incomplete PF_FontStyleSheet;

typedef struct _PF_AsyncManager* PF_AsyncManagerP;

typedef struct PF_PathOutline* PF_PathOutlinePtr;

// 8 bytes, alignment 2.
typedef struct PF_Pixel16 {
    A_u_short alpha;
    A_u_short red;
    A_u_short green;
    A_u_short blue;
} PF_Pixel16;

// 16 bytes, alignment 4.
typedef struct PF_Rect {
    A_long left;
    A_long top;
    A_long right;
    A_long bottom;
} PF_Rect;

typedef A_u_longlong A_HandleSize;

typedef A_long PF_PixelFormat;

typedef A_long PF_NewWorldFlags;
// ---- end of the declarations from the host's suite catalogue

#ifdef __cplusplus
}
#endif
