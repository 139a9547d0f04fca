// Layer streams: getting, setting and disposing them, and giving back the values the host
// handed out (Stream suite 7); the newer suites' value record (AEGP_StreamValue2) is set the
// same way.
#include <cstring>
#include <string>

#include "simhost/HostState.h"
#include "simhost/StreamValues.h"
#include "simhost/SuiteTables.h"
#include "simhost/catalogue/ModelledOperations.h"

namespace simhost {

// The checks run in a fixed order: plug-in id, layer handle, out-pointer, then whether the layer
// has the stream. A refusal at any of them leaves *streamPH unwritten and adds neither a stream
// nor a reference.
A_Err op::AEGP_GetNewLayerStream(AEGP_PluginID aegp_plugin_id, AEGP_LayerH layerH,
                                 AEGP_LayerStream which_stream, AEGP_StreamRefH* streamPH) {
    return RunOp(Op::AEGP_GetNewLayerStream, [&](Call& call) -> A_Err {
        call.Args([&] {
            const char* name = StreamName(which_stream);
            // An unknown stream number has no name, so the number itself is shown. This text is
            // made before the number is checked below.
            return HandleText(layerH) + ", " + (name ? name : std::to_string(which_stream));
        });
        if (A_Err err = call.CheckPluginId(aegp_plugin_id)) {
            return err;
        }
        std::size_t id;
        if (const char* why = call.state.ResolveLayer(layerH, &id)) {
            return call.Refuse("layerH", why);
        }
        if (streamPH == nullptr) {
            return call.Refuse("streamPH", "null out-pointer");
        }
        Layer& layer = call.state.layers[id];
        // StreamName is null for a number outside the known streams. A known stream can still be
        // refused, since HasStream depends on the layer it is asked of.
        if (StreamName(which_stream) == nullptr || !layer.HasStream(which_stream)) {
            return call.Refuse(std::string("a ") + LayerKindName(layer.kind) +
                               (layer.Is3D() ? " 3D" : "") + " layer has no stream " +
                               std::to_string(which_stream));
        }
        // The fault gives a null handle together with A_Err_NONE, so a plug-in that looks only at
        // the error code goes on with null. It comes after the checks, so bad arguments are still
        // refused, and before any stream or reference is added.
        if (call.fault.null_handle) {
            *streamPH = nullptr;
            return A_Err_NONE;
        }
        // The layer holds one Stream per stream number, made on first request. A later request
        // finds the same entry and must not reset it, as it may already hold a value set through
        // another reference.
        auto [it, added] = layer.streams.try_emplace(which_stream);
        if (added) {
            it->second.which = which_stream;
            it->second.kind = StreamValueKind(which_stream);
        }
        // Each call adds its own reference, even for a stream asked for before. The push has to
        // come first because the handle is made from the new entry's index, size() - 1.
        call.state.stream_refs.push_back({false, id, which_stream, false});
        *streamPH = call.state.Handle<AEGP_StreamRefH>(HandleTag::kStream,
                                                       call.state.stream_refs.size() - 1);
        return A_Err_NONE;
    });
}

namespace {

// Both records' AEGP_SetStreamValue: numbers is run once the stream is known to hold numbers.
template <class Value, class Text, class Numbers>
A_Err SetStreamValue(Call& call, AEGP_PluginID aegp_plugin_id, AEGP_StreamRefH streamH,
                     const Value* valueP, Text text, Numbers numbers) {
    // The handle is resolved before the arguments are shown, because the text of the value depends
    // on the stream's kind. A bad handle is only refused further down, after the plug-in id check;
    // until then ref may be used only where why is null.
    std::size_t ref;
    const char* why = call.state.ResolveStream(streamH, &ref);
    call.Args([&] {
        std::string shown = HandleText(streamH);
        if (why == nullptr && valueP != nullptr) {
            shown += ", " + text(call.state.KindOf(call.state.stream_refs[ref]), valueP->val);
        }
        return shown;
    });
    if (A_Err err = call.CheckPluginId(aegp_plugin_id)) {
        return err;
    }
    if (why != nullptr) {
        return call.Refuse("streamH", why);
    }
    if (valueP == nullptr) {
        return call.Refuse("valueP", "null");
    }
    // The Stream belongs to the layer, so a value set here is seen through every reference to the
    // same stream.
    Stream& stream = call.state.StreamOf(call.state.stream_refs[ref]);
    if (stream.kind == ValueKind::kMarker) {
        return call.Refuse("a marker stream has no static value");
    }
    // Reached only after every check has passed, so a refused call leaves the earlier value and
    // has_value as they were.
    stream.has_value = true;
    stream.value = numbers(stream.kind, valueP->val);
    return A_Err_NONE;
}

// Copies the numbers into a zeroed older record so that StreamValText serves both record types.
// The other number members are then read through the bytes of four_d. NumbersFromStreamVal2 makes
// the same copy, and its static_assert keeps the two sizes equal.
std::string StreamVal2Text(ValueKind kind, const AEGP_StreamVal2& val) {
    AEGP_StreamVal old{};
    std::memcpy(&old.four_d, &val.four_d, sizeof old.four_d);
    return StreamValText(kind, old);
}

}  // namespace

A_Err op::AEGP_SetStreamValue(AEGP_PluginID aegp_plugin_id, AEGP_StreamRefH streamH,
                              AEGP_StreamValue* valueP) {
    return RunOp(Op::AEGP_SetStreamValue, [&](Call& call) -> A_Err {
        return SetStreamValue(call, aegp_plugin_id, streamH, valueP, StreamValText,
                              NumbersFromStreamVal);
    });
}

// The type of valueP selects this overload. Both overloads run under the same Op and differ only
// in the functions that read the value.
A_Err op::AEGP_SetStreamValue(AEGP_PluginID aegp_plugin_id, AEGP_StreamRefH streamH,
                              AEGP_StreamValue2* valueP) {
    return RunOp(Op::AEGP_SetStreamValue, [&](Call& call) -> A_Err {
        return SetStreamValue(call, aegp_plugin_id, streamH, valueP, StreamVal2Text,
                              NumbersFromStreamVal2);
    });
}

// The entry is marked and never erased: handles are made from indexes into stream_refs, so
// removing one would shift the later ones, and AEGP_DisposeStreamValue still reads the entry of a
// disposed reference. The layer's Stream and its value stay.
A_Err op::AEGP_DisposeStream(AEGP_StreamRefH streamH) {
    return RunOp(Op::AEGP_DisposeStream, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(streamH); });
        std::size_t ref;
        if (const char* why = call.state.ResolveStream(streamH, &ref)) {
            return call.Refuse("streamH", why);
        }
        call.state.stream_refs[ref].disposed = true;
        call.state.RetireHandle(HandleTag::kStream, ref);
        return A_Err_NONE;
    });
}

// Two records say what is still out: marker_values is looked up by the marker handle itself,
// plain_values counts the values handed out per reference index. The reference's marker flag
// decides which one applies.
A_Err op::AEGP_DisposeStreamValue(AEGP_StreamValue* valueP) {
    return RunOp(Op::AEGP_DisposeStreamValue, [&](Call& call) -> A_Err {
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
        if (state.stream_refs[ref].marker) {
            auto it = state.marker_values.find(valueP->val.markerH);
            if (it == state.marker_values.end()) {
                return call.Refuse("a marker value the host did not hand out, or gave back twice");
            }
            state.marker_values.erase(it);
            // Clears the caller's copy, so its record no longer carries the handle that was just
            // given back.
            valueP->val.markerH = nullptr;
            return A_Err_NONE;
        }
        // With two values out for one reference the count is 2: the first disposal leaves 1, the
        // second reaches 0 and erases the entry, and a third is refused.
        auto it = state.plain_values.find(ref);
        if (it == state.plain_values.end() || it->second == 0) {
            return call.Refuse("a value the host did not hand out, or gave back twice");
        }
        if (--it->second == 0) {
            state.plain_values.erase(it);
        }
        return A_Err_NONE;
    });
}

}  // namespace simhost
