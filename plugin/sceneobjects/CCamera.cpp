/*
 * Reads a CAMERA block. Load takes the header, then handles one word at a time until the closing
 * brace, passing each KEY to LoadKey, which fills one keyframe. Both return 1 on success, and a
 * failed entry ends the whole block.
 */
#include "sceneobjects/CCamera.h"

#include "document/TextHelpers.h"
#include "document/TokenReaders.h"

CCamera::CCamera() {}

CCamera::~CCamera() {}

int CCamera::Load(ASCIIParser& parser, int64_t version) {
    usesRotation = 0;
    if (!LoadHeader(parser, true)) return 0;
    for (;;) {
        const int sym = parser.nextsym(0);
        if (sym == SYM_RBRACE) return 1;
        if (sym != SYM_IDENT)
            return StopReadingAt(parser, "expected a word or } in a CAMERA block");
        // KEY first: nearly every entry is one.
        if (Compare(parser.symtext, "KEY") == 0) {
            if (!LoadKey(parser, version)) return 0;
        } else if (Compare(parser.symtext, "SHOWFROM") == 0) {
            if (!LoadAndAddFromnTo(parser, 0)) return 0;
        } else if (Compare(parser.symtext, "SHOWTO") == 0) {
            if (!LoadAndAddFromnTo(parser, 1)) return 0;
        }
        // Any other word is skipped.
    }
}

// frame x y z r1 r2 r3 fov [distance] [segment]; the segment tag from version 3.
int CCamera::LoadKey(ASCIIParser& parser, int64_t version) {
    tagKeyFrame* key = nullptr;
    if (!LoadAndAddKeyframe(parser, &key, 0)) return 0;
    if (!ReadReal(parser, key->angle)) {
        return StopReadingAt(parser, "a CAMERA KEY needs its field of view after the rotation");
    }
    // The distance is optional: a token that is not a number is put back, so that Load meets it as
    // the next entry or the closing brace, and the distance becomes 1000.
    if (parser.nextsym(0) != SYM_NUMBER) {
        parser.rewindsym();
        key->distance = 1000;
        return 1;
    }
    parser.GetReal(key->distance);
    if (version >= 3) {
        // A missing segment tag means segment 0, again with the token put back for Load.
        if (parser.nextsym(0) != SYM_NUMBER) {
            parser.rewindsym();
            key->segment = 0;
            return 1;
        }
        parser.GetLong(key->segment);
    }
    return 1;
}
