/*
 * Reads short blocks of document text through the Load of cameras, lights, nulls and markers, then
 * compares the object's fields with what the text said. Load starts with the block's keyword as
 * the current token, returns 1 when the block reads and 0 when it is refused, and leaves the
 * parser at the point where it stopped. The tests therefore look at both sides: the object's
 * settings and keys, and the parser's line, stop reason or next token. The document version
 * decides which values a KEY line may or must carry, so the same line can be valid in one version
 * and refused in another.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "document/ParserFixture.h"
#include "sceneobjects/CCamera.h"
#include "sceneobjects/CLight.h"
#include "sceneobjects/CNull.h"
#include "sceneobjects/Marker2.h"

namespace {

// One object block read by the object's Load, as the document reader calls it: the block's
// keyword is the current token. The text goes on with the word "NEXT".
template <class Object>
struct Loaded {
    // Runs the whole read during construction, so a test only inspects the members. isNull2 has to
    // be set before Load, which uses it to decide how many values a null's KEY line holds.
    Loaded(const std::string& block, int64_t version, int isNull2 = 0) : text(block + " NEXT ") {
        object.isNull2 = isNull2;
        // -1 marks a text that did not open, which keeps it apart from Load's own 0 for a refused
        // block.
        result = text.init == 0 ? object.Load(text.parser, version) : -1;
    }
    // What follows the block once Load is done.
    std::string Following() {
        // Moves the parser on by one token, so a second call would return something else. A result
        // of "NEXT" shows that Load consumed its block exactly, neither leaving a token behind nor
        // taking one too many.
        text.parser.nextsym(0);
        return text.parser.symtext;
    }
    fixture::OpenedText text;
    Object object;
    int result = -1;
};

// Copies up to the terminating zero. A null pointer also gives an empty string, so a test that
// must tell a missing name from an empty one has to check the pointer itself.
std::u16string U16(const A_UTF16Char* text) {
    std::u16string result;
    for (; text != nullptr && *text != 0; ++text) result.push_back(static_cast<char16_t>(*text));
    return result;
}

// The expected content of one KEY line. position and rotation need three elements each, since
// ExpectKey indexes them without a size check.
struct Key {
    int64_t frame;
    std::vector<float> position, rotation;
    // Values the line does not give are expected at their defaults: angle 0, distance 1000 and
    // segment 0.
    float angle, distance;
    int64_t segment;
};

void ExpectKey(const Key& expected, const tagKeyFrame& key, const std::string& where) {
    EXPECT_EQ(expected.frame, key.frame) << where;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(expected.position[i], key.position[i]) << where;
        EXPECT_FLOAT_EQ(expected.rotation[i], key.rotation[i]) << where;
    }
    EXPECT_FLOAT_EQ(expected.angle, key.angle) << where;
    EXPECT_FLOAT_EQ(expected.distance, key.distance) << where;
    EXPECT_EQ(expected.segment, key.segment) << where;
}

}  // namespace

// An object with nothing set must still be usable by the builders. The default range of 0 to 90 is
// what gives a layer 91 frames when the block names no range.
TEST(SceneObjectLoadTest, EmptyBlocksKeepEveryDefault) {
    Loaded<CCamera> camera("CAMERA \"Cam\" {}", 1);
    Loaded<CLight> light("LIGHT \"Key\" {\n}", 1);
    Loaded<CNull> null("NULL \"Target\" { }", 1);
    // A marker has no braces: its text and its frame number are the whole entry.
    Loaded<Marker2> marker("MARKER \"\" 0", 1);
    const struct {
        CSceneObject* object;
        int result;
        // Cameras and lights expect 0 and put their rotation in the orientation; nulls and markers
        // expect 1.
        int32_t usesRotation;
        std::u16string name;
    } cases[] = {
        {&camera.object, camera.result, 0, u"Cam"},
        {&light.object, light.result, 0, u"Key"},
        {&null.object, null.result, 1, u"Target"},
        {&marker.object, marker.result, 1, u""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(1, c.result);
        const CSceneObject& o = *c.object;
        EXPECT_EQ(c.usesRotation, o.usesRotation);
        EXPECT_EQ(c.name, U16(o.name));
        EXPECT_EQ(0, o.keyCount);
        EXPECT_EQ(nullptr, o.layer);
        // Load leaves this at 0 even for the marker in the list.
        EXPECT_EQ(0, o.isMarker);
        EXPECT_EQ(0, o.showFrom);
        EXPECT_EQ(90, o.showTo);
        EXPECT_EQ(0, o.sizeX);
        EXPECT_EQ(200, o.sizeY);
        EXPECT_EQ(1, o.anchor);
        EXPECT_EQ(1, o.orientation);
        EXPECT_EQ(0, o.nullLayer);
        EXPECT_EQ(0, o.hasColor);
    }
    EXPECT_NE(nullptr, marker.object.name);  // an empty text still gives a name
    EXPECT_EQ(0, light.object.lightType);
    EXPECT_EQ(0, light.object.shadowType);
    EXPECT_FLOAT_EQ(1, light.object.lightColor[0]);
    EXPECT_FLOAT_EQ(1, light.object.lightColor[2]);
    EXPECT_FLOAT_EQ(1, light.object.intensity);
    EXPECT_FLOAT_EQ(1, light.object.shadowDensity);
    EXPECT_FLOAT_EQ(30, light.object.coneAngle);
    EXPECT_EQ("NEXT", camera.Following());  // the block's "}" was the last token read
}

// A camera line ends with the field of view; version 2 may add a distance and version 3 a segment
// after it. An optional value that is absent is recognised by the word or brace standing in its
// place, which is then read as the next entry. So in version 3 "45 KEY 11" gives distance 1000 and
// segment 0 and still reads key 11.
TEST(SceneObjectLoadTest, CameraKeyLinesByVersion) {
    const struct {
        const char* name;
        int64_t version;
        const char* body;
        std::vector<Key> keys;
    } cases[] = {
        {"field of view only",
         1,
         "KEY 10 1 2 3 4 5 6 45",
         {{10, {1, 2, 3}, {4, 5, 6}, 45, 1000, 0}}},
        {"with distance",
         2,
         "KEY -5 1.5 -2 3e2 0 90 -180 60 250",
         {{-5, {1.5f, -2, 300}, {0, 90, -180}, 60, 250, 0}}},
        {"segment from version 3",
         3,
         "KEY 10 1 2 3 4 5 6 45 250 2",
         {{10, {1, 2, 3}, {4, 5, 6}, 45, 250, 2}}},
        {"no distance, next key follows at once",
         3,
         "KEY 10 1 2 3 4 5 6 45 KEY 11 0 0 0 0 0 0 46 300 1",
         {{10, {1, 2, 3}, {4, 5, 6}, 45, 1000, 0}, {11, {0, 0, 0}, {0, 0, 0}, 46, 300, 1}}},
        {"distance without segment",
         3,
         "KEY 10 1 2 3 4 5 6 45 250\nSHOWTO 5",
         {{10, {1, 2, 3}, {4, 5, 6}, 45, 250, 0}}},
        {"a frame with a fraction is its integer part",
         1,
         "KEY 12.7 0 0 0 0 0 0 30",
         {{12, {0, 0, 0}, {0, 0, 0}, 30, 1000, 0}}},
    };
    for (const auto& c : cases) {
        Loaded<CCamera> camera(std::string("CAMERA \"C\" {\n") + c.body + "\n}", c.version);
        // The parser's line goes into the message because a failed read stops there.
        ASSERT_EQ(1, camera.result) << c.name << ", line " << camera.text.parser.line;
        // Must hold before the loop below indexes keys by the expected count.
        ASSERT_EQ(static_cast<int64_t>(c.keys.size()), camera.object.keyCount) << c.name;
        for (size_t i = 0; i < c.keys.size(); ++i) {
            ExpectKey(c.keys[i], *camera.object.keys[i], c.name);
        }
        EXPECT_EQ("NEXT", camera.Following()) << c.name;
    }
}

// A camera block skips words it does not know, here both LENS and WIDE, and carries on with the
// next entry. Only words are skipped: a number in such a place, as in "LENS 35", makes the block
// fail. Light and null blocks refuse unknown words outright.
TEST(SceneObjectLoadTest, CameraEntries) {
    Loaded<CCamera> camera("CAMERA \"C\" {\nSHOWFROM 3 SHOWTO 40\nLENS WIDE\nSHOWTO 50 }", 1);
    ASSERT_EQ(1, camera.result);
    EXPECT_EQ(3, camera.object.showFrom);
    EXPECT_EQ(50, camera.object.showTo);  // the last value counts
}

TEST(SceneObjectLoadTest, LightSettingsAndKeyLines) {
    const struct {
        const char* body;
        int32_t type, shadow;
    } words[] = {
        {"TYPE OMNI", 0, 0},   {"TYPE SPOT", 1, 0},   {"TYPE PAR", 2, 0},
        {"TYPE PSPOT", 3, 0},  {"TYPE TUBE", 4, 0},   {"TYPE AREA SHADOW SOFT", 5, 1},
        {"SHADOW HARD", 0, 2}, {"SHADOW AREA", 0, 3}, {"SHADOW SOFT SHADOW NONE", 0, 0},
    };
    for (const auto& w : words) {
        Loaded<CLight> light(std::string("LIGHT \"L\" { ") + w.body + " }", 1);
        ASSERT_EQ(1, light.result) << w.body;
        EXPECT_EQ(w.type, light.object.lightType) << w.body;
        EXPECT_EQ(w.shadow, light.object.shadowType) << w.body;
    }

    // In version 1 the light's values belong to the block and a KEY line holds only frame,
    // position and rotation.
    Loaded<CLight> v1(
        "LIGHT \"L\" {\nCOLOR 1 0.5 0 INTENSITY 2 SHADOWDENSITY 0.25 ANGLE 45\n"
        "SHOWFROM 2 SHOWTO 9\nKEY 3 1 2 3 4 5 6\n}",
        1);
    ASSERT_EQ(1, v1.result);
    const CLight& l = v1.object;
    EXPECT_FLOAT_EQ(1, l.lightColor[0]);
    EXPECT_FLOAT_EQ(0.5f, l.lightColor[1]);
    EXPECT_FLOAT_EQ(0, l.lightColor[2]);
    EXPECT_FLOAT_EQ(2, l.intensity);
    EXPECT_FLOAT_EQ(0.25f, l.shadowDensity);
    EXPECT_FLOAT_EQ(45, l.coneAngle);
    EXPECT_EQ(2, l.showFrom);
    EXPECT_EQ(9, l.showTo);
    ASSERT_EQ(1, l.keyCount);
    // The key's angle stays 0 although the block says ANGLE 45: block settings are not copied into
    // the keys. The same goes for intensity, 2 in the block and 1 in the key.
    ExpectKey({3, {1, 2, 3}, {4, 5, 6}, 0, 1000, 0}, *l.keys[0], "version 1");
    EXPECT_FLOAT_EQ(1, l.keys[0]->intensity);  // not on a version 1 line
    EXPECT_FLOAT_EQ(1, l.keys[0]->color[1]);

    // From version 2 on a line goes on after the rotation with shadow darkness, cone angle,
    // intensity and three colour values. The first line's 0.5 40 2 1 0.5 0.25 is checked in that
    // order below.
    Loaded<CLight> v2(
        "LIGHT \"L\" {\nKEY 3 1 2 3 4 5 6 0.5 40 2 1 0.5 0.25\n"
        "KEY 4 0 0 0 0 0 0 0.75 20 1.5 0 1 0\n}",
        2);
    ASSERT_EQ(1, v2.result);
    ASSERT_EQ(2, v2.object.keyCount);
    const tagKeyFrame& k = *v2.object.keys[0];
    EXPECT_FLOAT_EQ(0.5f, k.shadowDarkness);
    EXPECT_FLOAT_EQ(40, k.angle);
    EXPECT_FLOAT_EQ(2, k.intensity);
    EXPECT_FLOAT_EQ(1, k.color[0]);
    EXPECT_FLOAT_EQ(0.5f, k.color[1]);
    EXPECT_FLOAT_EQ(0.25f, k.color[2]);
    EXPECT_FLOAT_EQ(0.75f, v2.object.keys[1]->shadowDarkness);
    EXPECT_EQ(4, v2.object.keys[1]->frame);
}

// One block with the entries a null or solid accepts, followed by the NULLTYPE values on their
// own. The two keys have different numbers so that mixed-up lines or axes would show.
TEST(SceneObjectLoadTest, NullAndSolidEntries) {
    Loaded<CNull> solid(
        "NULL \"S\" {\nNULLTYPE 2 SIZEX 640 SIZEY 480 ANCHOR 3 ORIENTATION 2\n"
        "COLOR 0.5 0.25 1\nSHOWFROM 1 SHOWTO 24\n"
        "KEY 1 10 20 30 40 50 60\nKEY 2 11 21 31 41 51 61\n}",
        1);
    ASSERT_EQ(1, solid.result);
    const CNull& s = solid.object;
    EXPECT_EQ(0, s.nullLayer);
    EXPECT_EQ(640, s.sizeX);
    EXPECT_EQ(480, s.sizeY);
    EXPECT_EQ(3, s.anchor);
    EXPECT_EQ(2, s.orientation);
    EXPECT_DOUBLE_EQ(0.5, s.color[0]);
    EXPECT_DOUBLE_EQ(0.25, s.color[1]);
    EXPECT_DOUBLE_EQ(1.0, s.color[2]);
    // Set by the COLOR entry; without one it stays 0, so a builder can tell a given colour from
    // the default.
    EXPECT_EQ(1, s.hasColor);
    EXPECT_EQ(1, s.showFrom);
    EXPECT_EQ(24, s.showTo);
    ASSERT_EQ(2, s.keyCount);
    ExpectKey({1, {10, 20, 30}, {40, 50, 60}, 0, 1000, 0}, *s.keys[0], "first key");
    ExpectKey({2, {11, 21, 31}, {41, 51, 61}, 0, 1000, 0}, *s.keys[1], "second key");

    // Only 1 makes a null layer; 0 and 2 both leave nullLayer at 0, which means a solid.
    for (const auto& nulltype : {std::pair<const char*, int64_t>{"1", 1}, {"2", 0}, {"0", 0}}) {
        Loaded<CNull> null(std::string("NULL \"N\" { NULLTYPE ") + nulltype.first + " }", 1);
        ASSERT_EQ(1, null.result);
        EXPECT_EQ(nulltype.second, null.object.nullLayer) << nulltype.first;
    }
}

// With isNull2 set, up to three more numbers are read after the rotation, and those missing stay
// 0. The token that ends a short line must not be lost: if the closing brace were swallowed, the
// block would run on into "NEXT", and if a KEY were swallowed, its numbers would be read as
// entries.
TEST(SceneObjectLoadTest, Null2KeyLinesCarryAnExtraTriple) {
    const struct {
        const char* name;
        const char* block;
        int isNull2;
        std::vector<float> extra;
        const char* following;
    } cases[] = {
        {"ten values", "KEY 1 0 0 0 0 0 0 7 8 9 }", 1, {7, 8, 9}, "NEXT"},
        // A short line gives back the token that stood where a value was expected.
        {"seven values and the block's end", "KEY 1 0 0 0 0 0 0 }", 1, {0, 0, 0}, "NEXT"},
        {"eight values and the next key",
         "KEY 1 0 0 0 0 0 0 7 KEY 2 0 0 0 0 0 0 1 2 3 }",
         1,
         {7, 0, 0},
         "NEXT"},
    };
    for (const auto& c : cases) {
        Loaded<CNull> null(std::string("NULL2 \"N\" { ") + c.block, 1, c.isNull2);
        ASSERT_EQ(1, null.result) << c.name;
        // At least one and not exactly one, because the third case holds two keys; only the first
        // is compared here.
        ASSERT_GE(null.object.keyCount, 1) << c.name;
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(c.extra[i], null.object.keys[0]->extra[i]) << c.name;
        }
        EXPECT_EQ(c.following, null.Following()) << c.name;
    }
    Loaded<CNull> three("NULL2 \"N\" { KEY 1 0 0 0 0 0 0 7 KEY 2 0 0 0 0 0 0 1 2 3 }", 1, 1);
    ASSERT_EQ(2, three.object.keyCount);
    // The second key is complete down to its last extra value, so the KEY word given back by the
    // short first line was read again.
    EXPECT_FLOAT_EQ(3, three.object.keys[1]->extra[2]);

    // A plain NULL has no extra triple: the eighth value is read as an entry and fails.
    Loaded<CNull> plain("NULL \"N\" { KEY 1 0 0 0 0 0 0 7 8 9 }", 1, 0);
    EXPECT_EQ(0, plain.result);
    EXPECT_EQ("expected a word or } in a NULL block (found \"7\")", plain.text.parser.stopReason);
}

// A marker keeps its text twice. markerText holds at most 63 characters, so the 80-character text
// is cut to its first 63, while name keeps the full text as UTF-16. The text of exactly 63 pins
// the limit from the other side.
TEST(SceneObjectLoadTest, MarkerTextAndFrame) {
    const std::string long80(80, 'm');
    const std::string exact63(63, 'e');
    const struct {
        std::string text;
        std::string markerText;
    } cases[] = {
        {"Scene 2", "Scene 2"},
        {exact63, exact63},
        {long80, long80.substr(0, 63)},
    };
    for (const auto& c : cases) {
        Loaded<Marker2> marker("MARKER \"" + c.text + "\" 48", 1);
        ASSERT_EQ(1, marker.result) << c.text;
        EXPECT_EQ(48, marker.object.markerFrame);
        EXPECT_EQ(c.markerText, marker.object.markerText);
        // Widening character by character is enough here, because the texts are plain ASCII.
        EXPECT_EQ(std::u16string(c.text.begin(), c.text.end()), U16(marker.object.name));
        EXPECT_EQ("NEXT", marker.Following());
    }
}

TEST(SceneObjectLoadTest, MalformedBlocksFailWhereTheyStop) {
    // Shared by the cases where a camera block meets something that is neither a word nor its
    // closing brace.
    const std::string cameraWord = "expected a word or } in a CAMERA block";
    const struct {
        const char* name;
        const char* block;
        int64_t version;
        int64_t line;
        std::string reason;
    } cases[] = {
        {"camera: name not quoted", "CAMERA Cam { }", 1, 1,
         "an object needs its name in double quotes (found \"Cam\")"},
        {"camera: no brace", "CAMERA \"C\"\nKEY", 1, 2,
         "an object's name must be followed by { (found \"KEY\")"},
        {"camera: a number after an unknown word", "CAMERA \"C\" {\nLENS 35 }", 1, 2,
         cameraWord + " (found \"35\")"},
        {"camera: a lower-case key is skipped, its values fail", "CAMERA \"C\" {\nkey 1 2 }", 1, 2,
         cameraWord + " (found \"1\")"},
        {"camera: field of view missing", "CAMERA \"C\" {\nKEY 10 1 2 3 4 5 6\n}", 1, 3,
         "a CAMERA KEY needs its field of view after the rotation (found \"}\")"},
        {"camera: a segment before version 3", "CAMERA \"C\" {\nKEY 1 0 0 0 0 0 0 45 9 1 }", 2, 2,
         cameraWord + " (found \"1\")"},
        {"camera: the file ends in the block", "CAMERA \"C\" {\nSHOWTO 5\n", 1, 3,
         cameraWord + " (found the end of the file)"},
        {"light: unknown word", "LIGHT \"L\" {\n\nFALLOFF 2 }", 1, 3,
         "unknown word in a LIGHT block (found \"FALLOFF\")"},
        {"light: type as a number", "LIGHT \"L\" { TYPE 1 }", 1, 1,
         "TYPE needs OMNI, SPOT, PAR, PSPOT, TUBE or AREA (found \"1\")"},
        {"light: unknown type", "LIGHT \"L\" {\nTYPE LASER }", 1, 2,
         "TYPE needs OMNI, SPOT, PAR, PSPOT, TUBE or AREA (found \"LASER\")"},
        {"light: shadow word in lower case", "LIGHT \"L\" { SHADOW soft }", 1, 1,
         "SHADOW needs NONE, SOFT, HARD or AREA (found \"soft\")"},
        {"light: colour with two values", "LIGHT \"L\" { COLOR 1 1 }", 1, 1,
         "COLOR needs three numbers (found \"}\")"},
        {"light: a seven-value key in version 2",
         "LIGHT \"L\" {\nKEY 1 0 0 0 0 0 0\nKEY 2 0 0 0 0 0 0\n}", 2, 3,
         "a LIGHT KEY needs shadow darkness, cone angle, intensity and three colour values after "
         "the rotation (found \"KEY\")"},
        {"null: unknown word", "NULL \"N\" {\nSIZE 10 }", 1, 2,
         "unknown word in a NULL block (found \"SIZE\")"},
        {"null: lower-case entry", "NULL \"N\" { sizex 10 }", 1, 1,
         "unknown word in a NULL block (found \"sizex\")"},
        {"null: size missing", "NULL \"N\" {\nSIZEX\n}", 1, 3,
         "SIZEX needs a number (found \"}\")"},
        {"null: colour cut short", "NULL \"N\" { COLOR 1 0.5 }", 1, 1,
         "COLOR needs three numbers (found \"}\")"},
        {"null: key cut short", "NULL \"N\" {\nKEY 1 2 3\n}", 1, 3,
         "KEY needs x, y and z (found \"}\")"},
        {"marker: a word for the frame", "MARKER \"M\" FRAME", 1, 1,
         "MARKER needs a frame number after its text (found \"FRAME\")"},
        {"marker: no text", "MARKER 12", 1, 1,
         "an object needs its name in double quotes (found \"12\")"},
    };
    for (const auto& c : cases) {
        fixture::OpenedText text(std::string(c.block) + " ");
        ASSERT_EQ(0, text.init);
        CSceneObject* object;
        // Copied into a string before Load runs, because symtext changes as the parser moves on.
        const std::string keyword = text.parser.symtext;
        CCamera camera;
        CLight light;
        CNull null;
        Marker2 marker;
        if (keyword == "CAMERA") {
            object = &camera;
        } else if (keyword == "LIGHT") {
            object = &light;
        } else if (keyword == "NULL") {
            object = &null;
        } else {
            // Any other keyword goes to the marker, so a new kind of block in the table needs its
            // own branch above.
            object = &marker;
        }
        // Load is called through the base pointer, so the virtual call picks the reader for the
        // block, as it would for a caller that knows only CSceneObject.
        EXPECT_EQ(0, object->Load(text.parser, c.version)) << c.name;
        EXPECT_EQ(c.line, text.parser.line) << c.name;
        EXPECT_EQ(c.reason, text.parser.stopReason) << c.name;
    }
}

// Enough keys to make the object's key storage grow far beyond its first size; order and content
// must survive that.
TEST(SceneObjectLoadTest, ManyKeyLinesStayInFileOrder) {
    std::string block = "NULL \"N\" {\n";
    const int count = 20000;
    for (int frame = 0; frame < count; ++frame) {
        // x repeats 0 to 6, so frame 10 has x = 3. This ties each position to its own frame
        // without needing large numbers.
        block += "KEY " + std::to_string(frame) + " " + std::to_string(frame % 7) + " 0 0 0 0 0\n";
    }
    Loaded<CNull> null(block + "}", 1);
    ASSERT_EQ(1, null.result);
    ASSERT_EQ(count, null.object.keyCount);
    for (int frame = 0; frame < count; ++frame) {
        // Assertions that stop at the first mismatch, since one shifted key would otherwise report
        // thousands of failures.
        ASSERT_EQ(frame, null.object.keys[frame]->frame);
        ASSERT_FLOAT_EQ(static_cast<float>(frame % 7), null.object.keys[frame]->position[0]);
    }
}

// The base class has no block of its own: its Load returns 0 and must not move the parser, so the
// keyword is still the current token afterwards.
TEST(SceneObjectLoadTest, TheBaseObjectReadsNothing) {
    fixture::OpenedText text("NULL \"N\" { }");
    CSceneObject base;
    EXPECT_EQ(0, base.Load(text.parser, 1));
    EXPECT_STREQ("NULL", text.parser.symtext);
}
