// A host that keeps nothing, for measuring what the composition import itself costs: it offers
// the suites the import asks for, answers every call it makes with success and, where the call
// asks for one, a fresh handle, and stores no item, layer, stream or keyframe. It only counts
// what the import made, so that a run can be checked for having done the whole document's
// work. Replayed beside the simulated host, the difference is the simulator's bookkeeping.
//
// Suites have no context argument, so the counts are process-wide: one NullHost at a time.
#pragma once

#include <cstdint>

#include "HostSDK.h"

namespace bench {

struct NullHostCounts {
    int64_t layers = 0;       // layers added or created in a composition
    int64_t keyframes = 0;    // keyframes added in batches or inserted one by one
    int64_t suitesHeld = 0;   // acquired and not yet released
    int64_t streamsHeld = 0;  // stream references handed out and not yet disposed
    int64_t batchesOpen = 0;
};

class NullHost {
  public:
    NullHost();
    ~NullHost();
    NullHost(const NullHost&) = delete;
    NullHost& operator=(const NullHost&) = delete;

    const SPBasicSuite* BasicSuite() const;
    AEGP_PluginID PluginId() const { return 17; }
    AEGP_ItemH RootFolder() const;
    const NullHostCounts& Counts() const;
};

}  // namespace bench
