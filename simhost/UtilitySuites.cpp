// Messages and undo groups (Utility suite), application preferences (Persistent Data suite),
// the PF ANSI suite's C library functions and the PF AE Adv App suite.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "simhost/HostState.h"
#include "simhost/SuiteTables.h"
#include "simhost/TextCodec.h"
#include "simhost/catalogue/ModelledOperations.h"

namespace simhost {

namespace {

// ---- Utility suite ----

}  // namespace

// Needs a valid plug-in id, unlike the other message and undo functions here. The text is recorded
// before ReportDialogWhenHeadless runs, so the message is already in the list at that point.
A_Err op::AEGP_ReportInfo(AEGP_PluginID aegp_plugin_id, const A_char* info_stringZ) {
    return RunOp(Op::AEGP_ReportInfo, [&](Call& call) -> A_Err {
        call.Args([&] { return Quoted8(info_stringZ); });
        if (A_Err err = call.CheckPluginId(aegp_plugin_id)) {
            return err;
        }
        // The null check has to come before EightBitToUtf8, whose string_view parameter cannot be
        // built from a null pointer. The same order is kept in the log, console and undo functions
        // below.
        if (info_stringZ == nullptr) {
            return call.Refuse("info_stringZ", "null");
        }
        call.state.messages.push_back({EightBitToUtf8(info_stringZ), "AEGP_ReportInfo", 0});
        ReportDialogWhenHeadless(call);
        return A_Err_NONE;
    });
}

// True under the render engine and scripting: no one is there to answer a dialog.
A_Err op::AEGP_GetSuppressInteractiveUI(A_Boolean* ui_is_suppressedPB) {
    return RunOp(Op::AEGP_GetSuppressInteractiveUI, [&](Call& call) -> A_Err {
        if (ui_is_suppressedPB == nullptr) {
            return call.Refuse("ui_is_suppressedPB", "null out-pointer");
        }
        *ui_is_suppressedPB = call.state.config.policy.headless;
        return A_Err_NONE;
    });
}

A_Err op::AEGP_WriteToDebugLog(const A_char* subsystemZ, const A_char* event_typeZ,
                               const A_char* infoZ) {
    return RunOp(Op::AEGP_WriteToDebugLog, [&](Call& call) -> A_Err {
        call.Args([&] {
            return Quoted8(subsystemZ) + ", " + Quoted8(event_typeZ) + ", " + Quoted8(infoZ);
        });
        // One null text refuses the whole call, so no partly filled entry reaches the log.
        if (subsystemZ == nullptr || event_typeZ == nullptr || infoZ == nullptr) {
            return call.Refuse("a text", "null");
        }
        call.state.debug_log.push_back(
            {EightBitToUtf8(subsystemZ), EightBitToUtf8(event_typeZ), EightBitToUtf8(infoZ)});
        return A_Err_NONE;
    });
}

// The system's console (the Console application, the debugger's output): kept, line by line,
// for the tools to show beside the debug log.
A_Err op::AEGP_WriteToOSConsole(const A_char* textZ) {
    return RunOp(Op::AEGP_WriteToOSConsole, [&](Call& call) -> A_Err {
        call.Args([&] { return Quoted8(textZ); });
        if (textZ == nullptr) {
            return call.Refuse("textZ", "null");
        }
        // One call adds one entry; line breaks inside the text do not split it.
        call.state.os_console.push_back(EightBitToUtf8(textZ));
        return A_Err_NONE;
    });
}

// undo_groups keeps every group in the order they were started, while open_undo_groups is a stack
// of indexes into it. Indexes are used because they stay right when undo_groups grows. Starting A
// and then B leaves 0 and 1 on the stack, so the next AEGP_EndUndoGroup ends B and the one after
// it ends A.
A_Err op::AEGP_StartUndoGroup(const A_char* undo_nameZ) {
    return RunOp(Op::AEGP_StartUndoGroup, [&](Call& call) -> A_Err {
        call.Args([&] { return Quoted8(undo_nameZ); });
        if (undo_nameZ == nullptr) {
            return call.Refuse("undo_nameZ", "null");
        }
        call.state.undo_groups.push_back({EightBitToUtf8(undo_nameZ), false});
        call.state.open_undo_groups.push_back(call.state.undo_groups.size() - 1);
        return A_Err_NONE;
    });
}

A_Err op::AEGP_EndUndoGroup() {
    return RunOp(Op::AEGP_EndUndoGroup, [&](Call& call) -> A_Err {
        // Calling back() or pop_back() on an empty stack is undefined, so an end without a start
        // has to be refused first.
        if (call.state.open_undo_groups.empty()) {
            return call.Refuse("no undo group is open");
        }
        // The group is only marked as ended and stays in undo_groups, which keeps the other
        // indexes on the stack right. A group never ended can be told by its flag, still false.
        call.state.undo_groups[call.state.open_undo_groups.back()].ended = true;
        call.state.open_undo_groups.pop_back();
        return A_Err_NONE;
    });
}

namespace {

// ---- Persistent Data suite ----

std::string KeyText(const A_char* section, const A_char* key) {
    // Shared by the argument texts of the key functions. They build it before their null checks,
    // so either pointer may be null when it reaches Quoted8.
    return Quoted8(section) + " / " + Quoted8(key);
}

}  // namespace

// There is a single preferences store, so every call gives the handle for index 0. Under the
// null-handle fault the call still succeeds but gives null.
A_Err op::AEGP_GetApplicationBlob(AEGP_PersistentBlobH* blobPH) {
    return RunOp(Op::AEGP_GetApplicationBlob, [&](Call& call) -> A_Err {
        if (blobPH == nullptr) {
            return call.Refuse("blobPH", "null out-pointer");
        }
        *blobPH = call.fault.null_handle
                      ? nullptr
                      : call.state.Handle<AEGP_PersistentBlobH>(HandleTag::kBlob, 0);
        return A_Err_NONE;
    });
}

A_Err op::AEGP_DoesKeyExist(AEGP_PersistentBlobH blobH, const A_char* section_keyZ,
                            const A_char* value_keyZ, A_Boolean* existsPB) {
    return RunOp(Op::AEGP_DoesKeyExist, [&](Call& call) -> A_Err {
        call.Args([&] { return KeyText(section_keyZ, value_keyZ); });
        if (const char* why = call.state.ResolveBlob(blobH)) {
            return call.Refuse("blobH", why);
        }
        if (section_keyZ == nullptr || value_keyZ == nullptr) {
            return call.Refuse("null section or key");
        }
        if (existsPB == nullptr) {
            return call.Refuse("existsPB", "null out-pointer");
        }
        const Preferences& prefs = call.state.preferences;
        // Uses find and count, since indexing with [] would create the section or key that is only
        // being asked about. A missing section gives false, not an error.
        auto section = prefs.find(section_keyZ);
        *existsPB = section != prefs.end() && section->second.count(value_keyZ) != 0;
        return A_Err_NONE;
    });
}

// Reads a value of any stored length into a buffer of the caller's length. A missing key is first
// stored from the default and then read like any other, so a call that looks like a plain read can
// change the preferences. With neither key nor default it is refused and the buffer is left as it
// was.
A_Err op::AEGP_GetData(AEGP_PersistentBlobH blobH, const A_char* section_keyZ,
                       const A_char* value_keyZ, A_u_long data_sizeLu, const void* defaultPV0,
                       void* bufPV) {
    return RunOp(Op::AEGP_GetData, [&](Call& call) -> A_Err {
        call.Args([&] {
            return KeyText(section_keyZ, value_keyZ) + ", " + std::to_string(data_sizeLu) +
                   " bytes";
        });
        if (const char* why = call.state.ResolveBlob(blobH)) {
            return call.Refuse("blobH", why);
        }
        if (section_keyZ == nullptr || value_keyZ == nullptr) {
            return call.Refuse("null section or key");
        }
        // A null buffer is accepted for a size of 0, when nothing is written.
        if (bufPV == nullptr && data_sizeLu > 0) {
            return call.Refuse("bufPV", "null out-pointer");
        }
        Preferences& prefs = call.state.preferences;
        auto section = prefs.find(section_keyZ);
        if (section == prefs.end() || section->second.count(value_keyZ) == 0) {
            if (defaultPV0 == nullptr) {
                return call.Refuse("no such key and no default");
            }
            // As a real host does, the default becomes the stored value.
            const auto* bytes = static_cast<const unsigned char*>(defaultPV0);
            // The default has to hold at least data_sizeLu bytes, since that many are copied.
            // Indexing with [] creates the section and the key where they are missing.
            prefs[section_keyZ][value_keyZ].assign(bytes, bytes + data_sizeLu);
            // The iterator may still be end() from the search above, so it has to be fetched again
            // before it is used below.
            section = prefs.find(section_keyZ);
        }
        const std::vector<unsigned char>& stored = section->second[value_keyZ];
        // The shorter length wins. With 4 bytes stored and 8 asked for, 4 are copied and the other
        // 4 are set to zero; with 2 asked for, only the first 2 are copied. The caller is not told
        // that the lengths differ.
        const std::size_t n = std::min<std::size_t>(stored.size(), data_sizeLu);
        // Skips memcpy for a length of 0, when either pointer may be null, which memcpy does not
        // allow.
        if (n > 0) {
            std::memcpy(bufPV, stored.data(), n);
        }
        if (data_sizeLu > n) {
            std::memset(static_cast<unsigned char*>(bufPV) + n, 0, data_sizeLu - n);
        }
        return A_Err_NONE;
    });
}

// Replaces the whole value, its length included, and creates the section and key where needed.
// Nothing is stored when the handle, a key name or the data pointer is refused.
A_Err op::AEGP_SetData(AEGP_PersistentBlobH blobH, const A_char* section_keyZ,
                       const A_char* value_keyZ, A_u_long data_sizeLu, const void* dataPV) {
    return RunOp(Op::AEGP_SetData, [&](Call& call) -> A_Err {
        call.Args([&] {
            std::string text =
                KeyText(section_keyZ, value_keyZ) + ", " + std::to_string(data_sizeLu) + " bytes";
            // Shows the first byte only when there is one to read, because this runs before the
            // null check on dataPV.
            if (dataPV != nullptr && data_sizeLu > 0) {
                text += ", first " + std::to_string(*static_cast<const unsigned char*>(dataPV));
            }
            return text;
        });
        if (const char* why = call.state.ResolveBlob(blobH)) {
            return call.Refuse("blobH", why);
        }
        if (section_keyZ == nullptr || value_keyZ == nullptr) {
            return call.Refuse("null section or key");
        }
        if (dataPV == nullptr && data_sizeLu > 0) {
            return call.Refuse("dataPV", "null");
        }
        const auto* bytes = static_cast<const unsigned char*>(dataPV);
        // A size of 0 stores an empty value: the key then exists for AEGP_DoesKeyExist, and
        // AEGP_GetData fills the buffer with zeros and does not use its default.
        call.state.preferences[section_keyZ][value_keyZ].assign(bytes, bytes + data_sizeLu);
        return A_Err_NONE;
    });
}

namespace {

// ---- PF ANSI suite: plain C library functions, not logged ----

A_FpLong Atan(A_FpLong x) { return std::atan(x); }
// These wrappers give the suite plain functions with the A_FpLong signature, whose addresses its
// table can hold, where the std names are overloaded. The angle functions work in radians, and y
// comes before x here.
A_FpLong Atan2(A_FpLong y, A_FpLong x) { return std::atan2(y, x); }
A_FpLong Ceil(A_FpLong x) { return std::ceil(x); }
A_FpLong Cos(A_FpLong x) { return std::cos(x); }
A_FpLong Exp(A_FpLong x) { return std::exp(x); }
A_FpLong Fabs(A_FpLong x) { return std::fabs(x); }
A_FpLong Floor(A_FpLong x) { return std::floor(x); }
A_FpLong Fmod(A_FpLong x, A_FpLong y) { return std::fmod(x, y); }
A_FpLong Hypot(A_FpLong x, A_FpLong y) { return std::hypot(x, y); }
A_FpLong Log(A_FpLong x) { return std::log(x); }
A_FpLong Log10(A_FpLong x) { return std::log10(x); }
A_FpLong Pow(A_FpLong x, A_FpLong y) { return std::pow(x, y); }
A_FpLong Sin(A_FpLong x) { return std::sin(x); }
A_FpLong Sqrt(A_FpLong x) { return std::sqrt(x); }
A_FpLong Tan(A_FpLong x) { return std::tan(x); }
A_FpLong Asin(A_FpLong x) { return std::asin(x); }
A_FpLong Acos(A_FpLong x) { return std::acos(x); }

int Sprintf(A_char* buffer, const A_char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = std::vsprintf(buffer, format, args);
    va_end(args);
    return n;
}

A_char* Strcpy(A_char* dest, const A_char* src) { return std::strcpy(dest, src); }

// ---- PF AE Adv App suite ----

}  // namespace

// Succeeds without touching the model; the lambda ignores its Call.
A_Err op::PF_SetProjectDirty() {
    return RunOp(Op::PF_SetProjectDirty, [](Call&) -> A_Err { return A_Err_NONE; });
}

A_Err op::PF_SaveProject() {
    return RunOp(Op::PF_SaveProject, [](Call&) -> A_Err { return A_Err_NONE; });
}

// A lambda run on the spot fills the table, so the finished object can be const. Members are set
// by name, which keeps the table right whatever their order in the struct; one that is not
// assigned here would stay null from the {} above. The extern declaration in SuiteTables.h is what
// makes this const object visible to other source files.
const PF_ANSICallbacksSuite1 kANSICallbacksSuite1 = [] {
    PF_ANSICallbacksSuite1 suite{};
    suite.atan = Atan;
    suite.atan2 = Atan2;
    suite.ceil = Ceil;
    suite.cos = Cos;
    suite.exp = Exp;
    suite.fabs = Fabs;
    suite.floor = Floor;
    suite.fmod = Fmod;
    suite.hypot = Hypot;
    suite.log = Log;
    suite.log10 = Log10;
    suite.pow = Pow;
    suite.sin = Sin;
    suite.sqrt = Sqrt;
    suite.tan = Tan;
    suite.sprintf = Sprintf;
    suite.strcpy = Strcpy;
    suite.asin = Asin;
    suite.acos = Acos;
    return suite;
}();

}  // namespace simhost
