// Test support: the simulated host in-process, with the plug-in's globals pointing at it, a
// private directory for documents and the files they name, and readers of the project built.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "compimport/ImportDriver.h"
#include "files/TestTempDir.h"
#include "host/AEGP_SuiteHandler.h"
#include "host/PluginGlobals.h"
#include "simhost/SimHost.h"
#include "simhost/TextCodec.h"

namespace fixture {

inline const char kPrefSection[] = "Main Pref Section";
inline const char kPrefKey[] = "Pref_DEFAULT_UNLABELED_ALPHA";

// The settings every document needs, on line 2.
inline const char kSettings[] =
    "KARVOS 9X COMPOSITION\n"
    "RESOLUTION 640 480 FROM 0 TO 9 RANGE 10 FPS 25\n";

inline std::vector<A_UTF16Char> Utf16Path(const std::string& utf8) {
    const std::u16string text = simhost::Utf8ToUtf16(utf8);
    std::vector<A_UTF16Char> out(text.begin(), text.end());
    out.push_back(0);
    return out;
}

class HostBench {
  public:
    explicit HostBench(const simhost::HostOptions& options = simhost::HostOptions())
        : host(options) {
        g_pBasicSuite = const_cast<SPBasicSuite*>(host.BasicSuite());
        g_PluginID = options.plugin_id;
        version55 = 1;
    }
    ~HostBench() {
        g_pBasicSuite = nullptr;
        g_PluginID = 0;
        version55 = 0;
    }
    HostBench(const HostBench&) = delete;
    HostBench& operator=(const HostBench&) = delete;

    // "@" in content stands for the bench's directory.
    std::string Expand(const std::string& content) const {
        std::string out;
        for (char c : content) {
            if (c == '@') {
                out += dir.path().u8string();
            } else {
                out += c;
            }
        }
        return out;
    }

    std::string Write(const std::string& name, const std::string& content) const {
        return dir.Write(name, Expand(content));
    }

    std::string In(const std::string& name) const { return dir.path().u8string() + "/" + name; }

    A_Err Import(const std::string& path) {
        const std::vector<A_UTF16Char> path16 = Utf16Path(path);
        return FBIO_ImportFile(path16.data(), nullptr, 0, host.RootFolderHandle(), nullptr);
    }

    // The document written as doc.aec, then imported.
    A_Err ImportText(const std::string& content) { return Import(Write("doc.aec", content)); }

    std::optional<int> PrefByte() const {
        const simhost::Preferences& prefs = host.Prefs();
        auto section = prefs.find(kPrefSection);
        if (section == prefs.end()) return std::nullopt;
        auto key = section->second.find(kPrefKey);
        if (key == section->second.end() || key->second.empty()) return std::nullopt;
        return key->second[0];
    }

    // Sets the preference as the user would have it before the import.
    void SetPrefByte(unsigned char value) {
        AEGP_SuiteHandler handler(host.BasicSuite());
        const AEGP_PersistentDataSuite3* prefs = handler.PersistentDataSuite3();
        AEGP_PersistentBlobH blob = nullptr;
        ASSERT_EQ(0, prefs->AEGP_GetApplicationBlob(&blob));
        ASSERT_EQ(0, prefs->AEGP_SetData(blob, kPrefSection, kPrefKey, 1, &value));
    }

    // The item reached from the root by names separated by "|", or null.
    const simhost::Item* Find(const std::string& path) const {
        const simhost::Item* item = &host.GetItem(0);
        std::stringstream parts(path);
        std::string name;
        while (std::getline(parts, name, '|')) {
            const simhost::Item* found = nullptr;
            for (std::size_t child : item->children) {
                if (host.GetItem(child).name == name) {
                    found = &host.GetItem(child);
                    break;
                }
            }
            if (found == nullptr) return nullptr;
            item = found;
        }
        return item;
    }

    // The tree below an item as "name(kind)[children]" text, children in creation order.
    std::string Tree(std::size_t id = 0) const {
        const simhost::Item& item = host.GetItem(id);
        std::string text = item.name + "(" + simhost::ItemKindName(item.kind) + ")";
        if (!item.children.empty()) {
            text += "[";
            for (std::size_t i = 0; i < item.children.size(); ++i) {
                text += (i ? " " : "") + Tree(item.children[i]);
            }
            text += "]";
        }
        return text;
    }

    // Names of a composition's layers, top first.
    std::vector<std::string> LayerNames(const simhost::Item* comp) const {
        std::vector<std::string> names;
        if (comp == nullptr) return names;
        for (const simhost::Layer* layer : host.LayersOf(comp->id)) names.push_back(layer->name);
        return names;
    }

    simhost::Host host;
    TempDir dir;
};

inline std::string LoadMessage(int line) {
    return "There was an error loading the file in line " + std::to_string(line) + ".";
}

// The load error of a refused document, naming why reading stopped.
inline std::string LoadMessage(int line, const std::string& reason) {
    return "There was an error loading the file in line " + std::to_string(line) + ": " + reason +
           ".";
}

}  // namespace fixture
