// A plug-in module loaded the way the host loads one on this system, and its entry point. On
// Windows the module is a DLL whose plug-in property list (PiPL) is read before any of its code
// runs: only a general plug-in naming an x64 entry point is loaded, and the entry point called
// is the one it names. Elsewhere the module is a shared object exporting EntryPointFunc.
// ModuleLibrary_posix.cpp and ModuleLibrary_windows.cpp hold the two ways.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "simhost/HostApi.h"

namespace simhost {

class ModuleLibrary {
  public:
    // The file name suffix of plug-in modules on this system: ".aex" on Windows, ".so" elsewhere.
    static const char kFileSuffix[];

    // The module at path (UTF-8) with its entry point, or null and the reason in *error: the
    // file cannot be loaded, is refused by its PiPL (Windows) or exports no entry point.
    static std::unique_ptr<ModuleLibrary> Open(const std::string& path, std::string* error);
    ~ModuleLibrary();
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    AEGP_PluginInitFuncPrototype* Entry() const { return entry_; }
    // The name the entry point was found under ("EntryPointFunc", or what the PiPL names).
    const std::string& EntryName() const { return entry_name_; }
    const std::string& Path() const { return path_; }

  private:
    ModuleLibrary(void* handle, AEGP_PluginInitFuncPrototype* entry, std::string entry_name,
                  std::string path)
        : handle_(handle),
          entry_(entry),
          entry_name_(std::move(entry_name)),
          path_(std::move(path)) {}

    void* handle_;  // the system's handle of the loaded module, released by the destructor
    AEGP_PluginInitFuncPrototype* entry_;
    std::string entry_name_;
    std::string path_;
};

}  // namespace simhost
