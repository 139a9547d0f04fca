// Keyframes: batches that add many at once, single insertions and keyframe values (Keyframe
// suite). A keyframe at the time of an existing one on the same stream replaces it.
#include <cstring>
#include <memory>
#include <string>

#include "simhost/HostState.h"
#include "simhost/MarkerValues.h"
#include "simhost/StreamValues.h"
#include "simhost/SuiteTables.h"
#include "simhost/catalogue/ModelledOperations.h"

namespace simhost {

namespace {

// The mode is checked and then dropped: both callers keep the time exactly as passed, so one
// A_Time gives the same key time under either mode.
A_Err CheckTimeMode(Call& call, AEGP_LTimeMode mode) {
    if (mode != AEGP_LTimeMode_LayerTime && mode != AEGP_LTimeMode_CompTime) {
        return call.Refuse("unknown time mode " + std::to_string(mode));
    }
    return A_Err_NONE;
}

// Copies a value into a keyframe of a stream of that kind; a marker value must hold a handle
// to a record.
A_Err StoreValue(Call& call, ValueKind kind, const AEGP_StreamValue& value, Keyframe* key) {
    // Every refusal here comes before the first write, so a refused value leaves the keyframe as
    // it was.
    if (kind == ValueKind::kMarker) {
        // markerH is a pointer to a pointer and the copy below follows both levels, so each is
        // tested, the outer one first.
        if (value.val.markerH == nullptr || *value.val.markerH == nullptr) {
            return call.Refuse("marker value", "null record handle");
        }
        // A record the key already has is overwritten in place; one is allocated only for a key
        // that has none.
        if (!key->marker) {
            key->marker = std::make_unique<AEGP_MarkerVal>();
        }
        *key->marker = **value.val.markerH;
        // Emptied so that the key does not keep a marker object from an earlier write beside the
        // record just copied.
        key->marker_object.reset();
    } else {
        key->value = NumbersFromStreamVal(kind, value.val);
    }
    key->has_value = true;
    return A_Err_NONE;
}

}  // namespace

// Opens a batch tied to one stream reference. Keys collect in its pending list through
// AEGP_AddKeyframes and AEGP_SetAddKeyframe, and the stream itself is not touched until
// AEGP_EndAddKeyframes.
A_Err op::AEGP_StartAddKeyframes(AEGP_StreamRefH streamH, AEGP_AddKeyframesInfoH* akPH) {
    return RunOp(Op::AEGP_StartAddKeyframes, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(streamH); });
        std::size_t ref;
        if (const char* why = call.state.ResolveStream(streamH, &ref)) {
            return call.Refuse("streamH", why);
        }
        if (akPH == nullptr) {
            return call.Refuse("akPH", "null out-pointer");
        }
        // The injected fault reports success with a null handle and makes no batch. It sits after
        // the argument checks, so bad arguments are still refused while it is on.
        if (call.fault.null_handle) {
            *akPH = nullptr;
            return A_Err_NONE;
        }
        Batch batch;
        // The position in stream_refs is kept, not a pointer to the record, and each later step
        // looks the record up again.
        batch.stream_ref = ref;
        // The handle stands for the batch's position, so the push must come before size() - 1 is
        // taken: with two batches present the new one gets index 2. Ending a batch does not erase
        // it, which keeps the other positions valid.
        call.state.batches.push_back(std::move(batch));
        *akPH = call.state.Handle<AEGP_AddKeyframesInfoH>(HandleTag::kBatch,
                                                          call.state.batches.size() - 1);
        return A_Err_NONE;
    });
}

// The index given back counts pending keys in the order they were added, not by time: keys added
// at 2 s and then at 1 s get 0 and 1. It is meant for AEGP_SetAddKeyframe and is not an index into
// the stream.
A_Err op::AEGP_AddKeyframes(AEGP_AddKeyframesInfoH akH, AEGP_LTimeMode time_mode,
                            const A_Time* timePT, A_long* key_indexPL) {
    return RunOp(Op::AEGP_AddKeyframes, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(akH) + ", at " + TimeText(timePT); });
        std::size_t index;
        if (const char* why = call.state.ResolveBatch(akH, &index)) {
            return call.Refuse("akH", why);
        }
        if (A_Err err = CheckTimeMode(call, time_mode)) {
            return err;
        }
        // The time is dereferenced below with no null test of its own, so CheckTime has to pass
        // first.
        if (const char* why = CheckTime(timePT)) {
            return call.Refuse("timePT", why);
        }
        if (key_indexPL == nullptr) {
            return call.Refuse("key_indexPL", "null out-pointer");
        }
        Batch& batch = call.state.batches[index];
        Keyframe key;
        key.time = *timePT;
        batch.pending.push_back(std::move(key));
        *key_indexPL = static_cast<A_long>(batch.pending.size() - 1);
        return A_Err_NONE;
    });
}

A_Err op::AEGP_SetAddKeyframe(AEGP_AddKeyframesInfoH akH, A_long key_indexL,
                              const AEGP_StreamValue* valueP) {
    return RunOp(Op::AEGP_SetAddKeyframe, [&](Call& call) -> A_Err {
        std::size_t index;
        // Resolved before the arguments are logged, because the value can only be shown once the
        // stream's kind is known. The refusal waits until the log text is set.
        const char* why = call.state.ResolveBatch(akH, &index);
        call.Args([&] {
            std::string text = HandleText(akH) + ", key " + std::to_string(key_indexL);
            // index is set only when the handle resolved, so the value is left out of the text for
            // a refused handle.
            if (why == nullptr && valueP != nullptr) {
                const StreamRefRecord& ref =
                    call.state.stream_refs[call.state.batches[index].stream_ref];
                text += ", " + StreamValText(call.state.KindOf(ref), valueP->val);
            }
            return text;
        });
        if (why != nullptr) {
            return call.Refuse("akH", why);
        }
        Batch& batch = call.state.batches[index];
        // With three pending keys 0 to 2 pass, while 3 and -1 are refused. The sign is tested
        // before the cast, which would turn -1 into a huge unsigned number.
        if (key_indexL < 0 || static_cast<std::size_t>(key_indexL) >= batch.pending.size()) {
            return call.Refuse("no keyframe " + std::to_string(key_indexL) + " in the batch");
        }
        if (valueP == nullptr) {
            return call.Refuse("valueP", "null");
        }
        // The kind comes from the batch's stream, not from the caller, and decides which member of
        // the value is read.
        const ValueKind kind = call.state.KindOf(call.state.stream_refs[batch.stream_ref]);
        return StoreValue(call, kind, *valueP, &batch.pending[key_indexL]);
    });
}

// Closes the batch either way; addB only decides whether the pending keys reach the stream or are
// dropped.
A_Err op::AEGP_EndAddKeyframes(A_Boolean addB, AEGP_AddKeyframesInfoH akH) {
    return RunOp(Op::AEGP_EndAddKeyframes, [&](Call& call) -> A_Err {
        call.Args([&] { return std::string(addB ? "add, " : "discard, ") + HandleText(akH); });
        std::size_t index;
        if (const char* why = call.state.ResolveBatch(akH, &index)) {
            return call.Refuse("akH", why);
        }
        Batch& batch = call.state.batches[index];
        if (addB) {
            Stream& stream = call.state.StreamOf(call.state.stream_refs[batch.stream_ref]);
            // Keys go in by the order they were added, so of two pending keys at the same time the
            // later one stays.
            for (Keyframe& key : batch.pending) {
                stream.Insert(std::move(key));
            }
        }
        batch.ended = true;
        // Swapping with an empty temporary releases the list's memory, which clear() need not do.
        // The moved-from keys go with it.
        std::vector<Keyframe>().swap(batch.pending);
        // Only the handle is retired. The Batch keeps its slot, marked as ended, so the indexes
        // behind other handles do not shift.
        call.state.RetireHandle(HandleTag::kBatch, index);
        return A_Err_NONE;
    });
}

// Adds one key straight to the stream, with no batch. The index handed back is looked up after the
// insertion, so it is the key's place in the stream as it then stands.
A_Err op::AEGP_InsertKeyframe(AEGP_StreamRefH streamH, AEGP_LTimeMode time_mode,
                              const A_Time* timePT, AEGP_KeyframeIndex* key_indexP) {
    return RunOp(Op::AEGP_InsertKeyframe, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(streamH) + ", at " + TimeText(timePT); });
        std::size_t ref;
        if (const char* why = call.state.ResolveStream(streamH, &ref)) {
            return call.Refuse("streamH", why);
        }
        if (A_Err err = CheckTimeMode(call, time_mode)) {
            return err;
        }
        if (const char* why = CheckTime(timePT)) {
            return call.Refuse("timePT", why);
        }
        if (key_indexP == nullptr) {
            return call.Refuse("key_indexP", "null out-pointer");
        }
        // Fetched only after all the checks, so a refused call does not reach the stream.
        Stream& stream = call.state.StreamOf(call.state.stream_refs[ref]);
        Keyframe key;
        key.time = *timePT;
        // A marker key counts as having a value at once; for the other kinds the value is left to
        // a later AEGP_SetKeyframeValue.
        if (stream.kind == ValueKind::kMarker) {
            // A new marker has an empty record.
            key.marker = std::make_unique<AEGP_MarkerVal>();
            key.has_value = true;
        }
        *key_indexP =
            static_cast<AEGP_KeyframeIndex>(stream.IndexOf(stream.Insert(std::move(key))));
        return A_Err_NONE;
    });
}

// Values lent out are tracked in two ways: a marker copy is owned by marker_values under its
// address, while a plain value only raises a counter for its stream reference.
A_Err op::AEGP_GetNewKeyframeValue(AEGP_PluginID aegp_plugin_id, AEGP_StreamRefH streamH,
                                   AEGP_KeyframeIndex key_index, AEGP_StreamValue* valueP) {
    return RunOp(Op::AEGP_GetNewKeyframeValue, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(streamH) + ", key " + std::to_string(key_index); });
        if (A_Err err = call.CheckPluginId(aegp_plugin_id)) {
            return err;
        }
        std::size_t ref;
        if (const char* why = call.state.ResolveStream(streamH, &ref)) {
            return call.Refuse("streamH", why);
        }
        if (valueP == nullptr) {
            return call.Refuse("valueP", "null out-pointer");
        }
        // Read only: a stream nothing was written to stays out of the model.
        const Stream* found = call.state.FindStream(call.state.stream_refs[ref]);
        // An unwritten stream, a negative index and an index with no key all end as a null key, so
        // one refusal covers them.
        const Keyframe* key = found == nullptr || key_index < 0
                                  ? nullptr
                                  : found->At(static_cast<std::size_t>(key_index));
        if (key == nullptr) {
            return call.Refuse("no keyframe " + std::to_string(key_index));
        }
        const Stream& stream = *found;
        valueP->streamH = streamH;
        if (stream.kind == ValueKind::kMarker) {
            // A host-owned copy of the record, handed out through a handle and given back with
            // AEGP_DisposeStreamValue.
            auto held = std::make_unique<HeldMarker>();
            // A marker key without a record still gets an answer: the held copy then keeps its
            // initial record.
            if (key->marker) {
                held->record = *key->marker;
            }
            valueP->val.markerH = &held->pointer;
            // Moving the unique_ptr does not move the HeldMarker, so the address given to the
            // caller stays good. std::move is only a cast here, so the key expression still reads
            // a full pointer whichever argument is evaluated first.
            call.state.marker_values.emplace(&held->pointer, std::move(held));
        } else {
            valueP->val = StreamValFromNumbers(stream.kind, key->value);
            ++call.state.plain_values[ref];
        }
        return A_Err_NONE;
    });
}

namespace {

// Both records' AEGP_SetKeyframeValue: store puts the value into the keyframe.
template <class Value, class Text, class Store>
A_Err SetKeyframeValue(Call& call, AEGP_StreamRefH streamH, AEGP_KeyframeIndex key_index,
                       const Value* valueP, Text text, Store store) {
    std::size_t ref;
    const char* why = call.state.ResolveStream(streamH, &ref);
    // Logged after the handle is resolved but before it is refused, so that refused calls show
    // their arguments too and good ones show the value by the stream's kind.
    call.Args([&] {
        std::string shown = HandleText(streamH) + ", key " + std::to_string(key_index);
        if (why == nullptr && valueP != nullptr) {
            shown += ", " + text(call.state.KindOf(call.state.stream_refs[ref]), *valueP);
        }
        return shown;
    });
    if (why != nullptr) {
        return call.Refuse("streamH", why);
    }
    if (valueP == nullptr) {
        return call.Refuse("valueP", "null");
    }
    Stream& stream = call.state.StreamOf(call.state.stream_refs[ref]);
    // A negative index never reaches At, where the cast would have wrapped it to a large position.
    Keyframe* key = key_index < 0 ? nullptr : stream.At(static_cast<std::size_t>(key_index));
    if (key == nullptr) {
        return call.Refuse("no keyframe " + std::to_string(key_index));
    }
    return store(stream.kind, *valueP, key);
}

// A value of the newer record as the call log shows it: a marker by its handle.
std::string Value2Text(ValueKind kind, const AEGP_StreamValue2& value) {
    // Shown by address only: the handle is not resolved until the store step, so nothing may be
    // read through it here.
    if (kind == ValueKind::kMarker) {
        return "marker " + HandleText(value.val.markerP);
    }
    // The older record's formatter is reused by carrying the numbers over as the bytes of four_d.
    // old starts zeroed so that nothing outside those bytes is indeterminate.
    AEGP_StreamVal old{};
    std::memcpy(&old.four_d, &value.val.four_d, sizeof old.four_d);
    return StreamValText(kind, old);
}

}  // namespace

A_Err op::AEGP_SetKeyframeValue(AEGP_StreamRefH streamH, AEGP_KeyframeIndex key_index,
                                const AEGP_StreamValue* valueP) {
    return RunOp(Op::AEGP_SetKeyframeValue, [&](Call& call) -> A_Err {
        return SetKeyframeValue(
            call, streamH, key_index, valueP,
            [](ValueKind kind, const AEGP_StreamValue& v) { return StreamValText(kind, v.val); },
            [&](ValueKind kind, const AEGP_StreamValue& v, Keyframe* key) {
                return StoreValue(call, kind, v, key);
            });
    });
}

// Takes a marker as a Marker suite object, where the older record passes a handle to an
// AEGP_MarkerVal. Both overloads run under the same Op.
A_Err op::AEGP_SetKeyframeValue(AEGP_StreamRefH streamH, AEGP_KeyframeIndex key_index,
                                const AEGP_StreamValue2* valueP) {
    return RunOp(Op::AEGP_SetKeyframeValue, [&](Call& call) -> A_Err {
        return SetKeyframeValue(
            call, streamH, key_index, valueP, Value2Text,
            [&](ValueKind kind, const AEGP_StreamValue2& v, Keyframe* key) -> A_Err {
                if (kind != ValueKind::kMarker) {
                    key->value = NumbersFromStreamVal2(kind, v.val);
                    key->has_value = true;
                    return A_Err_NONE;
                }
                // A marker of the plug-in's own or of a value the host handed out, copied.
                std::size_t index;
                // Resolved before the key is written, so a bad marker leaves the keyframe's old
                // value in place.
                if (const char* why = call.state.ResolveMarker(v.val.markerP, &index)) {
                    return call.Refuse("valueP->val.markerP", why);
                }
                StoreMarkerInKey(call.state.markers[index], key);
                return A_Err_NONE;
            });
    });
}

}  // namespace simhost
