/*
 * Swaps one byte in the host's application preferences and later puts the former one back. Apply
 * records the blob and the old byte only once its write has succeeded; otherwise Restore does
 * nothing. Destruction restores nothing, so each way out after Apply has to reach Restore.
 */
#include "compimport/PreferenceOverride.h"

#include "host/PluginMessages.h"

namespace {

using karvos_messages::kPrefSection;
const A_char* const kPrefKey = karvos_messages::kPrefUnlabeledAlpha;
const A_u_char kImportValue = 3;

}  // namespace

PreferenceOverride::PreferenceOverride() : blob_(nullptr), oldValue_(0), restore_(false) {}

// A second Apply before Restore would save 3 as the former byte.
void PreferenceOverride::Apply(AEGP_SuiteHandler& handler) {
    const AEGP_PersistentDataSuite3* prefs = handler.PersistentDataSuite3();
    AEGP_PersistentBlobH blob = nullptr;
    if (prefs->AEGP_GetApplicationBlob(&blob) != A_Err_NONE || blob == nullptr) {
        return;
    }
    A_Boolean exists = 0;
    // A missing key is left missing, since Restore can only write a byte, not remove a key.
    if (prefs->AEGP_DoesKeyExist(blob, kPrefSection, kPrefKey, &exists) != A_Err_NONE || !exists) {
        return;
    }
    A_u_char old = 0;
    if (prefs->AEGP_GetData(blob, kPrefSection, kPrefKey, sizeof old, nullptr, &old) !=
        A_Err_NONE) {
        return;
    }
    if (prefs->AEGP_SetData(blob, kPrefSection, kPrefKey, sizeof kImportValue, &kImportValue) !=
        A_Err_NONE) {
        return;
    }
    blob_ = blob;
    oldValue_ = old;
    restore_ = true;
}

void PreferenceOverride::Restore(AEGP_SuiteHandler& handler) {
    if (!restore_) {
        return;
    }
    // Cleared first, so a second Restore cannot overwrite a later change.
    restore_ = false;
    // The suite was acquired by Apply and is still held by the handler.
    handler.PersistentDataSuite3()->AEGP_SetData(blob_, kPrefSection, kPrefKey, sizeof oldValue_,
                                                 &oldValue_);
}
