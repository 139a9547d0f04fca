// Reading streams back: which a layer has, their names and types, whether they were changed,
// their values at a time and their keyframes (getters of the Stream, Dynamic Stream and
// Keyframe suites), and the Utility suite's version queries.
//
// A stream the plug-in never set holds the host's default, which simhost does not model: its
// value is answered "not modelled", and AEGP_GetStreamIsModified tells a reader beforehand.
#include <cstring>
#include <string>

#include "simhost/HostState.h"
#include "simhost/MarkerValues.h"
#include "simhost/ReadSupport.h"
#include "simhost/StreamValues.h"
#include "simhost/catalogue/ModelledOperations.h"

namespace simhost {

namespace {

// Returns A_Err_NONE with the position in state.stream_refs in *ref, or the refusal built from the
// reason ResolveStream gives. A null reason means success. Callers return a non-zero result at
// once, so *ref is read only after the handle has been resolved.
A_Err ResolveStreamArg(Call& call, AEGP_StreamRefH streamH, std::size_t* ref) {
    if (const char* why = call.state.ResolveStream(streamH, ref)) {
        return call.Refuse("streamH", why);
    }
    return A_Err_NONE;
}

// The name the host shows for a stream in the timeline.
const char* DisplayName(const StreamRefRecord& ref, const HostState& state) {
    // The marker flag has to be tested before the switch: a marker reference is told apart by this
    // flag alone, and its which field is not consulted.
    if (ref.marker) {
        return "Marker";
    }
    switch (ref.which) {
        case AEGP_LayerStream_ANCHORPOINT:
            return "Anchor Point";
        case AEGP_LayerStream_POSITION:
            return "Position";
        case AEGP_LayerStream_SCALE:
            return "Scale";
        case AEGP_LayerStream_ROTATION:
            // The one name that depends on the layer: a 3D layer has three rotations, so the plain
            // one becomes "Z Rotation" beside "X Rotation" and "Y Rotation". The layer is looked
            // up on each call, so the name follows a later switch between 2D and 3D.
            return state.layers[ref.target].Is3D() ? "Z Rotation" : "Rotation";
        case AEGP_LayerStream_ROTATE_X:
            return "X Rotation";
        case AEGP_LayerStream_ROTATE_Y:
            return "Y Rotation";
        case AEGP_LayerStream_ORIENTATION:
            return "Orientation";
        case AEGP_LayerStream_ZOOM:
            return "Zoom";
        case AEGP_LayerStream_INTENSITY:
            return "Intensity";
        case AEGP_LayerStream_COLOR:
            return "Color";
        case AEGP_LayerStream_CONE_ANGLE:
            return "Cone Angle";
        case AEGP_LayerStream_SHADOW_DARKNESS:
            return "Shadow Darkness";
        case AEGP_LayerStream_CASTS_SHADOWS:
            return "Casts Shadows";
        default:
            // An empty text and not null, because both forms of AEGP_GetStreamName build a
            // std::string from the result.
            return "";
    }
}

// Has to agree with the numbers stored for a stream: a plug-in picks the member of the value
// record to read by this type. As in DisplayName, the marker flag goes before the switch.
AEGP_StreamType TypeOf(const StreamRefRecord& ref) {
    if (ref.marker) {
        return AEGP_StreamType_MARKER;
    }
    switch (ref.which) {
        case AEGP_LayerStream_ANCHORPOINT:
        case AEGP_LayerStream_POSITION:
            return AEGP_StreamType_ThreeD_SPATIAL;
        case AEGP_LayerStream_SCALE:
        case AEGP_LayerStream_ORIENTATION:
            return AEGP_StreamType_ThreeD;
        case AEGP_LayerStream_COLOR:
            return AEGP_StreamType_COLOR;
        // Rotations, zoom, intensity, cone angle and the shadow streams all end here. A newly
        // modelled stream with more than one number needs a case of its own, or it would be
        // reported as one-dimensional.
        default:
            return AEGP_StreamType_OneD;
    }
}

// The cast comes before the division, so the fraction survives: value 1 at scale 2 gives 0.5,
// where integer division would give 0. The scale must not be zero.
double Seconds(const A_Time& t) { return static_cast<double>(t.value) / t.scale; }

// The value of a keyframed stream at t: the first keyframe's before it, the last one's after
// it, and between two keyframes the straight line from one to the other (the host's linear
// interpolation, the one keyframes get unless told otherwise).
std::array<double, 4> ValueAt(const Stream& stream, const A_Time& t) {
    // upper_bound finds the first keyframe strictly later than t, so a keyframe exactly at t ends
    // up as the one before it. The stream must have at least one keyframe: with none, begin()
    // equals end() and the next branch would read past the map. NumbersAt checks this before it
    // calls.
    auto after = stream.keyframes.upper_bound(t);
    if (after == stream.keyframes.begin()) {
        return after->second.value;
    }
    // There is an earlier keyframe to step back to, since the case where after is the first one
    // has already returned.
    auto before = std::prev(after);
    // Past the last keyframe there is nothing to interpolate towards, and after must not be
    // dereferenced. A time exactly on a keyframe returns the stored numbers as they are, without
    // rounding from the arithmetic below.
    if (after == stream.keyframes.end() || SameTime(before->first, t)) {
        return before->second.value;
    }
    const double t0 = Seconds(before->first);
    const double t1 = Seconds(after->first);
    // The share of the way from the earlier keyframe to the later one. With keyframes at 1 s
    // (value 10) and 3 s (value 20), t = 1.5 s gives f = 0.5 / 2 = 0.25 and a value of 10 + 10 *
    // 0.25 = 12.5.
    const double f = (Seconds(t) - t0) / (t1 - t0);
    std::array<double, 4> out{};
    // All four numbers are interpolated whatever the stream's dimension, so this function needs no
    // ValueKind; the conversion to a value record picks out what the kind uses.
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = before->second.value[i] + (after->second.value[i] - before->second.value[i]) * f;
    }
    return out;
}

}  // namespace

// ---- Stream suite ----

A_Err op::AEGP_IsStreamLegal(AEGP_LayerH layerH, AEGP_LayerStream which_stream,
                             A_Boolean* is_legalP) {
    return RunOp(Op::AEGP_IsStreamLegal, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(layerH) + ", " + std::to_string(which_stream); });
        std::size_t id;
        if (const char* why = call.state.ResolveLayer(layerH, &id)) {
            return call.Refuse("layerH", why);
        }
        // Checked after the handle, so a call with both arguments wrong is refused for layerH. The
        // other getters here keep the same order: handles first, out-pointer later, and nothing is
        // written until every check has passed.
        if (is_legalP == nullptr) {
            return call.Refuse("is_legalP", "null out-pointer");
        }
        // Exactly the streams AEGP_GetNewLayerStream gives out for this layer.
        *is_legalP =
            StreamName(which_stream) != nullptr && call.state.layers[id].HasStream(which_stream);
        return A_Err_NONE;
    });
}

A_Err op::AEGP_CanVaryOverTime(AEGP_StreamRefH streamH, A_Boolean* can_varyPB) {
    return RunOp(Op::AEGP_CanVaryOverTime, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(streamH); });
        std::size_t ref;
        // The answer is the same for every stream, but the handle is still resolved so that a bad
        // one is refused here as it is by the other getters.
        if (A_Err err = ResolveStreamArg(call, streamH, &ref)) {
            return err;
        }
        if (can_varyPB == nullptr) {
            return call.Refuse("can_varyPB", "null out-pointer");
        }
        *can_varyPB = true;  // every stream simhost models can have keyframes
        return A_Err_NONE;
    });
}

A_Err op::AEGP_GetStreamName(AEGP_StreamRefH streamH, A_Boolean /*force_englishB*/, A_char* nameZ) {
    return RunOp(Op::AEGP_GetStreamName, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(streamH); });
        std::size_t ref;
        if (A_Err err = ResolveStreamArg(call, streamH, &ref)) {
            return err;
        }
        if (nameZ == nullptr) {
            return call.Refuse("nameZ", "null out-pointer");
        }
        const std::string name = DisplayName(call.state.stream_refs[ref], call.state);
        // Copies at most AEGP_MAX_STREAM_MATCH_NAME_SIZE - 1 characters, which leaves room for the
        // terminator. "Position" gives n = 8: bytes 0 to 7 hold the name and nameZ[8] the zero. A
        // longer name is cut, not refused.
        const std::size_t n = name.size() < AEGP_MAX_STREAM_MATCH_NAME_SIZE - 1
                                  ? name.size()
                                  : AEGP_MAX_STREAM_MATCH_NAME_SIZE - 1;
        std::memcpy(nameZ, name.data(), n);
        nameZ[n] = '\0';
        return A_Err_NONE;
    });
}

// Stream suite 10: the name in a memory handle of UTF-16.
A_Err op::AEGP_GetStreamName(AEGP_PluginID pluginID, AEGP_StreamRefH streamH,
                             A_Boolean /*force_englishB*/, AEGP_MemHandle* utf_stream_namePH) {
    return RunOp(Op::AEGP_GetStreamName, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(streamH); });
        if (A_Err err = call.CheckPluginId(pluginID)) {
            return err;
        }
        std::size_t ref;
        if (A_Err err = ResolveStreamArg(call, streamH, &ref)) {
            return err;
        }
        // When the null_handle fault is set, the call below still succeeds but hands out a null
        // handle, which lets a run exercise a plug-in that trusts the error code alone.
        if (utf_stream_namePH == nullptr) {
            return call.Refuse("utf_stream_namePH", "null out-pointer");
        }
        *utf_stream_namePH =
            call.fault.null_handle
                ? nullptr
                : NewTextHandle(call.state, "stream name",
                                DisplayName(call.state.stream_refs[ref], call.state));
        return A_Err_NONE;
    });
}

A_Err op::AEGP_IsStreamTimevarying(AEGP_StreamRefH streamH, A_Boolean* is_timevaryPB) {
    return RunOp(Op::AEGP_IsStreamTimevarying, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(streamH); });
        std::size_t ref;
        if (A_Err err = ResolveStreamArg(call, streamH, &ref)) {
            return err;
        }
        if (is_timevaryPB == nullptr) {
            return call.Refuse("is_timevaryPB", "null out-pointer");
        }
        // FindStream gives null for a stream that has no record, which counts as not varying and
        // is no error. One keyframe is enough for true, even though the value is then the same at
        // all times.
        const Stream* stream = call.state.FindStream(call.state.stream_refs[ref]);
        *is_timevaryPB = stream != nullptr && !stream->keyframes.empty();
        return A_Err_NONE;
    });
}

A_Err op::AEGP_GetStreamType(AEGP_StreamRefH streamH, AEGP_StreamType* stream_typeP) {
    return RunOp(Op::AEGP_GetStreamType, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(streamH); });
        std::size_t ref;
        if (A_Err err = ResolveStreamArg(call, streamH, &ref)) {
            return err;
        }
        if (stream_typeP == nullptr) {
            return call.Refuse("stream_typeP", "null out-pointer");
        }
        *stream_typeP = TypeOf(call.state.stream_refs[ref]);
        return A_Err_NONE;
    });
}

namespace {

// The numbers of a stream at a time, or the host's answer for a stream it holds no value of
// (a marker stream's values are its keyframes; a stream never set holds the host's default).
A_Err NumbersAt(Call& call, std::size_t ref, const A_Time& time, std::array<double, 4>* out) {
    const StreamRefRecord& record = call.state.stream_refs[ref];
    // Refused before the lookup, because a marker cannot be expressed as four numbers. Markers are
    // read one by one through AEGP_GetNewKeyframeValue.
    if (call.state.KindOf(record) == ValueKind::kMarker) {
        return call.Refuse("streamH", "a marker stream's values are its keyframes");
    }
    const Stream* stream = call.state.FindStream(record);
    // Keyframes win over a fixed value when a stream has both. The emptiness test is also what
    // ValueAt relies on.
    if (stream != nullptr && !stream->keyframes.empty()) {
        *out = ValueAt(*stream, time);
    } else if (stream != nullptr && stream->has_value) {
        *out = stream->value;
    } else {
        // Reported as an error of the host and not through Refuse, since the plug-in's arguments
        // are valid and only the model lacks an answer. *out is left as it was.
        call.state.ReportHostError(call.op, A_Err_GENERIC,
                                   "simhost does not model the default value of a stream never "
                                   "set");
        return A_Err_GENERIC;
    }
    return A_Err_NONE;
}

// The checks every form of AEGP_GetNewStreamValue makes; the stream reference's index in *ref.
A_Err CheckValueRequest(Call& call, AEGP_PluginID plugin_id, AEGP_StreamRefH streamH,
                        AEGP_LTimeMode time_mode, const A_Time* timePT, const void* valueP,
                        std::size_t* ref) {
    if (A_Err err = call.CheckPluginId(plugin_id)) {
        return err;
    }
    // *ref is filled in here, before the remaining checks, so it may be set even when the request
    // is refused further down. Callers use it only after A_Err_NONE.
    if (A_Err err = ResolveStreamArg(call, streamH, ref)) {
        return err;
    }
    // The mode is checked but goes no further: neither caller passes it to NumbersAt, so layer
    // time and comp time give the same value.
    if (time_mode != AEGP_LTimeMode_LayerTime && time_mode != AEGP_LTimeMode_CompTime) {
        return call.Refuse("unknown time mode " + std::to_string(time_mode));
    }
    if (const char* why = CheckTime(timePT)) {
        return call.Refuse("timePT", why);
    }
    // Taken as const void* because the two callers pass different record types and only the null
    // test matters here.
    if (valueP == nullptr) {
        return call.Refuse("valueP", "null out-pointer");
    }
    return A_Err_NONE;
}

// A value in the record of the newer suites: its numbers where the older record has them.
AEGP_StreamVal2 StreamVal2FromNumbers(ValueKind kind, const std::array<double, 4>& numbers) {
    // Goes through the older record's conversion so that the placing of numbers for each ValueKind
    // is decided in one place for both suites.
    const AEGP_StreamVal val = StreamValFromNumbers(kind, numbers);
    AEGP_StreamVal2 val2{};
    static_assert(sizeof val2.four_d == sizeof val.four_d, "the numbers' part of both records");
    // Copies the bytes of the widest numeric member, whichever member the kind filled. This relies
    // on the numeric members starting at the same place in both records; the assertion above
    // guards only the size. Whatever lies beyond the numbers stays zero.
    std::memcpy(&val2.four_d, &val.four_d, sizeof val2.four_d);
    return val2;
}

}  // namespace

A_Err op::AEGP_GetNewStreamValue(AEGP_PluginID aegp_plugin_id, AEGP_StreamRefH streamH,
                                 AEGP_LTimeMode time_mode, const A_Time* timePT,
                                 A_Boolean /*pre_expressionB*/, AEGP_StreamValue* valueP) {
    return RunOp(Op::AEGP_GetNewStreamValue, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(streamH) + ", at " + TimeText(timePT); });
        std::size_t ref;
        if (A_Err err =
                CheckValueRequest(call, aegp_plugin_id, streamH, time_mode, timePT, valueP, &ref)) {
            return err;
        }
        std::array<double, 4> numbers{};
        if (A_Err err = NumbersAt(call, ref, *timePT, &numbers)) {
            return err;
        }
        // Written only once the checks and the lookup have succeeded, so a failed call leaves the
        // plug-in's record untouched.
        valueP->streamH = streamH;
        valueP->val = StreamValFromNumbers(call.state.KindOf(call.state.stream_refs[ref]), numbers);
        // Counts the values handed out and not yet given back for this stream reference. The first
        // read creates the entry at zero and raises it to 1, a second read makes it 2, and
        // AEGP_DisposeStreamValue takes one off each time.
        ++call.state.plain_values[ref];
        return A_Err_NONE;
    });
}

A_Err op::AEGP_GetNewStreamValue(AEGP_PluginID aegp_plugin_id, AEGP_StreamRefH streamH,
                                 AEGP_LTimeMode time_mode, const A_Time* timePT,
                                 A_Boolean /*pre_expressionB*/, AEGP_StreamValue2* valueP) {
    return RunOp(Op::AEGP_GetNewStreamValue, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(streamH) + ", at " + TimeText(timePT); });
        std::size_t ref;
        if (A_Err err =
                CheckValueRequest(call, aegp_plugin_id, streamH, time_mode, timePT, valueP, &ref)) {
            return err;
        }
        std::array<double, 4> numbers{};
        if (A_Err err = NumbersAt(call, ref, *timePT, &numbers)) {
            return err;
        }
        // AEGP_DisposeStreamValue finds its way back through this handle: it tells whether the
        // value holds a marker or plain numbers, and which count to lower.
        valueP->streamH = streamH;
        valueP->val =
            StreamVal2FromNumbers(call.state.KindOf(call.state.stream_refs[ref]), numbers);
        ++call.state.plain_values[ref];
        return A_Err_NONE;
    });
}

A_Err op::AEGP_GetNewKeyframeValue(AEGP_PluginID aegp_plugin_id, AEGP_StreamRefH streamH,
                                   AEGP_KeyframeIndex key_index, AEGP_StreamValue2* valueP) {
    return RunOp(Op::AEGP_GetNewKeyframeValue, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(streamH) + ", key " + std::to_string(key_index); });
        if (A_Err err = call.CheckPluginId(aegp_plugin_id)) {
            return err;
        }
        std::size_t ref;
        if (A_Err err = ResolveStreamArg(call, streamH, &ref)) {
            return err;
        }
        if (valueP == nullptr) {
            return call.Refuse("valueP", "null out-pointer");
        }
        const StreamRefRecord& record = call.state.stream_refs[ref];
        const Stream* stream = call.state.FindStream(record);
        // The sign is tested before the cast, because -1 turned into std::size_t would become a
        // huge position. A stream without a record, a negative index and an index At finds nothing
        // for all end in the same refusal.
        const Keyframe* key = stream == nullptr || key_index < 0
                                  ? nullptr
                                  : stream->At(static_cast<std::size_t>(key_index));
        if (key == nullptr) {
            return call.Refuse("no keyframe " + std::to_string(key_index));
        }
        if (call.state.KindOf(record) == ValueKind::kMarker) {
            // These suites hand a marker out as a Marker suite object of the value's own, given
            // back with AEGP_DisposeStreamValue.
            MarkerObject marker = MarkerOfKey(*key);
            // This flag is what lets AEGP_DisposeStreamValue release the object; without it the
            // marker would be taken for one the plug-in made itself, and refused.
            marker.held_by_value = true;
            // Has to precede the making of the handle, which takes the new object's position from
            // size() - 1. Marker values are tracked by this object and do not enter plain_values.
            call.state.markers.push_back(std::move(marker));
            valueP->streamH = streamH;
            valueP->val = AEGP_StreamVal2{};
            valueP->val.markerP = call.state.Handle<AEGP_MarkerValP>(HandleTag::kMarker,
                                                                     call.state.markers.size() - 1);
            return A_Err_NONE;
        }
        valueP->streamH = streamH;
        valueP->val = StreamVal2FromNumbers(call.state.KindOf(record), key->value);
        // The same count AEGP_GetNewStreamValue raises, so values read by time and by keyframe are
        // given back through one tally.
        ++call.state.plain_values[ref];
        return A_Err_NONE;
    });
}

A_Err op::AEGP_DisposeStreamValue(AEGP_StreamValue2* valueP) {
    return RunOp(Op::AEGP_DisposeStreamValue, [&](Call& call) -> A_Err {
        // This text may be asked for before the null check below has refused the call, so it must
        // cope with a null valueP itself.
        call.Args([&] { return valueP ? HandleText(valueP->streamH) : std::string("null"); });
        if (valueP == nullptr) {
            return call.Refuse("valueP", "null");
        }
        HostState& state = call.state;
        std::size_t ref;
        // The value may outlive its stream reference: it is given back by what it holds.
        if (const char* why =
                state.Decode(valueP->streamH, HandleTag::kStream, state.stream_refs.size(), &ref)) {
            return call.Refuse("valueP->streamH", why);
        }
        // Marker values and plain values are accounted for differently: a marker by its own object
        // in state.markers, plain numbers by the count for their stream reference.
        if (state.stream_refs[ref].marker) {
            std::size_t index;
            if (const char* why = state.ResolveMarker(valueP->val.markerP, &index)) {
                return call.Refuse("valueP->val.markerP", why);
            }
            if (!state.markers[index].held_by_value) {
                return call.Refuse("valueP->val.markerP",
                                   "a marker of the plug-in's own, not one of a stream value");
            }
            // The slot is emptied but not erased, since marker handles stand for positions in the
            // vector: erasing entry 1 of 4 would shift entries 2 and 3 under handles still in use.
            // The disposed flag must be set after the reset, which would otherwise overwrite it.
            state.markers[index] = MarkerObject();
            state.markers[index].disposed = true;
            state.RetireHandle(HandleTag::kMarker, index);
            valueP->val.markerP = nullptr;
            return A_Err_NONE;
        }
        auto it = state.plain_values.find(ref);
        // Counts are kept per stream reference, not per record. After two reads through one
        // reference, two disposals succeed and a third is refused, because the entry is gone by
        // then.
        if (it == state.plain_values.end() || it->second == 0) {
            return call.Refuse("a value the host did not hand out, or gave back twice");
        }
        // Dropping the entry at zero keeps plain_values down to the references that still have
        // values out, so whatever remains in the map is a value not given back.
        if (--it->second == 0) {
            state.plain_values.erase(it);
        }
        return A_Err_NONE;
    });
}

// ---- Keyframe suite ----

A_Err op::AEGP_GetStreamNumKFs(AEGP_StreamRefH streamH, A_long* num_kfsPL) {
    return RunOp(Op::AEGP_GetStreamNumKFs, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(streamH); });
        std::size_t ref;
        if (A_Err err = ResolveStreamArg(call, streamH, &ref)) {
            return err;
        }
        if (num_kfsPL == nullptr) {
            return call.Refuse("num_kfsPL", "null out-pointer");
        }
        // A stream without a record has no keyframes and answers 0, as does one that holds only a
        // fixed value; neither is an error.
        const Stream* stream = call.state.FindStream(call.state.stream_refs[ref]);
        *num_kfsPL = stream == nullptr ? 0 : static_cast<A_long>(stream->keyframes.size());
        return A_Err_NONE;
    });
}

A_Err op::AEGP_GetKeyframeTime(AEGP_StreamRefH streamH, AEGP_KeyframeIndex key_index,
                               AEGP_LTimeMode time_mode, A_Time* timePT) {
    return RunOp(Op::AEGP_GetKeyframeTime, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(streamH) + ", key " + std::to_string(key_index); });
        std::size_t ref;
        if (A_Err err = ResolveStreamArg(call, streamH, &ref)) {
            return err;
        }
        // Validated although both modes give the same time, so that a plug-in passing a wrong
        // constant is still told.
        if (time_mode != AEGP_LTimeMode_LayerTime && time_mode != AEGP_LTimeMode_CompTime) {
            return call.Refuse("unknown time mode " + std::to_string(time_mode));
        }
        if (timePT == nullptr) {
            return call.Refuse("timePT", "null out-pointer");
        }
        const Stream* stream = call.state.FindStream(call.state.stream_refs[ref]);
        // The same lookup as in AEGP_GetNewKeyframeValue, so an index accepted here also finds its
        // keyframe there.
        const Keyframe* key = stream == nullptr || key_index < 0
                                  ? nullptr
                                  : stream->At(static_cast<std::size_t>(key_index));
        if (key == nullptr) {
            return call.Refuse("no keyframe " + std::to_string(key_index));
        }
        // Keyframe times are kept as the plug-in gave them; the model has no stretched or
        // offset layer time to convert them by.
        *timePT = key->time;
        return A_Err_NONE;
    });
}

// ---- Dynamic Stream suite ----

A_Err op::AEGP_GetStreamIsModified(AEGP_StreamRefH streamH, A_Boolean* modifiedPB) {
    return RunOp(Op::AEGP_GetStreamIsModified, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(streamH); });
        std::size_t ref;
        if (A_Err err = ResolveStreamArg(call, streamH, &ref)) {
            return err;
        }
        if (modifiedPB == nullptr) {
            return call.Refuse("modifiedPB", "null out-pointer");
        }
        // The same condition under which NumbersAt finds numbers: a fixed value or at least one
        // keyframe. The two must change together, or a reader that asks here first would still run
        // into the default-value error. A marker stream with keyframes is modified too, though its
        // values cannot be read by time.
        const Stream* stream = call.state.FindStream(call.state.stream_refs[ref]);
        *modifiedPB = stream != nullptr && (stream->has_value || !stream->keyframes.empty());
        return A_Err_NONE;
    });
}

// ---- Utility suite ----

A_Err op::AEGP_GetDriverPluginInitFuncVersion(A_short* major_versionPS, A_short* minor_versionPS) {
    return RunOp(Op::AEGP_GetDriverPluginInitFuncVersion, [&](Call& call) -> A_Err {
        // Both pointers are tested before either is written, so a refused call never leaves half a
        // version behind.
        if (major_versionPS == nullptr || minor_versionPS == nullptr) {
            return call.Refuse("null out-pointer");
        }
        *major_versionPS = AEGP_INITFUNC_MAJOR_VERSION;
        *minor_versionPS = AEGP_INITFUNC_MINOR_VERSION;
        return A_Err_NONE;
    });
}

A_Err op::AEGP_GetDriverImplementationVersion(A_short* major_versionPS, A_short* minor_versionPS) {
    return RunOp(Op::AEGP_GetDriverImplementationVersion, [&](Call& call) -> A_Err {
        // Unlike the init function version, which is fixed by the SDK headers at build time, this
        // one comes from the run's configuration, so the same build can present itself as
        // different host versions. The configured numbers have to fit an A_short.
        if (major_versionPS == nullptr || minor_versionPS == nullptr) {
            return call.Refuse("null out-pointer");
        }
        *major_versionPS = static_cast<A_short>(call.state.config.major_version);
        *minor_versionPS = static_cast<A_short>(call.state.config.minor_version);
        return A_Err_NONE;
    });
}

}  // namespace simhost
