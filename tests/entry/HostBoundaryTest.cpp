// No exception leaves the plug-in: every function the host calls answers with a code instead,
// whatever its body threw. This program puts its own BoundaryCheckpoint in place of the
// plug-in's empty one, so that each callback can be made to throw where its boundary begins;
// a basic suite whose AcquireSuite throws makes the bodies themselves throw part-way.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <new>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "aeio/VelmoraHandlers.h"
#include "aeio/VelmoraModule.h"
#include "compimport/ImportDriver.h"
#include "entry/EntryPoint.h"
#include "files/TestTempDir.h"
#include "host/HostBoundary.h"
#include "host/PluginGlobals.h"
#include "simhost/SimHost.h"
#include "simhost/TextCodec.h"

namespace {

// What the checkpoint raises. Empty outside a CheckpointThrows scope, so that the callbacks run
// their bodies, as the second test needs.
std::function<void()> g_checkpointThrows;

}  // namespace

// Defined outside the unnamed namespace, because the plug-in's boundary code has to link to it.
void BoundaryCheckpoint() {
    if (g_checkpointThrows) {
        g_checkpointThrows();
    }
}

namespace {

struct ExceptionKind {
    const char* what;
    std::function<void()> raise;
    A_Err code;
};

// The rows fix how a boundary tells exceptions apart. An int is the missing-suite signal only with
// the value PF_Err_BAD_CALLBACK_PARAM; an int of 7 gives the generic code. std::bad_alloc is a
// standard exception too but has its own code, so it must not fall into the general case. The list
// is static, so pointers to its entries stay valid through the runs.
const std::vector<ExceptionKind>& Kinds() {
    static const std::vector<ExceptionKind> kinds = {
        {"the missing-suite signal", [] { throw int(PF_Err_BAD_CALLBACK_PARAM); },
         PF_Err_BAD_CALLBACK_PARAM},
        {"std::bad_alloc", [] { throw std::bad_alloc(); }, A_Err_ALLOC},
        {"a standard exception", [] { throw std::length_error("too long"); }, A_Err_GENERIC},
        {"an int other than the signal", [] { throw int(7); }, A_Err_GENERIC},
        {"an object of no exception class", [] { throw "text"; }, A_Err_GENERIC},
    };
    return kinds;
}

// Arms the checkpoint for one scope.
class CheckpointThrows {
  public:
    explicit CheckpointThrows(const std::function<void()>& raise) { g_checkpointThrows = raise; }
    // Clears the function instead of restoring an earlier one, so these scopes must not be nested.
    ~CheckpointThrows() { g_checkpointThrows = nullptr; }
    CheckpointThrows(const CheckpointThrows&) = delete;
    CheckpointThrows& operator=(const CheckpointThrows&) = delete;
};

// Calls a handler with every argument zero or null: with its boundary in place the body never
// runs, so the arguments do not matter.
template <class... Args>
A_Err CallWithNulls(A_Err (*handler)(Args...)) {
    // The parameter types are deduced from the handler's own signature, and Args{} makes each one
    // zero or null, so one template serves slots of different shapes.
    return handler(Args{}...);
}

// A call with its arguments already bound, so that entry functions and block slots go through the
// same loop.
struct Callback {
    std::string name;
    std::function<A_Err()> call;
};

// Gives a zero-terminated UTF-16 path. The caller has to keep the vector for as long as its data()
// is in use.
std::vector<A_UTF16Char> Utf16Path(const std::string& utf8) {
    const std::u16string text = simhost::Utf8ToUtf16(utf8);
    std::vector<A_UTF16Char> out(text.begin(), text.end());
    // The string's range does not include its terminator, so it is added here.
    out.push_back(0);
    return out;
}

// A function-block slot the module fills, by its offset in the block.
struct BlockSlot {
    std::size_t offset;
    const char* name;
    // Reads the member from the block it is given and calls it, so it must not be used on a slot
    // that is null.
    A_Err (*call)(const AEIO_FunctionBlock4& block);
};

// Takes the offset, the name and the call from one member name, so that the three cannot disagree.
// The lambda captures nothing, which lets it become a plain function pointer.
#define KARVOS_BLOCK_SLOT(member)                                                \
    BlockSlot {                                                                  \
        offsetof(AEIO_FunctionBlock4, member), #member,                          \
            [](const AEIO_FunctionBlock4& b) { return CallWithNulls(b.member); } \
    }

// A row may name a slot that the module leaves null; the test then makes no callback for it. The
// reverse, a filled slot without a row, is a failure.
const BlockSlot kBlockSlots[] = {
    KARVOS_BLOCK_SLOT(AEIO_InitInSpecFromFile),
    KARVOS_BLOCK_SLOT(AEIO_InitInSpecInteractive),
    KARVOS_BLOCK_SLOT(AEIO_DisposeInSpec),
    KARVOS_BLOCK_SLOT(AEIO_FlattenOptions),
    KARVOS_BLOCK_SLOT(AEIO_InflateOptions),
    KARVOS_BLOCK_SLOT(AEIO_SynchInSpec),
    KARVOS_BLOCK_SLOT(AEIO_GetActiveExtent),
    KARVOS_BLOCK_SLOT(AEIO_GetInSpecInfo),
    KARVOS_BLOCK_SLOT(AEIO_DrawSparseFrame),
    KARVOS_BLOCK_SLOT(AEIO_GetDimensions),
    KARVOS_BLOCK_SLOT(AEIO_GetDuration),
    KARVOS_BLOCK_SLOT(AEIO_GetTime),
    KARVOS_BLOCK_SLOT(AEIO_GetSound),
    KARVOS_BLOCK_SLOT(AEIO_InqNextFrameTime),
    KARVOS_BLOCK_SLOT(AEIO_InitOutputSpec),
    KARVOS_BLOCK_SLOT(AEIO_GetFlatOutputOptions),
    KARVOS_BLOCK_SLOT(AEIO_DisposeOutputOptions),
    KARVOS_BLOCK_SLOT(AEIO_UserOptionsDialog),
    KARVOS_BLOCK_SLOT(AEIO_GetOutputInfo),
    KARVOS_BLOCK_SLOT(AEIO_OutputInfoChanged),
    KARVOS_BLOCK_SLOT(AEIO_SetOutputFile),
    KARVOS_BLOCK_SLOT(AEIO_StartAdding),
    KARVOS_BLOCK_SLOT(AEIO_AddFrame),
    KARVOS_BLOCK_SLOT(AEIO_EndAdding),
    KARVOS_BLOCK_SLOT(AEIO_OutputFrame),
    KARVOS_BLOCK_SLOT(AEIO_WriteLabels),
    KARVOS_BLOCK_SLOT(AEIO_GetSizes),
    KARVOS_BLOCK_SLOT(AEIO_Flush),
    KARVOS_BLOCK_SLOT(AEIO_AddSoundChunk),
    KARVOS_BLOCK_SLOT(AEIO_Idle),
    KARVOS_BLOCK_SLOT(AEIO_GetDepths),
    KARVOS_BLOCK_SLOT(AEIO_GetOutputSuffix),
    KARVOS_BLOCK_SLOT(AEIO_SeqOptionsDlg),
    KARVOS_BLOCK_SLOT(AEIO_GetNumAuxChannels),
    KARVOS_BLOCK_SLOT(AEIO_GetAuxChannelDesc),
    KARVOS_BLOCK_SLOT(AEIO_DrawAuxChannel),
    KARVOS_BLOCK_SLOT(AEIO_FreeAuxChannel),
    KARVOS_BLOCK_SLOT(AEIO_NumAuxFiles),
    KARVOS_BLOCK_SLOT(AEIO_GetNthAuxFileSpec),
    KARVOS_BLOCK_SLOT(AEIO_CloseSourceFiles),
    KARVOS_BLOCK_SLOT(AEIO_CountUserData),
    KARVOS_BLOCK_SLOT(AEIO_SetUserData),
    KARVOS_BLOCK_SLOT(AEIO_GetUserData),
    KARVOS_BLOCK_SLOT(AEIO_AddMarker),
    KARVOS_BLOCK_SLOT(AEIO_VerifyFileImportable),
    KARVOS_BLOCK_SLOT(AEIO_UserAudioOptionsDialog),
    KARVOS_BLOCK_SLOT(AEIO_AddMarker2),
    KARVOS_BLOCK_SLOT(AEIO_AddMarker3),
    KARVOS_BLOCK_SLOT(AEIO_GetMimeType),
};

#undef KARVOS_BLOCK_SLOT

// Has to import without error: the run without a throw expects success, and an import that stopped
// early would reach fewer acquisitions to throw at.
const char kDocument[] =
    "KARVOS 9X COMPOSITION\n"
    "RESOLUTION 640 480 FROM 0 TO 9 RANGE 10 FPS 25\n"
    "COMPOSITION NRM \"A\" {\n"
    "}\n"
    "MARKER \"m\" 3\n";

// First checks that the table of slots is complete, then crosses each callback with each kind of
// exception. For example, std::bad_alloc raised in DeathHook must come back as A_Err_ALLOC.
TEST(HostBoundary, EveryCallbackAnswersEachExceptionWithItsCode) {
    AEIO_FunctionBlock4 block;
    ASSERT_EQ(VelmoraConstructFunctionBlock(&block), 0);
    // Every slot the module fills is one of the rows, so that a handler added to the block
    // is held to its boundary here too.
    using Slot = void (*)();
    // The block is copied into an array of pointers so that its slots can be visited without
    // naming them; a slot missing from the table could not be found by name.
    Slot raw[sizeof block / sizeof(Slot)];
    static_assert(sizeof raw == sizeof block, "the block is a table of function pointers");
    std::memcpy(raw, &block, sizeof raw);
    std::set<std::size_t> listed;
    for (const BlockSlot& slot : kBlockSlots) {
        listed.insert(slot.offset);
    }
    // Slot i begins at byte i * sizeof(Slot): with 8-byte pointers, slot 3 is at offset 24, and if
    // it is filled, 24 must be among the listed offsets.
    for (std::size_t i = 0; i < sizeof raw / sizeof raw[0]; ++i) {
        if (raw[i] != nullptr) {
            EXPECT_EQ(listed.count(i * sizeof(Slot)), 1u) << "slot " << i << " has no row";
        }
    }

    fixture::TempDir dir;
    const std::vector<A_UTF16Char> document = Utf16Path(dir.Write("shot.aec", kDocument));
    simhost::Host host;
    std::vector<Callback> callbacks = {
        {"EntryPointFunc",
         [&] {
             return EntryPointFunc(const_cast<SPBasicSuite*>(host.BasicSuite()), 13, 0,
                                   host.Options().plugin_id, nullptr);
         }},
        {"DeathHook", [] { return DeathHook(nullptr, nullptr); }},
        {"FBIO_ImportFile",
         [&] {
             return FBIO_ImportFile(document.data(), nullptr, 0, host.RootFolderHandle(), nullptr);
         }},
        {"FBIO_VerifyFileImportable",
         [&] {
             A_Boolean importable = 1;
             return FBIO_VerifyFileImportable(document.data(), nullptr, &importable);
         }},
    };
    for (const BlockSlot& slot : kBlockSlots) {
        // Looks at the slot through its offset, because a null one cannot be called.
        if (*reinterpret_cast<const Slot*>(reinterpret_cast<const char*>(&block) + slot.offset) !=
            nullptr) {
            // The captured slot is an element of the static table, not a copy made by the loop, so
            // the reference still holds when the callback runs later.
            callbacks.push_back({slot.name, [&block, &slot] { return slot.call(block); }});
        }
    }

    for (const Callback& callback : callbacks) {
        for (const ExceptionKind& kind : Kinds()) {
            SCOPED_TRACE(callback.name + ", " + kind.what);
            // Armed inside the inner loop, so that it is cleared before the next kind is set.
            CheckpointThrows armed(kind.raise);
            A_Err result = A_Err_NONE;
            try {
                result = callback.call();
            } catch (...) {
                ADD_FAILURE() << "the exception left the plug-in";
                // The result still holds A_Err_NONE here, so comparing it would report the same
                // failure twice.
                continue;
            }
            EXPECT_EQ(result, kind.code);
        }
    }
    EXPECT_TRUE(host.AccountingClean());
}

// The host's basic suite with an AcquireSuite that throws at one call (counted from 1), and
// otherwise asks the simulated host.
class ThrowingAcquire {
  public:
    explicit ThrowingAcquire(const SPBasicSuite* real) {
        real_ = real;
        count_ = 0;
        throwAt_ = 0;
        raise_ = nullptr;
        // The copy keeps the host's other functions and replaces only AcquireSuite. The host's own
        // suite stays as it was, so code that uses it directly never meets the throw.
        suite_ = *real;
        suite_.AcquireSuite = Acquire;
    }
    ~ThrowingAcquire() { raise_ = nullptr; }
    ThrowingAcquire(const ThrowingAcquire&) = delete;
    ThrowingAcquire& operator=(const ThrowingAcquire&) = delete;

    SPBasicSuite* Suite() { return &suite_; }
    // Restarts the count, so call 1 is the first acquisition after this. A call of 0 never
    // matches, since the count is at least 1 when it is compared. The function is kept by pointer
    // and must outlive its use.
    void ThrowAt(int call, const std::function<void()>* raise) {
        count_ = 0;
        throwAt_ = call;
        raise_ = raise;
    }
    int Count() const { return count_; }

  private:
    static SPErr Acquire(const char* name, int version, const void** suite) {
        // The throwing call is counted but does not reach the host, so it leaves nothing to
        // release. With throwAt_ at 3, calls 1 and 2 get their suites, the third throws, and a
        // fourth would go through again.
        if (++count_ == throwAt_ && raise_ != nullptr) {
            (*raise_)();
        }
        return real_->AcquireSuite(name, version, suite);
    }

    SPBasicSuite suite_;
    // AcquireSuite is a plain function pointer with no object to pass along, so the state is
    // static and only one ThrowingAcquire can be in use at a time.
    static inline const SPBasicSuite* real_ = nullptr;
    static inline int count_ = 0;
    static inline int throwAt_ = 0;
    static inline const std::function<void()>* raise_ = nullptr;
};

// One host-called function: prepare() gives a fresh host what the call needs, call() runs it
// on the given basic suite.
struct Scenario {
    const char* name;
    // Runs before the throwing suite is built, so setup uses the host's own suite and its
    // acquisitions are not counted.
    std::function<void(simhost::Host&, const fixture::TempDir&)> prepare;
    std::function<A_Err(simhost::Host&, SPBasicSuite*)> call;
    bool disposes = false;  // frees the in-spec's block when it succeeds
};

struct AeioState {
    // Set by the scenarios that need an in-spec; run disposes of it and sets it back to null, so
    // that the next run starts without one.
    AEIO_InSpecH in = nullptr;
    // Kept here because basicOn returns a pointer to it, which has to stay valid during the
    // handler's call.
    AEIO_BasicData basic{};
};

TEST(HostBoundary, AThrowPartWayThroughABodyReleasesWhatItHeld) {
    fixture::TempDir dir;
    const std::string documentPath = dir.Write("shot.aec", kDocument);
    const std::vector<A_UTF16Char> document = Utf16Path(documentPath);
    const std::vector<A_UTF16Char> texture =
        Utf16Path(std::string(KARVOS_SOURCE_DIR) + "/examples/texture.vlm");
    AeioState aeio;

    // Copies the host's basic data and changes only the suite pointer. The cleanup in run takes
    // the host's original data and so does not go through the throwing suite.
    const auto basicOn = [&aeio](simhost::Host& host, SPBasicSuite* basic) {
        aeio.basic = *host.BasicData(0);
        aeio.basic.pica_basicP = basic;
        return &aeio.basic;
    };
    const auto openTexture = [&](simhost::Host& host, const fixture::TempDir&) {
        ASSERT_EQ(host.RunEntry(&EntryPointFunc), 0);
        aeio.in = host.NewInSpec();
        ASSERT_EQ(host.Registered().io_modules.at(0).block.AEIO_InitInSpecFromFile(
                      host.BasicData(0), texture.data(), aeio.in),
                  0);
    };
    const Scenario scenarios[] = {
        {"EntryPointFunc", [](simhost::Host&, const fixture::TempDir&) {},
         [](simhost::Host& host, SPBasicSuite* basic) {
             return EntryPointFunc(basic, 13, 0, host.Options().plugin_id, nullptr);
         }},
        {"FBIO_ImportFile",
         [](simhost::Host& host, const fixture::TempDir&) {
             ASSERT_EQ(host.RunEntry(&EntryPointFunc), 0);
         },
         [&](simhost::Host& host, SPBasicSuite* basic) {
             // This callback has no parameter for a suite, so the throwing one goes in through the
             // global. That has to follow prepare, whose RunEntry sets the global to the host's
             // own suite.
             g_pBasicSuite = basic;
             return FBIO_ImportFile(document.data(), nullptr, 0, host.RootFolderHandle(), nullptr);
         }},
        {"AEIO_InitInSpecFromFile",
         [&](simhost::Host& host, const fixture::TempDir&) {
             ASSERT_EQ(host.RunEntry(&EntryPointFunc), 0);
             aeio.in = host.NewInSpec();
         },
         [&](simhost::Host& host, SPBasicSuite* basic) {
             return InitInSpecFromFile(basicOn(host, basic), texture.data(), aeio.in);
         }},
        {"AEIO_DrawSparseFrame", openTexture,
         [&](simhost::Host& host, SPBasicSuite* basic) {
             simhost::FrameWorld world(4, 4);
             return My_DrawSparseFrame(basicOn(host, basic), aeio.in, nullptr, world.World(),
                                       nullptr);
         }},
        {"AEIO_DisposeInSpec", openTexture,
         [&](simhost::Host& host, SPBasicSuite* basic) {
             return My_DisposeInSpec(basicOn(host, basic), aeio.in);
         },
         true},
        {"AEIO_GetOutputInfo",
         [](simhost::Host& host, const fixture::TempDir&) {
             ASSERT_EQ(host.RunEntry(&EntryPointFunc), 0);
         },
         [&](simhost::Host& host, SPBasicSuite* basic) {
             AEIO_Verbiage verbiage{};
             return My_GetOutputInfo(basicOn(host, basic), host.NewOutSpec(dir.Write("o.vlm", "")),
                                     &verbiage);
         }},
    };

    // Runs the scenario in a fresh host, throwing at acquisition `at` (0: never); gives back
    // how many suites were acquired.
    const auto run = [&](const Scenario& scenario, int at, const ExceptionKind* kind) {
        simhost::Host host;
        scenario.prepare(host, dir);
        // Taken after prepare, so that only changes made by the call under test show up as a
        // difference.
        const simhost::Preferences before = host.Prefs();
        ThrowingAcquire basic(host.BasicSuite());
        basic.ThrowAt(at, kind != nullptr ? &kind->raise : nullptr);
        A_Err result = A_Err_NONE;
        try {
            result = scenario.call(host, basic.Suite());
        } catch (...) {
            ADD_FAILURE() << "the exception left the plug-in";
        }
        const int acquired = basic.Count();
        EXPECT_EQ(result, kind != nullptr ? kind->code : A_Err_NONE);
        // Checked before the cleanup below, so a suite still held is put down to the call itself.
        // The full accounting has to wait until the in-spec is gone.
        EXPECT_TRUE(host.GetAccounting().suites_unreleased.empty());
        for (const simhost::UndoGroup& group : host.UndoGroups()) {
            // A throw between opening and closing an undo group must still close it.
            EXPECT_TRUE(group.ended) << group.name;
        }
        EXPECT_EQ(host.Prefs(), before) << "the preference is put back";
        if (aeio.in != nullptr) {
            // The in-spec's block, unless the call under test freed it, goes with the in-spec.
            if (!(scenario.disposes && result == A_Err_NONE)) {
                EXPECT_EQ(My_DisposeInSpec(host.BasicData(0), aeio.in), 0);
            }
            host.DropInSpec(aeio.in);
            aeio.in = nullptr;
        }
        EXPECT_TRUE(host.AccountingClean());
        return acquired;
    };

    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        // The run without a throw gives the number of acquisitions, and each of them then takes
        // its turn as the point of the throw. With 4 acquisitions and the 5 kinds, that makes 20
        // more runs, each in a fresh host.
        const int acquisitions = run(scenario, 0, nullptr);
        ASSERT_GT(acquisitions, 0);
        for (int at = 1; at <= acquisitions; ++at) {
            for (const ExceptionKind& kind : Kinds()) {
                SCOPED_TRACE("acquisition " + std::to_string(at) + ", " + kind.what);
                run(scenario, at, &kind);
            }
        }
    }
    // The global can still point to a suite or host that ended with its run.
    g_pBasicSuite = nullptr;
}

}  // namespace
