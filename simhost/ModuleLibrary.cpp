#include "simhost/ModuleLibrary.h"

#include <dlfcn.h>

namespace simhost {

std::unique_ptr<ModuleLibrary> ModuleLibrary::Open(const std::string& path, std::string* error) {
    dlerror();
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = dlerror();
        *error = "cannot load the module " + path + ": " + (why ? why : "unknown reason");
        return nullptr;
    }
    void* symbol = dlsym(handle, KARVOS_ENTRY_POINT_NAME);
    if (symbol == nullptr) {
        *error = "the module " + path + " exports no " KARVOS_ENTRY_POINT_NAME;
        dlclose(handle);
        return nullptr;
    }
    auto entry = reinterpret_cast<AEGP_PluginInitFuncPrototype>(symbol);
    return std::unique_ptr<ModuleLibrary>(new ModuleLibrary(handle, entry, path));
}

ModuleLibrary::~ModuleLibrary() { dlclose(handle_); }

}  // namespace simhost
