// One composition block of a composition document: its name and blend mode, and its children
// (file entries and nested compositions) in document order.
#pragma once

#include <cstdint>

#include "compimport/ASCIIParser.h"
#include "compimport/CCompoChild.h"
#include "compimport/CListItem.h"
#include "host_types.h"

class CFileItem;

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
    int ReadComposition(ASCIIParser& parser, long version);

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
