/*
 * Reads a composition document into lists of compositions, special passes and scene objects, one
 * token at a time. Read checks the opening words, has the settings read first because the block
 * readers are given the version found there, and then picks a reader by the keyword that is
 * current. The readers return 1 to go on and 0 to stop, and Read passes a 0 straight up. A new
 * node joins its list before its block is read, so the destructor also frees one whose reading
 * failed halfway.
 */
#include "compimport/tagProjectSettings.h"

#include <string>

#include "compimport/CComposition.h"
#include "compimport/CFileItem.h"
#include "document/TextHelpers.h"
#include "document/TokenReaders.h"
#include "sceneobjects/CCamera.h"
#include "sceneobjects/CLight.h"
#include "sceneobjects/CNull.h"
#include "sceneobjects/Marker2.h"

namespace {

const KeywordValue kFieldWords[] = {{"NONE", 0}, {"EVEN", 1}, {"ODD", 2}};

enum : unsigned {
    kResolutionBit = 0x01,
    kFromBit = 0x02,
    kToBit = 0x04,
    kRangeBit = 0x08,
    kFpsBit = 0x10,
    kAspectBit = 0x20,
    kFieldsBit = 0x40,
    // The five lowest bits together: 0x01 + 0x02 + 0x04 + 0x08 + 0x10 = 0x1F. ASPECT and FIELDS
    // lie outside it, so a document may omit them and keep the constructor's values.
    kMandatory = 0x1F,
};

bool Is(const ASCIIParser& parser, const char* word) { return Compare(parser.symtext, word) == 0; }

bool IsToken(const ASCIIParser& parser, int sym, const char* text) {
    return parser.sym == sym && Is(parser, text);
}

// The object an object keyword stands for; null for any other text.
CSceneObject* CreateSceneObject(const char* keyword) {
    if (Compare(keyword, "LIGHT") == 0) return new CLight();
    if (Compare(keyword, "CAMERA") == 0) return new CCamera();
    if (Compare(keyword, "NULL") == 0 || Compare(keyword, "NULL2") == 0) {
        CNull* null = new CNull();
        // Only "NULL" and "NULL2" get here, so index 4 is either the terminator or the '2' and
        // stays inside the text.
        null->isNull2 = keyword[4] == '2' ? 1 : 0;
        return null;
    }
    if (Compare(keyword, "MARKER") == 0) {
        Marker2* marker = new Marker2();
        marker->isMarker = 1;
        return marker;
    }
    return nullptr;
}

constexpr char kTopLevelWords[] =
    "expected COMPOSITION, FILE, FSEQ, LIGHT, CAMERA, NULL, NULL2 or MARKER";

// The mandatory settings that were not given before the first composition.
std::string MissingSettings(unsigned seen) {
    const struct {
        unsigned bit;
        const char* word;
    } mandatory[] = {{kResolutionBit, "RESOLUTION"},
                     {kFromBit, "FROM"},
                     {kToBit, "TO"},
                     {kRangeBit, "RANGE"},
                     {kFpsBit, "FPS"}};
    std::string missing;
    // Goes through the table in its own order, whatever the document's order was: with seen at
    // 0x13 (RESOLUTION, FROM and FPS given) the list reads "TO, RANGE".
    for (const auto& setting : mandatory) {
        if ((seen & setting.bit) == 0) {
            missing += std::string(missing.empty() ? "" : ", ") + setting.word;
        }
    }
    return "missing before the first COMPOSITION: " + missing;
}

// Must accept the same words as CreateSceneObject. A word known only here would make ReadObjects
// get null at once and end the document as if it had been read.
bool IsObjectKeyword(const char* text) {
    return Compare(text, "LIGHT") == 0 || Compare(text, "CAMERA") == 0 ||
           Compare(text, "NULL") == 0 || Compare(text, "NULL2") == 0 ||
           Compare(text, "MARKER") == 0;
}

// Empties a list whose ends are the sentinels head and tail. The tail is recognised by its null
// next, so it is never passed to destroy, and an empty list skips the loop. The successor is
// fetched before destroy frees the node, and the sentinels are then linked to each other so that
// no pointer to a freed node remains.
template <class Node>
void DestroyAll(CList<Node>& list, void (*destroy)(CListItem*)) {
    CListItem* node = list.head.next;
    while (node->next != nullptr) {
        CListItem* following = node->next;
        destroy(node);
        node = following;
    }
    list.head.next = &list.tail;
    list.tail.prev = &list.head;
    list.count = 0;
}

}  // namespace

// These values stand where the document gives none: without VERSION, for example, the block
// readers receive 1. The 30 for fps doesn't outlast a successful read, since FPS is mandatory.
tagProjectSettings::tagProjectSettings()
    : resolutionX(0),
      resolutionY(0),
      from(0),
      to(0),
      range(0),
      aspect(1.0f),
      fps(30.0f),
      local(0),
      stereo(0),
      version(1),
      fields(0),
      firstCompFolder(nullptr),
      firstCompItem(nullptr) {}

tagProjectSettings::~tagProjectSettings() {
    DestroyAll(files, DeleteCompoChild);
    DestroyAll(sceneObjects, DeleteSceneObjects);
    DestroyAll(compositions, DeleteCompoChild);
}

void DeleteSceneObjects(CListItem* node) { delete node; }

int tagProjectSettings::Read(ASCIIParser& parser) {
    if (!IsToken(parser, SYM_IDENT, "KARVOS")) return StopReadingAt(parser, "expected KARVOS");
    parser.nextsym(0);
    // The text decides here, so "9X" is accepted whether the parser classes it as an identifier or
    // as a number.
    if ((parser.sym != SYM_IDENT && parser.sym != SYM_NUMBER) || !Is(parser, "9X")) {
        return StopReadingAt(parser, "expected 9X after KARVOS");
    }
    parser.nextsym(0);
    // This COMPOSITION belongs to the opening words and is followed by the settings. The next one,
    // which ends ReadSettings, opens the first composition block.
    if (!IsToken(parser, SYM_IDENT, "COMPOSITION")) {
        return StopReadingAt(parser, "expected COMPOSITION after KARVOS 9X");
    }

    if (!ReadSettings(parser)) return 0;
    if (!ReadTopLevelComposition(parser)) return 0;
    for (;;) {
        const int sym = parser.nextsym(0);
        if (sym == SYM_END) return 1;
        if (sym != SYM_IDENT) return StopReadingAt(parser, kTopLevelWords);
        if (Is(parser, "FILE") || Is(parser, "FSEQ")) {
            if (!ReadSpecialPass(parser, Is(parser, "FSEQ"))) return 0;
        } else if (Is(parser, "COMPOSITION")) {
            if (!ReadTopLevelComposition(parser)) return 0;
        } else if (IsObjectKeyword(parser.symtext)) {
            // Objects come last: ReadObjects decides the result for the rest of the document, and
            // control doesn't return to this loop for further compositions or special passes.
            return ReadObjects(parser);
        } else {
            return StopReadingAt(parser, kTopLevelWords);
        }
    }
}

// Settings run up to the word "COMPOSITION" that opens the first composition block.
int tagProjectSettings::ReadSettings(ASCIIParser& parser) {
    // Settings may come in any order, and a repeated one overwrites the earlier value. The bits in
    // seen record only that a setting was given, and each is set after its value has passed the
    // checks.
    unsigned seen = 0;
    for (;;) {
        if (parser.nextsym(0) != SYM_IDENT) {
            return StopReadingAt(parser, "expected a setting or COMPOSITION");
        }
        if (Is(parser, "RESOLUTION")) {
            if (!ReadLong(parser, resolutionX) || !ReadLong(parser, resolutionY)) {
                return StopReadingAt(parser, "RESOLUTION needs two numbers");
            }
            if (resolutionX <= 0 || resolutionY <= 0) {
                return StopReading(parser, "RESOLUTION needs two numbers above 0");
            }
            seen |= kResolutionBit;
        } else if (Is(parser, "FROM")) {
            if (!ReadLong(parser, from)) return StopReadingAt(parser, "FROM needs a number");
            if (from < 0) return StopReading(parser, "FROM needs a number of 0 or more");
            seen |= kFromBit;
        } else if (Is(parser, "TO")) {
            if (!ReadLong(parser, to)) return StopReadingAt(parser, "TO needs a number");
            if (to < 0) return StopReading(parser, "TO needs a number of 0 or more");
            seen |= kToBit;
        } else if (Is(parser, "RANGE")) {
            if (!ReadLong(parser, range)) return StopReadingAt(parser, "RANGE needs a number");
            if (range <= 0) return StopReading(parser, "RANGE needs a number above 0");
            seen |= kRangeBit;
        } else if (Is(parser, "FPS")) {
            if (!ReadReal(parser, fps)) return StopReadingAt(parser, "FPS needs a number");
            // Written as a negated comparison so that NaN is refused too; fps < 1.0f would be
            // false for it and let it through.
            if (!(fps >= 1.0f)) return StopReading(parser, "FPS needs a number of 1 or more");
            seen |= kFpsBit;
        } else if (Is(parser, "ASPECT")) {
            if (!ReadReal(parser, aspect)) return StopReadingAt(parser, "ASPECT needs a number");
            // Both bounds as single precision, so that "ASPECT 0.01" itself is accepted.
            if (!(aspect >= 0.01f && aspect <= 100.0f)) {
                return StopReading(parser, "ASPECT needs a number from 0.01 to 100");
            }
            seen |= kAspectBit;
        } else if (Is(parser, "FIELDS")) {
            if (!ReadKeyword(parser, kFieldWords, fields)) {
                return StopReadingAt(parser, "FIELDS needs NONE, EVEN or ODD");
            }
            seen |= kFieldsBit;
        } else if (Is(parser, "LOCAL")) {
            local = 1;
        } else if (Is(parser, "STEREO")) {
            stereo = 1;
        } else if (Is(parser, "VERSION")) {
            if (!ReadLong(parser, version)) return StopReadingAt(parser, "VERSION needs a number");
        } else if (Is(parser, "COMPOSITION")) {
            // The mask drops the optional bits: with ASPECT given as well, seen is 0x3F and still
            // yields 0x1F. COMPOSITION stays the current token, as ReadTopLevelComposition
            // expects.
            return (seen & kMandatory) == kMandatory ? 1
                                                     : StopReading(parser, MissingSettings(seen));
        } else {
            return StopReadingAt(parser, "unknown setting");
        }
    }
}

// The word "COMPOSITION" is current.
int tagProjectSettings::ReadTopLevelComposition(ASCIIParser& parser) {
    CCompoChild* node = new CCompoChild();
    CComposition* composition = node->CreateComposition();
    // From here the list owns the node, so a failed read below needs no cleanup of its own.
    compositions.Append(node);
    return composition->ReadComposition(parser, version);
}

// "FILE" or "FSEQ" is current; "<->" follows, written together or apart.
int tagProjectSettings::ReadSpecialPass(ASCIIParser& parser, bool sequence) {
    const char* const needsArrow = "a special pass needs <-> after FILE or FSEQ";
    parser.nextsym(0);
    if (!IsToken(parser, SYM_OPERATOR, "<")) return StopReadingAt(parser, needsArrow);
    parser.nextsym(0);
    // The parser delivers a lone minus as a number token, not as an operator like the two brackets
    // around it.
    if (!IsToken(parser, SYM_NUMBER, "-")) return StopReadingAt(parser, needsArrow);
    parser.nextsym(0);
    if (!IsToken(parser, SYM_OPERATOR, ">")) return StopReadingAt(parser, needsArrow);
    // The node is made only once the whole arrow has matched, so a malformed one adds nothing to
    // files.
    CCompoChild* node = new CCompoChild();
    CFileItem* file = node->CreateFile();
    files.Append(node);
    file->isSequence = sequence ? 1 : 0;
    return file->ReadSpecialPass(parser, version);
}

// An object keyword is current. The section, and the document, end at the first token after
// a block that is no object keyword.
int tagProjectSettings::ReadObjects(ASCIIParser& parser) {
    for (;;) {
        CSceneObject* object = CreateSceneObject(parser.symtext);
        // Read has already checked the first keyword, so null can only come from an identifier
        // that follows a complete block; that is a normal end, not an error.
        if (object == nullptr) return 1;
        sceneObjects.Append(object);
        if (!object->Load(parser, version)) return 0;
        if (parser.nextsym(0) != SYM_IDENT) return 1;
    }
}
