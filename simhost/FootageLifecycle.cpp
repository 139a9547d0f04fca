// The life of a texture footage item as the host's guide documents it for an AEIO module, from
// the check that the file is importable to the in-spec's disposal, with the thumbnail, the
// frame at the requested resolution, saving and reopening the project and Collect Files along
// the way. Every value the host reads back from a handler is pre-set before the call to the
// host's neutral value, or with HostPolicy::poison_outputs poisoned, so that a handler that
// succeeds without setting it is caught instead of handing the host garbage.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "simhost/HostState.h"
#include "simhost/SimHost.h"
#include "simhost/TextCodec.h"
#include "simhost/Utf8Path.h"

namespace simhost {

namespace {

// What the host leaves in a value before a handler is to set it.
constexpr unsigned char kPoison = 0xCD;
// What every world holds before a draw: pixels the module leaves alone come back as this.
constexpr PF_Pixel kUndrawn = {0x5A, 0x12, 0x34, 0x56};

constexpr A_long kThumbnailWidth = 160;
constexpr A_long kThumbnailHeight = 120;

template <class T>
void Poison(T* value) {
    std::memset(static_cast<void*>(value), kPoison, sizeof(T));
}

template <class T>
bool StillPoisoned(const T& value) {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&value);
    return std::all_of(bytes, bytes + sizeof(T), [](unsigned char b) { return b == kPoison; });
}

template <std::size_t N>
bool Terminated(const A_char (&text)[N]) {
    return std::find(text, text + N, '\0') != text + N;
}

// The pixel aspect the host's user guide gives for footage of that frame size when its module
// does not say (D1/DV NTSC and PAL); square pixels for any other size.
A_Ratio GuessedPixelAspect(A_long width, A_long height) {
    if (width == 720 && (height == 486 || height == 480)) {
        return {91, 100};
    }
    if (width == 720 && height == 576) {
        return {109, 100};
    }
    return {1, 1};
}

// ceil(size * num / den).
A_long Scaled(A_long size, A_long num, A_u_long den) {
    if (size <= 0 || num <= 0 || den == 0) {
        return 0;
    }
    const unsigned long long n = static_cast<unsigned long long>(size) * num;
    return static_cast<A_long>((n + den - 1) / den);
}

// The UTF-8 text of a zero-terminated UTF-16 path held in a memory block.
std::string PathInBlock(const MemBlock& block) {
    std::vector<A_UTF16Char> text;
    const unsigned char* data = block.data.get();
    for (std::size_t i = 0; data != nullptr && i + 1 < block.size; i += 2) {
        A_UTF16Char unit;
        std::memcpy(&unit, data + i, sizeof(unit));
        if (unit == 0) {
            break;
        }
        text.push_back(unit);
    }
    text.push_back(0);
    return Utf16ToUtf8(text.data());
}

}  // namespace

void Host::ThumbnailScale(A_long width, A_long height, A_long* num, A_u_long* den) {
    *num = 1;
    *den = 1;
    if (width <= 0 || height <= 0) {
        return;
    }
    // 160 / w against 120 / h, compared without division.
    const bool widthLimits = static_cast<long long>(kThumbnailWidth) * height <=
                             static_cast<long long>(kThumbnailHeight) * width;
    if (widthLimits && width > kThumbnailWidth) {
        *num = kThumbnailWidth;
        *den = static_cast<A_u_long>(width);
    } else if (!widthLimits && height > kThumbnailHeight) {
        *num = kThumbnailHeight;
        *den = static_cast<A_u_long>(height);
    }
}

namespace {

// A world of the host's known to the World suite for as long as this lives.
class KnownDuring {
  public:
    KnownDuring(HostState& state, const PF_EffectWorld* world, int depth) : state_(state) {
        std::lock_guard<std::mutex> lock(state_.call_mutex);
        index_ = state_.AddHostWorld(world, depth);
    }
    ~KnownDuring() {
        std::lock_guard<std::mutex> lock(state_.call_mutex);
        state_.DropHostWorld(index_);
    }
    KnownDuring(const KnownDuring&) = delete;
    KnownDuring& operator=(const KnownDuring&) = delete;

  private:
    HostState& state_;
    std::size_t index_ = 0;
};

// One texture footage item's life, a step per function, in the order the host's guide gives.
// Verify and Open return false when the life ends there.
class FootageLife {
  public:
    FootageLife(Host& host, HostState& state, std::size_t module, const std::string& path,
                const FootageOptions& options, ImportReport* report,
                std::unique_ptr<FrameWorld>* last_thumbnail,
                std::unique_ptr<FrameWorld>* last_frame)
        : host_(host),
          state_(state),
          module_(state.registrations.io_modules[module]),
          fb_(module_.block),
          basic_(host.BasicData(module)),
          path_(path),
          path16_(Utf8ToUtf16(path)),
          options_(options),
          report_(*report),
          last_thumbnail_(*last_thumbnail),
          last_frame_(*last_frame),
          policy_(state.config.policy) {}

    // Is the file importable?
    bool Verify() {
        if (fb_.AEIO_VerifyFileImportable == nullptr) {
            report_.importable = true;
            return true;
        }
        A_Boolean importable = policy_.verify_preset;
        if (policy_.poison_outputs) {
            Poison(&importable);
        }
        Called("AEIO_VerifyFileImportable");
        report_.verify_result =
            fb_.AEIO_VerifyFileImportable(basic_, module_.info.sig, PathZ(), &importable);
        if (*report_.verify_result != A_Err_NONE) {
            report_.importable = false;
            return false;
        }
        if (LeftUnset(importable)) {
            Unset("AEIO_VerifyFileImportable", "its answer");
            report_.importable = false;
            return false;
        }
        report_.importable = importable != 0;
        return *report_.importable;
    }

    // The in-spec described from the file.
    bool Open() {
        in_spec_h_ = host_.NewInSpec(path_);
        in_spec_ = state_.in_specs.size() - 1;
        report_.in_spec = in_spec_;
        Called("AEIO_InitInSpecFromFile");
        report_.result = fb_.AEIO_InitInSpecFromFile(basic_, PathZ(), in_spec_h_);
        if (*report_.result != A_Err_NONE) {
            report_.dispose_result = DisposeInSpec(in_spec_h_);
            return false;
        }
        ReadPixelAspect();
        return true;
    }

    // The project panel's text, for the footage and for a folder (an in-spec without options).
    void Info() {
        if (fb_.AEIO_GetInSpecInfo == nullptr) {
            return;
        }
        AEIO_Verbiage verbiage;
        Preset(&verbiage);
        const std::string name = FileNameOf(path_).substr(0, sizeof verbiage.name - 1);
        std::memcpy(verbiage.name, name.c_str(), name.size() + 1);
        Called("AEIO_GetInSpecInfo");
        const A_Err err = fb_.AEIO_GetInSpecInfo(basic_, in_spec_h_, &verbiage);
        if (err == A_Err_NONE && (!Terminated(verbiage.type) || !Terminated(verbiage.sub_type))) {
            Unset("AEIO_GetInSpecInfo", "the type or sub-type text");
        }
        AEIO_InSpecH folderH = host_.NewInSpec();
        AEIO_Verbiage folder;
        Preset(&folder);
        Called("AEIO_GetInSpecInfo");
        const A_Err folderErr = fb_.AEIO_GetInSpecInfo(basic_, folderH, &folder);
        if (folderErr != A_Err_NONE) {
            report_.host_failures.push_back(
                "AEIO_GetInSpecInfo for a folder (an in-spec without options) returned the "
                "error " +
                std::to_string(folderErr));
        }
        host_.DropInSpec(folderH);
    }

    void UserData() {
        if (fb_.AEIO_CountUserData == nullptr) {
            return;
        }
        A_u_long count;
        Preset(&count);
        Called("AEIO_CountUserData");
        const A_Err err = fb_.AEIO_CountUserData(basic_, in_spec_h_, 0, 0x7FFFFFFF, &count);
        if (err == A_Err_NONE && LeftUnset(count)) {
            Unset("AEIO_CountUserData", "the count");
        } else if (err == A_Err_NONE && count > 0 && fb_.AEIO_GetUserData != nullptr) {
            AEIO_Handle data;
            Preset(&data);
            Called("AEIO_GetUserData");
            if (fb_.AEIO_GetUserData(basic_, in_spec_h_, 0, 0, 0x7FFFFFFF, &data) == A_Err_NONE &&
                LeftUnset(data)) {
                Unset("AEIO_GetUserData", "the data handle");
            }
        }
    }

    // The project panel's thumbnail: the footage fitted into 160 x 120.
    void Thumbnail() {
        A_long num = 1;
        A_u_long den = 1;
        Host::ThumbnailScale(Width(), Height(), &num, &den);
        last_thumbnail_ = Draw("thumbnail", in_spec_h_, num, den, A_LRect{0, 0, 0, 0});
    }

    // The frame at the resolution and region asked for.
    void Frame() {
        last_frame_ =
            Draw("frame", in_spec_h_, options_.scale_num, options_.scale_den, options_.region);
        report_.draw_result = report_.draws.back().result;
        state_.in_specs[in_spec_].draw_result = report_.draw_result;
    }

    // The project saved (the options flattened into it) and opened again: a new in-spec
    // inflated from the saved bytes draws the same frame.
    void SaveAndReopen() {
        std::vector<unsigned char> saved;
        const bool flattened = Flatten(&saved);
        report_.dispose_result = DisposeInSpec(in_spec_h_);
        in_spec_h_ = host_.NewInSpec(path_);
        if (!flattened) {
            return;
        }
        if (fb_.AEIO_InflateOptions == nullptr) {
            report_.host_failures.push_back("the module has no AEIO_InflateOptions");
            return;
        }
        Inflate(saved);
        std::unique_ptr<FrameWorld> reopened =
            Draw("reopened", in_spec_h_, options_.scale_num, options_.scale_den, options_.region);
        if (reopened && last_frame_ && report_.draws.back().result == A_Err_NONE &&
            !reopened->SamePixels(*last_frame_)) {
            report_.host_failures.push_back(
                "the frame drawn after reopening differs from the one before");
        }
        last_frame_ = std::move(reopened);
    }

    // Collect Files: each auxiliary file's path read, then its handle freed.
    void Collect() {
        if (fb_.AEIO_NumAuxFiles == nullptr) {
            return;
        }
        A_long files;
        Preset(&files);
        Called("AEIO_NumAuxFiles");
        const A_Err err = fb_.AEIO_NumAuxFiles(basic_, in_spec_h_, &files);
        if (err == A_Err_NONE && LeftUnset(files)) {
            Unset("AEIO_NumAuxFiles", "the number of files");
        } else if (err == A_Err_NONE && fb_.AEIO_GetNthAuxFileSpec != nullptr) {
            for (A_long n = 0; n < files; ++n) {
                CollectFile(n);
            }
        }
    }

    // The project closed: the module's files closed, the in-spec disposed.
    void Dispose() {
        if (fb_.AEIO_CloseSourceFiles != nullptr) {
            Called("AEIO_CloseSourceFiles");
            fb_.AEIO_CloseSourceFiles(basic_, in_spec_h_);
        }
        const std::optional<A_Err> disposed = DisposeInSpec(in_spec_h_);
        report_.dispose_result = report_.dispose_result.value_or(A_Err_NONE) != A_Err_NONE
                                     ? report_.dispose_result
                                     : disposed;
    }

  private:
    // What the host leaves in a value the handler is to set: its neutral value (all zero: 0,
    // null, empty text), or the poison.
    template <class T>
    void Preset(T* value) const {
        std::memset(static_cast<void*>(value), policy_.poison_outputs ? kPoison : 0, sizeof(T));
    }
    // Whether a handler left a poisoned value as it was (never, without the poison).
    template <class T>
    bool LeftUnset(const T& value) const {
        return policy_.poison_outputs && StillPoisoned(value);
    }

    // The footage's pixel aspect as the host reads it: the module's (square when it set none)
    // when it declares AEIO_MFlag_HSF_AWARE, else the host's guess from the frame size.
    void ReadPixelAspect() {
        if ((module_.info.flags & AEIO_MFlag_HSF_AWARE) != 0) {
            return;
        }
        InSpec& in_spec = state_.in_specs[in_spec_];
        in_spec.pixel_aspect = A_Ratio{1, 1};
        in_spec.pixel_aspect_guessed = policy_.guess_pixel_aspect;
        if (policy_.guess_pixel_aspect) {
            in_spec.pixel_aspect = GuessedPixelAspect(Width(), Height());
        }
    }

    const A_UTF16Char* PathZ() const {
        return reinterpret_cast<const A_UTF16Char*>(path16_.c_str());
    }
    A_long Width() const { return state_.in_specs[in_spec_].width.value_or(0); }
    A_long Height() const { return state_.in_specs[in_spec_].height.value_or(0); }

    void Called(const char* handler) { report_.lifecycle.emplace_back(handler); }
    void Unset(const char* handler, const char* what) {
        report_.host_failures.push_back(std::string(handler) + " returned success but left " +
                                        what + " unset");
    }

    std::optional<A_Err> DisposeInSpec(AEIO_InSpecH h) {
        std::optional<A_Err> result;
        if (fb_.AEIO_DisposeInSpec != nullptr) {
            Called("AEIO_DisposeInSpec");
            result = fb_.AEIO_DisposeInSpec(basic_, h);
        }
        host_.DropInSpec(h);
        return result;
    }

    // A draw into a new world of the footage at num/den, filled with kUndrawn first.
    std::unique_ptr<FrameWorld> Draw(const char* purpose, AEIO_InSpecH h, A_long num, A_u_long den,
                                     const A_LRect& region) {
        DrawRecord record;
        record.purpose = purpose;
        record.width = Scaled(Width(), num, den);
        record.height = Scaled(Height(), num, den);
        record.scale_num = num;
        record.scale_den = den;
        record.region = region;
        record.depth = policy_.depth;
        std::unique_ptr<FrameWorld> world;
        if (fb_.AEIO_DrawSparseFrame == nullptr) {
            report_.problem = "the module has no AEIO_DrawSparseFrame";
        } else {
            try {
                world = std::make_unique<FrameWorld>(record.width, record.height, 16, false,
                                                     record.depth);
            } catch (const std::exception&) {
                report_.problem = "the host cannot make a frame of " +
                                  std::to_string(record.width) + "x" +
                                  std::to_string(record.height) + " pixels";
            }
        }
        if (world) {
            world->Fill(kUndrawn);
            AEIO_DrawSparseFramePB request{};
            request.rs = {{num, den}, {num, den}};
            request.tr = {0, 30};
            request.duration = {1, 30};
            request.required_region = region;
            AEIO_DrawingFlags flags = 0;
            Called("AEIO_DrawSparseFrame");
            {
                // The world is the host's while the module draws into it: the World suite
                // answers its pixel format.
                KnownDuring known(state_, world->World(), world->Depth());
                record.result =
                    fb_.AEIO_DrawSparseFrame(basic_, h, &request, world->World(), &flags);
            }
            if (!world->PaddingIntact()) {
                report_.host_failures.push_back(std::string("the ") + purpose +
                                                " draw wrote outside the world's pixels");
            }
        }
        report_.draws.push_back(record);
        return world;
    }

    // The options flattened into *saved, as into a project file; false when they could not be.
    bool Flatten(std::vector<unsigned char>* saved) {
        if (fb_.AEIO_FlattenOptions == nullptr) {
            report_.host_failures.push_back("the module has no AEIO_FlattenOptions");
            return false;
        }
        AEIO_Handle flatH;
        Preset(&flatH);
        Called("AEIO_FlattenOptions");
        const A_Err err = fb_.AEIO_FlattenOptions(basic_, in_spec_h_, &flatH);
        std::size_t block = 0;
        if (err != A_Err_NONE) {
            report_.host_failures.push_back("AEIO_FlattenOptions returned the error " +
                                            std::to_string(err));
            return false;
        }
        if (LeftUnset(flatH)) {
            Unset("AEIO_FlattenOptions", "the flat options handle");
            return false;
        }
        if (state_.ResolveMem(reinterpret_cast<AEGP_MemHandle>(flatH), &block) != nullptr) {
            report_.host_failures.push_back(
                "AEIO_FlattenOptions handed back no memory handle of the host's");
            return false;
        }
        // Into the project file, then the handle is the host's to free.
        MemBlock& mem = state_.mem[block];
        saved->assign(mem.data.get(), mem.data.get() + mem.size);
        mem.data.reset();
        mem.freed = true;
        return true;
    }

    // The saved bytes handed to the new in-spec in a handle of the host's, freed after.
    void Inflate(const std::vector<unsigned char>& saved) {
        const std::size_t block = state_.NewMemBlock("flat options from the project",
                                                     static_cast<AEGP_MemSize>(saved.size()), true);
        if (!saved.empty()) {
            std::memcpy(state_.mem[block].data.get(), saved.data(), saved.size());
        }
        AEIO_Handle flatH =
            reinterpret_cast<AEIO_Handle>(state_.Handle<AEGP_MemHandle>(HandleTag::kMem, block));
        Called("AEIO_InflateOptions");
        const A_Err err = fb_.AEIO_InflateOptions(basic_, in_spec_h_, flatH);
        MemBlock& mem = state_.mem[block];
        mem.data.reset();
        mem.freed = true;
        if (err != A_Err_NONE) {
            report_.host_failures.push_back("AEIO_InflateOptions returned the error " +
                                            std::to_string(err));
        }
    }

    void CollectFile(A_long n) {
        AEGP_MemHandle pathH;
        Preset(&pathH);
        Called("AEIO_GetNthAuxFileSpec");
        if (fb_.AEIO_GetNthAuxFileSpec(basic_, in_spec_h_, 0, n, &pathH) != A_Err_NONE) {
            return;
        }
        std::size_t block = 0;
        if (LeftUnset(pathH)) {
            Unset("AEIO_GetNthAuxFileSpec", "the path handle");
        } else if (pathH == nullptr) {
            return;
        } else if (state_.ResolveMem(pathH, &block) != nullptr) {
            report_.host_failures.push_back(
                "AEIO_GetNthAuxFileSpec handed back no memory handle of the host's");
        } else {
            // The host reads the path, then frees the handle.
            MemBlock& mem = state_.mem[block];
            report_.aux_files.push_back(PathInBlock(mem));
            mem.data.reset();
            mem.freed = true;
        }
    }

    Host& host_;
    HostState& state_;
    // A copy: the module's handlers may register more and move the registrations.
    const IoModule module_;
    const AEIO_FunctionBlock4& fb_;
    AEIO_BasicData* const basic_;
    const std::string path_;
    const std::u16string path16_;
    const FootageOptions& options_;
    ImportReport& report_;
    std::unique_ptr<FrameWorld>& last_thumbnail_;
    std::unique_ptr<FrameWorld>& last_frame_;
    const HostPolicy& policy_;
    AEIO_InSpecH in_spec_h_ = nullptr;
    std::size_t in_spec_ = 0;
};

}  // namespace

void Host::ImportWithModule(std::size_t index, const std::string& path,
                            const FootageOptions& options, ImportReport* report) {
    const IoModule& module = state_->registrations.io_modules[index];
    report->importer = BoundedText(module.info.name, sizeof module.info.name);
    if (module.block.AEIO_InitInSpecFromFile == nullptr) {
        report->problem =
            "the AEIO module \"" + report->importer + "\" has no AEIO_InitInSpecFromFile";
        return;
    }
    report->via = ImportReport::Via::kAeio;
    FootageLife life(*this, *state_, index, path, options, report, &last_thumbnail_, &last_frame_);
    if (!life.Verify() || !life.Open()) {
        return;
    }
    life.Info();
    life.UserData();
    life.Thumbnail();
    life.Frame();
    if (options.save_reopen) {
        life.SaveAndReopen();
    }
    if (options.collect) {
        life.Collect();
    }
    life.Dispose();
}

}  // namespace simhost
