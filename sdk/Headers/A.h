// The host's basic scalar types, error codes and small geometric records. Every type has a fixed
// width, so the layout is the same on macOS and Windows (A_long is 32 bits on both).
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int32_t A_long;
typedef uint32_t A_u_long;
typedef int16_t A_short;
typedef uint16_t A_u_short;
typedef char A_char;
typedef uint8_t A_u_char;
typedef uint8_t A_Boolean;
typedef double A_FpLong;
typedef A_long A_Fixed;  // 16.16 fixed point
typedef A_u_short A_UTF16Char;
typedef intptr_t A_intptr_t;
typedef uint64_t A_u_longlong;

typedef A_long A_Err;

enum {
    A_Err_NONE = 0,
    A_Err_GENERIC = 1,
    A_Err_STRUCT = 2,
    A_Err_PARAMETER = 3,
    A_Err_ALLOC = 4,
    A_Err_WRONG_THREAD = 5,
    A_Err_CONST_PROJECT_MODIFICATION = 6,
    A_Err_MISSING_SUITE = 13,
};

typedef struct {
    A_long value;
    A_u_long scale;
} A_Time;

typedef struct {
    A_long num;
    A_u_long den;
} A_Ratio;

typedef struct {
    A_long left;
    A_long top;
    A_long right;
    A_long bottom;
} A_LRect;

typedef struct {
    A_long left;
    A_long top;
    A_long right;
    A_long bottom;
} A_Rect;

typedef struct {
    A_long x;
    A_long y;
} A_LPoint;

typedef struct {
    A_FpLong x;
    A_FpLong y;
} A_FloatPoint;

typedef struct {
    A_FpLong left;
    A_FpLong top;
    A_FpLong right;
    A_FpLong bottom;
} A_FloatRect;

typedef struct {
    A_FpLong mat[4][4];
} A_Matrix4;

typedef struct {
    A_short majorS;
    A_short minorS;
} A_Version;

// Host memory: an opaque handle, read and written through the Memory suite while locked.
typedef struct _Up_OpaqueMem** AEGP_MemHandle;
typedef void** A_Handle;

#ifdef __cplusplus
}
#endif
