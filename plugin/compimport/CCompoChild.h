// One node of a composition tree: a file entry or a nested composition, which the node owns.
#pragma once

#include <cstdint>

#include "document/CListItem.h"

class CComposition;
class CFileItem;

class CCompoChild : public CListItem {
  public:
    enum { kFile = 0, kComposition = 1 };

    CCompoChild();
    // Releases nothing: DeleteCompoChild destroys what the node holds.
    ~CCompoChild() override;

    // A new object with its defaults, held by this node.
    CFileItem* CreateFile();
    CComposition* CreateComposition();

    // The object, when the node holds one of that kind; else null.
    CFileItem* File() const;
    CComposition* Composition() const;

    int32_t kind;  // kFile or kComposition
    void* object;  // the CFileItem or CComposition of kind
};

// Destroys the node's object (a composition with its whole subtree) and then the node.
void DeleteCompoChild(CListItem* node);
