// Worlds (PF World Suite, versions 1 and 2): the pixel format of every world the host made,
// the worlds of its draws and those a plug-in asks for, and the plug-in's worlds made and
// freed, counted in the accounting like memory handles.
#include <memory>
#include <string>

#include "simhost/FrameWorld.h"
#include "simhost/HostState.h"
#include "simhost/catalogue/ModelledOperations.h"

namespace simhost {

namespace {

// The flags of version 1's new_world (the catalogue names their type only): clear the pixels,
// and 16 bits per channel instead of 8.
constexpr PF_NewWorldFlags kNewWorldClearPixels = 1;
constexpr PF_NewWorldFlags kNewWorldDeepPixels = 2;

// What an uncleared world holds, as a real host's fresh memory holds garbage: a module relying
// on a zero fill it did not ask for is caught.
constexpr PF_Pixel kUncleared = {0xA7, 0xA7, 0xA7, 0xA7};

PF_PixelFormat FormatOfDepth(int depth) {
    switch (depth) {
        case 16:
            return PF_PixelFormat_ARGB64;
        case 32:
            return PF_PixelFormat_ARGB128;
        default:
            return PF_PixelFormat_ARGB32;
    }
}

// The bits per channel of a format the host makes worlds of, or 0.
int DepthOfFormat(PF_PixelFormat format) {
    switch (format) {
        case PF_PixelFormat_ARGB32:
            return 8;
        case PF_PixelFormat_ARGB64:
            return 16;
        case PF_PixelFormat_ARGB128:
            return 32;
        default:
            return 0;
    }
}

A_Err NewWorld(Call& call, A_long width, A_long height, int depth, bool clear,
               PF_EffectWorld* world) {
    call.Args([&] {
        return std::to_string(width) + "x" + std::to_string(height) + ", " + std::to_string(depth) +
               " bits" + (clear ? ", cleared" : "");
    });
    if (world == nullptr) {
        return call.Refuse("world", "null out-pointer");
    }
    if (const char* why = CheckSize(width, height)) {
        return call.RefuseAsHost(PF_Err_BAD_CALLBACK_PARAM, std::string("world size: ") + why);
    }
    KnownWorld known;
    known.pixels = std::make_unique<FrameWorld>(width, height, 0, false, depth);
    if (!clear) {
        known.pixels->Fill(kUncleared);
    }
    *world = *known.pixels->World();
    known.record = world;
    known.data = world->data;
    known.depth = depth;
    call.state.worlds.push_back(std::move(known));
    return PF_Err_NONE;
}

A_Err DisposeWorld(Call& call, PF_EffectWorld* world) {
    call.Args([&] { return HandleText(world); });
    std::size_t index;
    if (const char* why = call.state.ResolveWorld(world, &index)) {
        return call.RefuseAsHost(PF_Err_BAD_CALLBACK_PARAM, std::string("world: ") + why);
    }
    KnownWorld& known = call.state.worlds[index];
    if (!known.pixels) {
        return call.RefuseAsHost(PF_Err_BAD_CALLBACK_PARAM,
                                 "world: the host's own world, not the plug-in's to dispose");
    }
    known.pixels.reset();
    known.live = false;
    // The record no longer names pixels: a module drawing into it after the disposal meets a
    // null pointer rather than freed memory.
    world->data = nullptr;
    return PF_Err_NONE;
}

}  // namespace

PF_Err op::new_world(PF_ProgPtr, A_long width, A_long height, PF_NewWorldFlags flags,
                     PF_EffectWorld* world) {
    return RunOp(Op::new_world, [&](Call& call) -> A_Err {
        return NewWorld(call, width, height, (flags & kNewWorldDeepPixels) != 0 ? 16 : 8,
                        (flags & kNewWorldClearPixels) != 0, world);
    });
}

PF_Err op::PF_NewWorld(PF_ProgPtr, A_long width, A_long height, PF_Boolean clear_pix,
                       PF_PixelFormat format, PF_EffectWorld* world) {
    return RunOp(Op::PF_NewWorld, [&](Call& call) -> A_Err {
        const int depth = DepthOfFormat(format);
        if (depth == 0) {
            call.Args([&] { return "pixel format " + std::to_string(format); });
            return call.RefuseAsHost(PF_Err_BAD_CALLBACK_PARAM,
                                     "pixel format " + std::to_string(format) +
                                         ": the host makes worlds of ARGB32, ARGB64 and ARGB128");
        }
        return NewWorld(call, width, height, depth, clear_pix != 0, world);
    });
}

PF_Err op::dispose_world(PF_ProgPtr, PF_EffectWorld* world) {
    return RunOp(Op::dispose_world, [&](Call& call) { return DisposeWorld(call, world); });
}

PF_Err op::PF_DisposeWorld(PF_ProgPtr, PF_EffectWorld* world) {
    return RunOp(Op::PF_DisposeWorld, [&](Call& call) { return DisposeWorld(call, world); });
}

PF_Err op::PF_GetPixelFormat(const PF_EffectWorld* world, PF_PixelFormat* format) {
    return RunOp(Op::PF_GetPixelFormat, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(world); });
        if (format == nullptr) {
            return call.Refuse("pixel_formatP", "null out-pointer");
        }
        std::size_t index;
        const char* why = call.state.ResolveWorld(world, &index);
        if (why == nullptr) {
            *format = FormatOfDepth(call.state.worlds[index].depth);
            return PF_Err_NONE;
        }
        // A frame buffer of the host's that no draw of this host has named, such as one a test
        // hands a module directly in the host's place.
        if (const int depth = FrameWorld::LiveDepthOf(world)) {
            *format = FormatOfDepth(depth);
            return PF_Err_NONE;
        }
        return call.RefuseAsHost(PF_Err_BAD_CALLBACK_PARAM, std::string("world: ") + why);
    });
}

}  // namespace simhost
