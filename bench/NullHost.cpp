/*
 * Answers the host calls of an import with next to no work, so that a benchmark can time the
 * import apart from its host. The suite tables are copies of the simulated host's with selected
 * slots replaced by the functions here, which hand out made-up ids, drop their input and keep a
 * few counts. An import reaches them through BasicSuite(), whose AcquireSuite searches
 * OfferedSuites(). The counts are file-wide, which is why one NullHost may live at a time and why
 * its constructor clears them. After a balanced import the held and open counts are back at zero.
 */
#include "NullHost.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "simhost/SuiteTables.h"

namespace bench {

namespace {

// File-wide because the suite slots are plain function pointers whose calls carry no pointer to a
// NullHost.
NullHostCounts g_counts;
bool g_alive = false;
// Starts above the fixed ids 0x10, 0x20 and 0x30 used below, so a fresh handle does not match one
// of those.
std::uintptr_t g_nextHandle = 0x1000;

// Handles are ids never looked into; each call that makes something gets a new one.
template <class H>
H Fresh() {
    // Stepping first makes the first handle 0x1008. The counter is not reset by a new NullHost, so
    // ids go on rising from one host to the next.
    g_nextHandle += 8;
    return reinterpret_cast<H>(g_nextHandle);
}

// The one marker record a keyframe value hands out: the import writes its comment and gives the
// value back at once, and one import runs at a time.
AEGP_MarkerVal g_marker{};
// A marker handle is a pointer to a pointer, so the record needs this second variable whose
// address can be given out.
AEGP_MarkerVal* g_markerPointer = &g_marker;

// ---- Project, Item, Comp ----
A_Err GetProjectByIndex(A_long, AEGP_ProjectH* projectPH) {
    *projectPH = reinterpret_cast<AEGP_ProjectH>(std::uintptr_t{0x10});
    return A_Err_NONE;
}
// A fixed id, so that the import and NullHost::RootFolder() name the same folder.
A_Err GetProjectRootFolder(AEGP_ProjectH, AEGP_ItemH* folderPH) {
    *folderPH = reinterpret_cast<AEGP_ItemH>(std::uintptr_t{0x20});
    return A_Err_NONE;
}
A_Err CreateNewFolder(const A_UTF16Char*, AEGP_ItemH, AEGP_ItemH* folderPH) {
    *folderPH = Fresh<AEGP_ItemH>();
    return A_Err_NONE;
}
// Together with GetItemFromComp this converts by a cast alone: comp 0x1008 is item 0x1008, and
// going there and back gives the same id without a table.
A_Err GetCompFromItem(AEGP_ItemH itemH, AEGP_CompH* compPH) {
    *compPH = reinterpret_cast<AEGP_CompH>(itemH);  // the same id names both
    return A_Err_NONE;
}
A_Err GetItemFromComp(AEGP_CompH compH, AEGP_ItemH* itemPH) {
    *itemPH = reinterpret_cast<AEGP_ItemH>(compH);
    return A_Err_NONE;
}
// Name, size, duration and frame rate are dropped. Comps are not counted, unlike layers.
A_Err CreateComp(AEGP_ItemH, const A_UTF16Char*, A_long, A_long, const A_Ratio*, const A_Time*,
                 const A_Ratio*, AEGP_CompH* compPH) {
    *compPH = Fresh<AEGP_CompH>();
    return A_Err_NONE;
}
// Shared by the solid, camera, light and null creators and by AddLayer, so the layers count takes
// them alike.
A_Err NewLayer(AEGP_LayerH* layerPH) {
    *layerPH = Fresh<AEGP_LayerH>();
    ++g_counts.layers;
    return A_Err_NONE;
}
A_Err CreateSolidInComp(const A_UTF16Char*, A_long, A_long, const AEGP_ColorVal*, AEGP_CompH,
                        const A_Time*, AEGP_LayerH* layerPH) {
    return NewLayer(layerPH);
}
A_Err CreateCameraInComp(const A_UTF16Char*, A_FloatPoint, AEGP_CompH, AEGP_LayerH* layerPH) {
    return NewLayer(layerPH);
}
A_Err CreateLightInComp(const A_UTF16Char*, A_FloatPoint, AEGP_CompH, AEGP_LayerH* layerPH) {
    return NewLayer(layerPH);
}
A_Err CreateNullInComp(const A_UTF16Char*, AEGP_CompH, const A_Time*, AEGP_LayerH* layerPH) {
    return NewLayer(layerPH);
}
// Whoever asks for a stream owes one DisposeStream; streamsHeld is the difference between the two.
A_Err NewStream(AEGP_StreamRefH* streamPH) {
    *streamPH = Fresh<AEGP_StreamRefH>();
    ++g_counts.streamsHeld;
    return A_Err_NONE;
}
A_Err GetNewCompMarkerStream(AEGP_PluginID, AEGP_CompH, AEGP_StreamRefH* streamPH) {
    return NewStream(streamPH);
}

// ---- Layer, Light ----
A_Err SetLayerFlag(AEGP_LayerH, AEGP_LayerFlags, A_Boolean) { return A_Err_NONE; }
A_Err SetLayerInPointAndDuration(AEGP_LayerH, AEGP_LTimeMode, const A_Time*, const A_Time*) {
    return A_Err_NONE;
}
A_Err SetLayerOffset(AEGP_LayerH, const A_Time*) { return A_Err_NONE; }
// Answers with a zeroed mode whatever was set before, since SetLayerTransferMode stores nothing.
// The import must not rely on reading back what it wrote.
A_Err GetLayerTransferMode(AEGP_LayerH, AEGP_LayerTransferMode* modeP) {
    *modeP = AEGP_LayerTransferMode{};
    return A_Err_NONE;
}
A_Err SetLayerTransferMode(AEGP_LayerH, const AEGP_LayerTransferMode*) { return A_Err_NONE; }
// Says yes to any item and comp, so that the import goes on to AddLayer.
A_Err IsAddLayerValid(AEGP_ItemH, AEGP_CompH, A_Boolean* validPB) {
    *validPB = 1;
    return A_Err_NONE;
}
A_Err AddLayer(AEGP_ItemH, AEGP_CompH, AEGP_LayerH* layerPH) { return NewLayer(layerPH); }
A_Err SetLightType(AEGP_LayerH, AEGP_LightType) { return A_Err_NONE; }

// ---- Footage ----
A_Err NewFootage(AEGP_PluginID, const A_UTF16Char*, const AEGP_FootageLayerKey*,
                 const AEGP_FileSequenceImportOptions*, AEGP_InterpretationStyle, void*,
                 AEGP_FootageH* footagePH) {
    *footagePH = Fresh<AEGP_FootageH>();
    return A_Err_NONE;
}
A_Err NewPlaceholderFootage(AEGP_PluginID, const A_char*, A_long, A_long, const A_Time*,
                            AEGP_FootageH* footagePH) {
    *footagePH = Fresh<AEGP_FootageH>();
    return A_Err_NONE;
}
// The project item gets an id of its own, unrelated to the footage handle passed in.
A_Err AddFootageToProject(AEGP_FootageH, AEGP_ItemH, AEGP_ItemH* itemPH) {
    *itemPH = Fresh<AEGP_ItemH>();
    return A_Err_NONE;
}
// Zeroed on each call, so a caller that reads, changes and sets an interpretation starts from
// zeros the next time too.
A_Err GetFootageInterpretation(AEGP_ItemH, A_Boolean, AEGP_FootageInterp* interpP) {
    *interpP = AEGP_FootageInterp{};
    return A_Err_NONE;
}
A_Err SetFootageInterpretation(AEGP_ItemH, A_Boolean, const AEGP_FootageInterp*) {
    return A_Err_NONE;
}

// ---- Streams and keyframes ----
A_Err GetNewLayerStream(AEGP_PluginID, AEGP_LayerH, AEGP_LayerStream, AEGP_StreamRefH* streamPH) {
    return NewStream(streamPH);
}
// Takes one off the count without looking at the handle, so a stream disposed twice shows up as a
// wrong balance and not as an error.
A_Err DisposeStream(AEGP_StreamRefH) {
    --g_counts.streamsHeld;
    return A_Err_NONE;
}
A_Err SetStreamValue(AEGP_PluginID, AEGP_StreamRefH, AEGP_StreamValue*) { return A_Err_NONE; }
// Nothing to free: the marker a value may carry is the shared static record.
A_Err DisposeStreamValue(AEGP_StreamValue*) { return A_Err_NONE; }
// The same no-op for version 3 of the stream suite, whose values have another type and so need
// functions of their own.
A_Err SetStreamValue2(AEGP_PluginID, AEGP_StreamRefH, AEGP_StreamValue2*) { return A_Err_NONE; }
A_Err DisposeStreamValue2(AEGP_StreamValue2*) { return A_Err_NONE; }

// Adds to the same keyframes count as AddKeyframes, so the total does not depend on which way a
// key was set.
A_Err InsertKeyframe(AEGP_StreamRefH, AEGP_LTimeMode, const A_Time*, AEGP_KeyframeIndex* indexP) {
    *indexP = 0;
    ++g_counts.keyframes;
    return A_Err_NONE;
}
// Whatever stream is asked about, the value carries the shared marker, so the import has a real
// record to write its comment into.
A_Err GetNewKeyframeValue(AEGP_PluginID, AEGP_StreamRefH streamH, AEGP_KeyframeIndex,
                          AEGP_StreamValue* valueP) {
    *valueP = AEGP_StreamValue{};
    valueP->streamH = streamH;
    // Set after the zeroing above, which would otherwise wipe it.
    valueP->val.markerH = &g_markerPointer;
    return A_Err_NONE;
}
A_Err SetKeyframeValue(AEGP_StreamRefH, AEGP_KeyframeIndex, const AEGP_StreamValue*) {
    return A_Err_NONE;
}
// Opens a batch; batchesOpen falls again in EndAddKeyframes, so a batch left open shows in the
// counts.
A_Err StartAddKeyframes(AEGP_StreamRefH, AEGP_AddKeyframesInfoH* batchPH) {
    *batchPH = Fresh<AEGP_AddKeyframesInfoH>();
    ++g_counts.batchesOpen;
    return A_Err_NONE;
}
A_Err AddKeyframes(AEGP_AddKeyframesInfoH, AEGP_LTimeMode, const A_Time*, A_long* indexP) {
    // The batch keeps no times: every key is its first.
    *indexP = 0;
    ++g_counts.keyframes;
    return A_Err_NONE;
}
// Index and value are ignored. AddKeyframes gives out index 0 each time, so nothing could be told
// apart by it anyway.
A_Err SetAddKeyframe(AEGP_AddKeyframesInfoH, A_long, const AEGP_StreamValue*) { return A_Err_NONE; }
// The flag is ignored, so a batch that is given up closes like one that is kept, and its keys stay
// counted.
A_Err EndAddKeyframes(A_Boolean, AEGP_AddKeyframesInfoH) {
    --g_counts.batchesOpen;
    return A_Err_NONE;
}

// ---- Utility, persistent data ----
A_Err ReportInfo(AEGP_PluginID, const A_char*) { return A_Err_NONE; }
A_Err StartUndoGroup(const A_char*) { return A_Err_NONE; }
A_Err EndUndoGroup() { return A_Err_NONE; }
A_Err WriteToDebugLog(const A_char*, const A_char*, const A_char*) { return A_Err_NONE; }
A_Err GetApplicationBlob(AEGP_PersistentBlobH* blobPH) {
    *blobPH = reinterpret_cast<AEGP_PersistentBlobH>(std::uintptr_t{0x30});
    return A_Err_NONE;
}
// The preference the import sets for its duration and puts back: present, one zero byte, as
// the simulated host has it, so that the import does the same calls against both.
A_Err DoesKeyExist(AEGP_PersistentBlobH, const A_char*, const A_char*, A_Boolean* existsPB) {
    *existsPB = 1;
    return A_Err_NONE;
}
A_Err GetData(AEGP_PersistentBlobH, const A_char*, const A_char*, A_u_long size, const void*,
              void* dataP) {
    // Fills exactly the size asked for and passes over the default value, so a one-byte preference
    // reads as 0.
    std::memset(dataP, 0, size);
    return A_Err_NONE;
}
// Stores nothing, so GetData goes on answering zeros after a set.
A_Err SetData(AEGP_PersistentBlobH, const A_char*, const A_char*, A_u_long, const void*) {
    return A_Err_NONE;
}

// NullHost's tables are the simulated host's, slot for slot, with the slots the import calls
// answered by the functions above: the layout and every other slot come from simhost (whose
// own operations, called without a live simulated host, answer with its refusal code). Built
// on first use, after simhost's tables are.
template <class Suite>
Suite FromSimhost(const char* name, int version) {
    // The name and version have to belong to the type Suite, since the table comes back untyped
    // and sizeof suite bytes are copied from it.
    const void* table = simhost::FindSuite(name, version);
    if (table == nullptr) {
        throw std::logic_error(std::string("the simulated host offers no ") + name);
    }
    Suite suite;
    // A copy, so the slots replaced later change this table and leave simhost's own as it was.
    std::memcpy(&suite, table, sizeof suite);
    return suite;
}

// One row of the lookup in AcquireSuite. The table is not owned; it points at a static that lasts
// until the program ends.
struct Offered {
    const char* name;
    int version;
    const void* table;
};

// Builds the tables once, on the first call, and returns the same list afterwards, so the pointers
// handed out stay valid. A slot that is not assigned here keeps simhost's function, so an import
// that starts using another call needs its answer added here.
const std::vector<Offered>& OfferedSuites() {
    static const AEGP_ProjSuite5 proj = [] {
        auto s = FromSimhost<AEGP_ProjSuite5>(kAEGPProjSuite, kAEGPProjSuiteVersion5);
        s.AEGP_GetProjectByIndex = GetProjectByIndex;
        s.AEGP_GetProjectRootFolder = GetProjectRootFolder;
        return s;
    }();
    static const AEGP_ItemSuite8 item = [] {
        auto s = FromSimhost<AEGP_ItemSuite8>(kAEGPItemSuite, kAEGPItemSuiteVersion8);
        s.AEGP_CreateNewFolder = CreateNewFolder;
        return s;
    }();
    // The creators below return layers counted in NewLayer, while CreateComp gives an uncounted
    // id.
    static const AEGP_CompSuite7 comp = [] {
        auto s = FromSimhost<AEGP_CompSuite7>(kAEGPCompSuite, kAEGPCompSuiteVersion7);
        s.AEGP_GetCompFromItem = GetCompFromItem;
        s.AEGP_GetItemFromComp = GetItemFromComp;
        s.AEGP_CreateComp = CreateComp;
        s.AEGP_CreateSolidInComp = CreateSolidInComp;
        s.AEGP_CreateCameraInComp = CreateCameraInComp;
        s.AEGP_CreateLightInComp = CreateLightInComp;
        s.AEGP_CreateNullInComp = CreateNullInComp;
        s.AEGP_GetNewCompMarkerStream = GetNewCompMarkerStream;
        return s;
    }();
    static const AEGP_LayerSuite5 layer = [] {
        auto s = FromSimhost<AEGP_LayerSuite5>(kAEGPLayerSuite, kAEGPLayerSuiteVersion5);
        s.AEGP_SetLayerFlag = SetLayerFlag;
        s.AEGP_SetLayerInPointAndDuration = SetLayerInPointAndDuration;
        s.AEGP_SetLayerOffset = SetLayerOffset;
        s.AEGP_GetLayerTransferMode = GetLayerTransferMode;
        s.AEGP_SetLayerTransferMode = SetLayerTransferMode;
        s.AEGP_IsAddLayerValid = IsAddLayerValid;
        s.AEGP_AddLayer = AddLayer;
        return s;
    }();
    static const AEGP_LightSuite2 light = [] {
        auto s = FromSimhost<AEGP_LightSuite2>(kAEGPLightSuite, kAEGPLightSuiteVersion2);
        s.AEGP_SetLightType = SetLightType;
        return s;
    }();
    static const AEGP_FootageSuite5 footage = [] {
        auto s = FromSimhost<AEGP_FootageSuite5>(kAEGPFootageSuite, kAEGPFootageSuiteVersion5);
        s.AEGP_NewFootage = NewFootage;
        s.AEGP_NewPlaceholderFootage = NewPlaceholderFootage;
        s.AEGP_AddFootageToProject = AddFootageToProject;
        s.AEGP_GetFootageInterpretation = GetFootageInterpretation;
        s.AEGP_SetFootageInterpretation = SetFootageInterpretation;
        return s;
    }();
    // Versions 2 and 3 of the stream suite share the functions that get and dispose streams, so
    // both feed one streamsHeld count. They differ in the two functions that take a value.
    static const AEGP_StreamSuite2 stream2 = [] {
        auto s = FromSimhost<AEGP_StreamSuite2>(kAEGPStreamSuite, kAEGPStreamSuiteVersion2);
        s.AEGP_GetNewLayerStream = GetNewLayerStream;
        s.AEGP_DisposeStream = DisposeStream;
        s.AEGP_SetStreamValue = SetStreamValue;
        s.AEGP_DisposeStreamValue = DisposeStreamValue;
        return s;
    }();
    static const AEGP_StreamSuite3 stream3 = [] {
        auto s = FromSimhost<AEGP_StreamSuite3>(kAEGPStreamSuite, kAEGPStreamSuiteVersion3);
        s.AEGP_GetNewLayerStream = GetNewLayerStream;
        s.AEGP_DisposeStream = DisposeStream;
        s.AEGP_SetStreamValue = SetStreamValue2;
        s.AEGP_DisposeStreamValue = DisposeStreamValue2;
        return s;
    }();
    // Covers both ways of setting keys, one at a time and in a batch.
    static const AEGP_KeyframeSuite3 keyframe = [] {
        auto s = FromSimhost<AEGP_KeyframeSuite3>(kAEGPKeyframeSuite, kAEGPKeyframeSuiteVersion3);
        s.AEGP_InsertKeyframe = InsertKeyframe;
        s.AEGP_GetNewKeyframeValue = GetNewKeyframeValue;
        s.AEGP_SetKeyframeValue = SetKeyframeValue;
        s.AEGP_StartAddKeyframes = StartAddKeyframes;
        s.AEGP_AddKeyframes = AddKeyframes;
        s.AEGP_SetAddKeyframe = SetAddKeyframe;
        s.AEGP_EndAddKeyframes = EndAddKeyframes;
        return s;
    }();
    static const AEGP_UtilitySuite3 utility = [] {
        auto s = FromSimhost<AEGP_UtilitySuite3>(kAEGPUtilitySuite, kAEGPUtilitySuiteVersion3);
        s.AEGP_ReportInfo = ReportInfo;
        s.AEGP_StartUndoGroup = StartUndoGroup;
        s.AEGP_EndUndoGroup = EndUndoGroup;
        s.AEGP_WriteToDebugLog = WriteToDebugLog;
        return s;
    }();
    // These four belong together: the key is reported present, reads as zeros and swallows writes.
    static const AEGP_PersistentDataSuite3 persistent = [] {
        auto s = FromSimhost<AEGP_PersistentDataSuite3>(kAEGPPersistentDataSuite,
                                                        kAEGPPersistentDataSuiteVersion3);
        s.AEGP_GetApplicationBlob = GetApplicationBlob;
        s.AEGP_DoesKeyExist = DoesKeyExist;
        s.AEGP_GetData = GetData;
        s.AEGP_SetData = SetData;
        return s;
    }();
    // Stateless, and only asked for and released again, as the import checks that the host
    // offers them: simhost's own.
    static const std::vector<Offered> offered = {
        {kAEGPProjSuite, kAEGPProjSuiteVersion5, &proj},
        {kAEGPItemSuite, kAEGPItemSuiteVersion8, &item},
        {kAEGPCompSuite, kAEGPCompSuiteVersion7, &comp},
        {kAEGPLayerSuite, kAEGPLayerSuiteVersion5, &layer},
        {kAEGPLightSuite, kAEGPLightSuiteVersion2, &light},
        {kAEGPFootageSuite, kAEGPFootageSuiteVersion5, &footage},
        {kAEGPStreamSuite, kAEGPStreamSuiteVersion2, &stream2},
        {kAEGPStreamSuite, kAEGPStreamSuiteVersion3, &stream3},
        {kAEGPKeyframeSuite, kAEGPKeyframeSuiteVersion3, &keyframe},
        {kAEGPUtilitySuite, kAEGPUtilitySuiteVersion3, &utility},
        {kAEGPPersistentDataSuite, kAEGPPersistentDataSuiteVersion3, &persistent},
        {kPFANSISuite, kPFANSISuiteVersion1,
         simhost::FindSuite(kPFANSISuite, kPFANSISuiteVersion1)},
        {kPFAdvAppSuite, kPFAdvAppSuiteVersion1,
         simhost::FindSuite(kPFAdvAppSuite, kPFAdvAppSuiteVersion1)},
    };
    return offered;
}

SPErr AcquireSuite(const char* name, int version, const void** suite) {
    for (const Offered& offered : OfferedSuites()) {
        // Both parts have to match, because the stream suite is listed twice under one name, as
        // versions 2 and 3.
        if (offered.version == version && std::strcmp(offered.name, name) == 0) {
            *suite = offered.table;
            // Counted on success alone, so a refused suite leaves nothing to release.
            ++g_counts.suitesHeld;
            return 0;
        }
    }
    *suite = nullptr;
    return 1;  // not offered: the import would fail, and the bench says so
}

// Neither name nor version is checked; suitesHeld shows whether acquires and releases balance in
// number.
SPErr ReleaseSuite(const char*, int) {
    --g_counts.suitesHeld;
    return 0;
}

SPBoolean IsEqual(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// The slots not set here stay null, so the import may call these three and no others on the basic
// suite.
const SPBasicSuite kBasic = [] {
    SPBasicSuite s{};
    s.AcquireSuite = AcquireSuite;
    s.ReleaseSuite = ReleaseSuite;
    s.IsEqual = IsEqual;
    return s;
}();

}  // namespace

NullHost::NullHost() {
    // A second host would clear the counts the first is still gathering, so it is refused.
    if (g_alive) {
        throw std::logic_error("only one NullHost at a time");
    }
    OfferedSuites();  // built here, so that a suite simhost lacks is an error of the bench's own
    // Set after the tables are built: if that throws, the flag stays false and another NullHost
    // can still be tried.
    g_alive = true;
    g_counts = NullHostCounts{};
}

// The counts are left as they are; the next constructor clears them.
NullHost::~NullHost() { g_alive = false; }

const SPBasicSuite* NullHost::BasicSuite() const { return &kBasic; }

AEGP_ItemH NullHost::RootFolder() const {
    AEGP_ItemH root = nullptr;
    // Goes through the function in the suite's slot, so the id has one source.
    GetProjectRootFolder(nullptr, &root);
    return root;
}

// A reference to the live counts, not a snapshot: the values move with further calls and are
// cleared by the next NullHost, so copy them to keep them.
const NullHostCounts& NullHost::Counts() const { return g_counts; }

}  // namespace bench
