#include "compimport/tagProjectSettings.h"

#include "compimport/CComposition.h"
#include "compimport/CFileItem.h"
#include "compimport/TextHelpers.h"
#include "compimport/TokenReaders.h"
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

bool IsObjectKeyword(const char* text) {
    return Compare(text, "LIGHT") == 0 || Compare(text, "CAMERA") == 0 ||
           Compare(text, "NULL") == 0 || Compare(text, "NULL2") == 0 ||
           Compare(text, "MARKER") == 0;
}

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
    if (!IsToken(parser, SYM_IDENT, "KARVOS")) return 0;
    parser.nextsym(0);
    if ((parser.sym != SYM_IDENT && parser.sym != SYM_NUMBER) || !Is(parser, "9X")) return 0;
    parser.nextsym(0);
    if (!IsToken(parser, SYM_IDENT, "COMPOSITION")) return 0;

    if (!ReadSettings(parser)) return 0;
    if (!ReadTopLevelComposition(parser)) return 0;
    for (;;) {
        const int sym = parser.nextsym(0);
        if (sym == SYM_END) return 1;
        if (sym != SYM_IDENT) return 0;
        if (Is(parser, "FILE") || Is(parser, "FSEQ")) {
            if (!ReadSpecialPass(parser, Is(parser, "FSEQ"))) return 0;
        } else if (Is(parser, "COMPOSITION")) {
            if (!ReadTopLevelComposition(parser)) return 0;
        } else if (IsObjectKeyword(parser.symtext)) {
            return ReadObjects(parser);
        } else {
            return 0;
        }
    }
}

// Settings run up to the word "COMPOSITION" that opens the first composition block.
int tagProjectSettings::ReadSettings(ASCIIParser& parser) {
    unsigned seen = 0;
    for (;;) {
        if (parser.nextsym(0) != SYM_IDENT) return 0;
        if (Is(parser, "RESOLUTION")) {
            if (!ReadLong(parser, resolutionX) || !ReadLong(parser, resolutionY)) return 0;
            if (resolutionX <= 0 || resolutionY <= 0) return 0;
            seen |= kResolutionBit;
        } else if (Is(parser, "FROM")) {
            if (!ReadLong(parser, from) || from < 0) return 0;
            seen |= kFromBit;
        } else if (Is(parser, "TO")) {
            if (!ReadLong(parser, to) || to < 0) return 0;
            seen |= kToBit;
        } else if (Is(parser, "RANGE")) {
            if (!ReadLong(parser, range) || range <= 0) return 0;
            seen |= kRangeBit;
        } else if (Is(parser, "FPS")) {
            if (!ReadReal(parser, fps) || !(fps >= 1.0f)) return 0;
            seen |= kFpsBit;
        } else if (Is(parser, "ASPECT")) {
            // Both bounds as single precision, so that "ASPECT 0.01" itself is accepted.
            if (!ReadReal(parser, aspect) || !(aspect >= 0.01f && aspect <= 100.0f)) return 0;
            seen |= kAspectBit;
        } else if (Is(parser, "FIELDS")) {
            if (!ReadKeyword(parser, kFieldWords, fields)) return 0;
            seen |= kFieldsBit;
        } else if (Is(parser, "LOCAL")) {
            local = 1;
        } else if (Is(parser, "STEREO")) {
            stereo = 1;
        } else if (Is(parser, "VERSION")) {
            if (!ReadLong(parser, version)) return 0;
        } else if (Is(parser, "COMPOSITION")) {
            return (seen & kMandatory) == kMandatory ? 1 : 0;
        } else {
            return 0;
        }
    }
}

// The word "COMPOSITION" is current.
int tagProjectSettings::ReadTopLevelComposition(ASCIIParser& parser) {
    CCompoChild* node = new CCompoChild();
    CComposition* composition = node->CreateComposition();
    compositions.Append(node);
    return composition->ReadComposition(parser, version);
}

// "FILE" or "FSEQ" is current; "<->" follows, written together or apart.
int tagProjectSettings::ReadSpecialPass(ASCIIParser& parser, bool sequence) {
    parser.nextsym(0);
    if (!IsToken(parser, SYM_OPERATOR, "<")) return 0;
    parser.nextsym(0);
    if (!IsToken(parser, SYM_NUMBER, "-")) return 0;
    parser.nextsym(0);
    if (!IsToken(parser, SYM_OPERATOR, ">")) return 0;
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
        if (object == nullptr) return 1;
        sceneObjects.Append(object);
        if (!object->Load(parser, version)) return 0;
        if (parser.nextsym(0) != SYM_IDENT) return 1;
    }
}
