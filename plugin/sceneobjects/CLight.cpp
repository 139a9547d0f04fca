/*
 * Reads a LIGHT block into the light's own settings and its keyframes. Load takes the header, then
 * matches each word against the known entries until the closing brace: KEY goes to LoadKey, while
 * the setting entries fill members directly. The two tables turn the words after TYPE and SHADOW
 * into stored numbers. An unknown word or an unreadable value ends the whole block as a failure.
 */
#include "sceneobjects/CLight.h"

#include "document/TextHelpers.h"
#include "document/TokenReaders.h"

namespace {

// The same word can stand for different numbers in the two tables: AREA is 5 after TYPE but 3
// after SHADOW.
const KeywordValue kLightTypes[] = {{"OMNI", 0},  {"SPOT", 1}, {"PAR", 2},
                                    {"PSPOT", 3}, {"TUBE", 4}, {"AREA", 5}};
const KeywordValue kShadowTypes[] = {{"NONE", 0}, {"SOFT", 1}, {"HARD", 2}, {"AREA", 3}};

}  // namespace

// A setting the block leaves out keeps its value from here: a white OMNI light without shadow, at
// intensity 1.
CLight::CLight()
    : lightType(0),
      shadowType(0),
      lightColor{1, 1, 1},
      intensity(1),
      shadowDensity(1),
      coneAngle(30) {}

CLight::~CLight() {}

int CLight::Load(ASCIIParser& parser, int64_t version) {
    usesRotation = 0;
    if (!LoadHeader(parser, true)) return 0;
    for (;;) {
        const int sym = parser.nextsym(0);
        if (sym == SYM_RBRACE) return 1;
        if (sym != SYM_IDENT) return StopReadingAt(parser, "expected a word or } in a LIGHT block");
        const char* entry = parser.symtext;
        int ok;
        // Why the entry failed, unless a reader inside it said so.
        const char* need = "unreadable LIGHT entry";
        // KEY first: nearly every entry is one.
        if (Compare(entry, "KEY") == 0) {
            ok = LoadKey(parser, version);
        } else if (Compare(entry, "SHOWFROM") == 0) {
            ok = LoadAndAddFromnTo(parser, 0);
        } else if (Compare(entry, "SHOWTO") == 0) {
            ok = LoadAndAddFromnTo(parser, 1);
        } else if (Compare(entry, "TYPE") == 0) {
            ok = ReadKeyword(parser, kLightTypes, lightType);
            need = "TYPE needs OMNI, SPOT, PAR, PSPOT, TUBE or AREA";
        } else if (Compare(entry, "SHADOW") == 0) {
            ok = ReadKeyword(parser, kShadowTypes, shadowType);
            need = "SHADOW needs NONE, SOFT, HARD or AREA";
        } else if (Compare(entry, "COLOR") == 0) {
            // Reading stops at the first component that fails; those before it have already been
            // stored.
            ok = ReadReal(parser, lightColor[0]) && ReadReal(parser, lightColor[1]) &&
                 ReadReal(parser, lightColor[2]);
            need = "COLOR needs three numbers";
        } else if (Compare(entry, "INTENSITY") == 0) {
            ok = ReadReal(parser, intensity);
            need = "INTENSITY needs a number";
        } else if (Compare(entry, "SHADOWDENSITY") == 0) {
            ok = ReadReal(parser, shadowDensity);
            need = "SHADOWDENSITY needs a number";
        } else if (Compare(entry, "ANGLE") == 0) {
            ok = ReadReal(parser, coneAngle);
            need = "ANGLE needs a number";
        } else {
            ok = 0;
            need = "unknown word in a LIGHT block";
        }
        if (!ok) return StopReadingAt(parser, need);
    }
}

// frame x y z r1 r2 r3, and from version 2: shadow darkness, cone angle, intensity, r, g, b.
int CLight::LoadKey(ASCIIParser& parser, int64_t version) {
    tagKeyFrame* key = nullptr;
    if (!LoadAndAddKeyframe(parser, &key, 0)) return 0;
    // Below version 2 the line ends after the rotation, so nothing more may be read: the next
    // token belongs to Load.
    if (version < 2) return 1;
    // The values are read in file order, and unlike the camera's distance and segment, all six are
    // required.
    if (ReadReal(parser, key->shadowDarkness) && ReadReal(parser, key->angle) &&
        ReadReal(parser, key->intensity) && ReadReal(parser, key->color[0]) &&
        ReadReal(parser, key->color[1]) && ReadReal(parser, key->color[2])) {
        return 1;
    }
    return StopReadingAt(parser,
                         "a LIGHT KEY needs shadow darkness, cone angle, intensity and three "
                         "colour values after the rotation");
}
