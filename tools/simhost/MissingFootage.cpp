#include "MissingFootage.h"

#include "compimport/CComposition.h"
#include "compimport/CFileItem.h"
#include "compimport/FootageProbe.h"
#include "compimport/ImportPath.h"
#include "compimport/tagProjectSettings.h"
#include "document/ASCIIParser.h"
#include "files/Filename.h"
#include "simhost/TextCodec.h"

namespace simhost_cli {

namespace {

void AddEntry(const CFileItem& file, std::vector<DocumentEntry>& entries) {
    if (file.name == nullptr) return;  // an entry the plug-in skips
    entries.push_back({file.writtenName, file.name, FootageFileExists(file.name) == 0});
}

// Children from the last to the first, as the plug-in builds them.
void AddComposition(const CComposition& composition, std::vector<DocumentEntry>& entries) {
    for (CCompoChild* child = composition.children.Last(); child != nullptr;
         child = composition.children.Prev(child)) {
        if (const CComposition* nested = child->Composition()) {
            AddComposition(*nested, entries);
        } else if (const CFileItem* file = child->File()) {
            AddEntry(*file, entries);
        }
    }
}

}  // namespace

std::vector<DocumentEntry> DocumentEntries(const std::string& document_utf8) {
    std::vector<DocumentEntry> entries;
    // The path as the host hands it to the plug-in (UTF-16), and its 8-bit form as the plug-in
    // makes it, whose folder the plug-in looks in.
    const std::u16string path16 = simhost::Utf8ToUtf16(document_utf8);
    const A_UTF16Char* handed = reinterpret_cast<const A_UTF16Char*>(path16.c_str());
    const std::string path = ImportPath(handed);
    ASCIIParser parser;
    if (parser.Init(Filename(path.c_str()), handed, 1, 0) != 0) {
        return entries;
    }
    tagProjectSettings model;
    if (!model.Read(parser)) {
        return entries;  // a rejected document builds nothing
    }
    for (CCompoChild* node = model.compositions.First(); node != nullptr;
         node = model.compositions.Next(node)) {
        if (const CComposition* composition = node->Composition()) {
            AddComposition(*composition, entries);
        }
    }
    for (CCompoChild* node = model.files.First(); node != nullptr; node = model.files.Next(node)) {
        if (const CFileItem* file = node->File()) {
            AddEntry(*file, entries);
        }
    }
    return entries;
}

std::map<std::size_t, MissingFile> MatchPlaceholders(const simhost::Host& host,
                                                     const std::vector<DocumentEntry>& entries) {
    std::map<std::size_t, MissingFile> found;
    std::vector<bool> taken(entries.size(), false);
    for (const simhost::Item& item : host.Items()) {  // in creation order
        if (item.kind != simhost::ItemKind::kPlaceholder) continue;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (taken[i] || !entries[i].missing) continue;
            char name[kPlaceholderNameBytes + 1];
            PlaceholderName(entries[i].used.c_str(), name);
            if (simhost::EightBitToUtf8(name) != item.name) continue;
            taken[i] = true;
            MissingFile missing;
            missing.written_path = simhost::EightBitToUtf8(entries[i].written);
            missing.paths_tried.push_back(missing.written_path);
            if (entries[i].used != entries[i].written) {
                missing.paths_tried.push_back(simhost::EightBitToUtf8(entries[i].used));
            }
            found[item.id] = std::move(missing);
            break;
        }
    }
    return found;
}

std::map<std::size_t, MissingFile> FindMissingFiles(const simhost::Host& host,
                                                    const simhost::ImportReport& report,
                                                    const std::string& document_utf8) {
    if (report.via != simhost::ImportReport::Via::kFlavor) return {};
    bool any = false;
    for (const simhost::Item& item : host.Items()) {
        any = any || item.kind == simhost::ItemKind::kPlaceholder;
    }
    if (!any) return {};
    return MatchPlaceholders(host, DocumentEntries(document_utf8));
}

}  // namespace simhost_cli
