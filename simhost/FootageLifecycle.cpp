// The life of a texture footage item as the host's guide documents it for an AEIO module, from
// the check that the file is importable to the in-spec's disposal, with the thumbnail, the
// frame at the requested resolution, saving and reopening the project and Collect Files along
// the way. Every value the host reads back from a handler is poisoned before the call, so a
// handler that succeeds without setting it is caught instead of handing the host garbage.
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

void Host::ImportWithModule(std::size_t index, const std::string& path,
                            const FootageOptions& options, ImportReport* report) {
    const IoModule module = state_->registrations.io_modules[index];
    const AEIO_FunctionBlock4& fb = module.block;
    report->importer = BoundedText(module.info.name, sizeof module.info.name);
    if (fb.AEIO_InitInSpecFromFile == nullptr) {
        report->problem =
            "the AEIO module \"" + report->importer + "\" has no AEIO_InitInSpecFromFile";
        return;
    }
    report->via = ImportReport::Via::kAeio;
    AEIO_BasicData* basic = BasicData(index);
    const std::u16string path16 = Utf8ToUtf16(path);
    const A_UTF16Char* pathZ = reinterpret_cast<const A_UTF16Char*>(path16.c_str());
    auto called = [&](const char* handler) { report->lifecycle.emplace_back(handler); };
    auto unset = [&](const char* handler, const char* what) {
        report->host_failures.push_back(std::string(handler) + " returned success but left " +
                                        what + " unset");
    };

    // Is the file importable?
    if (fb.AEIO_VerifyFileImportable != nullptr) {
        A_Boolean importable;
        Poison(&importable);
        called("AEIO_VerifyFileImportable");
        report->verify_result =
            fb.AEIO_VerifyFileImportable(basic, module.info.sig, pathZ, &importable);
        if (*report->verify_result != A_Err_NONE) {
            report->importable = false;
            return;
        }
        if (StillPoisoned(importable)) {
            unset("AEIO_VerifyFileImportable", "its answer");
            report->importable = false;
            return;
        }
        report->importable = importable != 0;
        if (!*report->importable) {
            return;
        }
    } else {
        report->importable = true;
    }

    AEIO_InSpecH inH = NewInSpec(path);
    const std::size_t in_spec = state_->in_specs.size() - 1;
    report->in_spec = in_spec;
    called("AEIO_InitInSpecFromFile");
    report->result = fb.AEIO_InitInSpecFromFile(basic, pathZ, inH);

    auto dispose = [&](AEIO_InSpecH h) -> std::optional<A_Err> {
        std::optional<A_Err> result;
        if (fb.AEIO_DisposeInSpec != nullptr) {
            called("AEIO_DisposeInSpec");
            result = fb.AEIO_DisposeInSpec(basic, h);
        }
        DropInSpec(h);
        return result;
    };
    if (*report->result != A_Err_NONE) {
        report->dispose_result = dispose(inH);
        return;
    }

    // The project panel's text, for the footage and for a folder (an in-spec without options).
    if (fb.AEIO_GetInSpecInfo != nullptr) {
        AEIO_Verbiage verbiage;
        Poison(&verbiage);
        const std::string name = FileNameOf(path).substr(0, sizeof verbiage.name - 1);
        std::memcpy(verbiage.name, name.c_str(), name.size() + 1);
        called("AEIO_GetInSpecInfo");
        const A_Err err = fb.AEIO_GetInSpecInfo(basic, inH, &verbiage);
        if (err == A_Err_NONE && (!Terminated(verbiage.type) || !Terminated(verbiage.sub_type))) {
            unset("AEIO_GetInSpecInfo", "the type or sub-type text");
        }
        AEIO_InSpecH folderH = NewInSpec();
        AEIO_Verbiage folder;
        Poison(&folder);
        called("AEIO_GetInSpecInfo");
        const A_Err folderErr = fb.AEIO_GetInSpecInfo(basic, folderH, &folder);
        if (folderErr != A_Err_NONE) {
            report->host_failures.push_back(
                "AEIO_GetInSpecInfo for a folder (an in-spec without options) returned the "
                "error " +
                std::to_string(folderErr));
        }
        DropInSpec(folderH);
    }

    if (fb.AEIO_CountUserData != nullptr) {
        A_u_long count;
        Poison(&count);
        called("AEIO_CountUserData");
        const A_Err err = fb.AEIO_CountUserData(basic, inH, 0, 0x7FFFFFFF, &count);
        if (err == A_Err_NONE && StillPoisoned(count)) {
            unset("AEIO_CountUserData", "the count");
        } else if (err == A_Err_NONE && count > 0 && fb.AEIO_GetUserData != nullptr) {
            AEIO_Handle data;
            Poison(&data);
            called("AEIO_GetUserData");
            if (fb.AEIO_GetUserData(basic, inH, 0, 0, 0x7FFFFFFF, &data) == A_Err_NONE &&
                StillPoisoned(data)) {
                unset("AEIO_GetUserData", "the data handle");
            }
        }
    }

    // A draw into a new world of the footage at num/den, filled with kUndrawn first.
    const A_long width = state_->in_specs[in_spec].width.value_or(0);
    const A_long height = state_->in_specs[in_spec].height.value_or(0);
    auto draw = [&](const char* purpose, AEIO_InSpecH h, A_long num, A_u_long den,
                    const A_LRect& region) -> std::unique_ptr<FrameWorld> {
        DrawRecord record;
        record.purpose = purpose;
        record.width = Scaled(width, num, den);
        record.height = Scaled(height, num, den);
        record.scale_num = num;
        record.scale_den = den;
        record.region = region;
        std::unique_ptr<FrameWorld> world;
        if (fb.AEIO_DrawSparseFrame == nullptr) {
            report->problem = "the module has no AEIO_DrawSparseFrame";
        } else {
            try {
                world = std::make_unique<FrameWorld>(record.width, record.height);
            } catch (const std::exception&) {
                report->problem = "the host cannot make a frame of " +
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
            called("AEIO_DrawSparseFrame");
            record.result = fb.AEIO_DrawSparseFrame(basic, h, &request, world->World(), &flags);
            if (!world->PaddingIntact()) {
                report->host_failures.push_back(std::string("the ") + purpose +
                                                " draw wrote outside the world's pixels");
            }
        }
        report->draws.push_back(record);
        return world;
    };

    A_long thumbNum = 1;
    A_u_long thumbDen = 1;
    ThumbnailScale(width, height, &thumbNum, &thumbDen);
    last_thumbnail_ = draw("thumbnail", inH, thumbNum, thumbDen, A_LRect{0, 0, 0, 0});
    last_frame_ = draw("frame", inH, options.scale_num, options.scale_den, options.region);
    report->draw_result = report->draws.back().result;
    state_->in_specs[in_spec].draw_result = report->draw_result;

    if (options.save_reopen) {
        std::vector<unsigned char> saved;
        bool flattened = false;
        if (fb.AEIO_FlattenOptions != nullptr) {
            AEIO_Handle flatH;
            Poison(&flatH);
            called("AEIO_FlattenOptions");
            const A_Err err = fb.AEIO_FlattenOptions(basic, inH, &flatH);
            std::size_t block = 0;
            if (err != A_Err_NONE) {
                report->host_failures.push_back("AEIO_FlattenOptions returned the error " +
                                                std::to_string(err));
            } else if (StillPoisoned(flatH)) {
                unset("AEIO_FlattenOptions", "the flat options handle");
            } else if (state_->ResolveMem(reinterpret_cast<AEGP_MemHandle>(flatH), &block) !=
                       nullptr) {
                report->host_failures.push_back(
                    "AEIO_FlattenOptions handed back no memory handle of the host's");
            } else {
                // Into the project file, then the handle is the host's to free.
                MemBlock& mem = state_->mem[block];
                saved.assign(mem.data.get(), mem.data.get() + mem.size);
                mem.data.reset();
                mem.freed = true;
                flattened = true;
            }
        } else {
            report->host_failures.push_back("the module has no AEIO_FlattenOptions");
        }
        report->dispose_result = dispose(inH);
        inH = NewInSpec(path);
        if (flattened && fb.AEIO_InflateOptions != nullptr) {
            const std::size_t block = state_->NewMemBlock(
                "flat options from the project", static_cast<AEGP_MemSize>(saved.size()), true);
            if (!saved.empty()) {
                std::memcpy(state_->mem[block].data.get(), saved.data(), saved.size());
            }
            AEIO_Handle flatH = reinterpret_cast<AEIO_Handle>(
                state_->Handle<AEGP_MemHandle>(HandleTag::kMem, block));
            called("AEIO_InflateOptions");
            const A_Err err = fb.AEIO_InflateOptions(basic, inH, flatH);
            MemBlock& mem = state_->mem[block];
            mem.data.reset();
            mem.freed = true;
            if (err != A_Err_NONE) {
                report->host_failures.push_back("AEIO_InflateOptions returned the error " +
                                                std::to_string(err));
            }
            std::unique_ptr<FrameWorld> reopened =
                draw("reopened", inH, options.scale_num, options.scale_den, options.region);
            if (reopened && last_frame_ && report->draws.back().result == A_Err_NONE &&
                !reopened->SamePixels(*last_frame_)) {
                report->host_failures.push_back(
                    "the frame drawn after reopening differs from the one before");
            }
            last_frame_ = std::move(reopened);
        } else if (flattened) {
            report->host_failures.push_back("the module has no AEIO_InflateOptions");
        }
    }

    if (options.collect && fb.AEIO_NumAuxFiles != nullptr) {
        A_long files;
        Poison(&files);
        called("AEIO_NumAuxFiles");
        const A_Err err = fb.AEIO_NumAuxFiles(basic, inH, &files);
        if (err == A_Err_NONE && StillPoisoned(files)) {
            unset("AEIO_NumAuxFiles", "the number of files");
        } else if (err == A_Err_NONE && fb.AEIO_GetNthAuxFileSpec != nullptr) {
            for (A_long n = 0; n < files; ++n) {
                AEGP_MemHandle pathH;
                Poison(&pathH);
                called("AEIO_GetNthAuxFileSpec");
                if (fb.AEIO_GetNthAuxFileSpec(basic, inH, 0, n, &pathH) != A_Err_NONE) {
                    continue;
                }
                std::size_t block = 0;
                if (StillPoisoned(pathH)) {
                    unset("AEIO_GetNthAuxFileSpec", "the path handle");
                } else if (pathH == nullptr) {
                    continue;
                } else if (state_->ResolveMem(pathH, &block) != nullptr) {
                    report->host_failures.push_back(
                        "AEIO_GetNthAuxFileSpec handed back no memory handle of the host's");
                } else {
                    // The host reads the path, then frees the handle.
                    MemBlock& mem = state_->mem[block];
                    report->aux_files.push_back(PathInBlock(mem));
                    mem.data.reset();
                    mem.freed = true;
                }
            }
        }
    }

    if (fb.AEIO_CloseSourceFiles != nullptr) {
        called("AEIO_CloseSourceFiles");
        fb.AEIO_CloseSourceFiles(basic, inH);
    }
    const std::optional<A_Err> disposed = dispose(inH);
    report->dispose_result = report->dispose_result.value_or(A_Err_NONE) != A_Err_NONE
                                 ? report->dispose_result
                                 : disposed;
}

}  // namespace simhost
