// Windows: the module is a DLL. Its PiPL resource is read first, with the file mapped as data so
// that none of its code runs; only a general plug-in naming an x64 entry point is then loaded
// (by its UTF-16 name) and the entry point looked up under the name the PiPL gives.
#include <windows.h>

#include <type_traits>

#include "simhost/ModuleLibrary.h"
#include "simhost/PiPL.h"
#include "simhost/TextCodec.h"

namespace simhost {

namespace {

struct FreeModule {
    void operator()(HMODULE module) const { FreeLibrary(module); }
};
using ModuleHandle = std::unique_ptr<std::remove_pointer_t<HMODULE>, FreeModule>;

// Empty when text is not valid UTF-8 (or empty). wchar_t is a UTF-16 unit on Windows.
std::wstring Wide(const std::string& text) {
    if (!IsValidUtf8(text)) {
        return std::wstring();
    }
    const std::u16string units = Utf8ToUtf16(text);
    return std::wstring(units.begin(), units.end());
}

// The system's words for an error code, without the line break it ends them with.
std::string SystemMessage(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD units = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string message =
        units > 0 ? Utf16ToUtf8(reinterpret_cast<const A_UTF16Char*>(text)) : std::string();
    LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                                message.back() == ' ' || message.back() == '.')) {
        message.pop_back();
    }
    return "error " + std::to_string(code) + (message.empty() ? "" : " (" + message + ")");
}

// The entry point the module's PiPL names, or null and why the host refuses the module.
std::optional<std::string> EntryPointFromPipl(HMODULE data, std::string* why) {
    const std::wstring type = Wide(kPiplResourceType);
    HRSRC found = FindResourceW(data, MAKEINTRESOURCEW(kPiplResourceId), type.c_str());
    if (found == nullptr) {
        *why = std::string("it carries no PiPL (resource \"") + kPiplResourceType + "\" " +
               std::to_string(kPiplResourceId) + ")";
        return std::nullopt;
    }
    HGLOBAL loaded = LoadResource(data, found);
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (bytes == nullptr) {
        *why = "its PiPL cannot be read: " + SystemMessage(GetLastError());
        return std::nullopt;
    }
    std::string damage;
    const std::optional<Pipl> pipl = ParseWindowsPipl(static_cast<const std::uint8_t*>(bytes),
                                                      SizeofResource(data, found), &damage);
    if (!pipl) {
        *why = "its PiPL is damaged: " + damage;
        return std::nullopt;
    }
    return GeneralPluginEntryPointX64(*pipl, why);
}

}  // namespace

const char ModuleLibrary::kFileSuffix[] = ".aex";

std::unique_ptr<ModuleLibrary> ModuleLibrary::Open(const std::string& path, std::string* error) {
    const std::wstring wide = Wide(path);
    if (wide.empty()) {
        *error = "cannot load the module " + path + ": the name is not valid UTF-8";
        return nullptr;
    }
    std::optional<std::string> entry_name;
    {
        const ModuleHandle data(LoadLibraryExW(
            wide.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
        if (!data) {
            *error = "cannot load the module " + path + ": " + SystemMessage(GetLastError());
            return nullptr;
        }
        std::string why;
        entry_name = EntryPointFromPipl(data.get(), &why);
        if (!entry_name) {
            *error = "the module " + path + " is refused: " + why;
            return nullptr;
        }
    }
    ModuleHandle module(LoadLibraryW(wide.c_str()));
    if (!module) {
        *error = "cannot load the module " + path + ": " + SystemMessage(GetLastError());
        return nullptr;
    }
    FARPROC symbol = GetProcAddress(module.get(), entry_name->c_str());
    if (symbol == nullptr) {
        *error = "the module " + path + " exports no " + *entry_name +
                 ", the entry point its PiPL names";
        return nullptr;
    }
    // Through void*: the system hands every export back as one function type.
    auto entry = reinterpret_cast<AEGP_PluginInitFuncPrototype*>(reinterpret_cast<void*>(symbol));
    return std::unique_ptr<ModuleLibrary>(
        new ModuleLibrary(module.release(), entry, *entry_name, path));
}

ModuleLibrary::~ModuleLibrary() { FreeLibrary(static_cast<HMODULE>(handle_)); }

}  // namespace simhost
