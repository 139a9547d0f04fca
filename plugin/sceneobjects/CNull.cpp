/*
 * Reads one NULL block token by token: the header first, then entries in any order until the
 * closing brace, each handed to the inherited reader that consumes its values. The first reader
 * that fails ends the load with 0. Entries read before that stay in the object.
 */
#include "sceneobjects/CNull.h"

#include "document/TextHelpers.h"
#include "document/TokenReaders.h"

CNull::CNull() {}

CNull::~CNull() {}

int CNull::Load(ASCIIParser& parser, int64_t) {
    usesRotation = 1;
    if (!LoadHeader(parser, true)) return 0;
    for (;;) {
        const int sym = parser.nextsym(0);
        if (sym == SYM_RBRACE) return 1;
        if (sym != SYM_IDENT) return StopReadingAt(parser, "expected a word or } in a NULL block");
        const char* entry = parser.symtext;
        int ok;
        if (Compare(entry, "KEY") == 0) {
            // KEY appends a keyframe each time it occurs, while a repeated SIZEX or COLOR
            // overwrites the earlier value. The object owns the keyframe, so the pointer is
            // dropped here.
            tagKeyFrame* key = nullptr;
            ok = LoadAndAddKeyframe(parser, &key, 1);
        } else if (Compare(entry, "SHOWFROM") == 0) {
            ok = LoadAndAddFromnTo(parser, 0);
        } else if (Compare(entry, "SHOWTO") == 0) {
            ok = LoadAndAddFromnTo(parser, 1);
        } else if (Compare(entry, "NULLTYPE") == 0) {
            ok = LoadNulltype(parser);
        } else if (Compare(entry, "SIZEX") == 0) {
            ok = LoadSize(parser, 1);
        } else if (Compare(entry, "SIZEY") == 0) {
            ok = LoadSize(parser, 0);
        } else if (Compare(entry, "ANCHOR") == 0) {
            ok = LoadAnchor(parser);
        } else if (Compare(entry, "ORIENTATION") == 0) {
            ok = LoadOrient(parser);
        } else if (Compare(entry, "COLOR") == 0) {
            ok = LoadColor(parser);
        } else {
            return StopReadingAt(parser, "unknown word in a NULL block");
        }
        if (!ok) return 0;
    }
}
