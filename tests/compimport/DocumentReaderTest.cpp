#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "compimport/DocumentFixture.h"
#include "sceneobjects/CCamera.h"
#include "sceneobjects/CLight.h"
#include "sceneobjects/CNull.h"
#include "sceneobjects/Marker2.h"

using fixture::CompAt;
using fixture::Document;
using fixture::FileAt;
using fixture::kHeaderAndSettings;
using fixture::Str;
using fixture::U16;

// One document with each kind of block, so that a value landing in the wrong field or list shows
// up. VERSION 6 is chosen because file entries then carry their longest form: colour, multi-layer
// and parent words, two numbers and up to three names.
TEST(DocumentReaderTest, ReadsEveryBlockIntoTheModel) {
    // The "@" in the third name of the first file becomes the private directory, where layers.psd
    // is created before reading. The other main names with a folder point to files that are not
    // there, which covers both ways a name is treated. The last line opens a brace that never
    // closes; it does no harm because the word END already finishes the document.
    Document doc(
        "KARVOS 9X COMPOSITION\n"
        "// settings of shot 12\n"
        "RESOLUTION 1920 1080 FROM 10 TO 19 RANGE 10 FPS 25\n"
        "ASPECT 1.5 FIELDS ODD LOCAL STEREO VERSION 6\n"
        "COMPOSITION ADD \"Main \\u00e9\" {\n"
        "  STEREONUM 2\n"
        "  FILE MUL NONE STRAIGHT GREY MLF PARENT 3 7 \"/farm/layers.psd\"\n"
        "    \"/farm/parent.psd\" \"@/layers.psd\"\n"
        "  NOTE\n"
        "  COMPOSITION MUL \"Nested\" {\n"
        "    FSEQ NRM LINEAR PREMUL RGB NMLF NOPARENT 0 0 \"/farm/renders/seq_0001.png\"\n"
        "  }\n"
        "}\n"
        "FILE <-> LINEAR STRAIGHT RGB NMLF NOPARENT \"C:\\farm\\depth.exr\"\n"
        "COMPOSITION NRM \"Second\" {}\n"
        "FSEQ < - > NONE PREMUL GREY MLF NOPARENT \"pass.psd\" \"shadow_0001.exr\"\n"
        "CAMERA \"Cam\" { KEY 10 1 2 3 4 5 6 45 }\n"
        "LIGHT \"Key\" { TYPE SPOT }\n"
        "NULL \"Target\" { NULLTYPE 1 }\n"
        "NULL2 \"Solid\" { SIZEX 640 }\n"
        "MARKER \"Scene 2\" 48\n"
        "END of the objects: { the rest is not read\n",
        {"layers.psd"});
    // A failed Init leaves result at -1 without a call to Read, so this check comes first to tell
    // a file that could not be opened from text that could not be read.
    ASSERT_EQ(0, doc.init);
    ASSERT_EQ(1, doc.result) << "stopped in line " << doc.parser.line;
    const tagProjectSettings& m = doc.model;

    EXPECT_EQ(1920, m.resolutionX);
    EXPECT_EQ(1080, m.resolutionY);
    EXPECT_EQ(10, m.from);
    EXPECT_EQ(19, m.to);
    EXPECT_EQ(10, m.range);
    EXPECT_FLOAT_EQ(25.0f, m.fps);
    EXPECT_FLOAT_EQ(1.5f, m.aspect);
    // FIELDS is stored as a number: NONE is 0, EVEN is 1 and ODD is 2.
    EXPECT_EQ(2, m.fields);
    EXPECT_EQ(1, m.local);
    EXPECT_EQ(1, m.stereo);
    EXPECT_EQ(6, m.version);
    // Reading fills the model's own lists and leaves these two pointers null.
    EXPECT_EQ(nullptr, m.firstCompFolder);
    EXPECT_EQ(nullptr, m.firstCompItem);

    // Counts the top level alone: "Nested" belongs to the children of "Main", not to this list.
    ASSERT_EQ(2, m.compositions.count);
    CComposition* main = CompAt(m.compositions, 0);
    ASSERT_NE(nullptr, main);
    EXPECT_EQ(u"Main \u00e9", U16(main->name));
    // Blend words are stored as NRM 0, ADD 1 and MUL 2, the same for compositions and files.
    EXPECT_EQ(1, main->blendMode);
    EXPECT_EQ(2, main->stereoNum);
    EXPECT_EQ(nullptr, main->parent);
    EXPECT_EQ(nullptr, main->compH);
    EXPECT_EQ(nullptr, main->parentFolder);
    // STEREONUM sets a field and NOTE is an unknown word that is skipped, so neither adds a child;
    // the file and the nested composition remain, in document order.
    ASSERT_EQ(2, main->children.count);

    CFileItem* layers = FileAt(main->children, 0);
    ASSERT_NE(nullptr, layers);
    EXPECT_EQ(2, layers->blendMode);
    EXPECT_EQ(0, layers->linear);
    EXPECT_EQ(1, layers->straightAlpha);
    EXPECT_EQ(0, layers->rgb);
    // The flag is the negative of the word: MLF gives 0 and NMLF gives 1.
    EXPECT_EQ(0, layers->notMultiLayerFile);
    EXPECT_EQ(1, layers->hasParent);
    EXPECT_EQ(3, layers->layerIndex);
    EXPECT_EQ(7, layers->reservedNumber);
    EXPECT_EQ(0, layers->isSequence);
    // With MLF and PARENT the entry has three names in a fixed order: the multi-layer file, the
    // parent, then the main name. The first two stay as written even though they have folders;
    // moving beside the document is for the main name.
    EXPECT_EQ("/farm/layers.psd", Str(layers->mlfName));
    EXPECT_EQ("/farm/parent.psd", Str(layers->parentName));
    EXPECT_EQ(doc.In("layers.psd"), Str(layers->name));  // exists: kept as written

    CComposition* nested = CompAt(main->children, 1);
    ASSERT_NE(nullptr, nested);
    EXPECT_EQ(u"Nested", U16(nested->name));
    EXPECT_EQ(2, nested->blendMode);
    // Without a STEREONUM the field stays at -1, even in a version that allows the word, and the 2
    // of the enclosing composition is not passed down.
    EXPECT_EQ(-1, nested->stereoNum);
    EXPECT_EQ(main, nested->parent);
    ASSERT_EQ(1, nested->children.count);
    CFileItem* sequence = FileAt(nested->children, 0);
    ASSERT_NE(nullptr, sequence);
    EXPECT_EQ(1, sequence->isSequence);
    EXPECT_EQ(1, sequence->linear);
    EXPECT_EQ(0, sequence->straightAlpha);
    EXPECT_EQ(1, sequence->rgb);
    EXPECT_EQ(1, sequence->notMultiLayerFile);
    EXPECT_EQ(0, sequence->hasParent);
    EXPECT_EQ(0, sequence->layerIndex);
    EXPECT_EQ(0, sequence->reservedNumber);
    // NMLF means that no extra name is in the text, so the one name of the entry is the main name
    // and this stays null.
    EXPECT_EQ(nullptr, sequence->mlfName);
    EXPECT_EQ(doc.Beside("seq_0001.png"), Str(sequence->name));  // missing: moved beside

    CComposition* second = CompAt(m.compositions, 1);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(u"Second", U16(second->name));
    EXPECT_EQ(0, second->children.count);

    // Special passes, marked by the arrow after FILE or FSEQ, go to this list and not into a
    // composition. "<->" and "< - >" are both accepted, so spaces between its characters do not
    // matter.
    ASSERT_EQ(2, m.files.count);
    CFileItem* depth = FileAt(m.files, 0);
    ASSERT_NE(nullptr, depth);
    EXPECT_EQ(0, depth->isSequence);
    EXPECT_EQ(1, depth->straightAlpha);
    // A pass has no number fields even in version 6, so both keep -1; the 0 0 of the nested
    // sequence above shows that a written zero is different from an absent one.
    EXPECT_EQ(-1, depth->layerIndex);
    EXPECT_EQ(-1, depth->reservedNumber);
    // The name was written with a drive and backslashes, and the part after the last backslash
    // must be found on a POSIX host too.
    EXPECT_EQ(doc.Beside("depth.exr"), Str(depth->name));
    CFileItem* pass = FileAt(m.files, 1);
    ASSERT_NE(nullptr, pass);
    EXPECT_EQ(1, pass->isSequence);
    EXPECT_EQ(0, pass->linear);
    EXPECT_EQ(0, pass->rgb);
    EXPECT_EQ(0, pass->notMultiLayerFile);
    EXPECT_EQ("pass.psd", Str(pass->mlfName));
    // A bare name is accepted for a pass. In a composition entry a missing file named this way
    // stops the reading, as CompositionBlocksByVersion shows with "plate.png".
    EXPECT_EQ("shadow_0001.exr", Str(pass->name));  // no separator: kept as written

    // The objects share one list in document order, so the checks below step through it once. The
    // word END is not an object and adds nothing.
    ASSERT_EQ(5, m.sceneObjects.count);
    CSceneObject* object = m.sceneObjects.First();
    auto* camera = dynamic_cast<CCamera*>(object);
    ASSERT_NE(nullptr, camera);
    EXPECT_EQ(u"Cam", U16(camera->name));
    EXPECT_EQ(1, camera->keyCount);
    // The assignment inside the cast moves the cursor on before the type is tested, so the order
    // of these blocks must match the order of the objects in the document.
    auto* light = dynamic_cast<CLight*>(object = m.sceneObjects.Next(object));
    ASSERT_NE(nullptr, light);
    // Light types are stored as numbers, with SPOT as 1.
    EXPECT_EQ(1, light->lightType);
    auto* target = dynamic_cast<CNull*>(object = m.sceneObjects.Next(object));
    ASSERT_NE(nullptr, target);
    // NULL and NULL2 blocks both become a CNull; isNull2 tells which word was used.
    EXPECT_EQ(0, target->isNull2);
    EXPECT_EQ(1, target->nullLayer);
    auto* solid = dynamic_cast<CNull*>(object = m.sceneObjects.Next(object));
    ASSERT_NE(nullptr, solid);
    EXPECT_EQ(1, solid->isNull2);
    EXPECT_EQ(640, solid->sizeX);
    auto* marker = dynamic_cast<Marker2*>(object = m.sceneObjects.Next(object));
    ASSERT_NE(nullptr, marker);
    EXPECT_EQ(48, marker->markerFrame);
    EXPECT_EQ(nullptr, m.sceneObjects.Next(marker));
    // Walks the whole list again because the flag lives in the common base: it must be set for the
    // marker and clear for the four objects before it.
    for (CSceneObject* o = m.sceneObjects.First(); o != nullptr; o = m.sceneObjects.Next(o)) {
        EXPECT_EQ(o == marker ? 1 : 0, o->isMarker);
    }
}

namespace {

// Settings on lines 2 to 6, one case-specific line 7, "COMPOSITION" on line 8.
std::string SettingsDocument(const std::vector<std::string>& lines) {
    std::string content = "KARVOS 9X COMPOSITION\n";
    for (const std::string& line : lines) content += line + "\n";
    return content + "COMPOSITION NRM \"A\" {\n}\n";
}

// The five settings without which no composition may begin. Each entry starts with its keyword and
// a space, since the test of missing settings cuts the keyword out at the first space.
const std::vector<std::string> kSettings = {"RESOLUTION 640 480", "FROM 0", "TO 9", "RANGE 10",
                                            "FPS 25"};

}  // namespace

TEST(DocumentReaderTest, SettingsAndTheirRanges) {
    const struct {
        const char* line7;
        int result;
        int64_t line;        // where reading stopped, for failures
        const char* reason;  // and why
    } cases[] = {
        {"ASPECT 0.01 LOCAL", 1, 0, ""},
        {"ASPECT 100 LOCAL", 1, 0, ""},
        {"ASPECT 0.009 LOCAL", 0, 7, "ASPECT needs a number from 0.01 to 100"},
        {"ASPECT 100.01 LOCAL", 0, 7, "ASPECT needs a number from 0.01 to 100"},
        {"FPS 0.5 LOCAL", 0, 7, "FPS needs a number of 1 or more"},
        {"FPS 1 LOCAL", 1, 0, ""},
        {"RESOLUTION 640 0 LOCAL", 0, 7, "RESOLUTION needs two numbers above 0"},
        {"RESOLUTION -1 480 LOCAL", 0, 7, "RESOLUTION needs two numbers above 0"},
        {"RESOLUTION 640 LOCAL STEREO", 0, 7, "RESOLUTION needs two numbers (found \"LOCAL\")"},
        {"FROM -1 LOCAL", 0, 7, "FROM needs a number of 0 or more"},
        {"TO -1 LOCAL", 0, 7, "TO needs a number of 0 or more"},
        {"RANGE 0 LOCAL", 0, 7, "RANGE needs a number above 0"},
        {"FIELDS 1 LOCAL", 0, 7, "FIELDS needs NONE, EVEN or ODD (found \"1\")"},
        {"FIELDS BOTH LOCAL", 0, 7, "FIELDS needs NONE, EVEN or ODD (found \"BOTH\")"},
        {"fps 25 LOCAL", 0, 7, "unknown setting (found \"fps\")"},
        {"\"FPS\" 25 LOCAL", 0, 7, "expected a setting or COMPOSITION (found \"FPS\")"},
        {"VERSION LOCAL STEREO", 0, 7, "VERSION needs a number (found \"LOCAL\")"},
        {"FIELDS", 0, 8, "FIELDS needs NONE, EVEN or ODD (found \"COMPOSITION\")"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines = kSettings;
        lines.push_back(c.line7);
        Document doc(SettingsDocument(lines));
        EXPECT_EQ(c.result, doc.result) << c.line7;
        // The line is compared just for failures; the zeros in the successful rows are fillers,
        // not expected values.
        if (c.result == 0) {
            EXPECT_EQ(c.line, doc.parser.line) << c.line7;
        }
        // Checked for successes too: a document that was read must leave the reason empty.
        EXPECT_EQ(c.reason, doc.parser.stopReason) << c.line7;
    }
}

TEST(DocumentReaderTest, SettingValuesAndDefaults) {
    const struct {
        const char* line7;
        float aspect;
        float fps;
        int32_t fields;
        int32_t local;
        int32_t stereo;
        int64_t version;
        int64_t width;
    } cases[] = {
        {"", 1.0f, 25.0f, 0, 0, 0, 1, 640},
        {"ASPECT 0.01", 0.01f, 25.0f, 0, 0, 0, 1, 640},
        {"FIELDS EVEN LOCAL", 1.0f, 25.0f, 1, 1, 0, 1, 640},
        {"FIELDS ODD FIELDS NONE STEREO", 1.0f, 25.0f, 0, 0, 1, 1, 640},
        {"FPS 29.97 VERSION 4 FPS 24", 1.0f, 24.0f, 0, 0, 0, 4, 640},  // the last value counts
        {"RESOLUTION 99999999999 20", 1.0f, 25.0f, 0, 0, 0, 1, INT32_MAX},
        {"ASPECT -", 1.0f, 25.0f, 0, 0, 0, 1, 640},  // no value in "-": the default stays
        {"VERSION -3", 1.0f, 25.0f, 0, 0, 0, -3, 640},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines = kSettings;
        lines.push_back(c.line7);
        Document doc(SettingsDocument(lines));
        // Stops at the first failed row, since the fields of a model that was read only in part
        // would add misleading failures.
        ASSERT_EQ(1, doc.result) << c.line7;
        EXPECT_FLOAT_EQ(c.aspect, doc.model.aspect) << c.line7;
        EXPECT_FLOAT_EQ(c.fps, doc.model.fps) << c.line7;
        EXPECT_EQ(c.fields, doc.model.fields) << c.line7;
        EXPECT_EQ(c.local, doc.model.local) << c.line7;
        EXPECT_EQ(c.stereo, doc.model.stereo) << c.line7;
        EXPECT_EQ(c.version, doc.model.version) << c.line7;
        EXPECT_EQ(c.width, doc.model.resolutionX) << c.line7;
    }
}

// The reader cannot know that a setting is missing until the settings end, so the error belongs to
// the line of COMPOSITION and not to the place of the gap.
TEST(DocumentReaderTest, MandatorySettingsAreCheckedAtTheWordComposition) {
    for (size_t missing = 0; missing < kSettings.size(); ++missing) {
        std::vector<std::string> lines = kSettings;
        const std::string word = kSettings[missing].substr(0, kSettings[missing].find(' '));
        lines[missing] = "LOCAL";
        lines.push_back("STEREO");
        Document doc(SettingsDocument(lines));
        EXPECT_EQ(0, doc.result) << kSettings[missing];
        EXPECT_EQ(8, doc.parser.line) << kSettings[missing];
        EXPECT_EQ("missing before the first COMPOSITION: " + word, doc.parser.stopReason);
    }
}

// Covers the three header words, the end of the settings and what may stand between blocks. Header
// words may be spread over lines, but their case and order are fixed.
TEST(DocumentReaderTest, HeaderAndTopLevel) {
    const std::string kTopLevel =
        "expected COMPOSITION, FILE, FSEQ, LIGHT, CAMERA, NULL, NULL2 or MARKER";
    const std::string settings = "RESOLUTION 640 480 FROM 0 TO 9 RANGE 10 FPS 25\n";
    // The counts show when an entry joins its list. A pass without its arrow leaves files at 0,
    // while one with a wrong word after the arrow leaves 1, so it is added before its fields are
    // read. "9Y" is reported as "9" because digits and letters are separate tokens. In the row
    // without braces, FILE is used up where "{" was looked for, and the next token "<" causes the
    // error. In the last row "9X" is a separate literal because a hex escape would otherwise run
    // on into the 9.
    const struct {
        const char* name;
        std::string content;
        int result;
        int64_t line;
        int compositions;
        int files;
        std::string reason;
    } cases[] = {
        {"header over lines", "KARVOS\n9X\nCOMPOSITION " + settings + "COMPOSITION NRM \"A\"\n", 1,
         0, 1, 0, ""},
        {"header in lower case", "karvos 9X COMPOSITION " + settings, 0, 1, 0, 0,
         "expected KARVOS (found \"karvos\")"},
        {"wrong format tag", "KARVOS 9Y COMPOSITION " + settings, 0, 1, 0, 0,
         "expected 9X after KARVOS (found \"9\")"},
        {"wrong third word", "KARVOS 9X SETTINGS " + settings, 0, 1, 0, 0,
         "expected COMPOSITION after KARVOS 9X (found \"SETTINGS\")"},
        {"ends inside the settings", std::string("KARVOS 9X COMPOSITION\nFPS 25\n"), 0, 3, 0, 0,
         "expected a setting or COMPOSITION (found the end of the file)"},
        {"ends after the first composition",
         kHeaderAndSettings + std::string("COMPOSITION NRM \"A\" {\n}\n"), 1, 0, 1, 0, ""},
        {"a block without braces uses up the next token",
         kHeaderAndSettings + std::string("COMPOSITION NRM \"A\"\nFILE <-> PREMUL \"/x/p.exr\"\n"),
         0, 4, 1, 0, kTopLevel + " (found \"<\")"},
        {"unknown word at top level",
         kHeaderAndSettings + std::string("COMPOSITION NRM \"A\" {}\nEXTRA 1\n"), 0, 4, 1, 0,
         kTopLevel + " (found \"EXTRA\")"},
        {"number at top level", kHeaderAndSettings + std::string("COMPOSITION NRM \"A\" {}\n5 \n"),
         0, 4, 1, 0, kTopLevel + " (found \"5\")"},
        {"passes and compositions mixed",
         kHeaderAndSettings + std::string("COMPOSITION NRM \"A\" {}\n"
                                          "FILE <-> PREMUL \"/x/a.exr\"\n"
                                          "COMPOSITION NRM \"B\" {}\n"
                                          "FSEQ <-> PREMUL \"/x/b_0001.exr\"\n"),
         1, 0, 2, 2, ""},
        {"a pass without its arrow",
         kHeaderAndSettings + std::string("COMPOSITION NRM \"A\" {}\nFILE <> PREMUL \"/x/a\"\n"), 0,
         4, 1, 0, "a special pass needs <-> after FILE or FSEQ (found \">\")"},
        {"a pass with a blend word",
         kHeaderAndSettings + std::string("COMPOSITION NRM \"A\" {}\nFILE <-> NRM PREMUL \"/x\"\n"),
         0, 4, 1, 1, "a file needs PREMUL or STRAIGHT (found \"NRM\")"},
        // The pass goes on without its name: nothing stopped the reading.
        {"a pass whose name ends the file",
         kHeaderAndSettings + std::string("COMPOSITION NRM \"A\" {}\nFILE <-> PREMUL \"/x/a.exr\""),
         1, 0, 1, 1, ""},
        // A UTF-8 byte-order mark at the very start is no part of the text, and the line
        // after it is line 1; anywhere else its bytes are characters.
        {"a byte-order mark before the header",
         "\xEF\xBB\xBF" + std::string(kHeaderAndSettings) + "COMPOSITION NRM \"A\" {}\n", 1, 0, 1,
         0, ""},
        {"a byte-order mark before a wrong header", "\xEF\xBB\xBFkarvos 9X COMPOSITION " + settings,
         0, 1, 0, 0, "expected KARVOS (found \"karvos\")"},
        {"a byte-order mark inside the header",
         "KARVOS \xEF\xBB\xBF"
         "9X COMPOSITION " +
             settings,
         0, 1, 0, 0, "expected 9X after KARVOS (found \"\xEF\")"},
    };
    // The counts are compared for failed rows as well: a stopped reading keeps the blocks it had
    // already added to the model.
    for (const auto& c : cases) {
        Document doc(c.content);
        ASSERT_EQ(0, doc.init) << c.name;
        EXPECT_EQ(c.result, doc.result) << c.name;
        if (c.result == 0) {
            EXPECT_EQ(c.line, doc.parser.line) << c.name;
        }
        EXPECT_EQ(c.reason, doc.parser.stopReason) << c.name;
        EXPECT_EQ(c.compositions, doc.model.compositions.count) << c.name;
        EXPECT_EQ(c.files, doc.model.files.count) << c.name;
    }
}

// A pass name must be followed by a line end to be taken. Here the file ends right after the
// closing quote, and the reading still succeeds, so code that uses the files of a model must be
// ready for a null name.
TEST(DocumentReaderTest, APassWhoseNameCannotBeReadHasNone) {
    Document doc(kHeaderAndSettings +
                 std::string("COMPOSITION NRM \"A\" {}\nFILE <-> PREMUL \"/x/a.exr\""));
    ASSERT_EQ(1, doc.result);
    ASSERT_NE(nullptr, FileAt(doc.model.files, 0));
    EXPECT_EQ(nullptr, FileAt(doc.model.files, 0)->name);
}

TEST(DocumentReaderTest, CompositionBlocksByVersion) {
    const std::string kInBlock = "expected FILE, FSEQ, COMPOSITION or } in a composition";
    const struct {
        const char* name;
        int version;
        std::string block;  // from line 3
        int result;
        int64_t line;
        int children;
        std::string reason;
    } cases[] = {
        {"stereo number from version 4", 4, "COMPOSITION NRM \"A\" {\nSTEREONUM 2\n}\n", 1, 0, 0,
         ""},
        {"stereo number needs a number", 4, "COMPOSITION NRM \"A\" { STEREONUM X }\n", 0, 3, 0,
         "STEREONUM needs a number (found \"X\")"},
        {"before version 4 it is an unknown word", 3, "COMPOSITION NRM \"A\" { STEREONUM 2 }\n", 0,
         3, 0, kInBlock + " (found \"2\")"},
        {"version 4 without a stereo number", 4,
         "COMPOSITION NRM \"A\" {\nFILE NRM LINEAR PREMUL \"/x/a.png\"\n}\n", 1, 0, 1, ""},
        {"unknown words are skipped", 1,
         "COMPOSITION NRM \"A\" {\nNOTE WORDS\nFILE NRM PREMUL \"/x/a.png\"\nMORE }\n", 1, 0, 1,
         ""},
        {"a number after an unknown word fails", 1, "COMPOSITION NRM \"A\" { NOTE 12 }\n", 0, 3, 0,
         kInBlock + " (found \"12\")"},
        {"unknown blend mode", 1, "COMPOSITION XOR \"A\" {}\n", 0, 3, 0,
         "a composition needs NRM, ADD or MUL (found \"XOR\")"},
        {"name not quoted", 1, "COMPOSITION NRM A {}\n", 0, 3, 0,
         "a composition needs its name in double quotes (found \"A\")"},
        {"the file ends inside the block", 1, "COMPOSITION NRM \"A\" {\nFILE NRM PREMUL \"/a\"\n",
         0, 5, 1, kInBlock + " (found the end of the file)"},
        {"version 1 entry", 1, "COMPOSITION NRM \"A\" {\nFILE ADD STRAIGHT \"/x/a.png\"\n}\n", 1, 0,
         1, ""},
        {"version 3 has no linear word", 3,
         "COMPOSITION NRM \"A\" {\nFILE NRM LINEAR PREMUL \"/x/a.png\"\n}\n", 0, 4, 1,
         "a file needs PREMUL or STRAIGHT (found \"LINEAR\")"},
        {"version 4 needs the linear word", 4,
         "COMPOSITION NRM \"A\" {\nFILE NRM PREMUL \"/x/a.png\"\n}\n", 0, 4, 1,
         "a file needs LINEAR or NONE (found \"PREMUL\")"},
        {"version 6 needs the numbers", 6,
         "COMPOSITION NRM \"A\" {\nFILE NRM NONE PREMUL RGB NMLF NOPARENT \"/x/a.png\"\n}\n", 0, 4,
         1, "a file needs its layer index (found \"/x/a.png\")"},
        {"version 6 multi-layer file needs its extra name", 6,
         "COMPOSITION NRM \"A\" {\nFILE NRM NONE PREMUL RGB MLF NOPARENT 1 0 \"\" "
         "\"/x/a.psd\"\n}\n",
         0, 4, 1, "a name is empty"},
        {"a missing main name without separators fails", 1,
         "COMPOSITION NRM \"A\" {\nFILE NRM PREMUL \"plate.png\"\n}\n", 0, 5, 1,
         "a file that is not there, named without a folder to look beside the document for it"},
        {"a main name must end its line", 1, "COMPOSITION NRM \"A\" {\nFILE NRM PREMUL \"/a\"", 0,
         4, 1, "a file name must be followed by a line end"},
    };
    for (const auto& c : cases) {
        Document doc(
            "KARVOS 9X COMPOSITION\nRESOLUTION 640 480 FROM 0 TO 9 RANGE 10 FPS 25 "
            "VERSION " +
            std::to_string(c.version) + "\n" + c.block);
        ASSERT_EQ(0, doc.init) << c.name;
        EXPECT_EQ(c.result, doc.result) << c.name;
        if (c.result == 0) {
            EXPECT_EQ(c.line, doc.parser.line) << c.name;
        }
        EXPECT_EQ(c.reason, doc.parser.stopReason) << c.name;
        // Holds for the failed rows too, even the one with the blend word XOR: a composition is in
        // the list before its blend mode and name are read.
        ASSERT_EQ(1, doc.model.compositions.count) << c.name;
        // A file entry that fails halfway is counted as well, which is why several rows with
        // result 0 expect one child.
        EXPECT_EQ(c.children, CompAt(doc.model.compositions, 0)->children.count) << c.name;
    }
}

// Shows what a field holds when the version has no word for it: linear, rgb and notMlf are 1,
// parent is 0, and both numbers are -1. In the last row PARENT sets its flag, but NMLF means that
// no parent name follows, so "/a" is the main name. An empty parent name is tolerated, unlike an
// empty multi-layer name, which stops the reading.
TEST(DocumentReaderTest, FileEntryFieldsByVersion) {
    const struct {
        const char* name;
        int version;
        const char* entry;
        int32_t blend, linear, straight, rgb, notMlf, parent;
        int64_t layerIndex, reserved;
        const char* mlfName;
        const char* parentName;
    } cases[] = {
        {"version 1", 1, "FILE MUL STRAIGHT \"/a\"", 2, 1, 1, 1, 1, 0, -1, -1, nullptr, nullptr},
        {"version 4", 4, "FILE ADD NONE PREMUL \"/a\"", 1, 0, 0, 1, 1, 0, -1, -1, nullptr, nullptr},
        {"version 6, plain file", 6, "FILE NRM LINEAR PREMUL GREY NMLF NOPARENT 5 6 \"/a\"", 0, 1,
         0, 0, 1, 0, 5, 6, nullptr, nullptr},
        {"version 6, layer without parent", 6,
         "FILE NRM LINEAR PREMUL RGB MLF NOPARENT 2 0 \"/in/layers.psd\" \"/a\"", 0, 1, 0, 1, 0, 0,
         2, 0, "/in/layers.psd", nullptr},
        {"version 6, layer with parent on separate lines", 6,
         "FILE NRM LINEAR PREMUL RGB MLF PARENT 2 0\n  \"/in/layers.psd\"\n  \"/in/parent "
         "file.psd\"\n  \"/a\"",
         0, 1, 0, 1, 0, 1, 2, 0, "/in/layers.psd", "/in/parent file.psd"},
        {"version 6, a missing parent name is no error", 6,
         "FILE NRM LINEAR PREMUL RGB MLF PARENT 2 0 \"/in/layers.psd\" \"\" \"/a\"", 0, 1, 0, 1, 0,
         1, 2, 0, "/in/layers.psd", nullptr},
        {"version 8 reads as 6", 8, "FILE NRM LINEAR PREMUL RGB NMLF PARENT -1 9 \"/a\"", 0, 1, 0,
         1, 1, 1, -1, 9, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        // The entry is followed by a line end before the brace, which a main name in a composition
        // requires.
        Document doc(
            "KARVOS 9X COMPOSITION\nRESOLUTION 640 480 FROM 0 TO 9 RANGE 10 FPS 25 "
            "VERSION " +
            std::to_string(c.version) + "\nCOMPOSITION NRM \"A\" {\n" + c.entry + "\n}\n");
        ASSERT_EQ(1, doc.result) << c.name << ", line " << doc.parser.line;
        CFileItem* file = FileAt(CompAt(doc.model.compositions, 0)->children, 0);
        ASSERT_NE(nullptr, file) << c.name;
        EXPECT_EQ(c.blend, file->blendMode) << c.name;
        EXPECT_EQ(c.linear, file->linear) << c.name;
        EXPECT_EQ(c.straight, file->straightAlpha) << c.name;
        EXPECT_EQ(c.rgb, file->rgb) << c.name;
        EXPECT_EQ(c.notMlf, file->notMultiLayerFile) << c.name;
        EXPECT_EQ(c.parent, file->hasParent) << c.name;
        EXPECT_EQ(c.layerIndex, file->layerIndex) << c.name;
        EXPECT_EQ(c.reserved, file->reservedNumber) << c.name;
        // Str turns null into "(null)" on both sides, so two absent names compare equal and no
        // string is built from a null pointer.
        EXPECT_EQ(Str(c.mlfName), Str(file->mlfName)) << c.name;
        EXPECT_EQ(Str(c.parentName), Str(file->parentName)) << c.name;
        EXPECT_EQ(doc.Beside("a"), Str(file->name)) << c.name;  // "/a" is missing: moved beside
    }
}

// The same version steps as for file entries, but a pass has an arrow in place of the blend word
// and no numbers. The version 1 row checks the defaults: linear, RGB and not multi-layer.
TEST(DocumentReaderTest, SpecialPassesByVersion) {
    const struct {
        int version;
        const char* pass;
        int32_t sequence, linear, straight, rgb, notMlf;
        const char* mlfName;
    } cases[] = {
        {1, "FILE <-> STRAIGHT \"/r/p.exr\"", 0, 1, 1, 1, 1, nullptr},
        {4, "FSEQ <-> NONE PREMUL \"/r/p.exr\"", 1, 0, 0, 1, 1, nullptr},
        {6, "FILE <-> LINEAR PREMUL GREY MLF NOPARENT \"/r/l.psd\" \"/r/p.exr\"", 0, 1, 0, 0, 0,
         "/r/l.psd"},
    };
    for (const auto& c : cases) {
        // An empty composition comes first because the settings end only at the word COMPOSITION;
        // a pass cannot be the first block.
        Document doc(
            "KARVOS 9X COMPOSITION\nRESOLUTION 640 480 FROM 0 TO 9 RANGE 10 FPS 25 "
            "VERSION " +
            std::to_string(c.version) + "\nCOMPOSITION NRM \"A\" {}\n" + c.pass + "\n");
        ASSERT_EQ(1, doc.result) << c.pass << ", line " << doc.parser.line;
        CFileItem* pass = FileAt(doc.model.files, 0);
        ASSERT_NE(nullptr, pass) << c.pass;
        EXPECT_EQ(c.sequence, pass->isSequence) << c.pass;
        EXPECT_EQ(c.linear, pass->linear) << c.pass;
        EXPECT_EQ(c.straight, pass->straightAlpha) << c.pass;
        EXPECT_EQ(c.rgb, pass->rgb) << c.pass;
        EXPECT_EQ(c.notMlf, pass->notMultiLayerFile) << c.pass;
        EXPECT_EQ(Str(c.mlfName), Str(pass->mlfName)) << c.pass;
        // The same for each version, so no column is needed: nothing in the text of a pass can set
        // the layer index or the blend mode.
        EXPECT_EQ(-1, pass->layerIndex);
        EXPECT_EQ(0, pass->blendMode);
        EXPECT_EQ(doc.Beside("p.exr"), Str(pass->name)) << c.pass;
    }
}

// Tries the deepest nesting allowed and one level more. A changed limit needs the two depths
// changed with it, or the loop no longer tests both sides.
TEST(DocumentReaderTest, CompositionsNestAtMost256Deep) {
    for (int depth : {256, 257}) {
        std::string content = kHeaderAndSettings;
        for (int i = 0; i < depth; ++i) content += "COMPOSITION NRM \"L\" {\n";
        for (int i = 0; i < depth; ++i) content += "}\n";
        Document doc(content);
        if (depth <= CComposition::kMaxDepth) {
            ASSERT_EQ(1, doc.result);
            CComposition* deepest = CompAt(doc.model.compositions, 0);
            // Starts at 1 because the top composition is already level 1; 255 steps down reach
            // level 256, whose Depth() must then be 256.
            for (int i = 1; i < depth; ++i) deepest = CompAt(deepest->children, 0);
            ASSERT_NE(nullptr, deepest);
            EXPECT_EQ(depth, deepest->Depth());
            EXPECT_EQ(0, deepest->children.count);
        } else {
            EXPECT_EQ(0, doc.result);
            EXPECT_EQ(2 + depth, doc.parser.line);  // at the word of the level too deep
            EXPECT_EQ("compositions nested too deeply", doc.parser.stopReason);
        }
    }
}

// The first object changes the rules: from then on a token that starts no object ends the document
// successfully, where the same token between compositions would be an error. This is why a later
// COMPOSITION is ignored and a lower-case "null" is not reported. After MARKER "M" 1 the number 2
// ends the reading in the same way. An error inside an object block still fails, and the
// unfinished object stays counted.
TEST(DocumentReaderTest, ObjectSection) {
    const struct {
        const char* name;
        std::string objects;  // from line 4
        int result;
        int64_t line;
        int count;
        const char* reason;
    } cases[] = {
        {"anything after a block ends the document", "NULL \"N\" {}\nCOMPOSITION NRM \"X\" {}\n", 1,
         0, 1, ""},
        {"a number after a block ends it too", "MARKER \"M\" 1 2 3\n", 1, 0, 1, ""},
        {"every kind",
         "CAMERA \"C\" {}\nLIGHT \"L\" {}\nNULL \"N\" {}\nNULL2 \"S\" {}\nMARKER \"M\" 4\n", 1, 0,
         5, ""},
        {"a failing block stays in the list", "NULL \"N\" {}\nLIGHT \"L\" { WHAT }\n", 0, 5, 2,
         "unknown word in a LIGHT block (found \"WHAT\")"},
        {"object keywords are exact", "NULL \"N\" {}\nnull \"n\" {}\n", 1, 0, 1, ""},
    };
    for (const auto& c : cases) {
        Document doc(kHeaderAndSettings + std::string("COMPOSITION NRM \"A\" {}\n") + c.objects);
        EXPECT_EQ(c.result, doc.result) << c.name;
        if (c.result == 0) {
            EXPECT_EQ(c.line, doc.parser.line) << c.name;
        }
        EXPECT_EQ(c.reason, doc.parser.stopReason) << c.name;
        EXPECT_EQ(c.count, doc.model.sceneObjects.count) << c.name;
    }
}

// Reads the example from its real place in the source tree, since its names are resolved against
// the folder of the document. Many checks are lower limits, so the example can grow without a
// change here, but it must keep at least one of each feature looked for.
TEST(DocumentReaderTest, TheExampleShotReadsWhole) {
    const std::string path = std::string(KARVOS_SOURCE_DIR) + "/examples/shot.aec";
    ASCIIParser parser;
    ASSERT_EQ(0, parser.Init(Filename(path.c_str()), nullptr, 1, 0)) << path;
    tagProjectSettings model;
    ASSERT_EQ(1, model.Read(parser)) << "stopped in line " << parser.line;
    // 1 is the default, so another value proves that the example sets ASPECT itself.
    EXPECT_NE(1.0f, model.aspect);
    EXPECT_GE(model.version, 3);
    ASSERT_EQ(2, model.compositions.count);
    CComposition* first = CompAt(model.compositions, 0);
    CComposition* nested = nullptr;
    // Looks one level down; with several nested compositions the last one is kept.
    for (CCompoChild* c = first->children.First(); c; c = first->children.Next(c)) {
        if (c->Composition() != nullptr) nested = c->Composition();
    }
    ASSERT_NE(nullptr, nested);

    // Names point beside the document after reading; some of those files exist, some not.
    const std::string dir = std::string(KARVOS_SOURCE_DIR) + "/examples/";
    int existing = 0, missing = 0, sequences = 0;
    // An ASSERT inside the lambda leaves just the lambda, so a bad name fails the test while the
    // loops go on to the other files.
    auto look = [&](const CFileItem* file) {
        ASSERT_NE(nullptr, file->name);
        // With a start position of 0, rfind can match at the beginning alone, which makes this a
        // test that the name starts with the examples folder.
        ASSERT_EQ(0, std::string(file->name).rfind(dir, 0)) << file->name;
        // Opening the file decides which of the two counters goes up. Both must end above 0, so
        // the example has to name files that exist as well as some that do not.
        BaseFile probe;
        (probe.Open(Filename(file->name), nullptr, 0, 0) ? existing : missing) += 1;
        // The flag is 0 or 1 and can be added up directly.
        sequences += file->isSequence;
    };
    // Children that are compositions are skipped in the inner loop, so the nested one is listed
    // here to have its own files looked at.
    for (CComposition* comp : {first, nested, CompAt(model.compositions, 1)}) {
        for (CCompoChild* c = comp->children.First(); c; c = comp->children.Next(c)) {
            if (c->File() != nullptr) look(c->File());
        }
    }
    for (CCompoChild* c = model.files.First(); c; c = model.files.Next(c)) look(c->File());
    EXPECT_GE(existing, 1);
    EXPECT_GE(missing, 1);
    EXPECT_GE(sequences, 1);
    EXPECT_GE(model.files.count, 1);

    // The chain of casts below counts an object under the first type that fits. Null layers and
    // solids are both CNull and are told apart by nullLayer.
    int cameras = 0, nulls = 0, solids = 0, markers = 0;
    std::vector<int32_t> lightTypes;
    for (CSceneObject* o = model.sceneObjects.First(); o; o = model.sceneObjects.Next(o)) {
        if (auto* camera = dynamic_cast<CCamera*>(o)) {
            ++cameras;
            // Counts runs of keys with the same segment value: it begins with one run and adds one
            // wherever neighbours differ. Keys in segments 0 0 1 1 give 2, the least the example's
            // camera must have.
            int segments = 1;
            for (int64_t i = 1; i < camera->keyCount; ++i) {
                segments += camera->keys[i]->segment != camera->keys[i - 1]->segment;
            }
            EXPECT_GE(segments, 2);
        } else if (auto* light = dynamic_cast<CLight*>(o)) {
            lightTypes.push_back(light->lightType);
            if (light->lightType == 1) {
                EXPECT_GE(light->keyCount, 2);  // keyframed spot
            }
        } else if (dynamic_cast<CNull*>(o) != nullptr) {
            (o->nullLayer ? nulls : solids) += 1;
        } else if (dynamic_cast<Marker2*>(o) != nullptr) {
            ++markers;
        }
    }
    EXPECT_EQ(1, cameras);
    // The whole vector is compared, so the number of lights and their order in the document
    // matter, not just which types occur.
    EXPECT_EQ((std::vector<int32_t>{1, 0, 2}), lightTypes);  // spot, point, parallel
    EXPECT_GE(nulls, 1);
    EXPECT_GE(solids, 1);
    EXPECT_GE(markers, 1);
}
