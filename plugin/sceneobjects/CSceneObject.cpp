/*
 * Holds what the kinds of scene object share while a block is parsed: field defaults, keyframe
 * storage and one small reader per entry. A kind's Load calls LoadHeader first and then the
 * readers its syntax allows; each takes its values from the parser and returns 1, or the result of
 * StopReadingAt at the first value it cannot read. Values land directly in the fields, so a failed
 * load leaves the object partly filled.
 */
#include "sceneobjects/CSceneObject.h"

#include <cstring>

#include "document/TokenReaders.h"
#include "files/TextConvert.h"

namespace {

constexpr int64_t kFirstKeyBlock = 8;
constexpr int64_t kLargestKeyBlock = 1024;

}  // namespace

// An entry the block leaves out keeps its value from here: a NULL block without NULLTYPE, SIZEX
// and SIZEY stays a solid of 0 by 200.
CSceneObject::CSceneObject()
    : keys(nullptr),
      name(nullptr),
      keyCount(0),
      layer(nullptr),
      isMarker(0),
      usesRotation(0),
      showFrom(0),
      showTo(90),
      sizeX(0),
      sizeY(200),
      anchor(1),
      orientation(1),
      nullLayer(0),
      solidPixel(),
      color(),
      hasColor(0),
      isNull2(0),
      hostError(A_Err_NONE),
      keyCapacity(0),
      lastBlockSize(0),
      lastBlockUsed(0) {}

// The keyframes go with keyBlocks.
CSceneObject::~CSceneObject() {
    delete[] keys;
    delete[] name;
}

int CSceneObject::Load(ASCIIParser&, int64_t) { return 0; }

tagKeyFrame* CSceneObject::AddKeyframe() {
    if (keyCount == keyCapacity) {
        // Doubling keeps a long run of KEY lines linear in its length.
        const int64_t grown = keyCapacity < 8 ? 8 : keyCapacity * 2;
        tagKeyFrame** larger = new tagKeyFrame*[grown];
        // Before the first growth keys is null, which memcpy must not be given even for zero
        // bytes.
        if (keyCount > 0) {
            std::memcpy(larger, keys, static_cast<size_t>(keyCount) * sizeof(tagKeyFrame*));
        }
        delete[] keys;
        keys = larger;
        keyCapacity = grown;
    }
    // Blocks of 8, 16, 32 and so on up to 1024 keyframes are added and never moved, so pointers
    // handed out earlier stay valid when keys is reallocated. The ninth keyframe doubles keys to
    // 16 entries and opens the 16-keyframe block.
    if (lastBlockUsed == lastBlockSize) {
        const int64_t size = lastBlockSize == 0                 ? kFirstKeyBlock
                             : lastBlockSize < kLargestKeyBlock ? lastBlockSize * 2
                                                                : kLargestKeyBlock;
        keyBlocks.emplace_back(new tagKeyFrame[static_cast<size_t>(size)]);
        lastBlockSize = size;
        lastBlockUsed = 0;
    }
    tagKeyFrame* key = &keyBlocks.back()[static_cast<size_t>(lastBlockUsed++)];
    keys[keyCount++] = key;
    return key;
}

int CSceneObject::LoadAndAddKeyframe(ASCIIParser& parser, tagKeyFrame** out, int extended) {
    tagKeyFrame* key = AddKeyframe();
    *out = key;
    if (!ReadLong(parser, key->frame)) return StopReadingAt(parser, "KEY needs a frame number");
    for (float& value : key->position) {
        if (!ReadReal(parser, value)) return StopReadingAt(parser, "KEY needs x, y and z");
    }
    for (float& value : key->rotation) {
        if (!ReadReal(parser, value)) {
            return StopReadingAt(parser, "KEY needs three rotation angles");
        }
    }
    // With 5 as the only number after the angles, extra[0] becomes 5 and the next token, say KEY,
    // is handed back for the caller's nextsym. The line still counts as read.
    if (extended && isNull2) {
        for (float& value : key->extra) {
            if (!ReadReal(parser, value)) {
                // A short line ends here; its next token belongs to what follows.
                parser.rewindsym();
                return 1;
            }
        }
    }
    return 1;
}

int CSceneObject::LoadAndAddFromnTo(ASCIIParser& parser, int which) {
    if (!ReadLong(parser, which == 0 ? showFrom : showTo)) {
        return StopReadingAt(
            parser, which == 0 ? "SHOWFROM needs a frame number" : "SHOWTO needs a frame number");
    }
    return 1;
}

int CSceneObject::LoadNulltype(ASCIIParser& parser) {
    int64_t type = 0;
    if (!ReadLong(parser, type)) return StopReadingAt(parser, "NULLTYPE needs a number");
    nullLayer = type == 1 ? 1 : 0;
    return 1;
}

int CSceneObject::LoadSize(ASCIIParser& parser, int which) {
    if (!ReadLong(parser, which != 0 ? sizeX : sizeY)) {
        return StopReadingAt(parser, which != 0 ? "SIZEX needs a number" : "SIZEY needs a number");
    }
    return 1;
}

int CSceneObject::LoadAnchor(ASCIIParser& parser) {
    return ReadLong(parser, anchor) ? 1 : StopReadingAt(parser, "ANCHOR needs a number");
}

int CSceneObject::LoadOrient(ASCIIParser& parser) {
    return ReadLong(parser, orientation) ? 1 : StopReadingAt(parser, "ORIENTATION needs a number");
}

int CSceneObject::LoadColor(ASCIIParser& parser) {
    for (double& component : color) {
        // ReadReal fills a float, so the double array is read through a temporary.
        float value = static_cast<float>(component);
        if (!ReadReal(parser, value)) return StopReadingAt(parser, "COLOR needs three numbers");
        component = value;
    }
    hasColor = 1;
    return 1;
}

int CSceneObject::LoadHeader(ASCIIParser& parser, bool braces) {
    if (parser.nextsym(0) != SYM_STRING) {
        return StopReadingAt(parser, "an object needs its name in double quotes");
    }
    // The name is replaced before the brace is checked, so a block failing there already carries
    // its new name.
    delete[] name;
    name = ConvertString(parser.symtext);
    if (braces && parser.nextsym(0) != SYM_LBRACE) {
        return StopReadingAt(parser, "an object's name must be followed by {");
    }
    return 1;
}
