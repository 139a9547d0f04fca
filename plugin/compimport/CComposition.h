// One composition block of a composition document: its name and blend mode, and its children
// (file entries and nested compositions) in document order.
#pragma once

#include <cstdint>

#include "HostSDK.h"
#include "compimport/CCompoChild.h"
#include "document/ASCIIParser.h"
#include "document/CListItem.h"

class AEGP_SuiteHandler;
class CFileItem;
struct tagProjectSettings;

class CComposition {
  public:
    // Compositions nest at most this deep (a top-level composition is level 1), so that
    // reading, building and teardown, which all recurse, stay within the host's stack.
    static constexpr int kMaxDepth = 256;

    CComposition();
    // Releases the name and destroys the children, first to last.
    ~CComposition();

    CComposition(const CComposition&) = delete;
    CComposition& operator=(const CComposition&) = delete;

    // Reads the block after its word "COMPOSITION"; the caller has created and appended this
    // composition. 1 when read, 0 at the first error.
    int ReadComposition(ASCIIParser& parser, int64_t version);

    // Builds this composition in a folder of its own inside folder, then its children from the
    // last to the first, so that the layers come out in document order. 0 on success (also when
    // the host will not take a footage layer, which ends the build early), else the code of the
    // host call that failed, after "Unable to create composition." was shown.
    A_Err CreateComposition(AEGP_SuiteHandler* handler, AEGP_ItemH folder,
                            tagProjectSettings* model);

    // A new file entry or nested composition appended to the children.
    CFileItem* AddFile();
    CComposition* AddComposition();

    // 1 for a top-level composition.
    int Depth() const;

    A_UTF16Char* name;  // owned
    int64_t stereoNum;
    int32_t blendMode;  // 0 "NRM", 1 "ADD", 2 "MUL": how its layer combines in the parent
    CList<CCompoChild> children;
    CComposition* parent;  // not owned; null at top level
    AEGP_CompH compH;
    AEGP_ItemH parentFolder;
};
