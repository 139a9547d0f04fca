#include "SimhostCommand.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>

#include "AtomicFile.h"
#include "HtmlReport.h"
#include "MissingFootage.h"
#include "PngWriter.h"
#include "ToolText.h"
#include "TreePrinter.h"
#include "simhost/SimHost.h"
#include "simhost/Utf8Path.h"

namespace simhost_cli {

namespace {

constexpr int kExitOk = 0;
constexpr int kExitImportFailed = 1;
constexpr int kExitUsage = 2;

// Every placeholder of the JSON's item tree gains where its file was looked for: the path the
// document gave ("written_path", null when unknown) and the paths tried, in order.
void AddMissingFiles(nlohmann::json& items, const MissingFiles& missing) {
    for (nlohmann::json& item : items) {
        if (item.contains("items")) {
            AddMissingFiles(item["items"], missing);
        }
        if (item.value("kind", "") != "placeholder") {
            continue;
        }
        const auto found = missing.find(item.value("id", std::size_t{0}));
        item["written_path"] =
            found != missing.end() ? nlohmann::json(found->second.written_path) : nlohmann::json();
        item["paths_tried"] = found != missing.end() ? nlohmann::json(found->second.paths_tried)
                                                     : nlohmann::json::array();
    }
}

// Writes the JSON when it was asked for; false (said on err) when it cannot be written.
bool WriteJson(const CliOptions& options, const simhost::Host& host, const MissingFiles& missing,
               std::ostream& err) {
    if (!options.json) {
        return true;
    }
    nlohmann::json json = host.ToJson();
    AddMissingFiles(json["project"]["items"], missing);
    const std::string text = json.dump(2) + "\n";
    std::string why;
    if (*options.json == "-") {
        std::cout << text;
        if (!FlushStandardOutput(&why)) {
            err << "simhost: the JSON is lost: " << Printable(why) << "\n";
            return false;
        }
        return true;
    }
    if (!WriteFileAtomically(*options.json, text, &why)) {
        err << "simhost: cannot write the JSON to " << Printable(*options.json) << ": "
            << Printable(why) << "\n";
        return false;
    }
    return true;
}

// Writes the report when it was asked for; false (said on err) when it cannot be written or
// nothing was imported to report on.
bool WriteReport(const CliOptions& options, const simhost::Host& host,
                 const std::optional<simhost::ImportReport>& imported, const std::string& module,
                 const MissingFiles& missing, std::ostream& out, std::ostream& err) {
    if (!options.report) {
        return true;
    }
    if (!imported) {
        err << "simhost: no report written: nothing was imported\n";
        return false;
    }
    const ReportSource source{options.file, simhost::AbsoluteUtf8(options.file), module, missing};
    std::string why;
    if (!WriteHtmlReport(host, *imported, source, *options.report, &why)) {
        err << "simhost: cannot write the report to " << Printable(*options.report) << ": "
            << Printable(why) << "\n";
        return false;
    }
    out << "Report written to " << Printable(*options.report) << "\n";
    return true;
}

void ApplyFaults(const CliOptions& options, simhost::Host& host) {
    for (const OpFault& f : options.fails) {
        host.FailCall(f.op, f.code, f.nth);
    }
    for (const OpFault& f : options.nulls) {
        host.NullHandle(f.op, f.nth);
    }
    for (const SuiteFault& f : options.no_suites) {
        host.SuiteUnavailable(f.name, f.version, f.code);
    }
    for (std::uint64_t nth : options.invalid_layers) {
        host.InvalidLayer(nth);
    }
}

std::string CodeText(A_Err code) { return std::to_string(code); }

// The placeholders for missing files, on err with where each was looked for.
std::size_t SayMissing(std::ostream& err, const simhost::Host& host, const MissingFiles& missing) {
    std::size_t count = 0;
    for (const simhost::Item& item : host.Items()) {
        if (item.kind != simhost::ItemKind::kPlaceholder) continue;
        ++count;
        err << "simhost: missing footage \"" << item.name << "\"";
        const auto found = missing.find(item.id);
        if (found != missing.end()) {
            err << ", looked for at";
            for (std::size_t i = 0; i < found->second.paths_tried.size(); ++i) {
                err << (i ? " and " : " ") << found->second.paths_tried[i];
            }
        }
        err << "\n";
    }
    return count;
}

}  // namespace

int RunImport(const CliOptions& options, const std::string& default_module, std::ostream& out,
              std::ostream& err) {
    simhost::HostOptions host_options;
    host_options.major_version = options.major_version;
    host_options.minor_version = options.minor_version;
    host_options.preference = !options.no_pref;
    host_options.call_log = options.calls;
    host_options.report_injected = options.report_host_errors;
    simhost::Host host(host_options);
    // Start-up and progress lines; --quiet keeps only the result.
    std::ostream quiet_sink(nullptr);
    std::ostream& progress = options.quiet ? quiet_sink : out;
    try {
        ApplyFaults(options, host);
    } catch (const std::invalid_argument& e) {
        std::string what = e.what();
        if (what.compare(0, 9, "simhost: ") == 0) {
            what = what.substr(9);
        }
        err << "simhost: " << what << "\n" << kUsage << "\n";
        return kExitUsage;
    }

    const std::string module = options.plugin.value_or(default_module);
    // Set once an importer has run: from then on there is a project to report.
    std::optional<simhost::ImportReport> imported;
    MissingFiles missing;

    // What the user sees at the end whatever happened: messages, calls, problems, JSON, report.
    auto finish = [&](int code) {
        PrintMessages(out, host);
        PrintHostReports(out, host);
        // An import that succeeded while the host failed it (out of memory halfway) is no
        // success: what it built is not all the document asked for.
        const std::size_t own = OwnHostErrors(host);
        if (own != 0) {
            err << "simhost: the host failed " << own << " call(s) of the module with an error "
                << "of its own (see \"Host reports\")\n";
            if (code == kExitOk) {
                code = kExitImportFailed;
            }
        }
        if (options.calls) {
            PrintCalls(out, host);
        }
        PrintHostProblems(err, host);
        if (!WriteJson(options, host, missing, err) && code == kExitOk) {
            code = kExitUsage;
        }
        if (!WriteReport(options, host, imported, module, missing, progress, err) &&
            code == kExitOk) {
            code = kExitUsage;
        }
        return code;
    };

    progress << "simhost " << host.VersionText() << ": loading " << Printable(module) << "\n";
    std::string why;
    // A name without a folder is a file in the working folder, as for every other file named on
    // the command line, never a library looked up on the system's search path.
    if (!host.LoadModule(simhost::AbsoluteUtf8(module), &why)) {
        err << "simhost: " << Printable(why) << "\n";
        return finish(kExitUsage);
    }
    const A_Err entry = host.RunEntry();
    progress << host.EntryName() << " returned " << entry << "\n";
    PrintRegistrations(progress, host);
    if (entry != A_Err_NONE) {
        err << "simhost: the module's entry point returned the error " << CodeText(entry) << "\n";
        return finish(kExitUsage);
    }

    // The application hands its importers absolute paths in the system's form (on Windows
    // with a drive letter and '\\').
    simhost::FootageOptions footage;
    footage.scale_num = options.scale_num;
    footage.scale_den = options.scale_den;
    footage.region = options.region;
    footage.save_reopen = options.save_reopen;
    footage.collect = options.collect;
    const simhost::ImportReport report =
        host.ImportFile(simhost::AbsoluteUtf8(options.file), footage);
    if (report.via != simhost::ImportReport::Via::kNone) {
        imported = report;
    }
    missing = FindMissingFiles(host, report);
    int code = kExitOk;
    switch (report.via) {
        case simhost::ImportReport::Via::kNone:
            err << "simhost: cannot import " << Printable(options.file) << ": "
                << Printable(report.problem) << "\n";
            return finish(kExitUsage);
        case simhost::ImportReport::Via::kFlavor:
            progress << "Importing " << Printable(options.file) << " with the import flavor \""
                     << report.importer << "\"\n";
            if (report.verify_result.value_or(A_Err_NONE) != A_Err_NONE) {
                progress << "  verify callback returned the error " << *report.verify_result
                         << "\n";
                err << "simhost: the verify callback returned the error "
                    << CodeText(*report.verify_result) << "\n";
                code = kExitImportFailed;
            } else if (!report.importable.value_or(false)) {
                progress << "  verify callback: not importable\n";
                err << "simhost: the file is not importable\n";
                code = kExitImportFailed;
            } else {
                progress << "  import callback returned " << *report.result << "\n";
                if (*report.result != A_Err_NONE) {
                    err << "simhost: the import failed with the error " << CodeText(*report.result)
                        << "\n";
                    code = kExitImportFailed;
                }
            }
            break;
        case simhost::ImportReport::Via::kAeio:
            progress << "Importing " << Printable(options.file) << " with the AEIO module \""
                     << report.importer << "\"\n";
            PrintFootageLife(progress, report);
            for (const std::string& failure : report.host_failures) {
                err << "simhost: host failure: " << Printable(failure) << "\n";
            }
            if (report.verify_result.value_or(A_Err_NONE) != A_Err_NONE) {
                err << "simhost: AEIO_VerifyFileImportable returned the error "
                    << CodeText(*report.verify_result) << "\n";
                code = kExitImportFailed;
            } else if (!report.importable.value_or(false)) {
                if (report.host_failures.empty()) {
                    err << "simhost: the file is not importable\n";
                }
                code = kExitImportFailed;
            } else if (!report.result) {
                code = kExitImportFailed;
            } else if (*report.result != A_Err_NONE) {
                err << "simhost: the in-spec callback failed with the error "
                    << CodeText(*report.result) << "\n";
                code = kExitImportFailed;
            } else if (report.draw_result.value_or(A_Err_NONE) != A_Err_NONE) {
                err << "simhost: drawing the frame failed with the error "
                    << CodeText(*report.draw_result) << "\n";
                code = kExitImportFailed;
            } else if (!report.draw_result) {
                err << "simhost: no frame was drawn: "
                    << (report.problem.empty() ? "the module has no AEIO_DrawSparseFrame"
                                               : report.problem)
                    << "\n";
                code = kExitImportFailed;
            }
            for (const simhost::DrawRecord& draw : report.draws) {
                if (draw.purpose != "frame" && draw.result.value_or(A_Err_NONE) != A_Err_NONE) {
                    err << "simhost: the " << draw.purpose << " draw failed with the error "
                        << CodeText(*draw.result) << "\n";
                    code = kExitImportFailed;
                }
            }
            if (!report.host_failures.empty()) {
                code = kExitImportFailed;
            }
            break;
    }

    // A texture adds footage, not project items: its output shows the footage alone.
    if (report.via != simhost::ImportReport::Via::kAeio || !host.GetItem(0).children.empty()) {
        PrintProject(out, host, missing);
    }
    if (options.strict && SayMissing(err, host, missing) != 0 && code == kExitOk) {
        err << "simhost: footage is missing (--strict)\n";
        code = kExitImportFailed;
    }
    if (report.in_spec) {
        PrintFootage(out, host.InSpecs()[*report.in_spec]);
    }
    if (options.thumbnail) {
        if (report.via != simhost::ImportReport::Via::kAeio || host.LastThumbnail() == nullptr ||
            report.draws.empty() || report.draws.front().result != A_Err_NONE) {
            err << "simhost: no thumbnail was drawn; no PNG written\n";
        } else if (!WriteFramePng(*host.LastThumbnail(), *options.thumbnail, &why)) {
            err << "simhost: " << Printable(why) << "\n";
            if (code == kExitOk) {
                code = kExitUsage;
            }
        } else {
            progress << "Thumbnail written to " << Printable(*options.thumbnail) << "\n";
        }
    }
    if (options.frame) {
        if (report.via != simhost::ImportReport::Via::kAeio) {
            err << "simhost: --frame applies to texture imports only; no PNG written\n";
        } else if (report.draw_result != A_Err_NONE || host.LastFrame() == nullptr ||
                   report.draws.back().result != A_Err_NONE) {
            err << "simhost: no frame was drawn; no PNG written\n";
        } else if (!WriteFramePng(*host.LastFrame(), *options.frame, &why)) {
            err << "simhost: " << Printable(why) << "\n";
            // Asked-for output that could not be written, as for --json and --report.
            if (code == kExitOk) {
                code = kExitUsage;
            }
        } else {
            progress << "Frame written to " << Printable(*options.frame) << "\n";
        }
    }
    return finish(code);
}

}  // namespace simhost_cli
