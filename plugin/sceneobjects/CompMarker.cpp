// A marker: a keyframe on the composition's marker stream at the marker's frame, whose comment
// is the marker's text.
#include <cstdint>

#include "host/PluginGlobals.h"
#include "sceneobjects/Marker2.h"
#include "sceneobjects/ObjectTimes.h"

namespace {

// The marker stream and the keyframe value fetched from it. What is still held when the
// builder returns (also after a refused release, which changes nothing) is given back then.
class MarkerHold {
  public:
    MarkerHold(const AEGP_StreamSuite2* streams7, const AEGP_StreamSuite3* streams8)
        : stream(nullptr), value(), hasValue(false), streams7_(streams7), streams8_(streams8) {}
    ~MarkerHold() {
        ReleaseValue();
        ReleaseStream();
    }
    MarkerHold(const MarkerHold&) = delete;
    MarkerHold& operator=(const MarkerHold&) = delete;

    // The value is given back when it refers to a stream.
    A_Err ReleaseValue() {
        if (!hasValue || value.streamH == nullptr) return A_Err_NONE;
        const A_Err err = streams7_->AEGP_DisposeStreamValue(&value);
        if (err == A_Err_NONE) hasValue = false;
        return err;
    }
    A_Err ReleaseStream() {
        if (stream == nullptr) return A_Err_NONE;
        const A_Err err = streams8_->AEGP_DisposeStream(stream);
        if (err == A_Err_NONE) stream = nullptr;
        return err;
    }

    AEGP_StreamRefH stream;
    AEGP_StreamValue value;
    bool hasValue;

  private:
    const AEGP_StreamSuite2* streams7_;
    const AEGP_StreamSuite3* streams8_;
};

}  // namespace

int Marker2::Add(AEGP_SuiteHandler* handler, AEGP_CompH comp, int64_t, int64_t, float fps, int64_t,
                 int64_t, int, int, int, int64_t, int64_t, int64_t, int pass) {
    if (pass != 0) return 1;

    // Acquired before the first host call, so that a missing one cannot leave the stream or
    // the value open.
    const AEGP_CompSuite7* comps = handler->CompSuite7();
    const AEGP_KeyframeSuite3* keyframes = handler->KeyframeSuite3();
    const PF_ANSICallbacksSuite1* ansi = handler->ANSICallbacksSuite1();
    MarkerHold hold(handler->StreamSuite2(), handler->StreamSuite3());

    // Marker times count from frame 0 of the composition, not from the document's first frame.
    A_Time time;
    if (!HostFrameTime(markerFrame, HostTimeBaseOf(fps), time)) return 0;

    if (const A_Err err = comps->AEGP_GetNewCompMarkerStream(g_PluginID, comp, &hold.stream)) {
        hold.stream = nullptr;  // a refused call hands nothing over
        return Refused(err);
    }
    if (hold.stream == nullptr) return Refused(A_Err_NONE);
    AEGP_KeyframeIndex index = 0;
    if (const A_Err err =
            keyframes->AEGP_InsertKeyframe(hold.stream, AEGP_LTimeMode_LayerTime, &time, &index)) {
        return Refused(err);
    }
    if (const A_Err err =
            keyframes->AEGP_GetNewKeyframeValue(g_PluginID, hold.stream, index, &hold.value)) {
        return Refused(err);
    }
    hold.hasValue = true;
    // The value holds a handle to the host's marker record; the comment is its first field.
    AEGP_MarkerValH marker = hold.value.val.markerH;
    if (marker == nullptr || *marker == nullptr) return 0;
    // markerText holds at most 63 bytes and its NUL: it fits the 64-byte comment.
    ansi->strcpy((*marker)->nameAC, markerText);
    A_Err err = keyframes->AEGP_SetKeyframeValue(hold.stream, index, &hold.value);
    const A_Err valueErr = hold.ReleaseValue();
    const A_Err streamErr = hold.ReleaseStream();
    if (err == A_Err_NONE) err = valueErr != A_Err_NONE ? valueErr : streamErr;
    return err == A_Err_NONE ? 1 : Refused(err);
}
