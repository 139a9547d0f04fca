// The layer streams one builder writes and their keyframe batches. Whatever path the builder
// leaves by, the set ends every batch still open and disposes every stream it still holds, so
// that the host is left with nothing open; a host call that failed changes nothing, so what it
// failed to end or dispose is ended or disposed again then.
#pragma once

#include "HostSDK.h"

class LayerStreamSet {
  public:
    static constexpr int kCapacity = 6;

    // addOnCleanup: whether batches still open when the set goes keep what was added to them.
    LayerStreamSet(const AEGP_StreamSuite2* streams, const AEGP_KeyframeSuite3* keyframes,
                   bool addOnCleanup);
    ~LayerStreamSet();
    LayerStreamSet(const LayerStreamSet&) = delete;
    LayerStreamSet& operator=(const LayerStreamSet&) = delete;

    // Obtains which of layer as the next stream of the set. *missing is set when the host
    // handed back no stream without an error; the set is then unchanged.
    A_Err Obtain(AEGP_LayerH layer, AEGP_LayerStream which, bool* missing);
    int Count() const { return count_; }

    // The constant value of stream i.
    A_Err SetValue(int i, const AEGP_StreamVal& val);

    // Starts the batches of streams first .. last - 1 in order; a batch handed back as null
    // stops with *missing set.
    A_Err StartBatches(int first, int last, bool* missing);
    // A keyframe at time (layer time) in the batch of stream i; Set gives it its value.
    A_Err Add(int i, const A_Time& time);
    A_Err Set(int i, const AEGP_StreamVal& val);
    // Add for the batches of streams first .. last - 1 in order.
    A_Err AddAll(int first, int last, const A_Time& time);

    // Ends the batches of streams first .. last - 1 adding their keyframes, in order; the
    // first error stops.
    A_Err EndBatches(int first, int last);
    // Disposes streams first .. last - 1 in order; the first error stops.
    A_Err Dispose(int first, int last);
    // EndBatches, then Dispose.
    A_Err Close(int first, int last);

  private:
    struct Entry {
        AEGP_StreamRefH stream;
        AEGP_AddKeyframesInfoH batch;
        A_long index;  // of the keyframe being written
    };

    const AEGP_StreamSuite2* streams_;
    const AEGP_KeyframeSuite3* keyframes_;
    bool addOnCleanup_;
    int count_;
    Entry entries_[kCapacity];
};
