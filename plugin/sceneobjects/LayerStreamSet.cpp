/*
 * Wraps the host calls that write layer streams and tracks in entries_ what is still open. A
 * builder obtains streams, then either sets constant values or starts batches, calls Add and Set
 * per keyframe, ends the batches and disposes the streams. A non-null handle in an entry means the
 * destructor still has to close it, so each successful end or dispose clears its handle.
 */
#include "sceneobjects/LayerStreamSet.h"

#include "host/PluginGlobals.h"

LayerStreamSet::LayerStreamSet(const AEGP_StreamSuite2* streams,
                               const AEGP_KeyframeSuite3* keyframes, bool addOnCleanup)
    : streams_(streams),
      keyframes_(keyframes),
      addOnCleanup_(addOnCleanup),
      count_(0),
      entries_() {}

LayerStreamSet::~LayerStreamSet() {
    // Batches are ended in a loop of their own first, because each one adds keyframes to a stream
    // that must still be held.
    for (int i = 0; i < count_; ++i) {
        if (entries_[i].batch != nullptr) {
            keyframes_->AEGP_EndAddKeyframes(addOnCleanup_, entries_[i].batch);
        }
    }
    for (int i = 0; i < count_; ++i) {
        if (entries_[i].stream != nullptr) streams_->AEGP_DisposeStream(entries_[i].stream);
    }
}

A_Err LayerStreamSet::Obtain(AEGP_LayerH layer, AEGP_LayerStream which, bool* missing) {
    AEGP_StreamRefH stream = nullptr;
    const A_Err err = streams_->AEGP_GetNewLayerStream(g_PluginID, layer, which, &stream);
    if (err != A_Err_NONE) return err;
    if (stream == nullptr) {
        *missing = true;
        return A_Err_NONE;
    }
    // Slots are not reused after Dispose: a spot light's four settings take 0 to 3, and the stream
    // obtained after their disposal is 4.
    entries_[count_++] = Entry{stream, nullptr, 0};
    return A_Err_NONE;
}

A_Err LayerStreamSet::SetValue(int i, const AEGP_StreamVal& val) {
    AEGP_StreamValue value = {entries_[i].stream, val};
    return streams_->AEGP_SetStreamValue(g_PluginID, entries_[i].stream, &value);
}

A_Err LayerStreamSet::StartBatches(int first, int last, bool* missing) {
    for (int i = first; i < last; ++i) {
        AEGP_AddKeyframesInfoH batch = nullptr;
        if (A_Err err = keyframes_->AEGP_StartAddKeyframes(entries_[i].stream, &batch)) {
            return err;
        }
        if (batch == nullptr) {
            *missing = true;
            return A_Err_NONE;
        }
        // Stored one by one, so if the third start fails, the first two batches are already
        // recorded for the destructor to end.
        entries_[i].batch = batch;
    }
    return A_Err_NONE;
}

A_Err LayerStreamSet::Add(int i, const A_Time& time) {
    // The host writes the new keyframe's index into the entry, where Set picks it up; Set must
    // therefore come before the next Add on that stream.
    return keyframes_->AEGP_AddKeyframes(entries_[i].batch, AEGP_LTimeMode_LayerTime, &time,
                                         &entries_[i].index);
}

A_Err LayerStreamSet::Set(int i, const AEGP_StreamVal& val) {
    const AEGP_StreamValue value = {entries_[i].stream, val};
    return keyframes_->AEGP_SetAddKeyframe(entries_[i].batch, entries_[i].index, &value);
}

A_Err LayerStreamSet::AddAll(int first, int last, const A_Time& time) {
    for (int i = first; i < last; ++i) {
        if (A_Err err = Add(i, time)) return err;
    }
    return A_Err_NONE;
}

A_Err LayerStreamSet::EndBatches(int first, int last) {
    for (int i = first; i < last; ++i) {
        if (entries_[i].batch == nullptr) continue;
        if (A_Err err = keyframes_->AEGP_EndAddKeyframes(true, entries_[i].batch)) return err;
        entries_[i].batch = nullptr;
    }
    return A_Err_NONE;
}

A_Err LayerStreamSet::Dispose(int first, int last) {
    for (int i = first; i < last; ++i) {
        if (entries_[i].stream == nullptr) continue;
        if (A_Err err = streams_->AEGP_DisposeStream(entries_[i].stream)) return err;
        entries_[i].stream = nullptr;
    }
    return A_Err_NONE;
}

A_Err LayerStreamSet::Close(int first, int last) {
    // When ending fails no stream is disposed here; the destructor then finishes both steps.
    if (A_Err err = EndBatches(first, last)) return err;
    return Dispose(first, last);
}
