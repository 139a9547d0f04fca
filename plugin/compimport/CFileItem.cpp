#include "compimport/CFileItem.h"

#include "compimport/ReadFilename.h"
#include "document/TokenReaders.h"

namespace {

const KeywordValue kBlendWords[] = {{"NRM", 0}, {"ADD", 1}, {"MUL", 2}};
const KeywordValue kLinearWords[] = {{"LINEAR", 1}, {"NONE", 0}};
const KeywordValue kAlphaWords[] = {{"PREMUL", 0}, {"STRAIGHT", 1}};
const KeywordValue kRgbWords[] = {{"RGB", 1}, {"GREY", 0}};
const KeywordValue kLayerFileWords[] = {{"MLF", 0}, {"NMLF", 1}};
const KeywordValue kParentWords[] = {{"PARENT", 1}, {"NOPARENT", 0}};

}  // namespace

CFileItem::CFileItem()
    : blendMode(0),
      straightAlpha(0),
      name(nullptr),
      isSequence(0),
      linear(1),
      mlfName(nullptr),
      parentName(nullptr),
      notMultiLayerFile(1),
      hasParent(0),
      rgb(1),
      layerIndex(-1),
      reservedNumber(-1) {}

CFileItem::~CFileItem() {
    delete[] name;
    delete[] mlfName;
    delete[] parentName;
}

// The words between the blend word and the numbers: "LINEAR"/"NONE" from version 4,
// "PREMUL"/"STRAIGHT" always, "RGB"/"GREY", "MLF"/"NMLF", "PARENT"/"NOPARENT" from version 6.
int CFileItem::ReadStyleWords(ASCIIParser& parser, int64_t version) {
    if (version >= 4 && !ReadKeyword(parser, kLinearWords, linear)) {
        return StopReadingAt(parser, "a file needs LINEAR or NONE");
    }
    if (!ReadKeyword(parser, kAlphaWords, straightAlpha)) {
        return StopReadingAt(parser, "a file needs PREMUL or STRAIGHT");
    }
    if (version >= 6) {
        if (!ReadKeyword(parser, kRgbWords, rgb)) {
            return StopReadingAt(parser, "a file needs RGB or GREY");
        }
        if (!ReadKeyword(parser, kLayerFileWords, notMultiLayerFile)) {
            return StopReadingAt(parser, "a file needs MLF or NMLF");
        }
        if (!ReadKeyword(parser, kParentWords, hasParent)) {
            return StopReadingAt(parser, "a file needs PARENT or NOPARENT");
        }
    }
    return 1;
}

// A multi-layer file (version 6) names the file to take the layer from, and its parent when
// it has one; the parent's name is optional in practice and not checked.
int CFileItem::ReadExtraNames(ASCIIParser& parser, int64_t version) {
    if (version < 6 || notMultiLayerFile != 0) {
        return 1;
    }
    if (!ReadFilename(parser, &mlfName, 1)) return 0;
    if (hasParent && !ReadFilename(parser, &parentName, 1)) {
        // Tolerated: what follows is read as if the name had been there.
        parser.stopReason.clear();
    }
    return 1;
}

int CFileItem::Read(ASCIIParser& parser, int64_t version) {
    if (!ReadKeyword(parser, kBlendWords, blendMode)) {
        return StopReadingAt(parser, "a file needs NRM, ADD or MUL");
    }
    if (!ReadStyleWords(parser, version)) return 0;
    if (version >= 6) {
        if (!ReadLong(parser, layerIndex)) {
            return StopReadingAt(parser, "a file needs its layer index");
        }
        if (!ReadLong(parser, reservedNumber)) {
            return StopReadingAt(parser, "a file needs a second number after its layer index");
        }
    }
    if (!ReadExtraNames(parser, version)) return 0;
    return ReadFilename(parser, &name, 0, &writtenName, &pathsTried);
}

int CFileItem::ReadSpecialPass(ASCIIParser& parser, int64_t version) {
    if (!ReadStyleWords(parser, version)) return 0;
    if (!ReadExtraNames(parser, version)) return 0;
    if (!ReadFilename(parser, &name, 0, &writtenName, &pathsTried)) {
        // Tolerated: the pass keeps its name as written, or none, and the document goes on.
        parser.stopReason.clear();
    }
    return 1;
}
