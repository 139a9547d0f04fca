// Compositions, the layers made inside them (cameras, lights, nulls, solids) and their marker
// streams (Comp suite).
#include <cmath>
#include <string>

#include "simhost/HostLimits.h"
#include "simhost/HostState.h"
#include "simhost/SuiteTables.h"
#include "simhost/TextCodec.h"

namespace simhost {

namespace {

// Creates compositions and the layers inside them in the host state, and hands back handles that
// carry the index of what was made. Each call first checks its arguments, then gives way to a
// simulated null handle, and only then changes the state, so a refused or faulted call leaves
// nothing behind. A composition is an item of kind kComp, and its item handle and composition
// handle share one id. Layers go through CheckNewLayer and NewLayer, with cameras and lights
// sharing one function. kCompSuite7 exposes the calls as a table.
std::string PointText(A_FloatPoint p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

A_Err CreateComp(AEGP_ItemH parent_folderH0, const A_UTF16Char* nameZ, A_long widthL,
                 A_long heightL, const A_Ratio* pixel_aspect_ratioPRt, const A_Time* durationPT,
                 const A_Ratio* frameratePRt, AEGP_CompH* new_compPH) {
    return RunOp(Op::AEGP_CreateComp, [&](Call& call) -> A_Err {
        call.Args([&] {
            return QuotedUtf16(nameZ) + " in " + HandleText(parent_folderH0) + ", " +
                   std::to_string(widthL) + "x" + std::to_string(heightL) + ", aspect " +
                   RatioText(pixel_aspect_ratioPRt) + ", duration " + TimeText(durationPT) +
                   ", fps " + RatioText(frameratePRt);
        });
        if (nameZ == nullptr) {
            return call.Refuse("nameZ", "null");
        }
        if (new_compPH == nullptr) {
            return call.Refuse("new_compPH", "null out-pointer");
        }
        std::size_t parent;
        // The Resolve and Check helpers return null when all is well and otherwise the reason as
        // text. A Resolve helper also delivers the id through its second argument, so parent may
        // be used only past this point.
        if (const char* why = call.state.ResolveFolder(parent_folderH0, &parent)) {
            return call.Refuse("parent_folderH0", why);
        }
        if (const char* why = CheckRatio(pixel_aspect_ratioPRt)) {
            return call.Refuse("pixel_aspect_ratioPRt", why);
        }
        if (const char* why = CheckTime(durationPT)) {
            return call.Refuse("durationPT", why);
        }
        if (const char* why = CheckRatio(frameratePRt)) {
            return call.Refuse("frameratePRt", why);
        }
        // The pointers are dereferenced here, so the ratio and time checks above have to stay
        // ahead of this block. A breach is answered with RefuseAsHost and A_Err_PARAMETER, unlike
        // the plain refusals around it.
        if (call.state.config.policy.enforce_limits) {
            if (const std::optional<std::string> why = CompositionOutsideLimits(
                    widthL, heightL, *pixel_aspect_ratioPRt, *durationPT, *frameratePRt)) {
                return call.RefuseAsHost(A_Err_PARAMETER, *why);
            }
        }
        // Applies whether or not the policy enforces the limits, so switching the policy off does
        // not let every size through.
        if (const char* why = CheckSize(widthL, heightL)) {
            return call.Refuse("composition", why);
        }
        // Simulates a host that reports success but gives no handle. It comes before NewItem, so
        // no composition exists that the caller could not reach.
        if (call.fault.null_handle) {
            *new_compPH = nullptr;
            return A_Err_NONE;
        }
        const std::size_t id = call.state.NewItem(ItemKind::kComp, Utf16ToUtf8(nameZ), parent);
        // The reference is taken after NewItem because the id it returns is the index of the new
        // entry.
        CompSettings& comp = call.state.items[id].comp;
        comp.width = widthL;
        comp.height = heightL;
        comp.pixel_aspect = *pixel_aspect_ratioPRt;
        comp.duration = *durationPT;
        comp.frame_rate = *frameratePRt;
        *new_compPH = call.state.Handle<AEGP_CompH>(HandleTag::kComp, id);
        return A_Err_NONE;
    });
}

A_Err GetItemFromComp(AEGP_CompH compH, AEGP_ItemH* itemPH) {
    return RunOp(Op::AEGP_GetItemFromComp, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(compH); });
        std::size_t id;
        if (const char* why = call.state.ResolveComp(compH, &id)) {
            return call.Refuse("compH", why);
        }
        if (itemPH == nullptr) {
            return call.Refuse("itemPH", "null out-pointer");
        }
        *itemPH =
            call.fault.null_handle ? nullptr : call.state.Handle<AEGP_ItemH>(HandleTag::kItem, id);
        return A_Err_NONE;
    });
}

A_Err GetCompFromItem(AEGP_ItemH itemH, AEGP_CompH* compPH) {
    return RunOp(Op::AEGP_GetCompFromItem, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(itemH); });
        std::size_t id;
        if (const char* why = call.state.ResolveItem(itemH, &id)) {
            return call.Refuse("itemH", why);
        }
        if (compPH == nullptr) {
            return call.Refuse("compPH", "null out-pointer");
        }
        // Items of other kinds use the same ids, so the kind has to be checked before a
        // composition tag is put on this one. Without the check, a folder's id could be handed out
        // as a composition.
        if (call.state.items[id].kind != ItemKind::kComp) {
            return call.Refuse("itemH", "the item is not a composition");
        }
        *compPH =
            call.fault.null_handle ? nullptr : call.state.Handle<AEGP_CompH>(HandleTag::kComp, id);
        return A_Err_NONE;
    });
}

// The checks every layer-creating call shares; 0 when the call may go on.
A_Err CheckNewLayer(Call& call, const A_UTF16Char* nameZ, AEGP_CompH compH, void* outPH,
                    std::size_t* comp) {
    if (nameZ == nullptr) {
        return call.Refuse("nameZ", "null");
    }
    if (const char* why = call.state.ResolveComp(compH, comp)) {
        return call.Refuse("compH", why);
    }
    if (outPH == nullptr) {
        return call.Refuse("layer out-pointer", "null");
    }
    return A_Err_NONE;
}

// The op names the call the plug-in really made, so the two callers stay distinct to RunOp
// although they share this body.
A_Err CreateCameraOrLight(Op op, LayerKind kind, const A_UTF16Char* nameZ,
                          A_FloatPoint center_point, AEGP_CompH compH, AEGP_LayerH* new_layerPH) {
    return RunOp(op, [&](Call& call) -> A_Err {
        call.Args([&] {
            return QuotedUtf16(nameZ) + " in " + HandleText(compH) + " at " +
                   PointText(center_point);
        });
        std::size_t comp;
        if (A_Err err = CheckNewLayer(call, nameZ, compH, new_layerPH, &comp)) {
            return err;
        }
        if (call.fault.null_handle) {
            *new_layerPH = nullptr;
            return A_Err_NONE;
        }
        const std::size_t id = call.state.NewLayer(kind, Utf16ToUtf8(nameZ), comp);
        // The centre is stored as given, with no check on its range.
        call.state.layers[id].center = center_point;
        *new_layerPH = call.state.Handle<AEGP_LayerH>(HandleTag::kLayer, id);
        return A_Err_NONE;
    });
}

// The host takes the centre point before the composition.
A_Err CreateCameraInComp(const A_UTF16Char* nameZ, A_FloatPoint center_point, AEGP_CompH compH,
                         AEGP_LayerH* new_cameraPH) {
    return CreateCameraOrLight(Op::AEGP_CreateCameraInComp, LayerKind::kCamera, nameZ, center_point,
                               compH, new_cameraPH);
}

A_Err CreateLightInComp(const A_UTF16Char* nameZ, A_FloatPoint center_point, AEGP_CompH compH,
                        AEGP_LayerH* new_lightPH) {
    return CreateCameraOrLight(Op::AEGP_CreateLightInComp, LayerKind::kLight, nameZ, center_point,
                               compH, new_lightPH);
}

// A colour channel as the model keeps it: 0 to 1 scaled to a byte, rounded; -1 for a value
// outside 0 to 1 (or not a number).
int ChannelByte(A_FpLong channel) {
    // Written as a negated range test so that NaN fails it too: every comparison with NaN is
    // false, whereas testing for below 0 or above 1 would let it through.
    if (!(channel >= 0.0 && channel <= 1.0)) {
        return -1;
    }
    // lround rounds halves away from zero, so 0.5 gives 127.5 and then 128, while 0 and 1 give
    // exactly 0 and 255.
    return static_cast<int>(std::lround(channel * 255.0));
}

A_Err CreateNullInComp(const A_UTF16Char* nameZ, AEGP_CompH compH, const A_Time* durationPT0,
                       AEGP_LayerH* new_null_solidPH) {
    return RunOp(Op::AEGP_CreateNullInComp, [&](Call& call) -> A_Err {
        call.Args([&] {
            return QuotedUtf16(nameZ) + " in " + HandleText(compH) + ", duration " +
                   TimeText(durationPT0);
        });
        std::size_t comp;
        if (A_Err err = CheckNewLayer(call, nameZ, compH, new_null_solidPH, &comp)) {
            return err;
        }
        // The duration is optional, so null is accepted; one that is given must pass CheckTime
        // before the layer is made.
        if (durationPT0 != nullptr) {
            if (const char* why = CheckTime(durationPT0)) {
                return call.Refuse("durationPT0", why);
            }
        }
        if (call.fault.null_handle) {
            *new_null_solidPH = nullptr;
            return A_Err_NONE;
        }
        const std::size_t id = call.state.NewLayer(LayerKind::kNull, Utf16ToUtf8(nameZ), comp);
        // Without a duration, the layer keeps the one NewLayer gave it.
        if (durationPT0 != nullptr) {
            call.state.layers[id].duration = *durationPT0;
        }
        *new_null_solidPH = call.state.Handle<AEGP_LayerH>(HandleTag::kLayer, id);
        return A_Err_NONE;
    });
}

A_Err CreateSolidInComp(const A_UTF16Char* nameZ, A_long widthL, A_long heightL,
                        const AEGP_ColorVal* color, AEGP_CompH compH, const A_Time* durationPT0,
                        AEGP_LayerH* new_solidPH) {
    return RunOp(Op::AEGP_CreateSolidInComp, [&](Call& call) -> A_Err {
        call.Args([&] {
            return QuotedUtf16(nameZ) + " in " + HandleText(compH) + ", " + std::to_string(widthL) +
                   "x" + std::to_string(heightL) + ", duration " + TimeText(durationPT0);
        });
        std::size_t comp;
        if (A_Err err = CheckNewLayer(call, nameZ, compH, new_solidPH, &comp)) {
            return err;
        }
        // Only CheckSize applies to a solid; the policy's composition limits are not consulted
        // here.
        if (const char* why = CheckSize(widthL, heightL)) {
            return call.Refuse("solid", why);
        }
        if (color == nullptr) {
            return call.Refuse("color", "null");
        }
        // The order is alpha, red, green, blue, the order of the fields in PF_Pixel, which is
        // filled from this array by position further down. Changing one means changing the other.
        const int argb[4] = {ChannelByte(color->alphaF), ChannelByte(color->redF),
                             ChannelByte(color->greenF), ChannelByte(color->blueF)};
        // A channel of -1 must be caught before the casts to A_u_char below, where it would wrap
        // to 255 and pass for a full channel.
        for (int channel : argb) {
            if (channel < 0) {
                return call.Refuse("color", "a channel outside 0 to 1");
            }
        }
        if (durationPT0 != nullptr) {
            if (const char* why = CheckTime(durationPT0)) {
                return call.Refuse("durationPT0", why);
            }
        }
        if (call.fault.null_handle) {
            *new_solidPH = nullptr;
            return A_Err_NONE;
        }
        const std::size_t id = call.state.NewLayer(LayerKind::kSolid, Utf16ToUtf8(nameZ), comp);
        Layer& layer = call.state.layers[id];
        // Every channel is now known to lie between 0 and 255, so the casts lose nothing. An
        // opaque half red, with alpha 1 and red 0.5, is stored as 255, 128, 0, 0.
        layer.solid =
            Solid{widthL, heightL,
                  PF_Pixel{static_cast<A_u_char>(argb[0]), static_cast<A_u_char>(argb[1]),
                           static_cast<A_u_char>(argb[2]), static_cast<A_u_char>(argb[3])}};
        if (durationPT0 != nullptr) {
            layer.duration = *durationPT0;
        }
        *new_solidPH = call.state.Handle<AEGP_LayerH>(HandleTag::kLayer, id);
        return A_Err_NONE;
    });
}

// Each call adds a new stream reference, even for a composition that already has one, so two calls
// give two separate handles.
A_Err GetNewCompMarkerStream(AEGP_PluginID aegp_plugin_id, AEGP_CompH parent_compH,
                             AEGP_StreamRefH* streamPH) {
    return RunOp(Op::AEGP_GetNewCompMarkerStream, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(parent_compH); });
        if (A_Err err = call.CheckPluginId(aegp_plugin_id)) {
            return err;
        }
        std::size_t comp;
        if (const char* why = call.state.ResolveComp(parent_compH, &comp)) {
            return call.Refuse("parent_compH", why);
        }
        if (streamPH == nullptr) {
            return call.Refuse("streamPH", "null out-pointer");
        }
        if (call.fault.null_handle) {
            *streamPH = nullptr;
            return A_Err_NONE;
        }
        // The handle below carries the index of this entry, so it has to be made after the push:
        // with three references already there, the new one is at index 3. Erasing an entry from
        // the list would shift the later ones and make their handles point at the wrong stream.
        call.state.stream_refs.push_back({true, comp, AEGP_LayerStream_NONE, false});
        *streamPH = call.state.Handle<AEGP_StreamRefH>(HandleTag::kStream,
                                                       call.state.stream_refs.size() - 1);
        return A_Err_NONE;
    });
}

}  // namespace

// The table starts out with every slot null and is filled by field name, so the order of these
// assignments does not matter. A function added above can be reached through the suite only once
// it is assigned here.
const AEGP_CompSuite7 kCompSuite7 = [] {
    AEGP_CompSuite7 suite{};
    suite.AEGP_CreateComp = CreateComp;
    suite.AEGP_GetItemFromComp = GetItemFromComp;
    suite.AEGP_GetCompFromItem = GetCompFromItem;
    suite.AEGP_CreateCameraInComp = CreateCameraInComp;
    suite.AEGP_CreateLightInComp = CreateLightInComp;
    suite.AEGP_CreateNullInComp = CreateNullInComp;
    suite.AEGP_CreateSolidInComp = CreateSolidInComp;
    suite.AEGP_GetNewCompMarkerStream = GetNewCompMarkerStream;
    return suite;
}();

}  // namespace simhost
