/*
 * Calls the module's two construct functions and its handlers directly and checks the codes they
 * return and the values they store. The tests of the module info and the function block need no
 * host: they prefill a struct, let the module fill it and compare fields or raw bytes. The handler
 * tests each work on a ModuleHost, passing its basic-data record to the handlers and then reading
 * what the simulated host recorded, such as messages, call counts and unreleased resources. Most
 * checks are rows of a table that one loop runs, so a new handler or fault is usually one more
 * row.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "ModuleHost.h"
#include "aeio/VelmoraHandlers.h"
#include "aeio/VelmoraModule.h"

namespace {

using FuncSlot = void (*)();
// The block is measured in function pointers so that it can be read as a flat array, whatever the
// signature of each member.
constexpr size_t kSlots = sizeof(AEIO_FunctionBlock4) / sizeof(FuncSlot);

// Handlers have different signatures, so their pointers cannot be compared with each other
// directly. Each is turned into the common FuncSlot type, which is only compared and never called.
template <class F>
FuncSlot Slot(F f) {
    FuncSlot slot;
    static_assert(sizeof(f) == sizeof(slot), "a slot is one function pointer");
    // Copying the bytes keeps the pointer's representation as it is, the same form the test later
    // reads out of the block. The size check above keeps the copy within both objects.
    std::memcpy(&slot, &f, sizeof slot);
    return slot;
}

TEST(VelmoraModule, DescribesTheModule) {
    AEIO_ModuleInfo info;
    // Fields the module does not write stay zero, so the zero checks further down hold for entries
    // that were cleared and for entries that were left alone.
    std::memset(&info, 0, sizeof info);
    ASSERT_EQ(VelmoraConstructModuleInfo(&info), 0);

    EXPECT_EQ(info.sig, 0x564C4D20);  // 'VLM '
    EXPECT_STREQ(info.name, "Velmora 3D");
    // Bits 0, 2, 3, 6, 16 and 25, and AEIO_MFlag_HSF_AWARE: the module sets the pixel aspect.
    EXPECT_EQ(info.flags, 0x0201004Du | 0x400000u);
    EXPECT_EQ(info.flags2, 0u);
    EXPECT_EQ(info.max_width, 320);
    EXPECT_EQ(info.max_height, 240);
    EXPECT_EQ(info.num_filetypes, 1);
    EXPECT_EQ(info.num_extensions, 1);
    EXPECT_EQ(info.num_clips, 0);
    EXPECT_EQ(info.create_kind.type, 0x564C4D20);
    EXPECT_EQ(info.create_kind.creator, 0x4B395831);  // 'K9X1'

    // The extension alone is four bytes; a file kind holding it has four zero bytes after it.
    const char expected[8] = {'.', 'v', 'l', 'm', 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(&info.create_ext, expected, 4), 0);
    // Unlike the extension alone, these two entries are compared over eight bytes, so a stray byte
    // after the four characters fails here.
    for (const AEIO_FileKind* kind : {&info.read_kinds[1], &info.read_kinds[2]}) {
        EXPECT_EQ(std::memcmp(kind, expected, 8), 0);
    }
    EXPECT_EQ(info.read_kinds[0].mac.type, 0x564C4D20);
    EXPECT_EQ(info.read_kinds[0].mac.creator, -1) << "any creator";

    // One buffer of a file kind's size serves both loops below; an auxiliary extension entry must
    // therefore be at least that large for the comparison to stay inside it.
    const unsigned char zeros[sizeof(AEIO_FileKind)] = {};
    // Entries 0 to 2 are checked above, so the unused ones start at 3.
    for (int i = 3; i < AEIO_MAX_TYPES; ++i) {
        EXPECT_EQ(std::memcmp(&info.read_kinds[i], zeros, sizeof zeros), 0) << "read kind " << i;
    }
    EXPECT_EQ(info.num_aux_extensionsS, 0);
    for (int i = 0; i < AEIO_MAX_AUX_EXT; ++i) {
        EXPECT_EQ(std::memcmp(&info.aux_ext[i], zeros, sizeof zeros), 0) << "aux extension " << i;
    }
}

TEST(VelmoraModule, FillsTheFirstFortySixSlotsInBlockOrder) {
    // The 46 handlers and the three null members checked at the end make up these 49 slots. A
    // block of another size stops the test here, before the table is compared with the wrong
    // layout.
    ASSERT_EQ(kSlots, 49u);
    AEIO_FunctionBlock4 funcs;
    std::memset(&funcs, 0xAB, sizeof funcs);  // whatever the caller left there
    ASSERT_EQ(VelmoraConstructFunctionBlock(&funcs), 0);

    // The position in this list is the slot number: InitInSpecFromFile is slot 0,
    // My_DrawSparseFrame slot 8 and My_UserAudioOptionsDialog slot 45. Reordering two lines
    // changes what the test demands of the block.
    const FuncSlot expected[] = {
        Slot(InitInSpecFromFile),
        Slot(My_InitInSpecInteractive),
        Slot(My_DisposeInSpec),
        Slot(My_FlattenOptions),
        Slot(My_InflateOptions),
        Slot(My_SynchInSpec),
        Slot(My_GetActiveExtent),
        Slot(My_GetInSpecInfo),
        Slot(My_DrawSparseFrame),
        Slot(My_GetDimensions),
        Slot(My_GetDuration),
        Slot(My_GetTime),
        Slot(My_GetSound),
        Slot(My_InqNextFrameTime),
        Slot(My_InitOutputSpec),
        Slot(My_GetFlatOutputOptions),
        Slot(My_DisposeOutputOptions),
        Slot(My_UserOptionsDialog),
        Slot(My_GetOutputInfo),
        Slot(My_OutputInfoChanged),
        Slot(My_SetOutputFile),
        Slot(My_StartAdding),
        Slot(My_AddFrame),
        Slot(My_EndAdding),
        Slot(My_OutputFrame),
        Slot(My_WriteLabels),
        Slot(My_GetSizes),
        Slot(My_Flush),
        Slot(My_AddSoundChunk),
        Slot(My_Idle),
        Slot(My_GetDepths),
        Slot(My_GetOutputSuffix),
        Slot(My_SeqOptionsDlg),
        Slot(My_GetNumAuxChannels),
        Slot(My_GetAuxChannelDesc),
        Slot(My_DrawAuxChannel),
        Slot(My_FreeAuxChannel),
        Slot(My_NumAuxFiles),
        Slot(My_GetNthAuxFileSpec),
        Slot(My_CloseSourceFiles),
        Slot(My_CountUserData),
        Slot(My_SetUserData),
        Slot(My_GetUserData),
        Slot(My_AddMarker),
        Slot(My_VerifyFileImportable),
        Slot(My_UserAudioOptionsDialog),
    };
    // The loop below runs to a literal 46, so this ties that bound to the length of the table.
    static_assert(sizeof expected / sizeof expected[0] == 46, "46 handlers");
    FuncSlot slots[kSlots];
    std::memcpy(slots, &funcs, sizeof slots);
    for (size_t i = 0; i < 46; ++i) {
        EXPECT_EQ(slots[i], expected[i]) << "slot " << i;
    }
    // Spot checks by name, so that a shifted table shows which slot moved.
    EXPECT_EQ(Slot(funcs.AEIO_DrawSparseFrame), Slot(My_DrawSparseFrame));
    EXPECT_EQ(Slot(funcs.AEIO_VerifyFileImportable), Slot(My_VerifyFileImportable));
    // The block was filled with 0xAB beforehand, so a null here must have been written by the
    // construct function; a skipped member would still hold the fill pattern.
    EXPECT_EQ(funcs.AEIO_AddMarker2, nullptr);
    EXPECT_EQ(funcs.AEIO_AddMarker3, nullptr);
    EXPECT_EQ(funcs.AEIO_GetMimeType, nullptr);
}

TEST(VelmoraModule, FixedAnswersOfTheHandlers) {
    fixture::ModuleHost m;
    ASSERT_EQ(m.registered, 0);
    AEIO_BasicData* bd = m.Basic();
    AEIO_InSpecH in = m.host.NewInSpec();
    AEIO_OutSpecH out = m.host.NewOutSpec("/tmp/out.vlm");
    // The cases below capture these locals by reference and share them, so a value one handler
    // stores is what the next one finds. They must be declared before the table and outlive the
    // loop that runs it.
    A_Time t{0, 30};
    A_LRect rect{};
    A_Boolean flag = 0;
    A_long number = 0;
    AEIO_Handle handle = nullptr;
    AEGP_MemHandle memH = nullptr;
    PF_EffectWorld world{};
    PF_ChannelDesc desc{};
    AEIO_LabelFlags labelFlags = 0;
    A_u_longlong size = 0;
    A_char suffix[8] = {};
    AEIO_RationalScale rs{{1, 1}, {1, 1}};
    AEIO_DrawFramePB pb{};

    struct Case {
        const char* handler;
        // Wrapping each call in a function without parameters lets handlers with different
        // argument lists share one table.
        std::function<A_Err()> call;
        A_Err expected;
    };
    // This return code tells the host to do its own default handling, while 0 means the handler
    // dealt with the call itself.
    constexpr A_Err kHost = AEIO_Err_USE_DFLT_CALLBACK;
    const Case cases[] = {
        {"InitInSpecInteractive", [&] { return My_InitInSpecInteractive(bd, in); }, 0},
        {"SynchInSpec", [&] { return My_SynchInSpec(bd, in, &flag); }, kHost},
        {"GetActiveExtent", [&] { return My_GetActiveExtent(bd, in, &t, &rect); }, kHost},
        {"GetDimensions", [&] { return My_GetDimensions(bd, in, &rs, &number, &number); }, kHost},
        {"GetDuration", [&] { return My_GetDuration(bd, in, &t); }, kHost},
        {"GetTime", [&] { return My_GetTime(bd, in, &t); }, kHost},
        {"GetSound", [&] { return My_GetSound(bd, in, 0, nullptr, &t, &t, 0, 0, nullptr); }, kHost},
        {"InqNextFrameTime", [&] { return My_InqNextFrameTime(bd, in, &t, 1, &flag, &t); }, kHost},
        {"InitOutputSpec", [&] { return My_InitOutputSpec(bd, out, &flag); }, kHost},
        {"GetFlatOutputOptions", [&] { return My_GetFlatOutputOptions(bd, out, &handle); }, kHost},
        {"DisposeOutputOptions", [&] { return My_DisposeOutputOptions(bd, nullptr); }, 0},
        {"OutputInfoChanged", [&] { return My_OutputInfoChanged(bd, out); }, kHost},
        {"SetOutputFile", [&] { return My_SetOutputFile(bd, out, nullptr); }, kHost},
        {"StartAdding", [&] { return My_StartAdding(bd, out, 0); }, 0},
        {"AddFrame", [&] { return My_AddFrame(bd, out, 0, 1, &world, nullptr, 0, nullptr); }, 0},
        {"EndAdding", [&] { return My_EndAdding(bd, out, 0); }, 0},
        {"OutputFrame", [&] { return My_OutputFrame(bd, out, &world); }, 0},
        {"WriteLabels", [&] { return My_WriteLabels(bd, out, &labelFlags); }, kHost},
        {"GetSizes", [&] { return My_GetSizes(bd, out, &size, &size); }, kHost},
        {"Flush", [&] { return My_Flush(bd, out); }, 0},
        {"AddSoundChunk", [&] { return My_AddSoundChunk(bd, out, &t, 0, nullptr); }, 0},
        {"Idle", [&] { return My_Idle(bd, 0, &number); }, 0},
        {"GetOutputSuffix", [&] { return My_GetOutputSuffix(bd, out, suffix); }, kHost},
        {"GetAuxChannelDesc", [&] { return My_GetAuxChannelDesc(bd, in, 0, &desc); }, 0},
        {"DrawAuxChannel", [&] { return My_DrawAuxChannel(bd, in, 0, &pb, nullptr); }, 0},
        {"FreeAuxChannel", [&] { return My_FreeAuxChannel(bd, in, nullptr); }, 0},
        {"CloseSourceFiles", [&] { return My_CloseSourceFiles(bd, in); }, 0},
        {"SetUserData", [&] { return My_SetUserData(bd, out, 0, 0, nullptr); }, 0},
        {"AddMarker", [&] { return My_AddMarker(bd, out, 0, 0, nullptr, nullptr); }, 0},
        {"UserAudioOptionsDialog", [&] { return My_UserAudioOptionsDialog(bd, out, &flag); },
         kHost},
    };
    // The calls run in table order against one host and the same two specs. A mismatch is reported
    // by handler name and the remaining cases still run.
    for (const Case& c : cases) {
        EXPECT_EQ(c.call(), c.expected) << c.handler;
    }
    // The address of this handle went to My_GetFlatOutputOptions, which leaves the work to the
    // host and so must not store anything.
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(memH, nullptr);
    // Checked once after the whole table, so a message or an unbalanced resource from any of the
    // calls shows up here.
    EXPECT_TRUE(m.host.Messages().empty());
    EXPECT_TRUE(m.host.Refusals().empty());
    EXPECT_TRUE(m.host.AccountingClean());
}

TEST(VelmoraModule, HandlersThatStoreAnswers) {
    fixture::ModuleHost m;
    AEIO_BasicData* bd = m.Basic();
    AEIO_InSpecH in = m.host.NewInSpec();

    AEIO_Verbiage verbiage;
    // Without a terminator in the fill, the empty type strings expected below can only come from
    // the handler writing them. The name is set afterwards and must come through unchanged.
    std::memset(&verbiage, 'x', sizeof verbiage);
    std::strcpy(verbiage.name, "texture.vlm");
    EXPECT_EQ(My_GetInSpecInfo(bd, in, &verbiage), 0);
    EXPECT_STREQ(verbiage.name, "texture.vlm");
    EXPECT_STREQ(verbiage.type, "");
    EXPECT_STREQ(verbiage.sub_type, "");

    A_long depths = 0;
    EXPECT_EQ(My_GetDepths(bd, m.host.NewOutSpec("/tmp/o"), &depths), 0);
    EXPECT_EQ(depths, 0x80);

    // What the host reads back is set on success, whatever the value held before: a texture
    // has no auxiliary files or channels and no user data.
    constexpr unsigned char kPoison = 0xCD;
    // The answers differ in type, so each row takes an untyped address and gives the number of
    // bytes to compare there.
    struct Stored {
        const char* handler;
        std::function<A_Err(void* out)> call;
        std::size_t bytes;
        std::vector<unsigned char> expected;
    };
    // A null pointer is compared as bytes too, which relies on the platform representing it as all
    // zero bits.
    const std::vector<unsigned char> zero4(4, 0), null(sizeof(void*), 0);
    const Stored stored[] = {
        {"NumAuxFiles", [&](void* o) { return My_NumAuxFiles(bd, in, static_cast<A_long*>(o)); }, 4,
         zero4},
        {"GetNthAuxFileSpec",
         [&](void* o) {
             return My_GetNthAuxFileSpec(bd, in, 0, 0, static_cast<AEGP_MemHandle*>(o));
         },
         sizeof(void*), null},
        {"GetNumAuxChannels",
         [&](void* o) { return My_GetNumAuxChannels(bd, in, static_cast<A_long*>(o)); }, 4, zero4},
        {"CountUserData",
         [&](void* o) { return My_CountUserData(bd, in, 0, 0, static_cast<A_u_long*>(o)); }, 4,
         zero4},
        {"GetUserData",
         [&](void* o) { return My_GetUserData(bd, in, 0, 0, 0, static_cast<AEIO_Handle*>(o)); },
         sizeof(void*), null},
        {"SeqOptionsDlg",
         [&](void* o) { return My_SeqOptionsDlg(bd, in, static_cast<A_Boolean*>(o)); },
         1,
         {0}},
        {"UserOptionsDialog",
         [&](void* o) {
             return My_UserOptionsDialog(bd, nullptr, nullptr, static_cast<A_Boolean*>(o));
         },
         1,
         {0}},
    };
    for (const Stored& c : stored) {
        // A pointer is the largest answer in the table, so its size is enough for every row.
        unsigned char out[sizeof(void*)];
        std::memset(out, kPoison, sizeof out);
        EXPECT_EQ(c.call(out), 0) << c.handler;
        // Only the bytes of the answer are compared. For NumAuxFiles, four bytes of 0xCD must have
        // become four zeros; what lies after them is not looked at.
        EXPECT_EQ(std::vector<unsigned char>(out, out + c.bytes), c.expected) << c.handler;
    }
    // Any file is importable, also an empty one.
    fixture::TempDir dir;
    const std::u16string empty = fixture::Utf16(dir.Write("empty.vlm", ""));
    // Starting from 0 means the handler has to write the answer itself; any nonzero value counts
    // as yes.
    A_Boolean importable = 0;
    EXPECT_EQ(My_VerifyFileImportable(bd, 0x564C4D20, fixture::Units(empty), &importable), 0);
    EXPECT_NE(importable, 0);

    // Output options the host hands back are released (operator new storage).
    EXPECT_EQ(My_DisposeOutputOptions(bd, ::operator new(32)), 0);

    // The two dialogs speak through the basic-data record's message function (once above
    // with an answer to set, once here without).
    EXPECT_EQ(My_UserOptionsDialog(bd, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(My_SeqOptionsDlg(bd, in, nullptr), 0);
    const std::string user = "Use the message func hanging off the AEIO_BasicData!";
    const std::string seq = "IO: Here's my sequence options dialog!";
    // The first two texts come from the table, where SeqOptionsDlg stands before
    // UserOptionsDialog, and the last two from the direct calls in the opposite order. Since the
    // whole list is compared, it also shows that no other handler in this test spoke.
    EXPECT_EQ(m.host.MessageTexts(), (std::vector<std::string>{seq, user, user, seq}));
    for (const simhost::Message& message : m.host.Messages()) {
        EXPECT_EQ(message.number, message.text == user ? 1 : 0);
        EXPECT_STREQ(message.from, "msg_func");
    }
}

// My_GetOutputInfo has to pass the failing call's code on unchanged; 7 and 8 are arbitrary values
// that can be told apart from each other and from the missing-suite error.
TEST(VelmoraModule, OutputInfoAsksForThePathAndReleasesIt) {
    struct Case {
        const char* what;
        std::function<void(simhost::Host&)> fault;
        A_Err expected;
    };
    const Case cases[] = {
        {"the host answers", [](simhost::Host&) {}, 0},
        {"the host refuses", [](simhost::Host& h) { h.FailCall("AEGP_GetOutSpecFilePath", 7); }, 7},
        {"the handle cannot be freed",
         [](simhost::Host& h) { h.FailCall("AEGP_FreeMemHandle", 8); }, 8},
        {"no IO Out suite",
         [](simhost::Host& h) { h.SuiteUnavailable(kAEGPIOOutSuite, kAEGPIOOutSuiteVersion4); },
         PF_Err_BAD_CALLBACK_PARAM},
        // Without the suite that frees the path's handle, the path is not asked for at all.
        {"no Memory suite",
         [](simhost::Host& h) { h.SuiteUnavailable(kAEGPMemorySuite, kAEGPMemorySuiteVersion1); },
         PF_Err_BAD_CALLBACK_PARAM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new host for each case keeps injected faults and call counts from carrying over.
        fixture::ModuleHost m;
        // The fault is set only once the module host exists, and before the handler runs.
        c.fault(m.host);
        AEIO_Verbiage verbiage{};
        EXPECT_EQ(My_GetOutputInfo(m.Basic(), m.host.NewOutSpec("/tmp/out.vlm"), &verbiage),
                  c.expected);
        // 516 is the value of PF_Err_BAD_CALLBACK_PARAM, expected when either suite is missing,
        // and then the path must not have been requested. A refused request still counts as one
        // call, so the case expecting 7 wants 1.
        EXPECT_EQ(m.host.CallCount("AEGP_GetOutSpecFilePath"), c.expected == 516 ? 0u : 1u);
        // Suites must be given back on the failing paths as well, including the one where freeing
        // the handle fails.
        EXPECT_TRUE(m.host.GetAccounting().suites_unreleased.empty());
        EXPECT_TRUE(m.host.Messages().empty());
        // When the free itself is made to fail with 8, the path's handle stays outstanding, so
        // clean accounting is required only of the other cases.
        if (c.expected != 8) {
            EXPECT_TRUE(m.host.AccountingClean());
        }
    }
}

}  // namespace
