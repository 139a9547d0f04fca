/*
 * Calls the slots of a module's function block in a host-like order, with arguments drawn from the
 * fuzz input. Footage slots, output slots and the idle slot have separate entry points, which
 * share the block, the host data and the argument stream carried by the SlotCall. An empty slot is
 * skipped. Out-values go into poisoned heap records, so a success that wrote nothing can be told
 * from a real answer. An error is an accepted answer nearly everywhere; what aborts is a success
 * without its result, an object handed over unexpectedly or a changed input world.
 */
#include "ModuleSlots.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "Finding.h"

namespace fuzz {

namespace {

// Out-records live on the heap at their exact size, so that the sanitizer reports a write past
// one, and hold the host's poison until the module sets them.
template <typename T>
std::unique_ptr<T> Record() {
    // The memset replaces the zeros make_unique put there, so T must be a plain record that may be
    // overwritten byte by byte.
    std::unique_ptr<T> record = std::make_unique<T>();
    std::memset(static_cast<void*>(record.get()), kPoison, sizeof(T));
    return record;
}

// One changed byte is enough to count as written, so this shows that an answer was given, not that
// it is complete.
template <typename T>
bool Poisoned(const T& value) {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        if (bytes[i] != kPoison) return false;
    }
    return true;
}

// Taking the array by reference keeps its length N, so the search stops at the end of the field
// when the module left no terminator.
template <std::size_t N>
bool Terminated(const A_char (&text)[N]) {
    return std::memchr(text, '\0', N) != nullptr;
}

// An optional out-argument: null when the call asks for that, else the record's address.
template <typename T>
T* Optional(const SlotCall& call, const std::unique_ptr<T>& record) {
    return call.nullOptionals ? nullptr : record.get();
}

// A handle as the host hands one over: a master pointer to a block of bytes.
class HostHandle {
  public:
    // The handle is the address of master_, so it is valid only while this object lives and stays
    // where it is. The block itself starts zeroed.
    explicit HostHandle(std::size_t bytes) : block_(std::make_unique<unsigned char[]>(bytes)) {
        master_ = block_.get();
    }
    AEIO_Handle Get() { return reinterpret_cast<AEIO_Handle>(&master_); }

  private:
    std::unique_ptr<unsigned char[]> block_;
    void* master_;
};

// The scale runs from 1 to 256 and so is never 0, while the value may be negative. The two
// separate statements fix which bytes go to which part.
A_Time TimeFrom(ArgumentBytes& arguments) {
    const A_long value = arguments.Long();
    const A_u_long scale = 1 + arguments.Byte();
    return A_Time{value, scale};
}

// A copy of every pixel of the world, to see that a world handed as constant stays as it was.
std::vector<PF_Pixel> PixelsOf(const simhost::FrameWorld& world) {
    std::vector<PF_Pixel> pixels;
    for (A_long y = 0; y < world.Height(); ++y) {
        for (A_long x = 0; x < world.Width(); ++x) {
            pixels.push_back(world.Pixel(x, y));
        }
    }
    return pixels;
}

bool SamePixels(const std::vector<PF_Pixel>& a, const std::vector<PF_Pixel>& b) {
    // Comparing the sizes first keeps memcmp within both buffers, and the empty case avoids
    // handing it null pointers.
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(PF_Pixel)) == 0);
}

// The host callbacks for long operations: both answer without an error at once, so the module
// never sees a cancelled operation.
A_Err Interrupted(void*) { return A_Err_NONE; }
A_Err Progress(void*, A_long, A_long) { return A_Err_NONE; }

}  // namespace

// The input is read in a circle, so the stream never runs dry: with 3 bytes, the fifth read gives
// data_[4 % 3], the second byte. Empty input yields zeros, which also avoids a modulo by zero.
std::uint8_t ArgumentBytes::Byte() {
    if (size_ == 0) return 0;
    const std::uint8_t value = data_[next_ % size_];
    ++next_;
    return value;
}

// The first byte read becomes the highest, so 00 00 01 02 gives 258. The value is built unsigned,
// because shifting into a sign bit would be unreliable in a signed type.
A_long ArgumentBytes::Long() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        value = (value << 8) | Byte();
    }
    return static_cast<A_long>(value);
}

// A module without this slot raises no objection, so the path counts as importable; an error
// counts as a refusal.
bool VerifyImportable(const SlotCall& call, const A_UTF16Char* path) {
    if (call.block.AEIO_VerifyFileImportable == nullptr) return true;
    auto importable = Record<A_Boolean>();
    const A_Err err =
        call.block.AEIO_VerifyFileImportable(call.basic, call.signature, path, importable.get());
    FUZZ_CHECK(err != A_Err_NONE || !Poisoned(*importable),
               "VerifyFileImportable succeeded without an answer");
    return err == A_Err_NONE && *importable != 0;
}

// Walks the questions a host may ask about an in-spec, in a fixed order. Reads from the argument
// stream happen as the calls come, so adding, removing or moving one changes what saved inputs
// mean for the calls after it. Most results are dropped, because the module may refuse a question;
// the checks concern only answers it claims to have given.
void QueryFootage(const SlotCall& call, AEIO_InSpecH inH) {
    const AEIO_FunctionBlock4& b = call.block;
    ArgumentBytes& args = call.arguments;
    if (b.AEIO_GetInSpecInfo) {
        auto verbiage = Record<AEIO_Verbiage>();
        const A_Err err = b.AEIO_GetInSpecInfo(call.basic, inH, verbiage.get());
        // The texts are searched only after a success, since a failed call may leave the poison in
        // them.
        FUZZ_CHECK(
            err != A_Err_NONE || (Terminated(verbiage->type) && Terminated(verbiage->sub_type)),
            "GetInSpecInfo succeeded without its texts");
    }
    if (b.AEIO_GetDimensions) {
        auto scale = Record<AEIO_RationalScale>();
        // Both parts lie between 1 and 4, so no denominator is 0. Braces evaluate from left to
        // right, which fixes the order of the two reads.
        scale->x = {1 + args.Byte() % 4, static_cast<A_u_long>(1 + args.Byte() % 4)};
        scale->y = {1, static_cast<A_u_long>(1 + args.Byte() % 4)};
        auto width = Record<A_long>();
        auto height = Record<A_long>();
        // With nullOptionals set, the scale and both results are null together, so the module has
        // to check each pointer before using it.
        b.AEIO_GetDimensions(call.basic, inH, Optional(call, scale), Optional(call, width),
                             Optional(call, height));
    }
    if (b.AEIO_GetDuration) {
        auto duration = Record<A_Time>();
        b.AEIO_GetDuration(call.basic, inH, duration.get());
    }
    if (b.AEIO_GetTime) {
        auto time = Record<A_Time>();
        b.AEIO_GetTime(call.basic, inH, time.get());
    }
    if (b.AEIO_SynchInSpec) {
        auto changed = Record<A_Boolean>();
        b.AEIO_SynchInSpec(call.basic, inH, Optional(call, changed));
    }
    if (b.AEIO_GetActiveExtent) {
        // The time is an input here, so its poison is overwritten before the call; only the extent
        // goes in still poisoned.
        auto time = Record<A_Time>();
        *time = TimeFrom(args);
        auto extent = Record<A_LRect>();
        b.AEIO_GetActiveExtent(call.basic, inH, time.get(), extent.get());
    }
    if (b.AEIO_NumAuxFiles) {
        auto files = Record<A_long>();
        const A_Err err = b.AEIO_NumAuxFiles(call.basic, inH, files.get());
        FUZZ_CHECK(err != A_Err_NONE || !Poisoned(*files), "NumAuxFiles succeeded without a count");
        // The host asks for the files whatever the count; a texture has none to give.
        const A_long asked = err == A_Err_NONE ? *files : args.Byte() % 3;
        // The limit of 4 keeps a huge count from stalling the target, and a negative count skips
        // the loop.
        for (A_long n = 0; n < asked && n < 4 && b.AEIO_GetNthAuxFileSpec; ++n) {
            auto path = Record<AEGP_MemHandle>();
            if (b.AEIO_GetNthAuxFileSpec(call.basic, inH, args.Long(), n, path.get()) ==
                A_Err_NONE) {
                // A success must leave null here: nothing in this loop would free a handle the
                // module gave out.
                FUZZ_CHECK(*path == nullptr, "GetNthAuxFileSpec handed over a path of its own");
            }
        }
    }
    if (b.AEIO_GetNumAuxChannels) {
        auto channels = Record<A_long>();
        const A_Err err = b.AEIO_GetNumAuxChannels(call.basic, inH, channels.get());
        FUZZ_CHECK(err != A_Err_NONE || !Poisoned(*channels),
                   "GetNumAuxChannels succeeded without a count");
        // The channel calls come also for a count the module did not give.
        const A_long asked = err == A_Err_NONE ? *channels : 1 + args.Byte() % 2;
        for (A_long i = 0; i < asked && i < 4; ++i) {
            if (b.AEIO_GetAuxChannelDesc) {
                auto desc = Record<PF_ChannelDesc>();
                b.AEIO_GetAuxChannelDesc(call.basic, inH, i, desc.get());
            }
            auto chunk = Record<PF_ChannelChunk>();
            if (b.AEIO_DrawAuxChannel) {
                auto request = Record<AEIO_DrawFramePB>();
                request->rs = {{1, 1}, {1, 1}};
                request->tr = TimeFrom(args);
                request->duration = {1, 30};
                b.AEIO_DrawAuxChannel(call.basic, inH, i, request.get(), chunk.get());
            }
            // Called whether or not the draw succeeded or even exists, so the module may be given
            // a chunk that still holds the poison.
            if (b.AEIO_FreeAuxChannel) {
                b.AEIO_FreeAuxChannel(call.basic, inH, chunk.get());
            }
        }
    }
    if (b.AEIO_InqNextFrameTime) {
        auto base = Record<A_Time>();
        *base = TimeFrom(args);
        auto found = Record<A_Boolean>();
        auto next = Record<A_Time>();
        // The lowest bit picks the search direction: 1 forwards, -1 backwards.
        b.AEIO_InqNextFrameTime(call.basic, inH, base.get(), (args.Byte() & 1) ? 1 : -1,
                                Optional(call, found), Optional(call, next));
    }
    if (b.AEIO_GetSound) {
        auto interrupt = Record<AEIO_InterruptFuncs>();
        *interrupt = {nullptr, &Interrupted, &Progress};
        auto start = Record<A_Time>();
        *start = TimeFrom(args);
        auto duration = Record<A_Time>();
        *duration = TimeFrom(args);
        const A_u_long samples = args.Byte() % 64;
        // Room for the samples asked for, stereo and 16 bits each.
        std::vector<unsigned char> sound(samples * 4 + 1);
        b.AEIO_GetSound(call.basic, inH, args.Byte() % 2, Optional(call, interrupt), start.get(),
                        duration.get(), static_cast<A_u_long>(args.Long()), samples, sound.data());
    }
    if (b.AEIO_CountUserData) {
        // Kept in a variable so that the count and the data are asked for under the same type.
        const A_u_long type = static_cast<A_u_long>(args.Long());
        auto count = Record<A_u_long>();
        const A_Err err = b.AEIO_CountUserData(call.basic, inH, type, 1024, count.get());
        FUZZ_CHECK(err != A_Err_NONE || !Poisoned(*count),
                   "CountUserData succeeded without a count");
        const A_u_long asked = err == A_Err_NONE ? *count : 1 + args.Byte() % 2;
        for (A_u_long i = 0; i < asked && i < 4 && b.AEIO_GetUserData; ++i) {
            auto data = Record<AEIO_Handle>();
            // As with the files above, a success has to leave null, because nothing here would
            // release the data.
            if (b.AEIO_GetUserData(call.basic, inH, type, i, 1024, data.get()) == A_Err_NONE) {
                FUZZ_CHECK(*data == nullptr, "GetUserData handed over data of its own");
            }
        }
    }
    // A handle that is not the Memory suite's, as a damaged project could hold: the module
    // must refuse it, not read it. (Saving and reopening through real handles is the footage
    // target's own round trip.)
    if (b.AEIO_InflateOptions && (args.Byte() & 3) == 0) {
        // The block has 1 to 32 bytes. The object outlives the call and frees its own storage
        // afterwards, so the module must not keep or free the handle.
        HostHandle saved(1 + args.Byte() % 32);
        b.AEIO_InflateOptions(call.basic, inH, saved.Get());
    }
    if (b.AEIO_SeqOptionsDlg) {
        auto interacted = Record<A_Boolean>();
        const A_Err err = b.AEIO_SeqOptionsDlg(call.basic, inH, Optional(call, interacted));
        // With nullOptionals the record was never handed over and still holds its poison, so the
        // answer is not checked.
        FUZZ_CHECK(err != A_Err_NONE || call.nullOptionals || !Poisoned(*interacted),
                   "SeqOptionsDlg succeeded without saying whether the user interacted");
    }
    if (b.AEIO_CloseSourceFiles) {
        // Comes last, so that the questions above are asked before the module is told to close its
        // sources.
        b.AEIO_CloseSourceFiles(call.basic, inH);
    }
}

// Plays one whole render: set-up, start, frames with markers, sound, labels, flush, end, then the
// options. Errors do not stop the sequence, so later slots also run after an earlier one has
// failed.
void RenderOutput(const SlotCall& call, AEIO_OutSpecH outH, simhost::FrameWorld& world) {
    const AEIO_FunctionBlock4& b = call.block;
    ArgumentBytes& args = call.arguments;
    // Taken before the first call, so that the comparison at the end covers every slot that
    // receives the world.
    const std::vector<PF_Pixel> before = PixelsOf(world);
    if (b.AEIO_InitOutputSpec) {
        auto interacted = Record<A_Boolean>();
        b.AEIO_InitOutputSpec(call.basic, outH, interacted.get());
    }
    if (b.AEIO_GetDepths) {
        auto depths = Record<AEIO_SupportedDepthFlags>();
        b.AEIO_GetDepths(call.basic, outH, depths.get());
    }
    if (b.AEIO_GetOutputSuffix) {
        // Allocated at the exact length, so that the sanitizer sees a longer suffix; it starts
        // zeroed rather than poisoned.
        auto suffix = std::make_unique<A_char[]>(AEIO_MAX_MODULE_NAME_LEN + 1);
        b.AEIO_GetOutputSuffix(call.basic, outH, suffix.get());
    }
    if (b.AEIO_UserOptionsDialog) {
        auto interacted = Record<A_Boolean>();
        b.AEIO_UserOptionsDialog(call.basic, outH, call.nullOptionals ? nullptr : world.World(),
                                 Optional(call, interacted));
    }
    if (b.AEIO_GetOutputInfo) {
        auto verbiage = Record<AEIO_Verbiage>();
        b.AEIO_GetOutputInfo(call.basic, outH, verbiage.get());
    }
    if (b.AEIO_OutputInfoChanged) {
        b.AEIO_OutputInfoChanged(call.basic, outH);
    }
    if (b.AEIO_GetFlatOutputOptions) {
        auto flat = Record<AEIO_Handle>();
        if (b.AEIO_GetFlatOutputOptions(call.basic, outH, flat.get()) == A_Err_NONE) {
            // A block returned here would have no owner, so a success must come with null.
            FUZZ_CHECK(*flat == nullptr, "GetFlatOutputOptions handed over options of its own");
        }
    }
    if (b.AEIO_SetOutputFile) {
        const std::u16string path = u"/render/out.vlm";
        std::vector<A_UTF16Char> path16(path.begin(), path.end());
        // The copy from the string leaves out its terminator, so it is added by hand.
        path16.push_back(0);
        b.AEIO_SetOutputFile(call.basic, outH, path16.data());
    }
    // Read outside the conditions so that StartAdding and EndAdding get the same flags, and so
    // that the stream advances even without those slots.
    const A_long flags = args.Long();
    if (b.AEIO_StartAdding) {
        b.AEIO_StartAdding(call.basic, outH, flags);
    }
    auto interrupt = Record<AEIO_InterruptFuncs>();
    *interrupt = {nullptr, &Interrupted, &Progress};
    // From 1 to 3 frames, so the loop body runs at least once.
    const A_long frames = 1 + args.Byte() % 3;
    for (A_long frame = 0; frame < frames; ++frame) {
        if (b.AEIO_AddMarker) {
            const std::string text = "chapter " + std::to_string(frame);
            // Sized to the text and its terminator, 10 bytes for "chapter 0", so that the
            // sanitizer reports a read beyond the end.
            auto marker = std::make_unique<char[]>(text.size() + 1);
            std::memcpy(marker.get(), text.c_str(), text.size() + 1);
            b.AEIO_AddMarker(call.basic, outH, frame, args.Byte() % 4, marker.get(),
                             Optional(call, interrupt));
        }
        if (b.AEIO_AddFrame) {
            auto origin = Record<A_LPoint>();
            *origin = {args.Byte() % 8, args.Byte() % 8};
            // The same world serves for every frame, so a write during one of them remains visible
            // to the final comparison.
            b.AEIO_AddFrame(call.basic, outH, frame, frames, world.World(), Optional(call, origin),
                            args.Byte() & 1, Optional(call, interrupt));
        }
    }
    if (b.AEIO_OutputFrame) {
        b.AEIO_OutputFrame(call.basic, outH, world.World());
    }
    if (b.AEIO_AddSoundChunk) {
        auto start = Record<A_Time>();
        *start = TimeFrom(args);
        const A_u_long samples = args.Byte() % 64;
        // Filled with a fixed value because the module reads this buffer; the extra byte keeps it
        // from being empty at 0 samples.
        std::vector<unsigned char> sound(samples * 4 + 1, 0x5A);
        b.AEIO_AddSoundChunk(call.basic, outH, start.get(), samples, sound.data());
    }
    if (b.AEIO_WriteLabels) {
        auto written = Record<AEIO_LabelFlags>();
        b.AEIO_WriteLabels(call.basic, outH, written.get());
    }
    if (b.AEIO_GetSizes) {
        auto space = Record<A_u_longlong>();
        auto size = Record<A_u_longlong>();
        b.AEIO_GetSizes(call.basic, outH, space.get(), size.get());
    }
    if (b.AEIO_Flush) {
        b.AEIO_Flush(call.basic, outH);
    }
    if (b.AEIO_EndAdding) {
        // Comes after the frames, the sound and the flush, and is called even if StartAdding
        // returned an error.
        b.AEIO_EndAdding(call.basic, outH, flags);
    }
    if (b.AEIO_SetUserData) {
        // The handle lives only until the end of this block, so the module must copy what it wants
        // to keep.
        HostHandle data(1 + args.Byte() % 32);
        b.AEIO_SetUserData(call.basic, outH, static_cast<A_u_long>(args.Long()), 0, data.Get());
    }
    if (b.AEIO_UserAudioOptionsDialog) {
        auto interacted = Record<A_Boolean>();
        b.AEIO_UserAudioOptionsDialog(call.basic, outH, Optional(call, interacted));
    }
    if (b.AEIO_DisposeOutputOptions) {
        // The module made no output options of its own, so the host has none, or what the
        // module's interface names: raw storage from operator new, which the module frees.
        b.AEIO_DisposeOutputOptions(call.basic, nullptr);
        b.AEIO_DisposeOutputOptions(call.basic, ::operator new(1 + args.Byte() % 64));
    }
    // Covers the padding around the visible pixels as well, which the snapshot does not contain.
    FUZZ_CHECK(SamePixels(before, PixelsOf(world)) && world.PaddingIntact(),
               "rendering output changed the world it was handed as constant");
}

// Belongs to the module as a whole, so it takes the signature instead of an in-spec or out-spec,
// and its result is ignored.
void Idle(const SlotCall& call) {
    if (call.block.AEIO_Idle == nullptr) return;
    auto flags = Record<AEIO_IdleFlags>();
    call.block.AEIO_Idle(call.basic, call.signature, Optional(call, flags));
}

}  // namespace fuzz
