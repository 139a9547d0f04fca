/*
 * Reads a composition block by recursive descent and owns the resulting tree. Each block takes its
 * blend word and name, then loops over its entries, appending each new child before handing it the
 * parser. An error makes every level return 0 at once, and what was read so far stays in the tree
 * for the destructor to release.
 */
#include "compimport/CComposition.h"

#include "compimport/CFileItem.h"
#include "document/TextHelpers.h"
#include "document/TokenReaders.h"
#include "files/TextConvert.h"

namespace {

const KeywordValue kBlendWords[] = {{"NRM", 0}, {"ADD", 1}, {"MUL", 2}};

}  // namespace

CComposition::CComposition()
    : name(nullptr),
      stereoNum(-1),
      blendMode(0),
      parent(nullptr),
      compH(nullptr),
      parentFolder(nullptr) {}

CComposition::~CComposition() {
    delete[] name;
    CListItem* node = children.head.next;
    // The node whose next is null is the list's end marker, not a child, so an empty list deletes
    // nothing. The following node is fetched first because DeleteCompoChild frees the current one.
    while (node->next != nullptr) {
        CListItem* following = node->next;
        DeleteCompoChild(node);
        node = following;
    }
}

CFileItem* CComposition::AddFile() {
    CCompoChild* child = new CCompoChild();
    CFileItem* file = child->CreateFile();
    children.Append(child);
    return file;
}

CComposition* CComposition::AddComposition() {
    CCompoChild* child = new CCompoChild();
    CComposition* composition = child->CreateComposition();
    children.Append(child);
    composition->parent = this;
    return composition;
}

int CComposition::Depth() const {
    int depth = 1;
    for (const CComposition* up = parent; up != nullptr; up = up->parent) ++depth;
    return depth;
}

int CComposition::ReadComposition(ASCIIParser& parser, int64_t version) {
    // Depth counts the parent links, so AddComposition must have set parent before the read
    // starts. Level 256 is still read; level 257 stops here, before any further recursion.
    if (Depth() > kMaxDepth) return StopReading(parser, "compositions nested too deeply");
    if (!ReadKeyword(parser, kBlendWords, blendMode)) {
        return StopReadingAt(parser, "a composition needs NRM, ADD or MUL");
    }
    if (parser.nextsym(0) != SYM_STRING) {
        return StopReadingAt(parser, "a composition needs its name in double quotes");
    }
    delete[] name;
    name = ConvertString(parser.symtext);

    // Without braces the block has no children, and the token after the name is used up.
    if (parser.nextsym(0) != SYM_LBRACE) return 1;

    // True when the loop's first token has already been read. From version 4 the token after the
    // brace is fetched to look for STEREONUM; if it is FILE instead, the loop must use it rather
    // than fetch the next one, or that entry would be lost. Without the word, stereoNum keeps its
    // earlier value, -1 in a new composition.
    bool haveToken = false;
    if (version >= 4) {
        parser.nextsym(0);
        if (Compare(parser.symtext, "STEREONUM") == 0) {
            if (!ReadLong(parser, stereoNum))
                return StopReadingAt(parser, "STEREONUM needs a number");
        } else {
            haveToken = true;
        }
    }
    for (;;) {
        const int sym = haveToken ? parser.sym : parser.nextsym(0);
        haveToken = false;
        if (sym == SYM_RBRACE) return 1;
        if (sym != SYM_IDENT) {
            return StopReadingAt(parser, "expected FILE, FSEQ, COMPOSITION or } in a composition");
        }
        const bool sequence = Compare(parser.symtext, "FSEQ") == 0;
        if (sequence || Compare(parser.symtext, "FILE") == 0) {
            CFileItem* file = AddFile();
            file->isSequence = sequence ? 1 : 0;
            if (!file->Read(parser, version)) return 0;
        } else if (Compare(parser.symtext, "COMPOSITION") == 0) {
            if (!AddComposition()->ReadComposition(parser, version)) return 0;
        }
        // Any other word is skipped.
    }
}
