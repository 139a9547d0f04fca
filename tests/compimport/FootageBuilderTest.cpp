/*
 * Checks how a FILE or FSEQ entry of a composition document becomes a footage item in a simulated
 * host: its name, size, duration, layer key, sequence options and interpretation. Some tests
 * import a whole document text through HostBench and then look at what the host holds. Others read
 * a Document and call CreateFootageItem and then InterpretFootage themselves, to reach the state
 * between the two or the code each returns. An entry named with "@/" finds a file only if the test
 * has written it into the bench first; otherwise the host gets a placeholder. Each table case has
 * a bench of its own, so no host state passes from one case to the next.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "compimport/CFileItem.h"
#include "compimport/DocumentFixture.h"
#include "compimport/FootageProbe.h"
#include "compimport/ImportFixture.h"

using fixture::Document;
using fixture::FileAt;
using fixture::HostBench;

namespace {

// An RLA or RPF header of 24 bytes whose matte-channel count is the bytes hi, lo.
std::string RlaHeader(unsigned char hi, unsigned char lo) {
    // The filler is nonzero on purpose: the count sits at offsets 22 and 23, and a probe that read
    // two other bytes of the filler would find a matte channel where the test declares none.
    std::string header(22, '\x11');
    header += static_cast<char>(hi);
    header += static_cast<char>(lo);
    return header + "rest of the header";
}

}  // namespace

// The name starts after the last separator, whichever of slash, backslash or colon that is, and is
// then cut from the end.
TEST(FootageBuilderTest, PlaceholderNameIsTheBaseNameCutTo31Bytes) {
    struct Case {
        const char* name;
        const char* expected;
    };
    // In the mixed path the colon comes last, so "plate.png" is left and not "mixed:plate.png". A
    // path that ends in a separator gives an empty name. The 40 digits keep their first 31: three
    // runs of 0 to 9 and one more 0.
    const Case cases[] = {
        {"/farm/renders/plate.png", "plate.png"},
        {"Volume:renders:plate.png", "plate.png"},
        {"C:\\farm\\plate.png", "plate.png"},
        {"C:\\farm/mixed:plate.png", "plate.png"},
        {"plate.png", "plate.png"},
        {"/farm/", ""},
        // Cut by bytes.
        {"/farm/0123456789012345678901234567890123456789", "0123456789012345678901234567890"},
        // The backslash of an escape separates like any other.
        {"/farm/caf\\u00e9.png", "u00e9.png"},
    };
    for (const Case& c : cases) {
        // One byte more than the longest name, for the terminator.
        char out[kPlaceholderNameBytes + 1];
        // Without this fill a terminator that was never written could go unnoticed, as the stack
        // may hold a zero there by chance; with it the comparison runs into the X bytes.
        std::memset(out, 'X', sizeof out);
        PlaceholderName(c.name, out);
        EXPECT_STREQ(c.expected, out) << c.name;
    }
}

// A placeholder has no file to take its properties from, so its size and duration come from the
// document's settings.
TEST(FootageBuilderTest, MissingFileBecomesAPlaceholderOfTheShot) {
    HostBench bench;
    const std::string base = "0123456789012345678901234567890123456789";  // 40 bytes
    ASSERT_EQ(0, bench.ImportText(
                     "KARVOS 9X COMPOSITION\nRESOLUTION 1920 1080 FROM 10 TO 19 RANGE 10 FPS 25\n"
                     "COMPOSITION NRM \"A\" {}\n"
                     "FSEQ <-> PREMUL \"/farm/" +
                     base + "\"\n"));
    const simhost::Item* folder = bench.Find("Special Passes");
    ASSERT_NE(nullptr, folder);
    // Must stop the test on failure, since the next line indexes the first child.
    ASSERT_EQ(1u, folder->children.size());
    const simhost::Item& item = bench.host.GetItem(folder->children[0]);
    EXPECT_EQ(simhost::ItemKind::kPlaceholder, item.kind);
    EXPECT_EQ(base.substr(0, 31), item.name);
    const simhost::Footage* footage = bench.host.FootageOf(item.id);
    EXPECT_EQ(1920, footage->width);
    EXPECT_EQ(1080, footage->height);
    // FROM 10 TO 19 is 10 frames. At 100 ticks a frame that makes 1000, over a scale of 25 * 100 =
    // 2500, which is 0.4 seconds.
    EXPECT_EQ(1000, footage->duration.value);
    EXPECT_EQ(2500u, footage->duration.scale);
    EXPECT_TRUE(bench.host.AccountingClean());
}

// What an existing file is imported with: a layer key for a layer of a multi-layer file,
// sequence options for a sequence, and the sequence's frame rate in its interpretation.
TEST(FootageBuilderTest, LayerKeysAndSequenceOptions) {
    struct Case {
        const char* name;
        const char* range;
        const char* entry;
        bool layerKey;
        // Compared only when layerKey is set, as allInFolder is only when sequence is.
        int layerIndex;
        bool sequence;
        bool allInFolder;
    };
    // The word MLF decides on the layer key, not the number after NOPARENT: the plain file also
    // carries a 4 but is NMLF and gets no key. FSEQ decides on the sequence options, and the frame
    // range only on whether the whole folder is taken.
    const Case cases[] = {
        {"sequence", "FROM 0 TO 9", "FSEQ NRM LINEAR PREMUL RGB NMLF NOPARENT 0 0 \"@/s_0001.png\"",
         false, 0, true, true},
        // One frame: only that file.
        {"one-frame sequence", "FROM 3 TO 3",
         "FSEQ NRM LINEAR PREMUL RGB NMLF NOPARENT 0 0 \"@/s_0001.png\"", false, 0, true, false},
        {"layer of a multi-layer file", "FROM 0 TO 9",
         "FILE NRM LINEAR PREMUL RGB MLF NOPARENT 4 7 \"@/layers.psd\" \"@/layers.psd\"", true, 4,
         false, false},
        {"multi-layer sequence", "FROM 0 TO 9",
         "FSEQ NRM LINEAR PREMUL RGB MLF NOPARENT 2 0 \"@/layers.psd\" \"@/layers.psd\"", true, 2,
         true, true},
        {"plain file", "FROM 0 TO 9",
         "FILE NRM LINEAR PREMUL RGB NMLF NOPARENT 4 0 \"@/s_0001.png\"", false, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HostBench bench;
        // Both files exist in every case, because a missing one would turn into a placeholder and
        // leave no import options to check.
        bench.Write("s_0001.png", "x");
        bench.Write("layers.psd", "x");
        ASSERT_EQ(0, bench.ImportText(std::string("KARVOS 9X COMPOSITION\nRESOLUTION 64 48 ") +
                                      c.range + " RANGE 10 FPS 24 VERSION 6\n" +
                                      "COMPOSITION NRM \"A\" {\n" + c.entry + "\n}\n"));
        const std::vector<const simhost::Layer*> layers =
            bench.host.LayersOf(bench.Find("A|A")->id);
        ASSERT_EQ(1u, layers.size());
        const simhost::Footage* footage = bench.host.FootageOf(layers[0]->source);
        ASSERT_FALSE(footage->placeholder);

        ASSERT_EQ(c.layerKey, footage->layer_key.has_value());
        if (c.layerKey) {
            const AEGP_FootageLayerKey& key = *footage->layer_key;
            // The layer is chosen by its index alone: the id stays at -1 and the name is empty.
            EXPECT_EQ(-1, key.layer_idL);
            EXPECT_EQ(c.layerIndex, key.layer_indexL);
            // The whole array is compared, so stray bytes behind a first terminator fail too.
            EXPECT_EQ(std::string(sizeof key.nameAC, '\0'),
                      std::string(key.nameAC, sizeof key.nameAC));
            EXPECT_EQ(AEGP_LayerDrawStyle_DOCUMENT_BOUNDS, key.layer_draw_style);
        }
        ASSERT_EQ(c.sequence, footage->sequence.has_value());
        if (c.sequence) {
            EXPECT_EQ(c.allInFolder ? 1 : 0, footage->sequence->all_in_folderB);
            EXPECT_EQ(0, footage->sequence->force_alphabeticalB);
            // No frame limits are handed over, not even for the one-frame sequence, which is held
            // to its file by all_in_folderB alone.
            EXPECT_EQ(-1, footage->sequence->start_frameL);
            EXPECT_EQ(-1, footage->sequence->end_frameL);
        }
        // 24 is the document's FPS. A file that is no sequence keeps 0, so its rate is not
        // conformed.
        EXPECT_EQ(c.sequence ? 24.0 : 0.0, footage->interp.conform_fpsF);
        EXPECT_EQ(c.sequence, footage->interp.motion_dB != 0);
    }
}

// Alpha of the special passes: premultiplied as the entry says, unless an RLA or RPF file
// declares no matte channel.
TEST(FootageBuilderTest, AlphaFlagsAndTheRlaMatteProbe) {
    struct Case {
        const char* file;
        const std::string* content;  // null: no such file
        const char* alpha;
        AEGP_AlphaFlags flags;
    };
    const std::string noMatte = RlaHeader(0, 0);
    const std::string matteHigh = RlaHeader(1, 0);
    const std::string matteLow = RlaHeader(0, 1);
    // 22 filler bytes and the high byte of the count. A count that cannot be read whole is not
    // taken for zero, so the entry's PREMUL stands.
    const std::string cutShort = noMatte.substr(0, 23);  // ends inside the count
    // A zero count overrides PREMUL and STRAIGHT alike, and one nonzero byte, high or low, is
    // enough to leave the entry's word in force. The extension is matched without regard to case
    // but as a whole: "xrla" is not probed although its bytes declare no matte.
    const Case cases[] = {
        {"a.rla", &noMatte, "PREMUL", AEGP_AlphaIgnore},
        {"b.RPF", &noMatte, "STRAIGHT", AEGP_AlphaIgnore},
        {"c.Rla", &matteHigh, "PREMUL", AEGP_AlphaPremul},
        {"d.rpf", &matteLow, "STRAIGHT", 0},
        {"short.rla", &cutShort, "PREMUL", AEGP_AlphaPremul},
        {"gone.rla", nullptr, "PREMUL", AEGP_AlphaPremul},
        {"plate.xrla", &noMatte, "PREMUL", AEGP_AlphaPremul},
        {"plate.png", &noMatte, "PREMUL", AEGP_AlphaPremul},
        {"plate.png", &noMatte, "STRAIGHT", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.alpha);
        HostBench bench;
        if (c.content) bench.dir.Write(c.file, *c.content);
        ASSERT_EQ(0, bench.ImportText(std::string(fixture::kSettings) +
                                      "COMPOSITION NRM \"A\" {}\n"
                                      "FILE <-> " +
                                      c.alpha + " \"@/" + c.file + "\"\n"));
        const simhost::Item* folder = bench.Find("Special Passes");
        ASSERT_NE(nullptr, folder);
        ASSERT_EQ(1u, folder->children.size());
        EXPECT_EQ(c.flags, bench.host.FootageOf(folder->children[0])->interp.al.flags);
    }
}

// The interpretation changes only what the document decides: the premultiplied flag, the
// fields and the pixel aspect; the rest stays as the host had it.
TEST(FootageBuilderTest, InterpretationKeepsWhatTheDocumentDoesNotDecide) {
    struct Case {
        const char* fields;
        FIEL_Type type;
        FIEL_Order order;
    };
    // The host is set to lower field first beforehand, so NONE must leave that order while
    // changing the type, and EVEN is the case that shows the order being written.
    const Case cases[] = {
        {"NONE", FIEL_Type_FRAME_RENDERED, FIEL_Order_LOWER_FIRST},  // order left alone
        {"EVEN", FIEL_Type_INTERLACED, FIEL_Order_UPPER_FIRST},
        {"ODD", FIEL_Type_INTERLACED, FIEL_Order_LOWER_FIRST},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        HostBench bench;
        bench.Write("plate.png", "x");
        // The document is read without importing it, so that the test can change the host's
        // interpretation between creating the item and interpreting it.
        Document doc(bench.Expand(std::string("KARVOS 9X COMPOSITION\nRESOLUTION 64 48 FROM 0 TO 9 "
                                              "RANGE 10 FPS 25 ASPECT 1.5 FIELDS ") +
                                  c.fields +
                                  "\nCOMPOSITION NRM \"A\" {}\n"
                                  "FILE <-> STRAIGHT \"@/plate.png\"\n"));
        ASSERT_EQ(1, doc.result);
        CFileItem* file = FileAt(doc.model.files, 0);
        ASSERT_NE(nullptr, file);

        AEGP_SuiteHandler handler(bench.host.BasicSuite());
        AEGP_ItemH item = nullptr;
        ASSERT_EQ(
            0, file->CreateFootageItem(&handler, bench.host.RootFolderHandle(), &doc.model, &item));
        // What the host had before: premultiplied, inverted, interlaced lower field first.
        const AEGP_FootageSuite5* footage = handler.FootageSuite5();
        AEGP_FootageInterp before = {};
        ASSERT_EQ(0, footage->AEGP_GetFootageInterpretation(item, 0, &before));
        // The document says STRAIGHT: the premultiplied flag must go while the inverted one stays,
        // which shows that single bits are changed and not the whole field.
        before.al.flags = AEGP_AlphaPremul | AEGP_AlphaInverted;
        before.il.type = FIEL_Type_INTERLACED;
        before.il.order = FIEL_Order_LOWER_FIRST;
        // The document has no say in looping, so this value must come through untouched.
        before.loop.loops = 3;
        ASSERT_EQ(0, footage->AEGP_SetFootageInterpretation(item, 0, &before));

        EXPECT_EQ(0, file->InterpretFootage(&handler, item, &doc.model, file->name));
        const AEGP_FootageInterp& after = bench.host.FootageOf(bench.host.ItemOf(item)->id)->interp;
        EXPECT_EQ(AEGP_AlphaInverted, after.al.flags);
        EXPECT_EQ(c.type, FIEL_Type{after.il.type});  // packed: read by value
        EXPECT_EQ(c.order, FIEL_Order{after.il.order});
        // ASPECT 1.5 becomes the ratio 150 to 100.
        EXPECT_EQ(150, after.pix_aspect_ratio.num);
        EXPECT_EQ(100u, after.pix_aspect_ratio.den);
        EXPECT_EQ(3, after.loop.loops);
        EXPECT_TRUE(bench.host.MessageTexts().empty());
    }
}

// Each host call on the way is made to fail in turn; the error must come back from the method that
// made the call, with the message, if there is one, shown there.
TEST(FootageBuilderTest, FailuresPassTheHostsCodeUp) {
    struct Case {
        const char* op;
        bool interpreting;  // the call belongs to InterpretFootage
    };
    const Case cases[] = {
        {"AEGP_NewFootage", false},
        {"AEGP_AddFootageToProject", false},
        {"AEGP_GetFootageInterpretation", true},
        {"AEGP_SetFootageInterpretation", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        HostBench bench;
        bench.Write("plate.png", "x");
        Document doc(bench.Expand(std::string(fixture::kSettings) +
                                  "COMPOSITION NRM \"A\" {}\nFILE <-> PREMUL \"@/plate.png\"\n"));
        ASSERT_EQ(1, doc.result);
        CFileItem* file = FileAt(doc.model.files, 0);
        // Set only after the document is read, with a number that merely has to come back
        // unchanged.
        bench.host.FailCall(c.op, 95);

        AEGP_SuiteHandler handler(bench.host.BasicSuite());
        AEGP_ItemH item = nullptr;
        const A_Err created =
            file->CreateFootageItem(&handler, bench.host.RootFolderHandle(), &doc.model, &item);
        // A 0 for the two interpretation calls shows that creating the item does not make them.
        EXPECT_EQ(c.interpreting ? 0 : 95, created);
        // Creating shows nothing; its caller decides.
        EXPECT_TRUE(bench.host.MessageTexts().empty());
        if (c.interpreting) {
            // Unlike creating, interpreting tells the user itself and still returns the code, so a
            // caller that added a message of its own would report the failure twice.
            EXPECT_EQ(95, file->InterpretFootage(&handler, item, &doc.model, file->name));
            EXPECT_EQ(std::vector<std::string>{"Could not interpret footage."},
                      bench.host.MessageTexts());
        }
    }
}
