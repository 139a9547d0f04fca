// Import flavors: how a plug-in offers the host a kind of file to import.
#pragma once

#include "host_io.h"
#include "host_types.h"

extern "C" {

typedef A_long AE_FIM_ImportFlavorRef;
enum { AE_FIM_ImportFlavorRef_NONE = (A_long)0x80000000 };

typedef A_long AE_FIM_ImportFlags;
enum { AE_FIM_ImportFlag_NONE = 0, AE_FIM_ImportFlag_COMP = 2 };

typedef struct _AE_FIM_ImportOptions* AE_FIM_ImportOptions;
typedef A_long AE_FIM_SpecialAction;
typedef void* AE_FIM_Refcon;

typedef A_Err (*AE_FIM_ImportFileCB)(const A_UTF16Char* file_pathZ,
                                     AE_FIM_ImportOptions imp_options,
                                     AE_FIM_SpecialAction action, AEGP_ItemH itemH,
                                     AE_FIM_Refcon refcon);

// Sets *importablePB to 0 when the file cannot be imported; leaves it alone otherwise.
typedef A_Err (*AE_FIM_VerifyImportableCB)(const A_UTF16Char* file_pathZ, AE_FIM_Refcon refcon,
                                           A_Boolean* importablePB);

struct AE_FIM_ImportCallbacks {
    AE_FIM_Refcon refcon;
    AE_FIM_ImportFileCB import_cb;
    AE_FIM_VerifyImportableCB verify_cb;
};

}  // extern "C"
