// A plug-in module loaded with dlopen, and its entry point.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "simhost/HostApi.h"

namespace simhost {

class ModuleLibrary {
  public:
    // The module at path with its EntryPointFunc, or null and the reason in *error.
    static std::unique_ptr<ModuleLibrary> Open(const std::string& path, std::string* error);
    ~ModuleLibrary();
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    AEGP_PluginInitFuncPrototype* Entry() const { return entry_; }
    const std::string& Path() const { return path_; }

  private:
    ModuleLibrary(void* handle, AEGP_PluginInitFuncPrototype* entry, std::string path)
        : handle_(handle), entry_(entry), path_(std::move(path)) {}

    void* handle_;
    AEGP_PluginInitFuncPrototype* entry_;
    std::string path_;
};

}  // namespace simhost
