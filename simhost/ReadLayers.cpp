// Reading compositions and their layers back (getters of the Comp, Layer and Camera suites).
#include <cstring>
#include <string>

#include "simhost/HostState.h"
#include "simhost/ReadSupport.h"
#include "simhost/catalogue/ModelledOperations.h"

namespace simhost {

namespace {

// Answers a plug-in's questions about compositions, layers and cameras from the records in
// HostState. A getter runs its body through RunOp: it notes its arguments, turns the handle into
// an index, checks what it was given, then reads the record at that index. ResolveCompArg and
// ResolveLayerArg do the handle step, passing the reason for a bad handle to Refuse, and the
// getter returns that error before the index is used. Layers refer to their composition and source
// by index, and source 0 means none. These getters read the modelled state without changing its
// compositions or layers, and write results through out-pointers.
A_Err ResolveCompArg(Call& call, AEGP_CompH compH, std::size_t* id) {
    if (const char* why = call.state.ResolveComp(compH, id)) {
        return call.Refuse("compH", why);
    }
    return A_Err_NONE;
}

// The layer counterpart of ResolveCompArg. The index it yields is the layer's place in
// state.layers, not its position in a composition's stack; IndexInComp works that out.
A_Err ResolveLayerArg(Call& call, AEGP_LayerH layerH, std::size_t* id) {
    if (const char* why = call.state.ResolveLayer(layerH, id)) {
        return call.Refuse("layerH", why);
    }
    return A_Err_NONE;
}

// Lets through just the two modes simhost knows. AEGP_GetLayerInPoint depends on this: with two
// modes possible, a stored mode that differs from the requested one must be the opposite one, so a
// single conversion is enough.
A_Err CheckTimeMode(Call& call, AEGP_LTimeMode mode) {
    if (mode != AEGP_LTimeMode_LayerTime && mode != AEGP_LTimeMode_CompTime) {
        return call.Refuse("unknown time mode " + std::to_string(mode));
    }
    return A_Err_NONE;
}

// The layer's position in its composition's stack: 0 is the top one.
A_long IndexInComp(const HostState& state, const Layer& layer) {
    // The stack holds indices into state.layers with the bottom layer first, the reverse of the
    // order plug-ins count in.
    const std::vector<std::size_t>& stack = state.items[layer.comp].comp.layers;
    for (std::size_t i = 0; i < stack.size(); ++i) {
        if (stack[i] == layer.id) {
            // With three layers, the entry at i = 2 gives 3 - 1 - 2 = 0, the top, and the entry at
            // i = 0 gives 2, the bottom.
            return static_cast<A_long>(stack.size() - 1 - i);
        }
    }
    // Reached when the stack does not list the layer. The value cannot be 0, since that is the top
    // layer's index.
    return -1;
}

// An offset that was never set counts as zero. The scale is 1 rather than 0 because AddTimes
// multiplies by the scales and needs them nonzero.
A_Time OffsetOf(const Layer& layer) { return layer.offset.value_or(A_Time{0, 1}); }

// a + b, both with nonzero scales, on a common scale when one fits.
A_Time AddTimes(const A_Time& a, const A_Time& b) {
    // Equal scales are kept as they are, so the scale does not grow without need: 5/24 + 3/24
    // gives 8/24, not 192/576.
    if (a.scale == b.scale) {
        return {a.value + b.value, a.scale};
    }
    // For unequal scales, each value is multiplied by the other time's scale and the result takes
    // the product of both, without reducing it: 1/24 + 1/30 becomes (30 + 24)/720, or 54/720.
    const long long scale = static_cast<long long>(a.scale) * b.scale;
    const long long value =
        static_cast<long long>(a.value) * b.scale + static_cast<long long>(b.value) * a.scale;
    return {static_cast<A_long>(value), static_cast<A_u_long>(scale)};
}

// Turns AddTimes into a subtraction. The sign has to go on the value, because the scale is
// unsigned.
A_Time Negated(const A_Time& t) { return {-t.value, t.scale}; }

// A layer's duration when the plug-in never set one: as long as its source, or, without a
// source that has a duration, as its composition. False for footage of a file, whose length
// the host learns from its importer.
bool DefaultDuration(const HostState& state, const Layer& layer, A_Time* out) {
    // Cameras, lights, nulls and solids take the composition's duration whatever their source
    // field holds. An AV layer does so only when its source is 0. This test also keeps index 0
    // from being looked up as a source item below.
    if (layer.kind != LayerKind::kAV || layer.source == 0) {
        *out = state.items[layer.comp].comp.duration;
        return true;
    }
    const Item& source = state.items[layer.source];
    // The kind decides where the length is kept: a composition item carries its own, while a
    // placeholder holds an index into state.footage, and the duration is in that record.
    switch (source.kind) {
        case ItemKind::kComp:
            *out = source.comp.duration;
            return true;
        case ItemKind::kPlaceholder:
            *out = state.footage[source.footage].duration;
            return true;
        // Neither kind gives a length here, so both fall out of the switch to the false return.
        case ItemKind::kFolder:
        case ItemKind::kFootage:
            break;
    }
    // The out value has not been written on this path, so a caller must test the result before
    // using it. AEGP_GetLayerDuration turns false into a host error.
    return false;
}

// Copies as much of the text as fits and always ends it with a zero byte. The size counts that
// byte and must be at least 1, since size - 1 would wrap around for 0. With size 4, "camera" is
// cut to "cam"; an empty text leaves just the terminator.
void CopyBounded(const std::string& text, A_char* out, std::size_t size) {
    const std::size_t n = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

}  // namespace

// ---- Comp suite ----

A_Err op::AEGP_GetCompFramerate(AEGP_CompH compH, A_FpLong* fpsPF) {
    return RunOp(Op::AEGP_GetCompFramerate, [&](Call& call) -> A_Err {
        // The text is passed as a lambda, so it is built only when Call runs it. This comes before
        // the handle is resolved, so the arguments have already been handed over if the handle is
        // refused.
        call.Args([&] { return HandleText(compH); });
        // Needs no initial value: it is read only after the early return below has dealt with a
        // failed resolve.
        std::size_t id;
        if (A_Err err = ResolveCompArg(call, compH, &id)) {
            return err;
        }
        // Tested after the handle, so a call with both a bad handle and a null pointer is refused
        // for the handle.
        if (fpsPF == nullptr) {
            return call.Refuse("fpsPF", "null out-pointer");
        }
        // Both parts are converted to floating point before the division, which would otherwise
        // drop the fraction: 30000/1001 gives about 29.97, not 29.
        const A_Ratio& rate = call.state.items[id].comp.frame_rate;
        *fpsPF = static_cast<A_FpLong>(rate.num) / static_cast<A_FpLong>(rate.den);
        return A_Err_NONE;
    });
}

// Returns the frame rate turned upside down, as an exact fraction of a second: a rate of
// 30000/1001 gives the time 1001/30000, with no rounding through floating point.
A_Err op::AEGP_GetCompFrameDuration(AEGP_CompH compH, A_Time* timeP) {
    return RunOp(Op::AEGP_GetCompFrameDuration, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(compH); });
        std::size_t id;
        if (A_Err err = ResolveCompArg(call, compH, &id)) {
            return err;
        }
        if (timeP == nullptr) {
            return call.Refuse("timeP", "null out-pointer");
        }
        const A_Ratio& rate = call.state.items[id].comp.frame_rate;
        // The numerator is about to become the unsigned scale of the result. Zero would make a
        // time without a meaning, and a negative number would wrap to a huge scale, so both are
        // refused before anything is written.
        if (rate.num <= 0) {
            return call.Refuse("the composition's frame rate is not positive");
        }
        *timeP = {static_cast<A_long>(rate.den), static_cast<A_u_long>(rate.num)};
        return A_Err_NONE;
    });
}

// The zero start borrows the scale of the composition's duration, so it matches what
// AEGP_GetCompWorkAreaDuration returns: a duration of 240/24 gives a start of 0/24.
A_Err op::AEGP_GetCompWorkAreaStart(AEGP_CompH compH, A_Time* work_area_startPT) {
    return RunOp(Op::AEGP_GetCompWorkAreaStart, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(compH); });
        std::size_t id;
        if (A_Err err = ResolveCompArg(call, compH, &id)) {
            return err;
        }
        if (work_area_startPT == nullptr) {
            return call.Refuse("work_area_startPT", "null out-pointer");
        }
        // A new composition's work area is all of it; nothing here changes it.
        *work_area_startPT = {0, call.state.items[id].comp.duration.scale};
        return A_Err_NONE;
    });
}

// Reports the full duration of the composition, which fits the zero start from
// AEGP_GetCompWorkAreaStart. If work areas ever become settable, the two must change together.
A_Err op::AEGP_GetCompWorkAreaDuration(AEGP_CompH compH, A_Time* work_area_durationPT) {
    return RunOp(Op::AEGP_GetCompWorkAreaDuration, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(compH); });
        std::size_t id;
        if (A_Err err = ResolveCompArg(call, compH, &id)) {
            return err;
        }
        if (work_area_durationPT == nullptr) {
            return call.Refuse("work_area_durationPT", "null out-pointer");
        }
        *work_area_durationPT = call.state.items[id].comp.duration;
        return A_Err_NONE;
    });
}

// ---- Layer suite ----

A_Err op::AEGP_GetCompNumLayers(AEGP_CompH compH, A_long* num_layersPL) {
    return RunOp(Op::AEGP_GetCompNumLayers, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(compH); });
        std::size_t id;
        if (A_Err err = ResolveCompArg(call, compH, &id)) {
            return err;
        }
        if (num_layersPL == nullptr) {
            return call.Refuse("num_layersPL", "null out-pointer");
        }
        *num_layersPL = static_cast<A_long>(call.state.items[id].comp.layers.size());
        return A_Err_NONE;
    });
}

// Index 0 asks for the top layer. When the call's fault asks for a null handle, the arguments are
// still checked first, and the call then stores null yet returns A_Err_NONE.
A_Err op::AEGP_GetCompLayerByIndex(AEGP_CompH compH, A_long layer_indexL, AEGP_LayerH* layerPH) {
    return RunOp(Op::AEGP_GetCompLayerByIndex, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(compH) + ", " + std::to_string(layer_indexL); });
        std::size_t id;
        if (A_Err err = ResolveCompArg(call, compH, &id)) {
            return err;
        }
        if (layerPH == nullptr) {
            return call.Refuse("layerPH", "null out-pointer");
        }
        const std::vector<std::size_t>& stack = call.state.items[id].comp.layers;
        // Keeps the subtraction below from wrapping. An index equal to the count is refused, and
        // an empty composition refuses every index. The sign is tested before the cast to an
        // unsigned type.
        if (layer_indexL < 0 || static_cast<std::size_t>(layer_indexL) >= stack.size()) {
            return call.Refuse("no layer " + std::to_string(layer_indexL) + " of " +
                               std::to_string(stack.size()));
        }
        // The inverse of IndexInComp, and it must stay so: with three layers, index 0 reads
        // stack[2] and index 2 reads stack[0].
        const std::size_t layer = stack[stack.size() - 1 - static_cast<std::size_t>(layer_indexL)];
        *layerPH = call.fault.null_handle
                       ? nullptr
                       : call.state.Handle<AEGP_LayerH>(HandleTag::kLayer, layer);
        return A_Err_NONE;
    });
}

// A layer records its composition but not its position, so the index is searched for on each call
// and follows the current order of the stack.
A_Err op::AEGP_GetLayerIndex(AEGP_LayerH layerH, A_long* layer_indexPL) {
    return RunOp(Op::AEGP_GetLayerIndex, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(layerH); });
        std::size_t id;
        if (A_Err err = ResolveLayerArg(call, layerH, &id)) {
            return err;
        }
        if (layer_indexPL == nullptr) {
            return call.Refuse("layer_indexPL", "null out-pointer");
        }
        *layer_indexPL = IndexInComp(call.state, call.state.layers[id]);
        return A_Err_NONE;
    });
}

// Null with A_Err_NONE can mean either a layer without a source or a null-handle fault.
// AEGP_GetLayerSourceItemID is not touched by that fault and gives 0 only for the first case.
A_Err op::AEGP_GetLayerSourceItem(AEGP_LayerH layerH, AEGP_ItemH* source_itemPH) {
    return RunOp(Op::AEGP_GetLayerSourceItem, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(layerH); });
        std::size_t id;
        if (A_Err err = ResolveLayerArg(call, layerH, &id)) {
            return err;
        }
        if (source_itemPH == nullptr) {
            return call.Refuse("source_itemPH", "null out-pointer");
        }
        // Cameras, lights, and the solids and nulls simhost makes without a solid item, have
        // no source: a null item.
        const std::size_t source = call.state.layers[id].source;
        *source_itemPH = source == 0 || call.fault.null_handle
                             ? nullptr
                             : call.state.Handle<AEGP_ItemH>(HandleTag::kItem, source);
        return A_Err_NONE;
    });
}

// An item's ID is its index in state.items, so the stored source can be returned directly. A layer
// without a source gives 0, not an error.
A_Err op::AEGP_GetLayerSourceItemID(AEGP_LayerH layerH, A_long* source_item_idPL) {
    return RunOp(Op::AEGP_GetLayerSourceItemID, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(layerH); });
        std::size_t id;
        if (A_Err err = ResolveLayerArg(call, layerH, &id)) {
            return err;
        }
        if (source_item_idPL == nullptr) {
            return call.Refuse("source_item_idPL", "null out-pointer");
        }
        *source_item_idPL = static_cast<A_long>(call.state.layers[id].source);
        return A_Err_NONE;
    });
}

// Makes a composition handle from the index stored in the layer, so the stack is not searched.
A_Err op::AEGP_GetLayerParentComp(AEGP_LayerH layerH, AEGP_CompH* compPH) {
    return RunOp(Op::AEGP_GetLayerParentComp, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(layerH); });
        std::size_t id;
        if (A_Err err = ResolveLayerArg(call, layerH, &id)) {
            return err;
        }
        if (compPH == nullptr) {
            return call.Refuse("compPH", "null out-pointer");
        }
        *compPH = call.fault.null_handle
                      ? nullptr
                      : call.state.Handle<AEGP_CompH>(HandleTag::kComp, call.state.layers[id].comp);
        return A_Err_NONE;
    });
}

// Layer suites 5 to 12: 8-bit names, each cut to a buffer of AEGP_MAX_LAYER_NAME_SIZE bytes.
A_Err op::AEGP_GetLayerName(AEGP_LayerH layerH, A_char* layer_nameZ0, A_char* source_nameZ0) {
    return RunOp(Op::AEGP_GetLayerName, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(layerH); });
        std::size_t id;
        if (A_Err err = ResolveLayerArg(call, layerH, &id)) {
            return err;
        }
        const Layer& layer = call.state.layers[id];
        // Each name is optional: a null pointer skips that one and is not refused, unlike in the
        // getters with a single result.
        if (layer_nameZ0 != nullptr) {
            CopyBounded(layer.name, layer_nameZ0, AEGP_MAX_LAYER_NAME_SIZE);
        }
        if (source_nameZ0 != nullptr) {
            // Without a source the name is an empty string, so the buffer still gets a terminator
            // and items[0] is not read. The temporary string lives until CopyBounded returns.
            CopyBounded(layer.source != 0 ? call.state.items[layer.source].name : std::string(),
                        source_nameZ0, AEGP_MAX_LAYER_NAME_SIZE);
        }
        return A_Err_NONE;
    });
}

// The overload that returns names in memory handles, so it does not cut them to a fixed buffer. It
// runs under the same Op value as the 8-bit one, and a null-handle fault nulls each name that was
// asked for.
A_Err op::AEGP_GetLayerName(AEGP_PluginID pluginID, AEGP_LayerH layerH,
                            AEGP_MemHandle* layer_namePH0, AEGP_MemHandle* source_namePH0) {
    return RunOp(Op::AEGP_GetLayerName, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(layerH); });
        // Comes before the layer is resolved, so a bad plug-in ID is reported first when both
        // arguments are wrong.
        if (A_Err err = call.CheckPluginId(pluginID)) {
            return err;
        }
        std::size_t id;
        if (A_Err err = ResolveLayerArg(call, layerH, &id)) {
            return err;
        }
        const Layer& layer = call.state.layers[id];
        // A name that was not asked for gets no handle made for it, so the caller is not left with
        // one it does not know about.
        if (layer_namePH0 != nullptr) {
            *layer_namePH0 = call.fault.null_handle
                                 ? nullptr
                                 : NewTextHandle(call.state, "layer name", layer.name);
        }
        if (source_namePH0 != nullptr) {
            *source_namePH0 =
                call.fault.null_handle
                    ? nullptr
                    : NewTextHandle(
                          call.state, "layer source name",
                          layer.source != 0 ? call.state.items[layer.source].name : std::string());
        }
        return A_Err_NONE;
    });
}

A_Err op::AEGP_GetLayerFlags(AEGP_LayerH layerH, AEGP_LayerFlags* layer_flagsP) {
    return RunOp(Op::AEGP_GetLayerFlags, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(layerH); });
        std::size_t id;
        if (A_Err err = ResolveLayerArg(call, layerH, &id)) {
            return err;
        }
        if (layer_flagsP == nullptr) {
            return call.Refuse("layer_flagsP", "null out-pointer");
        }
        *layer_flagsP = call.state.layers[id].flags;
        return A_Err_NONE;
    });
}

// Composition time is layer time plus the layer's offset. The in point is stored in the mode it
// was set in, and is converted here only when the other mode is requested.
A_Err op::AEGP_GetLayerInPoint(AEGP_LayerH layerH, AEGP_LTimeMode time_mode, A_Time* in_pointPT) {
    return RunOp(Op::AEGP_GetLayerInPoint, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(layerH) + ", mode " + std::to_string(time_mode); });
        std::size_t id;
        if (A_Err err = ResolveLayerArg(call, layerH, &id)) {
            return err;
        }
        if (A_Err err = CheckTimeMode(call, time_mode)) {
            return err;
        }
        if (in_pointPT == nullptr) {
            return call.Refuse("in_pointPT", "null out-pointer");
        }
        const Layer& layer = call.state.layers[id];
        // An in point that was never set is zero in layer time, so in composition time it reads as
        // the layer's offset.
        A_Time in = layer.in_point.value_or(A_Time{0, 1});
        // The stored timing_mode counts only when there is a stored in point; the default above is
        // in layer time whatever that field says. The cast gives both arms of the conditional the
        // same type.
        const AEGP_LTimeMode given = layer.in_point
                                         ? layer.timing_mode
                                         : static_cast<AEGP_LTimeMode>(AEGP_LTimeMode_LayerTime);
        // With an offset of 3 s, an in point stored as 2 s of layer time reads as 2 + 3 = 5 s of
        // composition time. One stored as 5 s of composition time reads as 5 - 3 = 2 s of layer
        // time.
        if (given != time_mode) {
            in = AddTimes(in, time_mode == AEGP_LTimeMode_CompTime ? OffsetOf(layer)
                                                                   : Negated(OffsetOf(layer)));
        }
        *in_pointPT = in;
        return A_Err_NONE;
    });
}

// A duration set on the layer wins; otherwise DefaultDuration derives one from the source or the
// composition at the time of the call, so a later change there shows up here.
A_Err op::AEGP_GetLayerDuration(AEGP_LayerH layerH, AEGP_LTimeMode time_mode, A_Time* durationPT) {
    return RunOp(Op::AEGP_GetLayerDuration, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(layerH) + ", mode " + std::to_string(time_mode); });
        std::size_t id;
        if (A_Err err = ResolveLayerArg(call, layerH, &id)) {
            return err;
        }
        // The mode does not affect the result, but an unknown one is still refused, as in
        // AEGP_GetLayerInPoint.
        if (A_Err err = CheckTimeMode(call, time_mode)) {
            return err;
        }
        if (durationPT == nullptr) {
            return call.Refuse("durationPT", "null out-pointer");
        }
        const Layer& layer = call.state.layers[id];
        if (layer.duration) {
            *durationPT = *layer.duration;  // unstretched: the same in either time mode
            return A_Err_NONE;
        }
        // The arguments are good at this point, so the failure is reported as the host's own and
        // not through Refuse. The out value stays unwritten.
        if (!DefaultDuration(call.state, layer, durationPT)) {
            call.state.ReportHostError(
                call.op, A_Err_GENERIC,
                "simhost does not model the duration of a layer of a footage file");
            return A_Err_GENERIC;
        }
        return A_Err_NONE;
    });
}

// A layer whose offset was never set answers 0/1, the same default that AEGP_GetLayerInPoint uses
// for its conversions.
A_Err op::AEGP_GetLayerOffset(AEGP_LayerH layerH, A_Time* offsetPT) {
    return RunOp(Op::AEGP_GetLayerOffset, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(layerH); });
        std::size_t id;
        if (A_Err err = ResolveLayerArg(call, layerH, &id)) {
            return err;
        }
        if (offsetPT == nullptr) {
            return call.Refuse("offsetPT", "null out-pointer");
        }
        *offsetPT = OffsetOf(call.state.layers[id]);
        return A_Err_NONE;
    });
}

A_Err op::AEGP_GetLayerObjectType(AEGP_LayerH layerH, AEGP_ObjectType* object_type) {
    return RunOp(Op::AEGP_GetLayerObjectType, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(layerH); });
        std::size_t id;
        if (A_Err err = ResolveLayerArg(call, layerH, &id)) {
            return err;
        }
        if (object_type == nullptr) {
            return call.Refuse("object_type", "null out-pointer");
        }
        // There is no default case, so a new LayerKind needs a case here; without one the call
        // would return A_Err_NONE with the out value unwritten.
        switch (call.state.layers[id].kind) {
            case LayerKind::kCamera:
                *object_type = AEGP_ObjectType_CAMERA;
                break;
            case LayerKind::kLight:
                *object_type = AEGP_ObjectType_LIGHT;
                break;
            // Nulls and solids are reported as AV layers, so a plug-in cannot tell the three kinds
            // apart by this call.
            case LayerKind::kAV:
            case LayerKind::kNull:
            case LayerKind::kSolid:
                *object_type = AEGP_ObjectType_AV;
                break;
        }
        return A_Err_NONE;
    });
}

A_Err op::AEGP_IsLayer3D(AEGP_LayerH layerH, A_Boolean* is_3DPB) {
    return RunOp(Op::AEGP_IsLayer3D, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(layerH); });
        std::size_t id;
        if (A_Err err = ResolveLayerArg(call, layerH, &id)) {
            return err;
        }
        if (is_3DPB == nullptr) {
            return call.Refuse("is_3DPB", "null out-pointer");
        }
        *is_3DPB = call.state.layers[id].Is3D();
        return A_Err_NONE;
    });
}

// Negates the same Is3D test that AEGP_IsLayer3D returns, so cameras and lights also get a yes or
// no here and no third answer exists.
A_Err op::AEGP_IsLayer2D(AEGP_LayerH layerH, A_Boolean* is_2DPB) {
    return RunOp(Op::AEGP_IsLayer2D, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(layerH); });
        std::size_t id;
        if (A_Err err = ResolveLayerArg(call, layerH, &id)) {
            return err;
        }
        if (is_2DPB == nullptr) {
            return call.Refuse("is_2DPB", "null out-pointer");
        }
        *is_2DPB = !call.state.layers[id].Is3D();
        return A_Err_NONE;
    });
}

// The ID is the index in state.layers plus one, so the layer at index 0 has ID 1.
// AEGP_GetLayerFromLayerID repeats this sum, and the two must change together.
A_Err op::AEGP_GetLayerID(AEGP_LayerH layerH, AEGP_LayerIDVal* id_valP) {
    return RunOp(Op::AEGP_GetLayerID, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(layerH); });
        std::size_t id;
        if (A_Err err = ResolveLayerArg(call, layerH, &id)) {
            return err;
        }
        if (id_valP == nullptr) {
            return call.Refuse("id_valP", "null out-pointer");
        }
        // Unique in the project and never 0, as the host's are within their composition.
        *id_valP = static_cast<AEGP_LayerIDVal>(id + 1);
        return A_Err_NONE;
    });
}

// The answer does not depend on the layer, but a bad handle or a null out-pointer is still
// refused.
A_Err op::AEGP_GetLayerParent(const AEGP_LayerH layerH, AEGP_LayerH* parent_layerPH) {
    return RunOp(Op::AEGP_GetLayerParent, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(layerH); });
        std::size_t id;
        if (A_Err err = ResolveLayerArg(call, layerH, &id)) {
            return err;
        }
        if (parent_layerPH == nullptr) {
            return call.Refuse("parent_layerPH", "null out-pointer");
        }
        *parent_layerPH = nullptr;  // no operation simhost offers parents a layer
        return A_Err_NONE;
    });
}

A_Err op::AEGP_GetLayerFromLayerID(AEGP_CompH parent_compH, AEGP_LayerIDVal layer_id,
                                   AEGP_LayerH* layerPH) {
    return RunOp(Op::AEGP_GetLayerFromLayerID, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(parent_compH) + ", " + std::to_string(layer_id); });
        std::size_t comp;
        if (A_Err err = ResolveCompArg(call, parent_compH, &comp)) {
            return err;
        }
        if (layerPH == nullptr) {
            return call.Refuse("layerPH", "null out-pointer");
        }
        // Searches just this composition's stack, so the ID of a layer in another composition is
        // refused even though that layer exists.
        for (std::size_t layer : call.state.items[comp].comp.layers) {
            // Adding one to the index, and not taking one from the ID, means that an ID of 0 needs
            // no special case: it matches no layer.
            if (static_cast<AEGP_LayerIDVal>(layer + 1) == layer_id) {
                *layerPH = call.fault.null_handle
                               ? nullptr
                               : call.state.Handle<AEGP_LayerH>(HandleTag::kLayer, layer);
                return A_Err_NONE;
            }
        }
        // An unknown ID is an error here, not a null layer with A_Err_NONE, and the out value is
        // left as it was.
        return call.Refuse("no layer of id " + std::to_string(layer_id) + " in the composition");
    });
}

// ---- Camera suite ----

A_Err op::AEGP_GetCameraType(AEGP_LayerH cameraH, AEGP_CameraType* camera_typeP) {
    return RunOp(Op::AEGP_GetCameraType, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(cameraH); });
        std::size_t id;
        if (A_Err err = ResolveLayerArg(call, cameraH, &id)) {
            return err;
        }
        if (camera_typeP == nullptr) {
            return call.Refuse("camera_typeP", "null out-pointer");
        }
        // ResolveLayerArg accepts layers of any kind, so the kind needs its own test. It follows
        // the pointer check, so a null pointer is refused first.
        if (call.state.layers[id].kind != LayerKind::kCamera) {
            return call.Refuse("cameraH", "not a camera layer");
        }
        *camera_typeP = AEGP_CameraType_PERSPECTIVE;  // what AEGP_CreateCameraInComp makes
        return A_Err_NONE;
    });
}

}  // namespace simhost
