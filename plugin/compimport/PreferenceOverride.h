// The host preference an import holds at a fixed value while it runs: unlabelled alpha is to
// be treated as premultiplied-by-the-import (value 3), so that the host asks nothing while the
// footage of a document is added. The former byte is put back at the end of the import.
#pragma once

#include "HostSDK.h"
#include "host/AEGP_SuiteHandler.h"

class PreferenceOverride {
  public:
    PreferenceOverride();

    PreferenceOverride(const PreferenceOverride&) = delete;
    PreferenceOverride& operator=(const PreferenceOverride&) = delete;

    // Reads the current byte and writes 3. Does nothing when the host has no preference blob,
    // the key does not exist or a call fails; errors are not reported.
    void Apply(AEGP_SuiteHandler& handler);

    // Writes the former byte back when Apply changed it; the result is ignored.
    void Restore(AEGP_SuiteHandler& handler);

    bool Applied() const { return restore_; }

  private:
    AEGP_PersistentBlobH blob_;
    A_u_char oldValue_;
    bool restore_;
};
