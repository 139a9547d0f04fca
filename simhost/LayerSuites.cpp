// Layers of items, their transfer modes, timing and flags (Layer suite), and light types
// (Light suite).
#include <optional>
#include <string>

#include "simhost/HostLimits.h"
#include "simhost/HostState.h"
#include "simhost/SuiteTables.h"

namespace simhost {

namespace {

// The item and the composition of a request to add a layer; the refusal when either handle is
// not one of the host's.
std::optional<A_Err> ResolveItemIntoComp(Call& call, AEGP_ItemH item_to_addH, AEGP_CompH into_compH,
                                         std::size_t* item, std::size_t* comp) {
    // The item is resolved first, so when both handles are bad the refusal names item_to_addH. An
    // empty result means go on; otherwise the caller returns the code it holds, and item and comp
    // must not be used.
    if (const char* why = call.state.ResolveItem(item_to_addH, item)) {
        return call.Refuse("item_to_addH", why);
    }
    if (const char* why = call.state.ResolveComp(into_compH, comp)) {
        return call.Refuse("into_compH", why);
    }
    return std::nullopt;
}

// An item that cannot be added is an answer, not an error: the call succeeds with false. Only bad
// handles or a null out-pointer are refused.
A_Err IsAddLayerValid(AEGP_ItemH item_to_addH, AEGP_CompH into_compH, A_Boolean* validPB) {
    return RunOp(Op::AEGP_IsAddLayerValid, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(item_to_addH) + " into " + HandleText(into_compH); });
        std::size_t item;
        std::size_t comp;
        if (const std::optional<A_Err> refused =
                ResolveItemIntoComp(call, item_to_addH, into_compH, &item, &comp)) {
            return *refused;
        }
        if (validPB == nullptr) {
            return call.Refuse("validPB", "null out-pointer");
        }
        // The injected answer skips CanAddLayer and leaves a note in the log, so that a forced no
        // can be told from a real one.
        if (call.fault.invalid_layer) {
            call.Note("injected: answered no");
            *validPB = false;
            return A_Err_NONE;
        }
        *validPB = call.state.CanAddLayer(item, comp);
        return A_Err_NONE;
    });
}

// Makes the layer in two steps: NewLayer creates it in the composition under the item's name, then
// the item is recorded as its source.
A_Err AddLayer(AEGP_ItemH item_to_addH, AEGP_CompH into_compH, AEGP_LayerH* added_layerPH0) {
    return RunOp(Op::AEGP_AddLayer, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(item_to_addH) + " into " + HandleText(into_compH); });
        std::size_t item;
        std::size_t comp;
        if (const std::optional<A_Err> refused =
                ResolveItemIntoComp(call, item_to_addH, into_compH, &item, &comp)) {
            return *refused;
        }
        // The same test that AEGP_IsAddLayerValid answers with, made again here, so a caller that
        // skipped the question is still held to it.
        if (!call.state.CanAddLayer(item, comp)) {
            return call.Refuse("the item cannot become a layer of that composition");
        }
        // The injected fault returns success without making a layer, and clears the out-pointer if
        // there is one.
        if (call.fault.null_handle) {
            if (added_layerPH0 != nullptr) {
                *added_layerPH0 = nullptr;
            }
            return A_Err_NONE;
        }
        const std::size_t id =
            call.state.NewLayer(LayerKind::kAV, call.state.items[item].name, comp);
        // NewLayer receives only the item's name, so the link back to the item has to be set here.
        call.state.layers[id].source = item;
        // The out-pointer is optional. With null the layer is still added, and only the handle is
        // not made.
        if (added_layerPH0 != nullptr) {
            *added_layerPH0 = call.state.Handle<AEGP_LayerH>(HandleTag::kLayer, id);
        }
        return A_Err_NONE;
    });
}

A_Err GetLayerTransferMode(AEGP_LayerH layerH, AEGP_LayerTransferMode* transfer_modeP) {
    return RunOp(Op::AEGP_GetLayerTransferMode, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(layerH); });
        std::size_t id;
        if (const char* why = call.state.ResolveLayer(layerH, &id)) {
            return call.Refuse("layerH", why);
        }
        if (transfer_modeP == nullptr) {
            return call.Refuse("transfer_modeP", "null out-pointer");
        }
        *transfer_modeP = call.state.layers[id].transfer_mode;
        return A_Err_NONE;
    });
}

A_Err SetLayerTransferMode(AEGP_LayerH layerH, const AEGP_LayerTransferMode* transfer_modeP) {
    return RunOp(Op::AEGP_SetLayerTransferMode, [&](Call& call) -> A_Err {
        // This text is built before the null check below, so it has to cope with a null record
        // itself.
        call.Args([&] {
            return HandleText(layerH) + ", mode " +
                   (transfer_modeP ? std::to_string(transfer_modeP->mode) : std::string("null"));
        });
        std::size_t id;
        if (const char* why = call.state.ResolveLayer(layerH, &id)) {
            return call.Refuse("layerH", why);
        }
        if (transfer_modeP == nullptr) {
            return call.Refuse("transfer_modeP", "null");
        }
        // The whole record replaces the old one, so the caller must fill in every field and not
        // just the mode that the log shows.
        call.state.layers[id].transfer_mode = *transfer_modeP;
        return A_Err_NONE;
    });
}

A_Err SetLayerOffset(AEGP_LayerH layerH, const A_Time* offsetPT) {
    return RunOp(Op::AEGP_SetLayerOffset, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(layerH) + ", " + TimeText(offsetPT); });
        std::size_t id;
        if (const char* why = call.state.ResolveLayer(layerH, &id)) {
            return call.Refuse("layerH", why);
        }
        // offsetPT is dereferenced right after this, so the check must stay ahead of the store.
        if (const char* why = CheckTime(offsetPT)) {
            return call.Refuse("offsetPT", why);
        }
        call.state.layers[id].offset = *offsetPT;
        return A_Err_NONE;
    });
}

// All checks come before the two writes, so a refused call never leaves a new in point beside an
// old duration. The time mode is checked and logged but not kept with the layer.
A_Err SetLayerInPointAndDuration(AEGP_LayerH layerH, AEGP_LTimeMode time_mode,
                                 const A_Time* in_pointPT, const A_Time* durationPT) {
    return RunOp(Op::AEGP_SetLayerInPointAndDuration, [&](Call& call) -> A_Err {
        call.Args([&] {
            return HandleText(layerH) + ", mode " + std::to_string(time_mode) + ", in " +
                   TimeText(in_pointPT) + ", duration " + TimeText(durationPT);
        });
        std::size_t id;
        if (const char* why = call.state.ResolveLayer(layerH, &id)) {
            return call.Refuse("layerH", why);
        }
        if (time_mode != AEGP_LTimeMode_LayerTime && time_mode != AEGP_LTimeMode_CompTime) {
            return call.Refuse("unknown time mode " + std::to_string(time_mode));
        }
        if (const char* why = CheckTime(in_pointPT)) {
            return call.Refuse("in_pointPT", why);
        }
        if (const char* why = CheckTime(durationPT)) {
            return call.Refuse("durationPT", why);
        }
        // The limits apply only when the policy asks for them, and only to times that CheckTime
        // has passed. Such a refusal goes through RefuseAsHost with A_Err_PARAMETER, unlike the
        // argument refusals above.
        if (call.state.config.policy.enforce_limits) {
            if (const std::optional<std::string> why =
                    LayerTimesOutsideLimits(*in_pointPT, *durationPT)) {
                return call.RefuseAsHost(A_Err_PARAMETER, *why);
            }
        }
        call.state.layers[id].in_point = *in_pointPT;
        call.state.layers[id].duration = *durationPT;
        return A_Err_NONE;
    });
}

A_Err SetLayerFlag(AEGP_LayerH layerH, AEGP_LayerFlags single_flag, A_Boolean valueB) {
    return RunOp(Op::AEGP_SetLayerFlag, [&](Call& call) -> A_Err {
        call.Args([&] {
            return HandleText(layerH) + ", flag " + std::to_string(single_flag) + " = " +
                   std::to_string(valueB);
        });
        std::size_t id;
        if (const char* why = call.state.ResolveLayer(layerH, &id)) {
            return call.Refuse("layerH", why);
        }
        // Unsigned, so that subtracting 1 below is well defined even when only the top bit is set.
        const auto bits = static_cast<A_u_long>(single_flag);
        // A single bit shares nothing with the number below it: 8 & 7 is 0 and passes, 6 & 5 is 4
        // and is refused. Zero would slip through that test, so it is checked separately.
        if (bits == 0 || (bits & (bits - 1)) != 0) {
            return call.Refuse("not a single flag: " + std::to_string(single_flag));
        }
        Layer& layer = call.state.layers[id];
        // Any nonzero valueB sets the flag. Either way the layer's other flags keep their state.
        if (valueB) {
            layer.flags |= single_flag;
        } else {
            layer.flags &= ~single_flag;
        }
        return A_Err_NONE;
    });
}

// The common entry check of the two light calls. The kind can be read only once the handle has
// resolved, since *id indexes the layers. *id may already be set when the kind is refused, so use
// it only after A_Err_NONE.
A_Err LightLayer(Call& call, AEGP_LayerH layerH, std::size_t* id) {
    if (const char* why = call.state.ResolveLayer(layerH, id)) {
        return call.Refuse("layerH", why);
    }
    if (call.state.layers[*id].kind != LayerKind::kLight) {
        return call.Refuse("layerH", "not a light layer");
    }
    return A_Err_NONE;
}

A_Err GetLightType(AEGP_LayerH layerH, AEGP_LightType* light_type) {
    return RunOp(Op::AEGP_GetLightType, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(layerH); });
        std::size_t id;
        if (A_Err err = LightLayer(call, layerH, &id)) {
            return err;
        }
        if (light_type == nullptr) {
            return call.Refuse("light_type", "null out-pointer");
        }
        *light_type = call.state.layers[id].light_type;
        return A_Err_NONE;
    });
}

// The layer is checked before the type, so a bad type on a layer that is not a light is reported
// as a layer problem.
A_Err SetLightType(AEGP_LayerH layerH, AEGP_LightType light_type) {
    return RunOp(Op::AEGP_SetLightType, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(layerH) + ", " + std::to_string(light_type); });
        std::size_t id;
        if (A_Err err = LightLayer(call, layerH, &id)) {
            return err;
        }
        // The name lookup doubles as the range check: a type without a name is refused, so a type
        // added to LightTypeName becomes settable here too.
        if (LightTypeName(light_type) == nullptr) {
            return call.Refuse("light type " + std::to_string(light_type) +
                               " is not point, spot or parallel");
        }
        call.state.layers[id].light_type = light_type;
        return A_Err_NONE;
    });
}

}  // namespace

// Filled by a lambda that runs once, so the table can be const and still be assigned by member
// name. suite{} value-initialises it first, so no entry holds an indeterminate pointer. A function
// written above is reachable through the suite only if it is assigned here.
const AEGP_LayerSuite5 kLayerSuite5 = [] {
    AEGP_LayerSuite5 suite{};
    suite.AEGP_IsAddLayerValid = IsAddLayerValid;
    suite.AEGP_AddLayer = AddLayer;
    suite.AEGP_GetLayerTransferMode = GetLayerTransferMode;
    suite.AEGP_SetLayerTransferMode = SetLayerTransferMode;
    suite.AEGP_SetLayerOffset = SetLayerOffset;
    suite.AEGP_SetLayerInPointAndDuration = SetLayerInPointAndDuration;
    suite.AEGP_SetLayerFlag = SetLayerFlag;
    return suite;
}();

// Built in the same way. Being const at namespace scope, the table is visible to other source
// files only through an earlier extern declaration.
const AEGP_LightSuite2 kLightSuite2 = [] {
    AEGP_LightSuite2 suite{};
    suite.AEGP_GetLightType = GetLightType;
    suite.AEGP_SetLightType = SetLightType;
    return suite;
}();

}  // namespace simhost
