// The import flavor's two callbacks: the host calls them to import a composition document and
// to ask whether a file can be imported at all.
#pragma once

#include "HostSDK.h"

// Reads the document at file_pathZ into the import model and builds it in the open project,
// inside the folder itemH when the host names one (else at the root). With import options the
// first top-level composition is handed back as the imported item. 0 on success, 3 for a file
// that cannot be read as a composition document, 516 for a missing suite, otherwise the code of
// the host call that failed.
A_Err FBIO_ImportFile(const A_UTF16Char* file_pathZ, AE_FIM_ImportOptions imp_options,
                      AE_FIM_SpecialAction action, AEGP_ItemH itemH, AE_FIM_Refcon refcon);

// Sets *importablePB: true when the file opens for reading, false when it does not; never looks
// at the content.
A_Err FBIO_VerifyFileImportable(const A_UTF16Char* file_pathZ, AE_FIM_Refcon refcon,
                                A_Boolean* importablePB);
