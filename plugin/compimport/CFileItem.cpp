#include "compimport/CFileItem.h"

#include "compimport/ReadFilename.h"
#include "compimport/TokenReaders.h"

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
    if (version >= 4 && !ReadKeyword(parser, kLinearWords, linear)) return 0;
    if (!ReadKeyword(parser, kAlphaWords, straightAlpha)) return 0;
    if (version >= 6) {
        if (!ReadKeyword(parser, kRgbWords, rgb)) return 0;
        if (!ReadKeyword(parser, kLayerFileWords, notMultiLayerFile)) return 0;
        if (!ReadKeyword(parser, kParentWords, hasParent)) return 0;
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
    if (hasParent) {
        ReadFilename(parser, &parentName, 1);
    }
    return 1;
}

int CFileItem::Read(ASCIIParser& parser, int64_t version) {
    if (!ReadKeyword(parser, kBlendWords, blendMode)) return 0;
    if (!ReadStyleWords(parser, version)) return 0;
    if (version >= 6) {
        if (!ReadLong(parser, layerIndex)) return 0;
        if (!ReadLong(parser, reservedNumber)) return 0;
    }
    if (!ReadExtraNames(parser, version)) return 0;
    return ReadFilename(parser, &name, 0);
}

int CFileItem::ReadSpecialPass(ASCIIParser& parser, int64_t version) {
    if (!ReadStyleWords(parser, version)) return 0;
    if (!ReadExtraNames(parser, version)) return 0;
    ReadFilename(parser, &name, 0);
    return 1;
}
