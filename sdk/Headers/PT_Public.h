// The entry points of a motion tracker plug-in, as the Register suite takes them. The plug-in
// registers none; the record is declared so that the Register suite's slots have their host
// types. The host packs it to 4 bytes.
#pragma once

#include "A.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct _PT_Tracker* PT_TrackerPtr;
typedef struct _PT_TrackerInstance* PT_TrackerInstancePtr;
typedef struct _PT_TrackingContext* PT_TrackingContextPtr;

typedef A_Err (*PT_GlobalSetupFunc)(const PT_TrackerPtr, AEGP_MemHandle*);
typedef A_Err (*PT_GlobalSetdownFunc)(const PT_TrackerPtr);
typedef A_Err (*PT_GlobalDoAboutFunc)(const PT_TrackerPtr);
typedef A_Err (*PT_InstanceSetupFunc)(const PT_TrackerInstancePtr, AEGP_MemHandle, AEGP_MemHandle*);
typedef A_Err (*PT_InstanceSetdownFunc)(const PT_TrackerInstancePtr);
typedef A_Err (*PT_InstanceFlattenFunc)(const PT_TrackerInstancePtr, AEGP_MemHandle*);
typedef A_Err (*PT_InstanceDoOptionsFunc)(const PT_TrackerInstancePtr);
typedef A_Err (*PT_PrepareTrackFunc)(const PT_TrackingContextPtr, AEGP_MemHandle*);
typedef A_Err (*PT_TrackFunc)(const PT_TrackingContextPtr);
typedef A_Err (*PT_FinishTrackFunc)(const PT_TrackingContextPtr);

#pragma pack(push, 4)
typedef struct {
    PT_GlobalSetupFunc global_setup_func;
    PT_GlobalSetdownFunc global_setdown_func;
    PT_GlobalDoAboutFunc global_do_about_func;
    PT_InstanceSetupFunc instance_setup_func;
    PT_InstanceSetdownFunc instance_setdown_func;
    PT_InstanceFlattenFunc instance_flatten_func;
    PT_InstanceDoOptionsFunc instance_do_options_func;
    PT_PrepareTrackFunc track_prepare_func;
    PT_TrackFunc track_func;
    PT_FinishTrackFunc track_finish_func;
} PT_TrackerEntryPoints;
#pragma pack(pop)

#ifdef __cplusplus
}
#endif
