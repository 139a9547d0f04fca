/*
 * Loads a shared object with dlopen, finds its one export by name and gives both to an object
 * whose destructor closes the handle.
 */
#include "simhost/ModuleLibrary.h"

#include <dlfcn.h>

namespace simhost {

namespace {
// The one export the host looks for in a plug-in.
constexpr char kEntryPointName[] = "EntryPointFunc";
}  // namespace

std::unique_ptr<ModuleLibrary> ModuleLibrary::Open(const std::string& path, std::string* error) {
    // Clears any earlier error, so that the text read after a failed dlopen belongs to this call.
    dlerror();
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = dlerror();
        *error = "cannot load the module " + path + ": " + (why ? why : "unknown reason");
        return nullptr;
    }
    void* symbol = dlsym(handle, kEntryPointName);
    if (symbol == nullptr) {
        *error = "the module " + path + " exports no " + kEntryPointName;
        // No object owns the handle yet, so this path has to close it.
        dlclose(handle);
        return nullptr;
    }
    auto entry = reinterpret_cast<AEGP_PluginInitFuncPrototype*>(symbol);
    return std::unique_ptr<ModuleLibrary>(new ModuleLibrary(handle, entry, path));
}

ModuleLibrary::~ModuleLibrary() { dlclose(handle_); }

}  // namespace simhost
