// Test support: a simulated host with the "Velmora 3D" module registered as the entry point
// registers it, temporary files, and UTF-16 paths.
#pragma once

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "aeio/VelmoraModule.h"
#include "files/TestTempDir.h"
#include "host/PluginGlobals.h"
#include "simhost/HostApi.h"
#include "simhost/SimHost.h"

namespace fixture {

// Registers the module under the host's plug-in id, as the plug-in's entry point does.
inline A_Err RegisterVelmora(SPBasicSuite* basic, A_long, A_long, AEGP_PluginID id,
                             AEGP_GlobalRefcon*) {
    g_pBasicSuite = basic;
    g_PluginID = id;
    const void* suite = nullptr;
    if (basic->AcquireSuite(kAEGPRegisterSuite, kAEGPRegisterSuiteVersion5, &suite) != 0 ||
        suite == nullptr) {
        return PF_Err_BAD_CALLBACK_PARAM;
    }
    AEIO_ModuleInfo info{};
    AEIO_FunctionBlock4 funcs{};
    VelmoraConstructModuleInfo(&info);
    VelmoraConstructFunctionBlock(&funcs);
    const A_Err err =
        static_cast<const AEGP_RegisterSuite5*>(suite)->AEGP_RegisterIO(id, nullptr, &info, &funcs);
    basic->ReleaseSuite(kAEGPRegisterSuite, kAEGPRegisterSuiteVersion5);
    return err;
}

inline std::u16string Utf16(const std::string& utf8) {
    std::u16string out;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        char32_t cp;
        int extra;
        if (c < 0x80) {
            cp = c, extra = 0;
        } else if (c < 0xE0) {
            cp = c & 0x1F, extra = 1;
        } else if (c < 0xF0) {
            cp = c & 0x0F, extra = 2;
        } else {
            cp = c & 0x07, extra = 3;
        }
        for (int k = 1; k <= extra; ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        i += 1 + extra;
        if (cp >= 0x10000) {
            out += char16_t(0xD800 + ((cp - 0x10000) >> 10));
            out += char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += char16_t(cp);
        }
    }
    return out;
}

inline const A_UTF16Char* Units(const std::u16string& s) {
    return reinterpret_cast<const A_UTF16Char*>(s.c_str());
}

// A host holding the module; version55 as given.
class ModuleHost {
  public:
    explicit ModuleHost(A_long hostVersionFlag = 1) {
        registered = host.RunEntry(&RegisterVelmora);
        version55 = hostVersionFlag;
    }

    AEIO_BasicData* Basic() { return host.BasicData(0); }

    // Opens the file in a new in-spec of that file.
    A_Err Open(const std::string& path, AEIO_InSpecH* inH) {
        *inH = host.NewInSpec(path);
        const std::u16string path16 = Utf16(path);
        return host.Registered().io_modules.at(0).block.AEIO_InitInSpecFromFile(
            Basic(), Units(path16), *inH);
    }

    const simhost::InSpec& InSpecRecord(AEIO_InSpecH inH) const { return *host.InSpecOf(inH); }

    simhost::Host host;
    A_Err registered = -1;
};

}  // namespace fixture
