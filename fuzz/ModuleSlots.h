// The slots of an AEIO function block the footage target drives besides opening, drawing and
// disposing: the host's queries on an in-spec, a render through an out-spec, idle time. Each
// sequence calls the slots in an order the host uses, skips the slots the module left null (as
// the host does) and passes what a host may pass: a live in-spec or out-spec, a record of its
// own for every out-argument, allocated to its exact size so that the sanitizer sees a write
// beyond it, a null pointer for the optional arguments (the SDK's names ending in 0) when asked
// to, and counts, indices, times and flags from the input.
#pragma once

#include <cstddef>
#include <cstdint>

#include "simhost/FrameWorld.h"
#include "simhost/HostApi.h"

namespace fuzz {

// What the host leaves in every out-value before a call; a value the module should have set
// on success and still holds it was left unset.
constexpr unsigned char kPoison = 0xCD;

// Argument values the host chooses, taken from the input's bytes in turn (round and round).
class ArgumentBytes {
  public:
    ArgumentBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t Byte();
    A_long Long();

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t next_ = 0;
};

struct SlotCall {
    const AEIO_FunctionBlock4& block;
    AEIO_BasicData* basic;
    AEIO_ModuleSignature signature;
    bool nullOptionals;  // pass null wherever the host may
    ArgumentBytes& arguments;
};

// Before opening a file: whether the module takes it. Returns the module's answer (1 when the
// slot is null: the host then opens the file anyway).
bool VerifyImportable(const SlotCall& call, const A_UTF16Char* path);

// What the host asks of opened footage: its description, size, times, auxiliary files and
// channels, sound, user data, options inflated from a handle that is not the host's, the
// interpretation dialogs, and closing its source files. Every value the host reads back is
// poisoned first and must be set when the call succeeds.
void QueryFootage(const SlotCall& call, AEIO_InSpecH inH);

// Rendering through the module's output side into an out-spec: set-up, options, the frames
// of world (which the module must leave as it is), sound, labels, sizes, the end, disposing of
// the output options.
void RenderOutput(const SlotCall& call, AEIO_OutSpecH outH, simhost::FrameWorld& world);

// The host's idle call.
void Idle(const SlotCall& call);

}  // namespace fuzz
