// The answer of every slot whose operation the simulated host does not model: a plug-in that
// reaches one stops with a clear word instead of a crash.
#include <string>

#include "simhost/HostState.h"
#include "simhost/catalogue/CatalogueTables.h"

namespace simhost {

A_Err AnswerNotModelled(const CatalogueSlot& slot) noexcept {
    const CatalogueSuite& suite = kCatalogueSuites[slot.suite];
    return RunOp(slot.op, [&](Call& call) -> A_Err {
        const std::string text = "simhost does not model " + std::string(OpName(slot.op)) + " (\"" +
                                 suite.name + "\" version " + std::to_string(suite.version) + ")";
        call.state.ReportHostError(slot.op, A_Err_GENERIC, text.c_str());
        call.Note("not modelled");
        return A_Err_GENERIC;
    });
}

}  // namespace simhost
