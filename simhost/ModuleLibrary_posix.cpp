// Systems other than Windows: the module is a shared object opened with dlopen; a shared object
// carries no PiPL, so the host looks up the one export every plug-in has.
#include <dlfcn.h>

#include "simhost/ModuleLibrary.h"

namespace simhost {

namespace {
constexpr char kEntryPointName[] = "EntryPointFunc";
}  // namespace

const char ModuleLibrary::kFileSuffix[] = ".so";

std::unique_ptr<ModuleLibrary> ModuleLibrary::Open(const std::string& path, std::string* error) {
    dlerror();
    // dlopen looks a name without a "/" up on the library path: a module is always a file.
    const std::string file = path.find('/') == std::string::npos ? "./" + path : path;
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = dlerror();
        *error = "cannot load the module " + path + ": " + (why ? why : "unknown reason");
        return nullptr;
    }
    void* symbol = dlsym(handle, kEntryPointName);
    if (symbol == nullptr) {
        *error = "the module " + path + " exports no " + kEntryPointName;
        dlclose(handle);
        return nullptr;
    }
    auto entry = reinterpret_cast<AEGP_PluginInitFuncPrototype*>(symbol);
    return std::unique_ptr<ModuleLibrary>(new ModuleLibrary(handle, entry, kEntryPointName, path));
}

ModuleLibrary::~ModuleLibrary() { dlclose(handle_); }

}  // namespace simhost
