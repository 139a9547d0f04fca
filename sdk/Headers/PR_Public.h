// The entry points of an artisan (a 3D renderer plug-in), as the Register suite takes them. The
// plug-in registers none; the record is declared so that the Register suite's slots have their
// host types. The host packs it to 4 bytes.
#pragma once

#include "A.h"

#ifdef __cplusplus
extern "C" {
#endif

// Types the callbacks through which a host drives a 3D renderer plug-in and gathers them, in
// order, in one record. Data is handed down by level: global setup fills a PR_GlobalDataH,
// instance setup receives it and fills a PR_InstanceDataH, and frame setup receives both and fills
// a PR_RenderDataH for render to use. The matching setdown calls take the same handles by value.
// The structs behind the handles are only declared, so code can pass the handles on but cannot
// look inside them.
typedef struct _PR_InData PR_InData;
typedef struct _PR_GlobalContext** PR_GlobalContextH;
typedef struct _PR_InstanceContext** PR_InstanceContextH;
typedef struct _PR_RenderContext** PR_RenderContextH;
typedef struct _PR_QueryContext** PR_QueryContextH;
typedef struct _PR_GlobalData** PR_GlobalDataH;
typedef struct _PR_InstanceData** PR_InstanceDataH;
typedef struct _PR_RenderData** PR_RenderDataH;
typedef struct _PR_Flat** PR_FlatHandle;
typedef A_long PR_DialogResult;
typedef A_long PR_InstanceFlags;
typedef A_long PR_QueryType;

typedef A_Err (*PR_GlobalSetupFunc)(const PR_InData*, PR_GlobalContextH, PR_GlobalDataH*);
typedef A_Err (*PR_GlobalSetdownFunc)(const PR_InData*, PR_GlobalContextH, PR_GlobalDataH);
typedef A_Err (*PR_GlobalDoAboutFunc)(const PR_InData*, PR_GlobalContextH, PR_GlobalDataH);
// The PR_FlatHandle is the form that the flatten callback writes through its last parameter, so
// whatever flattening stores must be enough for a later instance setup to rebuild from.
typedef A_Err (*PR_InstanceSetupFunc)(const PR_InData*, PR_GlobalContextH, PR_InstanceContextH,
                                      PR_GlobalDataH, PR_InstanceFlags, PR_FlatHandle,
                                      PR_InstanceDataH*);
// The const on handles passed by value is not part of the function type, so a function written
// without it still fits this pointer. The const on the pointed-to PR_InData is part of the type
// and must match.
typedef A_Err (*PR_InstanceSetdownFunc)(const PR_InData*, const PR_GlobalContextH,
                                        const PR_InstanceContextH, PR_GlobalDataH,
                                        PR_InstanceDataH);
typedef A_Err (*PR_FlattenInstanceFunc)(const PR_InData*, PR_GlobalContextH, PR_InstanceContextH,
                                        PR_GlobalDataH, PR_InstanceDataH, PR_FlatHandle*);
typedef A_Err (*PR_DoInstanceDialogFunc)(const PR_InData*, PR_GlobalContextH, PR_InstanceContextH,
                                         PR_GlobalDataH, PR_InstanceDataH, PR_DialogResult*);
typedef A_Err (*PR_FrameSetupFunc)(const PR_InData*, PR_GlobalContextH, PR_InstanceContextH,
                                   PR_RenderContextH, PR_GlobalDataH, PR_InstanceDataH,
                                   PR_RenderDataH*);
typedef A_Err (*PR_RenderFunc)(const PR_InData*, PR_GlobalContextH, PR_InstanceContextH,
                               PR_RenderContextH, PR_GlobalDataH, PR_InstanceDataH, PR_RenderDataH);
typedef A_Err (*PR_FrameSetdownFunc)(const PR_InData*, PR_GlobalContextH, PR_InstanceContextH,
                                     PR_RenderContextH, PR_GlobalDataH, PR_InstanceDataH,
                                     PR_RenderDataH);
typedef A_Err (*PR_QueryFunc)(const PR_InData*, PR_GlobalContextH, PR_InstanceContextH,
                              PR_QueryContextH, PR_QueryType, PR_GlobalDataH, PR_InstanceDataH);

#pragma pack(push, 4)
// Eleven function pointers of equal size leave no gaps, so the 4-byte packing changes only the
// record's alignment: with 8-byte pointers it is 88 bytes long either way. A slot is found by its
// position, so the order must stay.
typedef struct {
    PR_GlobalSetupFunc global_setup_func0;
    PR_GlobalSetdownFunc global_setdown_func0;
    PR_GlobalDoAboutFunc global_do_about_func0;
    PR_InstanceSetupFunc setup_instance_func0;
    PR_InstanceSetdownFunc setdown_instance_func0;
    PR_FlattenInstanceFunc flatten_instance_func0;
    PR_DoInstanceDialogFunc do_instance_dialog_func0;
    PR_FrameSetupFunc frame_setup_func0;
    PR_RenderFunc render_func;
    PR_FrameSetdownFunc frame_setdown_func0;
    PR_QueryFunc query_func0;
} PR_ArtisanEntryPoints;
#pragma pack(pop)

#ifdef __cplusplus
}
#endif
