// A plug-in module for the host's tests. It registers a death hook, the import flavor
// "Fake Scene" (.fks, type 'FKS_') and the AEIO module "Fake Texture" (.fkt, type 'FKT ').
//
// Importing a .fks file builds a fixed small project that touches every kind of host object;
// the file's first word changes that: "unimportable" makes the verify callback answer no (it
// leaves the host's flag as it is otherwise), "return N" makes the import callback return N
// after building, "extra NAME" makes it build nothing but footage of the file NAME beside the
// .fks, and succeed also when the host refuses that. The first host error of the build stops it, is
// reported and returned.
//
// A .fkt file holds "WIDTH HEIGHT" and, with a third word "lazy", its AEIO_NumAuxFiles leaves
// the number of files unset; the texture drawn has alpha 255, red x, green y and blue 0x80 at
// (x, y). The module does not declare AEIO_MFlag_HSF_AWARE. The environment variable
// FAKE_MODULE_ENTRY_ERROR makes the entry point fail with that code after registering its death
// hook.
//
// The entry point is EntryPointFunc unless the build names another (FAKE_MODULE_ENTRY_POINT):
// a Windows module whose PiPL names that one shows the host calls what the PiPL names.
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The SDK's order, not the alphabet's.
// clang-format off
#include "AE_GeneralPlug.h"
#include "AE_IO.h"
#include "AE_EffectCBSuites.h"
#include "AE_AdvEffectSuites.h"
// clang-format on
#include "FakeExport.h"

namespace {

// What a flavor reference holds until the host gives one.
constexpr AE_FIM_ImportFlavorRef kNoFlavor = static_cast<A_long>(0x80000000);

// The one route to the host's suites. The entry point sets it, and the texture callbacks set it
// again from the data they are handed, because Use reads it when it acquires and when it releases.
// It has to be set before any Use is made.
SPBasicSuite* g_basic = nullptr;
// Set once by the entry point and passed to the host calls that want to know which plug-in is
// asking.
AEGP_PluginID g_id = 0;

// Acquires a suite for the life of the object.
template <class Suite>
class Use {
  public:
    // A refused suite leaves suite_ null and raises nothing, so whoever makes the object has to
    // test it. The name is kept as a pointer and must outlive the object, since the destructor
    // needs it for the release.
    Use(const char* name, A_long version) : name_(name), version_(version) {
        const void* p = nullptr;
        if (g_basic->AcquireSuite(name, version, &p) == 0 && p != nullptr) {
            suite_ = static_cast<const Suite*>(p);
        }
    }
    // Releases only what was acquired, which keeps the host's counts balanced on every way out of
    // a function, early returns included.
    ~Use() {
        if (suite_) {
            g_basic->ReleaseSuite(name_, version_);
        }
    }
    // There is no check here, so calling through an object that tests false would go through a
    // null pointer.
    const Suite* operator->() const { return suite_; }
    explicit operator bool() const { return suite_ != nullptr; }

  private:
    const char* name_;
    A_long version_;
    const Suite* suite_ = nullptr;
};

// The file the host names, opened by its UTF-16 form where the system names files so.
std::filesystem::path PathOf(const A_UTF16Char* path) {
    // The path must be non-null and end in a zero unit. Units are copied one by one, so surrogate
    // pairs pass through whole, and the path class then converts them to the system's own form.
    std::u16string units;
    for (; *path; ++path) {
        units += static_cast<char16_t>(*path);
    }
    return std::filesystem::path(units);
}

A_Err DeathHook(AEGP_GlobalRefcon, AEGP_DeathRefcon) { return A_Err_NONE; }

// A file that is empty or cannot be opened is answered no as well, because reading the first word
// fails. The answer travels only in the flag: the returned code is success in both cases.
A_Err Verify(const A_UTF16Char* path, AE_FIM_Refcon, A_Boolean* importable) {
    std::ifstream file(PathOf(path));
    std::string word;
    if (!(file >> word) || word == "unimportable") {
        *importable = false;
    }
    return A_Err_NONE;
}

// Works only in a function that has err, the array failed and a label done. The text of the call
// itself goes into the message, cut to the array's size, and the first failing call decides the
// error.
#define FAKE_TRY(call)                                                                \
    do {                                                                              \
        if (A_Err fake_err = (call)) {                                                \
            std::snprintf(failed, sizeof failed, "Fake import failed at %s.", #call); \
            err = fake_err;                                                           \
            goto done;                                                                \
        }                                                                             \
    } while (0)

// Builds the project in one straight run of calls, each using handles that earlier ones returned:
// folder, then composition, then footage, then the layers and their streams. Success and failure
// both leave through done.
A_Err BuildScene(const A_UTF16Char* path) {
    Use<AEGP_UtilitySuite3> util(kAEGPUtilitySuite, kAEGPUtilitySuiteVersion3);
    Use<AEGP_PersistentDataSuite3> prefs(kAEGPPersistentDataSuite,
                                         kAEGPPersistentDataSuiteVersion3);
    Use<AEGP_ProjSuite5> proj(kAEGPProjSuite, kAEGPProjSuiteVersion5);
    Use<AEGP_ItemSuite8> items(kAEGPItemSuite, kAEGPItemSuiteVersion8);
    Use<AEGP_CompSuite7> comps(kAEGPCompSuite, kAEGPCompSuiteVersion7);
    Use<AEGP_FootageSuite5> footage(kAEGPFootageSuite, kAEGPFootageSuiteVersion5);
    Use<AEGP_LayerSuite5> layers(kAEGPLayerSuite, kAEGPLayerSuiteVersion5);
    Use<AEGP_LightSuite2> lights(kAEGPLightSuite, kAEGPLightSuiteVersion2);
    Use<AEGP_StreamSuite2> streams(kAEGPStreamSuite, kAEGPStreamSuiteVersion2);
    // The same suite name is held in two versions at once. This newer one is used only to dispose
    // of the marker stream at the end.
    Use<AEGP_StreamSuite3> streams8(kAEGPStreamSuite, kAEGPStreamSuiteVersion3);
    Use<AEGP_KeyframeSuite3> keys(kAEGPKeyframeSuite, kAEGPKeyframeSuiteVersion3);
    Use<PF_ANSICallbacksSuite1> ansi(kPFANSISuite, kPFANSISuiteVersion1);
    // Checked before anything is opened, so a plain return is enough. The suites that were
    // acquired are released by their destructors.
    if (!util || !prefs || !proj || !items || !comps || !footage || !layers || !lights ||
        !streams || !streams8 || !keys || !ansi) {
        return PF_Err_BAD_CALLBACK_PARAM;
    }

    // Everything with an initial value is declared before the first FAKE_TRY, because C++ does not
    // let its goto jump forward over an initialisation. For stream and batch, null also tells the
    // cleanup that nothing is open.
    A_Err err = A_Err_NONE;
    char failed[160] = "";
    AEGP_PersistentBlobH blob = nullptr;
    AEGP_ProjectH project = nullptr;
    AEGP_ItemH root = nullptr, folder = nullptr, file_item = nullptr, missing_item = nullptr;
    AEGP_CompH comp = nullptr;
    AEGP_FootageH file = nullptr, missing = nullptr;
    AEGP_LayerH av = nullptr, null_layer = nullptr, light = nullptr, camera = nullptr,
                solid = nullptr;
    AEGP_StreamRefH stream = nullptr;
    AEGP_AddKeyframesInfoH batch = nullptr;
    AEGP_FootageInterp interp;
    AEGP_LayerTransferMode mode;
    AEGP_StreamValue value;
    AEGP_KeyframeIndex marker_index = 0;
    A_long index = 0;
    const unsigned char pref_bytes[2] = {1, 2};
    const A_UTF16Char folder_name[] = {'F', 'a', 'k', 'e', ' ', 0xE9, 0};  // "Fake é"
    const A_UTF16Char comp_name[] = {'F', 'a', 'k', 'e', ' ', 'c', 'o', 'm', 'p', 0};
    const A_UTF16Char null_name[] = {'F', 'a', 'k', 'e', ' ', 'n', 'u', 'l', 'l', 0};
    const A_UTF16Char light_name[] = {'F', 'a', 'k', 'e', ' ', 'l', 'i', 'g', 'h', 't', 0};
    const A_UTF16Char camera_name[] = {'C', 'a', 'm', ' ', 0xD83D, 0xDE00, 0};  // "Cam 😀"
    const A_UTF16Char solid_name[] = {'F', 'a', 'k', 'e', ' ', 's', 'o', 'l', 'i', 'd', 0};
    const A_Ratio square = {1, 1};
    // Times are a value over a scale, so 250 over 25 is 10 seconds. The frame rate below, 2500
    // over 100, is 25 frames per second.
    const A_Time comp_duration = {250, 25};
    const A_Ratio fps = {2500, 100};
    const AEGP_FootageLayerKey key = {-1, 2, "", AEGP_LayerDrawStyle_DOCUMENT_BOUNDS};
    const AEGP_FileSequenceImportOptions sequence = {1, 0, -1, -1};
    const A_Time missing_duration = {10, 25};
    // At 25 frames per second the offset of 100/2500 is 0.04 seconds, one frame, and the duration
    // of 1000/2500 is 0.4 seconds, ten frames.
    const A_Time offset = {100, 2500}, in_point = {0, 2500}, duration = {1000, 2500};
    // t1 and t1_again are the same instant, 0.04 seconds, written in two scales: 100/2500 and
    // 200/5000. A host that compares values without their scales would take them for two. t_half
    // is 0.02 seconds, half a frame.
    const A_Time t0 = {0, 2500}, t1 = {100, 2500}, t1_again = {200, 5000}, t_half = {50, 2500};
    const A_Time marker_time = {48, 24};
    // Alpha comes first, then red, green and blue, each as a fraction of 1.
    const AEGP_ColorVal solid_color = {1.0, 10 / 255.0, 20 / 255.0, 30 / 255.0};

    FAKE_TRY(util->AEGP_StartUndoGroup("Fake import"));
    FAKE_TRY(prefs->AEGP_GetApplicationBlob(&blob));
    FAKE_TRY(prefs->AEGP_SetData(blob, "Fake Section", "Fake Key", 2, pref_bytes));
    FAKE_TRY(proj->AEGP_GetProjectByIndex(0, &project));
    FAKE_TRY(proj->AEGP_GetProjectRootFolder(project, &root));
    FAKE_TRY(items->AEGP_CreateNewFolder(folder_name, root, &folder));
    FAKE_TRY(
        comps->AEGP_CreateComp(folder, comp_name, 640, 480, &square, &comp_duration, &fps, &comp));

    // The footage is the imported document itself. The item it becomes is what the interpretation
    // calls and the first layer work on.
    FAKE_TRY(footage->AEGP_NewFootage(g_id, path, &key, &sequence, 0, nullptr, &file));
    FAKE_TRY(footage->AEGP_AddFootageToProject(file, folder, &file_item));
    // Read, changed and written back, so the fields not touched here keep what the host gave them.
    // The flag is or-ed in for the same reason.
    FAKE_TRY(footage->AEGP_GetFootageInterpretation(file_item, false, &interp));
    interp.al.flags |= AEGP_AlphaPremul;
    interp.pix_aspect_ratio = {2, 1};
    FAKE_TRY(footage->AEGP_SetFootageInterpretation(file_item, false, &interp));
    // The name holds the single byte 0xE9, which is not valid UTF-8 here, so the host has to cope
    // with a narrow name in another encoding. The escape ends at the dot, which is no hex digit.
    FAKE_TRY(footage->AEGP_NewPlaceholderFootage(g_id, "missing\xE9.png", 320, 240,
                                                 &missing_duration, &missing));
    FAKE_TRY(footage->AEGP_AddFootageToProject(missing, folder, &missing_item));

    FAKE_TRY(layers->AEGP_AddLayer(file_item, comp, &av));
    // The call fills mode, which has no value until then. Only the blending mode is changed before
    // it goes back.
    FAKE_TRY(layers->AEGP_GetLayerTransferMode(av, &mode));
    mode.mode = PF_Xfer_ADD;
    FAKE_TRY(layers->AEGP_SetLayerTransferMode(av, &mode));
    FAKE_TRY(layers->AEGP_SetLayerOffset(av, &offset));
    FAKE_TRY(layers->AEGP_SetLayerInPointAndDuration(av, AEGP_LTimeMode_LayerTime, &in_point,
                                                     &duration));

    FAKE_TRY(comps->AEGP_CreateNullInComp(null_name, comp, nullptr, &null_layer));
    // The layer is made 3D first, because the position written below has a depth and the X
    // rotation set later belongs to 3D layers.
    FAKE_TRY(layers->AEGP_SetLayerFlag(null_layer, AEGP_LayerFlag_LAYER_IS_3D, true));
    FAKE_TRY(streams->AEGP_GetNewLayerStream(g_id, null_layer, AEGP_LayerStream_POSITION, &stream));
    // Keyframes are added in a batch: each AEGP_AddKeyframes returns an index, AEGP_SetAddKeyframe
    // gives that index its value, and ending the batch with true commits it.
    FAKE_TRY(keys->AEGP_StartAddKeyframes(stream, &batch));
    value.streamH = stream;
    FAKE_TRY(keys->AEGP_AddKeyframes(batch, AEGP_LTimeMode_LayerTime, &t0, &index));
    value.val.three_d = {1, -2, 3};
    FAKE_TRY(keys->AEGP_SetAddKeyframe(batch, index, &value));
    FAKE_TRY(keys->AEGP_AddKeyframes(batch, AEGP_LTimeMode_LayerTime, &t1, &index));
    value.val.three_d = {4, 5, 6};
    FAKE_TRY(keys->AEGP_SetAddKeyframe(batch, index, &value));
    // The time equals that of the previous keyframe, so the host is handed a second value, 7, 8,
    // 9, for an instant that already has 4, 5, 6.
    FAKE_TRY(keys->AEGP_AddKeyframes(batch, AEGP_LTimeMode_LayerTime, &t1_again, &index));
    value.val.three_d = {7, 8, 9};
    FAKE_TRY(keys->AEGP_SetAddKeyframe(batch, index, &value));
    // This keyframe gets no value, and its time lies between the two instants already added, so
    // the host meets a key that is both unset and out of order.
    FAKE_TRY(keys->AEGP_AddKeyframes(batch, AEGP_LTimeMode_LayerTime, &t_half, &index));
    FAKE_TRY(keys->AEGP_EndAddKeyframes(true, batch));
    // The batch has been ended. Left set, it would be ended a second time by the cleanup if a
    // later call failed; stream is cleared after each disposal for the same reason.
    batch = nullptr;
    FAKE_TRY(streams->AEGP_DisposeStream(stream));
    stream = nullptr;
    FAKE_TRY(streams->AEGP_GetNewLayerStream(g_id, null_layer, AEGP_LayerStream_ROTATE_X, &stream));
    value.val.one_d = 45;
    FAKE_TRY(streams->AEGP_SetStreamValue(g_id, stream, &value));
    FAKE_TRY(streams->AEGP_DisposeStream(stream));
    stream = nullptr;

    // 320, 240 is the centre of the 640 by 480 composition.
    FAKE_TRY(comps->AEGP_CreateLightInComp(light_name, A_FloatPoint{320, 240}, comp, &light));
    FAKE_TRY(lights->AEGP_SetLightType(light, AEGP_LightType_SPOT));
    FAKE_TRY(streams->AEGP_GetNewLayerStream(g_id, light, AEGP_LayerStream_INTENSITY, &stream));
    // On the usual floating-point formats this is infinity. An error from the host would stop the
    // build here, so the import gets past this point only if the value is accepted.
    value.val.one_d = HUGE_VAL;
    FAKE_TRY(streams->AEGP_SetStreamValue(g_id, stream, &value));
    FAKE_TRY(streams->AEGP_DisposeStream(stream));
    stream = nullptr;

    FAKE_TRY(comps->AEGP_CreateCameraInComp(camera_name, A_FloatPoint{320, 240}, comp, &camera));
    FAKE_TRY(streams->AEGP_GetNewLayerStream(g_id, camera, AEGP_LayerStream_ZOOM, &stream));
    FAKE_TRY(keys->AEGP_StartAddKeyframes(stream, &batch));
    FAKE_TRY(keys->AEGP_AddKeyframes(batch, AEGP_LTimeMode_LayerTime, &t0, &index));
    value.val.one_d = 960;
    FAKE_TRY(keys->AEGP_SetAddKeyframe(batch, index, &value));
    FAKE_TRY(keys->AEGP_EndAddKeyframes(true, batch));
    batch = nullptr;
    FAKE_TRY(streams->AEGP_DisposeStream(stream));
    stream = nullptr;

    FAKE_TRY(
        comps->AEGP_CreateSolidInComp(solid_name, 100, 50, &solid_color, comp, nullptr, &solid));

    FAKE_TRY(comps->AEGP_GetNewCompMarkerStream(g_id, comp, &stream));
    // Unlike the keyframes above, the marker goes in directly, without a batch. Its time, 48/24,
    // is 2 seconds, and the index returned here is needed to fetch and set its value.
    FAKE_TRY(
        keys->AEGP_InsertKeyframe(stream, AEGP_LTimeMode_LayerTime, &marker_time, &marker_index));
    // The value fetched here owns a marker, so it needs its own disposal, which has to wait until
    // the changed marker has been written back.
    FAKE_TRY(keys->AEGP_GetNewKeyframeValue(g_id, stream, marker_index, &value));
    ansi->strcpy((*value.val.markerH)->nameAC, "Scene 2");
    FAKE_TRY(keys->AEGP_SetKeyframeValue(stream, marker_index, &value));
    FAKE_TRY(streams->AEGP_DisposeStreamValue(&value));
    // The earlier streams were disposed of through version 2 of the suite and this one goes
    // through version 3, so both have to work on the host's streams.
    FAKE_TRY(streams8->AEGP_DisposeStream(stream));
    stream = nullptr;

    FAKE_TRY(util->AEGP_ReportInfo(g_id, "Fake import done \xE9"));
    FAKE_TRY(util->AEGP_EndUndoGroup());

// Success falls through to here too, with batch and stream null and err zero, so none of the steps
// below runs.
done:
    if (batch) {
        // False drops the unfinished batch instead of committing it. The results of the cleanup
        // calls are ignored so that err still holds the first failure.
        keys->AEGP_EndAddKeyframes(false, batch);
    }
    if (stream) {
        streams->AEGP_DisposeStream(stream);
    }
    if (err) {
        util->AEGP_ReportInfo(g_id, failed);
    }
    return err;
}

// Footage of the file name beside the document, added to the project's root; a refusal is
// let pass.
void AddExtraFootage(const A_UTF16Char* path, const std::string& name) {
    Use<AEGP_FootageSuite5> footage(kAEGPFootageSuite, kAEGPFootageSuiteVersion5);
    Use<AEGP_ProjSuite5> proj(kAEGPProjSuite, kAEGPProjSuiteVersion5);
    if (!footage || !proj) {
        return;
    }
    // Only the document's folder is kept from its path, and the name read from the document is
    // joined to it.
    const std::u16string extra = (PathOf(path).parent_path() / name).u16string();
    std::vector<A_UTF16Char> extra16(extra.begin(), extra.end());
    // The copy above takes only the string's own units, and the host reads up to a zero.
    extra16.push_back(0);
    AEGP_ProjectH project = nullptr;
    AEGP_ItemH root = nullptr;
    AEGP_FootageH file = nullptr;
    // Each step needs the handle from the one before, so the chain stops at the first refusal and
    // nothing is returned to the caller.
    if (proj->AEGP_GetProjectByIndex(0, &project) == A_Err_NONE &&
        proj->AEGP_GetProjectRootFolder(project, &root) == A_Err_NONE &&
        footage->AEGP_NewFootage(g_id, extra16.data(), nullptr, nullptr, 0, nullptr, &file) ==
            A_Err_NONE) {
        footage->AEGP_AddFootageToProject(file, root, nullptr);
    }
}

A_Err Import(const A_UTF16Char* path, AE_FIM_ImportOptions, AE_FIM_SpecialAction, AEGP_ItemH,
             AE_FIM_Refcon) {
    // The document is read again here, since Verify keeps nothing of what it read.
    std::ifstream file(PathOf(path));
    std::string word;
    A_Err forced = 0;
    std::string extra;
    // For "return 7" forced becomes 7. If no number follows, it stays 0 and the import succeeds
    // like a plain one.
    if (file >> word && word == "return") {
        file >> forced;
    } else if (word == "extra") {
        file >> extra;
    }
    // The word "extra" without a name leaves this empty, and the usual scene is built.
    if (!extra.empty()) {
        AddExtraFootage(path, extra);
        return A_Err_NONE;
    }
    const A_Err err = BuildScene(path);
    // An error from the host wins over the one the document asks for, so a forced code cannot hide
    // a failed build.
    return err ? err : forced;
}

// ---- the texture module ----

struct Block {
    // Lives in a host memory handle that InitInSpec attaches to the in-spec as its options. Draw
    // and NumAuxFiles lock it to read it, and DisposeInSpec frees it.
    A_long width;
    A_long height;
    bool lazy;  // AEIO_NumAuxFiles leaves its answer unset
};

A_Err InitInSpec(AEIO_BasicData* basic, const A_UTF16Char* path, AEIO_InSpecH inH) {
    g_basic = const_cast<SPBasicSuite*>(basic->pica_basicP);
    Use<AEGP_MemorySuite1> mem(kAEGPMemorySuite, kAEGPMemorySuiteVersion1);
    Use<AEGP_IOInSuite4> io(kAEGPIOInSuite, kAEGPIOInSuiteVersion4);
    Use<AEGP_UtilitySuite3> util(kAEGPUtilitySuite, kAEGPUtilitySuiteVersion3);
    if (!mem || !io || !util) {
        return PF_Err_BAD_CALLBACK_PARAM;
    }
    AEGP_MemHandle block = nullptr;
    if (A_Err err =
            mem->AEGP_NewMemHandle(g_id, "optionsH", sizeof(Block), AEGP_MemFlag_CLEAR, &block)) {
        return err;
    }
    Block* data = nullptr;
    mem->AEGP_LockMemHandle(block, reinterpret_cast<void**>(&data));
    std::ifstream file(PathOf(path));
    // Text that is not a number fails here, and so do zero and negative sizes. "64 32 lazy" gives
    // a width of 64, a height of 32 and, below, lazy set.
    const bool read = static_cast<bool>(file >> data->width >> data->height) && data->width > 0 &&
                      data->height > 0;
    std::string word;
    data->lazy = read && file >> word && word == "lazy";
    // data is good only while the handle is locked, so the size is copied out for the calls made
    // after the unlock.
    const Block size = *data;
    mem->AEGP_UnlockMemHandle(block);
    if (!read) {
        // The in-spec does not have the block yet, so nobody else would free it. The same holds if
        // setting the options fails below.
        mem->AEGP_FreeMemHandle(block);
        util->AEGP_ReportInfo(g_id, "Fake texture unreadable.");
        return A_Err_PARAMETER;
    }
    void* old = nullptr;
    if (A_Err err = io->AEGP_SetInSpecOptionsHandle(inH, block, &old)) {
        mem->AEGP_FreeMemHandle(block);
        return err;
    }
    // The handle just replaced is no longer reachable through the in-spec, so it is freed here.
    if (old) {
        mem->AEGP_FreeMemHandle(static_cast<AEGP_MemHandle>(old));
    }
    const A_Time zero = {0, 30};
    const AEIO_AlphaLabel alpha = {0x0101, 1, 0, 0, 0, 1};
    A_Err err = io->AEGP_SetInSpecDepth(inH, 32);
    // From here on, the first error makes the remaining calls be skipped and is the one returned.
    err = err ? err : io->AEGP_SetInSpecDuration(inH, &zero);
    err = err ? err : io->AEGP_SetInSpecDimensions(inH, size.width, size.height);
    // Four bytes a pixel, in step with the depth of 32 set above: 64 by 32 gives 8192.
    err =
        err ? err
            : io->AEGP_SetInSpecSize(inH, static_cast<AEIO_FileSize>(size.width * size.height * 4));
    err = err ? err : io->AEGP_SetInSpecNativeFPS(inH, 0x1E0000);
    err = err ? err : io->AEGP_SetInSpecAlphaLabel(inH, &alpha);
    return err;
}

A_Err Draw(AEIO_BasicData* basic, AEIO_InSpecH inH, const AEIO_DrawSparseFramePB*,
           PF_EffectWorld* world, AEIO_DrawingFlags*) {
    g_basic = const_cast<SPBasicSuite*>(basic->pica_basicP);
    Use<AEGP_MemorySuite1> mem(kAEGPMemorySuite, kAEGPMemorySuiteVersion1);
    Use<AEGP_IOInSuite4> io(kAEGPIOInSuite, kAEGPIOInSuiteVersion4);
    if (!mem || !io) {
        return PF_Err_BAD_CALLBACK_PARAM;
    }
    void* options = nullptr;
    if (A_Err err = io->AEGP_GetInSpecOptionsHandle(inH, &options)) {
        return err;
    }
    // Without options there is no size to draw, and the world is left as it came, with success
    // returned.
    if (options == nullptr) {
        return A_Err_NONE;
    }
    auto block = static_cast<AEGP_MemHandle>(options);
    Block* data = nullptr;
    mem->AEGP_LockMemHandle(block, reinterpret_cast<void**>(&data));
    // The smaller of the texture's and the world's size is used, so no write leaves the world. If
    // the world is larger, the pixels beyond the texture are not touched.
    const A_long w = data->width < world->width ? data->width : world->width;
    const A_long h = data->height < world->height ? data->height : world->height;
    for (A_long y = 0; y < h; ++y) {
        // Rows are stepped by rowbytes and not by width, since they may be padded. The row number
        // is widened first so that the product is computed in the pointer's range.
        PF_Pixel* row =
            reinterpret_cast<PF_Pixel*>(reinterpret_cast<char*>(world->data) +
                                        static_cast<std::ptrdiff_t>(y) * world->rowbytes);
        for (A_long x = 0; x < w; ++x) {
            // The casts keep the low eight bits, so the ramps repeat every 256 pixels: x of 300
            // gives a red of 44.
            row[x] = PF_Pixel{255, static_cast<A_u_char>(x), static_cast<A_u_char>(y), 0x80};
        }
    }
    return mem->AEGP_UnlockMemHandle(block);
}

A_Err DisposeInSpec(AEIO_BasicData* basic, AEIO_InSpecH inH) {
    g_basic = const_cast<SPBasicSuite*>(basic->pica_basicP);
    Use<AEGP_MemorySuite1> mem(kAEGPMemorySuite, kAEGPMemorySuiteVersion1);
    Use<AEGP_IOInSuite4> io(kAEGPIOInSuite, kAEGPIOInSuiteVersion4);
    if (!mem || !io) {
        return PF_Err_BAD_CALLBACK_PARAM;
    }
    void* options = nullptr;
    if (A_Err err = io->AEGP_GetInSpecOptionsHandle(inH, &options)) {
        return err;
    }
    // An in-spec that never got its options has nothing to free, which counts as success.
    return options ? mem->AEGP_FreeMemHandle(static_cast<AEGP_MemHandle>(options)) : A_Err_NONE;
}

A_Err NumAuxFiles(AEIO_BasicData* basic, AEIO_InSpecH inH, A_long* files) {
    g_basic = const_cast<SPBasicSuite*>(basic->pica_basicP);
    Use<AEGP_MemorySuite1> mem(kAEGPMemorySuite, kAEGPMemorySuiteVersion1);
    Use<AEGP_IOInSuite4> io(kAEGPIOInSuite, kAEGPIOInSuiteVersion4);
    void* options = nullptr;
    // Here missing options are an error, unlike in Draw and DisposeInSpec, because without the
    // block there is no telling whether to answer.
    if (!mem || !io || io->AEGP_GetInSpecOptionsHandle(inH, &options) != A_Err_NONE ||
        options == nullptr) {
        return PF_Err_BAD_CALLBACK_PARAM;
    }
    auto block = static_cast<AEGP_MemHandle>(options);
    Block* data = nullptr;
    mem->AEGP_LockMemHandle(block, reinterpret_cast<void**>(&data));
    // A lazy texture returns success all the same, so the caller is left with whatever it had put
    // in files.
    if (!data->lazy) {
        *files = 0;
    }
    return mem->AEGP_UnlockMemHandle(block);
}

A_Err Register() {
    Use<AEGP_RegisterSuite5> reg(kAEGPRegisterSuite, kAEGPRegisterSuiteVersion5);
    Use<AEGP_FIMSuite3> fim(kAEGPFIMSuite, kAEGPFIMSuiteVersion3);
    if (!reg || !fim) {
        return PF_Err_BAD_CALLBACK_PARAM;
    }
    // The hook comes first so that it is already registered when the forced error below ends the
    // entry.
    if (A_Err err = reg->AEGP_RegisterDeathHook(g_id, DeathHook, nullptr)) {
        return err;
    }
    if (const char* forced = std::getenv("FAKE_MODULE_ENTRY_ERROR")) {
        // Text that is not a number reads as 0, so the entry then reports success with only the
        // death hook registered.
        return std::atoi(forced);
    }
    // Starting from this value shows whether the host wrote a reference, even where it returned
    // success.
    AE_FIM_ImportFlavorRef ref = kNoFlavor;
    if (A_Err err = fim->AEGP_RegisterImportFlavor("Fake Scene", &ref)) {
        return err;
    }
    AEIO_FileKind type{};
    type.mac.type = 'FKS_';
    type.mac.creator = -1;
    AEIO_FileKind ext{};
    std::memcpy(&ext, ".fks", 4);
    if (A_Err err = fim->AEGP_RegisterImportFlavorFileTypes(ref, 1, &type, 1, &ext)) {
        return err;
    }
    const AE_FIM_ImportCallbacks callbacks = {nullptr, Import, Verify};
    // If the host gave no reference, the callbacks are passed over and the texture module is still
    // registered.
    if (ref != kNoFlavor) {
        if (A_Err err = fim->AEGP_RegisterImportFlavorImportCallbacks(ref, AE_FIM_ImportFlag_COMP,
                                                                      &callbacks)) {
            return err;
        }
    }
    AEIO_ModuleInfo info{};
    info.sig = 'FKT ';
    std::strcpy(info.name, "Fake Texture");
    info.num_filetypes = 1;
    info.num_extensions = 1;
    // The type is entry 0 and the extension entry 1, following the counts of one each set above.
    info.read_kinds[0].mac.type = 'FKT ';
    info.read_kinds[0].mac.creator = -1;
    std::memcpy(&info.read_kinds[1], ".fkt", 4);
    // Zeroed first, so the callbacks this module does not provide stay null.
    AEIO_FunctionBlock4 block{};
    block.AEIO_InitInSpecFromFile = InitInSpec;
    block.AEIO_DrawSparseFrame = Draw;
    block.AEIO_DisposeInSpec = DisposeInSpec;
    block.AEIO_NumAuxFiles = NumAuxFiles;
    return reg->AEGP_RegisterIO(g_id, nullptr, &info, &block);
}

}  // namespace

FAKE_MODULE_EXPORT A_Err FAKE_MODULE_ENTRY_POINT(SPBasicSuite* basic, A_long, A_long,
                                                 AEGP_PluginID id, AEGP_GlobalRefcon*) {
    // Both globals have to be set before Register, whose first act is to acquire suites through
    // g_basic.
    g_basic = basic;
    g_id = id;
    return Register();
}
