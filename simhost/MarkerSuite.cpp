// Markers as the Marker suite has them (versions 1 to 3): objects a plug-in makes, duplicates
// and disposes, each with its texts, flags, duration (2 and 3) and label (3). Their handles are
// the host's cells, refused once disposed; a marker not disposed is counted in the accounting.
// The cue point parameters answer "not modelled".
#include <string>

#include "simhost/HostState.h"
#include "simhost/ReadSupport.h"
#include "simhost/TextCodec.h"
#include "simhost/catalogue/ModelledOperations.h"

namespace simhost {

namespace {

// The catalogue's values, which sdk/ names by their types only.
constexpr A_long kMarkerStringComment = 1;      // AEGP_MarkerString_COMMENT
// The highest type accepted. A marker's strings are indexed by the type itself, so the array needs
// a slot 5, and slot 0 is not reached from here.
constexpr A_long kMarkerStringCuePoint = 5;     // AEGP_MarkerString_CUE_POINT_NAME
// Each flag is a bit of its own, so a marker can carry both at once as 3.
constexpr A_long kMarkerFlagNavigation = 1;     // AEGP_MarkerFlag_NAVIGATION
constexpr A_long kMarkerFlagProtectRegion = 2;  // AEGP_MarkerFlag_PROTECT_REGION
// The host's label colours, 1 to 16, and 0 for none.
constexpr A_long kLastLabel = 16;

// An exact match, not a bit test: a combination such as 3 is refused, and so is 0. Flags are set
// and read one at a time.
const char* CheckFlag(AEGP_MarkerFlagType flag) {
    return flag == kMarkerFlagNavigation || flag == kMarkerFlagProtectRegion
               ? nullptr
               : "not a marker flag (NAVIGATION 1, PROTECT_REGION 2)";
}

// Guards the array access in AEGP_GetMarkerString and AEGP_SetMarkerString, which use the type as
// an index without a further check.
const char* CheckStringType(AEGP_MarkerStringType type) {
    return type >= kMarkerStringComment && type <= kMarkerStringCuePoint
               ? nullptr
               : "not a marker string type (COMMENT 1 to CUE_POINT_NAME 5)";
}

// The marker markerP names, or the refusal.
A_Err ResolveMarkerArg(Call& call, AEGP_ConstMarkerValP markerP, MarkerObject** marker) {
    // The handle is logged here, so the calls that use this helper do not log their arguments
    // themselves.
    call.Args([&] { return HandleText(markerP); });
    std::size_t index;
    // The pointer given back leads into the markers vector. It holds only until a marker is added,
    // since growth may move the elements; *marker is left unset on refusal.
    if (const char* why = call.state.ResolveMarker(markerP, &index)) {
        return call.Refuse("markerP", why);
    }
    *marker = &call.state.markers[index];
    return A_Err_NONE;
}

// Takes the marker by value, so the argument is already separate from the vector when push_back
// reallocates it. The handle stands for the position: the third marker gets index 2.
AEGP_MarkerValP NewMarkerHandle(HostState& state, MarkerObject marker) {
    state.markers.push_back(std::move(marker));
    return state.Handle<AEGP_MarkerValP>(HandleTag::kMarker, state.markers.size() - 1);
}

}  // namespace

// Under the injected fault the conditional does not evaluate NewMarkerHandle, so no marker is made
// that nobody could dispose of.
A_Err op::AEGP_NewMarker(AEGP_MarkerValP* markerPP) {
    return RunOp(Op::AEGP_NewMarker, [&](Call& call) -> A_Err {
        if (markerPP == nullptr) {
            return call.Refuse("markerPP", "null out-pointer");
        }
        *markerPP = call.fault.null_handle ? nullptr : NewMarkerHandle(call.state, MarkerObject());
        return A_Err_NONE;
    });
}

// The copy shares nothing with the original's slot: changing or disposing one leaves the other's
// texts and flags alone.
A_Err op::AEGP_DuplicateMarker(AEGP_MarkerValP markerP, AEGP_MarkerValP* new_markerPP) {
    return RunOp(Op::AEGP_DuplicateMarker, [&](Call& call) -> A_Err {
        MarkerObject* marker;
        if (A_Err err = ResolveMarkerArg(call, markerP, &marker)) {
            return err;
        }
        if (new_markerPP == nullptr) {
            return call.Refuse("new_markerPP", "null out-pointer");
        }
        // A copy first: the new marker may move the vector the original lives in.
        MarkerObject copy = *marker;
        *new_markerPP = call.fault.null_handle ? nullptr : NewMarkerHandle(call.state, copy);
        return A_Err_NONE;
    });
}

// Disposing empties the slot but keeps it in the vector, because the handles of later markers
// depend on their positions.
A_Err op::AEGP_DisposeMarker(AEGP_MarkerValP markerP) {
    return RunOp(Op::AEGP_DisposeMarker, [&](Call& call) -> A_Err {
        MarkerObject* marker;
        if (A_Err err = ResolveMarkerArg(call, markerP, &marker)) {
            return err;
        }
        // Such a marker belongs to the stream value that lent it out, so disposing it here would
        // take it from under that value.
        if (marker->held_by_value) {
            return call.Refuse("markerP",
                               "a marker of a stream value, given back with "
                               "AEGP_DisposeStreamValue");
        }
        *marker = MarkerObject();
        // Set after the reset above, which would otherwise overwrite it.
        marker->disposed = true;
        // The helper returns only a pointer, so the index is recovered as its distance from the
        // start of the vector. That works because nothing has been added since it was resolved.
        const auto index = static_cast<std::size_t>(marker - call.state.markers.data());
        call.state.RetireHandle(HandleTag::kMarker, index);
        return A_Err_NONE;
    });
}

A_Err op::AEGP_SetMarkerFlag(AEGP_MarkerValP markerP, AEGP_MarkerFlagType flagType,
                             A_Boolean valueB) {
    return RunOp(Op::AEGP_SetMarkerFlag, [&](Call& call) -> A_Err {
        MarkerObject* marker;
        if (A_Err err = ResolveMarkerArg(call, markerP, &marker)) {
            return err;
        }
        if (const char* why = CheckFlag(flagType)) {
            return call.Refuse("flagType " + std::to_string(flagType), why);
        }
        // Changes one bit and keeps the other: flags 1 with PROTECT_REGION set becomes 3, and
        // clearing NAVIGATION from 3 leaves 2.
        marker->flags = valueB ? (marker->flags | flagType) : (marker->flags & ~flagType);
        return A_Err_NONE;
    });
}

// The masked value is compared with zero, so the answer for PROTECT_REGION is 1 and not the raw
// bit value 2.
A_Err op::AEGP_GetMarkerFlag(AEGP_ConstMarkerValP markerP, AEGP_MarkerFlagType flagType,
                             A_Boolean* valueBP) {
    return RunOp(Op::AEGP_GetMarkerFlag, [&](Call& call) -> A_Err {
        MarkerObject* marker;
        if (A_Err err = ResolveMarkerArg(call, markerP, &marker)) {
            return err;
        }
        if (const char* why = CheckFlag(flagType)) {
            return call.Refuse("flagType " + std::to_string(flagType), why);
        }
        if (valueBP == nullptr) {
            return call.Refuse("valueBP", "null out-pointer");
        }
        *valueBP = (marker->flags & flagType) != 0;
        return A_Err_NONE;
    });
}

// Hands the text out as a new memory handle holding a converted copy, so later changes to the
// marker do not reach it.
A_Err op::AEGP_GetMarkerString(AEGP_PluginID id, AEGP_ConstMarkerValP markerP,
                               AEGP_MarkerStringType strType, AEGP_MemHandle* unicodePH) {
    return RunOp(Op::AEGP_GetMarkerString, [&](Call& call) -> A_Err {
        // Checked before the marker is resolved, so a call refused for its plug-in id has no
        // marker handle in its logged arguments.
        if (A_Err err = call.CheckPluginId(id)) {
            return err;
        }
        MarkerObject* marker;
        if (A_Err err = ResolveMarkerArg(call, markerP, &marker)) {
            return err;
        }
        if (const char* why = CheckStringType(strType)) {
            return call.Refuse("strType " + std::to_string(strType), why);
        }
        if (unicodePH == nullptr) {
            return call.Refuse("unicodePH", "null out-pointer");
        }
        // The conversion gets a bare pointer and no length, so it relies on the terminator from
        // c_str(). Nothing is lost by that for texts from AEGP_SetMarkerString, which contain no
        // inner terminator.
        const std::u16string& text = marker->strings[static_cast<std::size_t>(strType)];
        *unicodePH =
            call.fault.null_handle
                ? nullptr
                : NewTextHandle(call.state, "marker string",
                                Utf16ToUtf8(reinterpret_cast<const A_UTF16Char*>(text.c_str())));
        return A_Err_NONE;
    });
}

A_Err op::AEGP_SetMarkerString(AEGP_MarkerValP markerP, AEGP_MarkerStringType strType,
                               const A_u_short* unicodeP, A_long lengthL) {
    return RunOp(Op::AEGP_SetMarkerString, [&](Call& call) -> A_Err {
        MarkerObject* marker;
        if (A_Err err = ResolveMarkerArg(call, markerP, &marker)) {
            return err;
        }
        if (const char* why = CheckStringType(strType)) {
            return call.Refuse("strType " + std::to_string(strType), why);
        }
        if (lengthL < 0) {
            return call.Refuse("lengthL " + std::to_string(lengthL), "a negative length");
        }
        // Null is accepted with length 0, which stores an empty text and so clears the string.
        if (unicodeP == nullptr && lengthL > 0) {
            return call.Refuse("unicodeP", "null text");
        }
        // lengthL counts 16-bit units, not characters: one outside the basic plane takes two.
        std::u16string text(static_cast<std::size_t>(lengthL), u'\0');
        // Copied unit by unit because A_u_short and char16_t are distinct types. With length 0 the
        // loop does not run, so a null unicodeP is not read.
        for (A_long i = 0; i < lengthL; ++i) {
            text[static_cast<std::size_t>(i)] = static_cast<char16_t>(unicodeP[i]);
        }
        // The text is what its length gives; a terminator inside it ends it, as in the host's
        // own text fields.
        text.resize(text.find(u'\0') == std::u16string::npos ? text.size() : text.find(u'\0'));
        // For the units a, b, 0, c with length 4 the text stored is "ab".
        marker->strings[static_cast<std::size_t>(strType)] = std::move(text);
        return A_Err_NONE;
    });
}

A_Err op::AEGP_SetMarkerDuration(AEGP_MarkerValP markerP, const A_Time* durationPT) {
    return RunOp(Op::AEGP_SetMarkerDuration, [&](Call& call) -> A_Err {
        MarkerObject* marker;
        if (A_Err err = ResolveMarkerArg(call, markerP, &marker)) {
            return err;
        }
        // Must come before the sign test, which already reads through the pointer.
        if (const char* why = CheckTime(durationPT)) {
            return call.Refuse("durationPT", why);
        }
        // The sign of value alone decides, since the scale of an A_Time is unsigned: -1 over 30 is
        // refused, while 0 over 30 passes as a marker with no length.
        if (durationPT->value < 0) {
            return call.Refuse("durationPT " + TimeText(durationPT), "a negative duration");
        }
        marker->duration = *durationPT;
        return A_Err_NONE;
    });
}

// Gives back the stored A_Time as it was set, with its own scale and without reducing it.
A_Err op::AEGP_GetMarkerDuration(AEGP_ConstMarkerValP markerP, A_Time* durationPT) {
    return RunOp(Op::AEGP_GetMarkerDuration, [&](Call& call) -> A_Err {
        MarkerObject* marker;
        if (A_Err err = ResolveMarkerArg(call, markerP, &marker)) {
            return err;
        }
        if (durationPT == nullptr) {
            return call.Refuse("durationPT", "null out-pointer");
        }
        *durationPT = marker->duration;
        return A_Err_NONE;
    });
}

A_Err op::AEGP_SetMarkerLabel(AEGP_MarkerValP markerP, A_long value) {
    return RunOp(Op::AEGP_SetMarkerLabel, [&](Call& call) -> A_Err {
        MarkerObject* marker;
        if (A_Err err = ResolveMarkerArg(call, markerP, &marker)) {
            return err;
        }
        // Both ends are included: 0 and 16 pass, -1 and 17 are refused, and the marker then keeps
        // its former label.
        if (value < 0 || value > kLastLabel) {
            return call.Refuse("label " + std::to_string(value), "not a label (0 to 16)");
        }
        marker->label = value;
        return A_Err_NONE;
    });
}

A_Err op::AEGP_GetMarkerLabel(AEGP_ConstMarkerValP markerP, A_long* valueP) {
    return RunOp(Op::AEGP_GetMarkerLabel, [&](Call& call) -> A_Err {
        MarkerObject* marker;
        if (A_Err err = ResolveMarkerArg(call, markerP, &marker)) {
            return err;
        }
        if (valueP == nullptr) {
            return call.Refuse("valueP", "null out-pointer");
        }
        *valueP = marker->label;
        return A_Err_NONE;
    });
}

}  // namespace simhost
