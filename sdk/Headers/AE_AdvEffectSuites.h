// The host's advanced PF suites: application services (Adv App suite) and the names and
// versions of the other advanced suites.
#pragma once

#include "A.h"
#include "AE_Effect.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kPFAdvAppSuite "PF AE Adv App Suite"
#define kPFAdvAppSuiteVersion1 1
#define kPFAdvAppSuiteVersion2 2
#define kPFAdvItemSuite "PF AE Adv Item Suite"
#define kPFAdvItemSuiteVersion1 1
#define kPFAdvTimeSuite "PF AE Adv Time Suite"
#define kPFAdvTimeSuiteVersion1 1
#define kPFAdvTimeSuiteVersion2 2
#define kPFAdvTimeSuiteVersion3 3
#define kPFAdvTimeSuiteVersion4 4

// "PF AE Adv App Suite" version 1: 10 slots.
typedef struct {
    PF_Err (*PF_SetProjectDirty)();
    PF_Err (*PF_SaveProject)();
    PF_Err (*PF_SaveBackgroundState)();
    PF_Err (*PF_ForceForeground)();
    PF_Err (*PF_RestoreBackgroundState)();
    PF_Err (*PF_RefreshAllWindows)();
    PF_Err (*PF_InfoDrawText)(const A_char*, const A_char*);
    PF_Err (*PF_InfoDrawColor)(PF_Pixel);
    PF_Err (*PF_InfoDrawText3)(const A_char*, const A_char*, const A_char*);
    PF_Err (*PF_InfoDrawText3Plus)(const A_char*, const A_char*, const A_char*, const A_char*,
                                   const A_char*);
} PF_AdvAppSuite1;

// ---- from the host's suite catalogue (simhost/catalogue/make_catalogue.py): do not edit
// "PF AE Adv App Suite" version 2: 11 slots, frozen in AE 6.0.
typedef struct {
    PF_Err (*PF_SetProjectDirty)();
    PF_Err (*PF_SaveProject)();
    PF_Err (*PF_SaveBackgroundState)();
    PF_Err (*PF_ForceForeground)();
    PF_Err (*PF_RestoreBackgroundState)();
    PF_Err (*PF_RefreshAllWindows)();
    PF_Err (*PF_InfoDrawText)(const A_char*, const A_char*);
    PF_Err (*PF_InfoDrawColor)(PF_Pixel);
    PF_Err (*PF_InfoDrawText3)(const A_char*, const A_char*, const A_char*);
    PF_Err (*PF_InfoDrawText3Plus)(const A_char*, const A_char*, const A_char*, const A_char*,
                                   const A_char*);
    PF_Err (*PF_AppendInfoText)(const A_char*);
} PF_AdvAppSuite2;
// ---- end of the declarations from the host's suite catalogue

#ifdef __cplusplus
}
#endif
