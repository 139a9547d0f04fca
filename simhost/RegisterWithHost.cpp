// A plug-in that is not an AEGP (an AEIO module, an effect) asks the host for a plug-in id of
// its own, so that it may use the suites that take one (Utility suite, AEGP_RegisterWithAEGP).
#include <algorithm>
#include <string>

#include "simhost/HostState.h"
#include "simhost/catalogue/ModelledOperations.h"

namespace simhost {

A_Err op::AEGP_RegisterWithAEGP(AEGP_GlobalRefcon global_refcon, const A_char* plugin_name,
                                AEGP_PluginID* plugin_id) {
    return RunOp(Op::AEGP_RegisterWithAEGP, [&](Call& call) -> A_Err {
        call.Args([&] { return Quoted8(plugin_name); });
        if (plugin_name == nullptr) {
            return call.Refuse("plugin_name", "null");
        }
        if (plugin_id == nullptr) {
            return call.Refuse("plugin_id", "null out-pointer");
        }
        HostState& state = call.state;
        const AEGP_PluginID id =
            *std::max_element(state.plugin_ids.begin(), state.plugin_ids.end()) + 1;
        state.plugin_ids.push_back(id);
        state.registered_refcons[id] = global_refcon;
        *plugin_id = id;
        call.Note("plug-in id " + std::to_string(id));
        return A_Err_NONE;
    });
}

}  // namespace simhost
