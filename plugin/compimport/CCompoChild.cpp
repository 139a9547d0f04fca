/*
 * Lets one list node own either a file entry or a composition by pairing an untyped pointer with a
 * kind tag: the create calls set both together, and the typed getters check the tag before
 * casting.
 */
#include "compimport/CCompoChild.h"

#include "compimport/CComposition.h"
#include "compimport/CFileItem.h"

CCompoChild::CCompoChild() : kind(kFile), object(nullptr) {}

CCompoChild::~CCompoChild() {}

CFileItem* CCompoChild::CreateFile() {
    CFileItem* file = new CFileItem();
    object = file;
    kind = kFile;
    return file;
}

CComposition* CCompoChild::CreateComposition() {
    CComposition* composition = new CComposition();
    object = composition;
    kind = kComposition;
    return composition;
}

CFileItem* CCompoChild::File() const {
    return kind == kFile ? static_cast<CFileItem*>(object) : nullptr;
}

CComposition* CCompoChild::Composition() const {
    return kind == kComposition ? static_cast<CComposition*>(object) : nullptr;
}

void DeleteCompoChild(CListItem* node) {
    if (node == nullptr) {
        return;
    }
    CCompoChild* child = static_cast<CCompoChild*>(node);
    if (child->kind == CCompoChild::kComposition) {
        // Deleting through the typed getter runs the right destructor, which a void pointer could
        // not; an empty node yields null, which delete ignores.
        delete child->Composition();
    } else {
        delete child->File();
    }
    child->object = nullptr;
    delete node;
}
