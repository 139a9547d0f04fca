// The "Velmora 3D" module in a fresh simulated host, driven as the host drives footage: opened
// from a file into an in-spec, drawn at a scale and region, saved and reopened, disposed. For
// the targets that search the module's threads and its texture store rather than its reading.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "simhost/FrameWorld.h"
#include "simhost/HostApi.h"
#include "simhost/SimHost.h"

namespace fuzz {

// The largest world side the targets draw.
constexpr A_long kLargestDrawnSide = 256;

// One draw's scale and region (an empty region asks for the whole frame).
struct DrawRequest {
    A_long num = 1;
    A_u_long den = 1;
    A_LRect region = {0, 0, 0, 0};
};

// The request one byte chooses: scale from its low three bits (1/1, 1/2, 1/3, 2/3, 1/4, 3/7,
// 1/8, 5/4), a region from next when bit 7 is set.
DrawRequest ChooseRequest(std::uint8_t pick, std::uint8_t next);

// A drawn frame: the draw's result and the world's pixels, row by row.
struct DrawnFrame {
    A_Err err = A_Err_NONE;
    A_long width = 0;
    A_long height = 0;
    std::vector<PF_Pixel> pixels;

    bool operator==(const DrawnFrame& o) const;
};

class FootageDriver {
  public:
    FootageDriver();

    // A new in-spec for path, opened from the file; *err the module's answer.
    AEIO_InSpecH Open(const std::string& path, A_Err* err);
    // Opens path again into an in-spec that exists.
    A_Err OpenAgain(AEIO_InSpecH inH, const std::string& path);
    // Draws the in-spec into a world of the texture's size at the request's scale (at most
    // kLargestDrawnSide a side): the size the in-spec's record had after its last opening,
    // which a reopened in-spec keeps as the host's project does; 16 x 16 without one.
    DrawnFrame Draw(AEIO_InSpecH inH, const DrawRequest& request);
    // Saves the in-spec's options, disposes and drops it, and inflates them into a new
    // in-spec of path, which *inH names afterwards. The first failing call's code.
    A_Err SaveAndReopen(AEIO_InSpecH* inH, const std::string& path);
    // Disposes the in-spec and drops it from the host.
    A_Err Dispose(AEIO_InSpecH inH);

    simhost::Host& Host() { return host_; }

    // Called just before and just after each call into the module (null: none), so that a
    // target can make only the module's work fail.
    void BracketModuleCalls(void (*enter)(), void (*leave)()) {
        enter_ = enter;
        leave_ = leave;
    }

  private:
    // Runs call, one call into the module, inside the bracket.
    template <typename Call>
    A_Err Module(Call call) {
        if (enter_ != nullptr) enter_();
        const A_Err err = call();
        if (leave_ != nullptr) leave_();
        return err;
    }

    // The size each in-spec's record gave after its opening.
    std::map<AEIO_InSpecH, std::pair<A_long, A_long>> sizes_;
    void (*enter_)() = nullptr;
    void (*leave_)() = nullptr;
    simhost::Host host_;
    AEIO_FunctionBlock4 block_{};
    AEIO_BasicData* basic_ = nullptr;
};

}  // namespace fuzz
