#include "SimhostCommand.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "AtomicFile.h"
#include "HtmlReport.h"
#include "MissingFootage.h"
#include "PngWriter.h"
#include "Preflight.h"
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
// Every sequence of the JSON's item tree gains its frames as found on disk.
void AddSequenceFrames(nlohmann::json& items, const preflight::Findings& findings) {
    for (nlohmann::json& item : items) {
        if (item.contains("items")) {
            AddSequenceFrames(item["items"], findings);
        }
        const auto found = findings.sequences.find(item.value("id", std::size_t{0}));
        if (found == findings.sequences.end()) {
            continue;
        }
        const preflight::SequenceFrames& frames = found->second;
        nlohmann::json gaps = nlohmann::json::array();
        for (const preflight::SequenceFrames::Gap& gap : frames.gaps) {
            gaps.push_back({{"first", gap.first}, {"last", gap.last}});
        }
        item["frames_on_disk"] = {
            {"pattern", frames.pattern},
            {"count", frames.frames.size()},
            {"first",
             frames.frames.empty() ? nlohmann::json() : nlohmann::json(frames.frames.front())},
            {"last",
             frames.frames.empty() ? nlohmann::json() : nlohmann::json(frames.frames.back())},
            {"gaps", gaps},
            {"empty", frames.empty},
            {"unreadable", frames.unreadable}};
    }
}

bool WriteJson(const CliOptions& options, const simhost::Host& host, const MissingFiles& missing,
               const preflight::Findings& findings, std::ostream& err) {
    if (!options.json) {
        return true;
    }
    nlohmann::json json = host.ToJson();
    AddMissingFiles(json["project"]["items"], missing);
    AddSequenceFrames(json["project"]["items"], findings);
    json["warnings"] = nlohmann::json::array();
    for (const preflight::Warning& w : findings.warnings) {
        json["warnings"].push_back({{"kind", w.kind}, {"item", w.item}, {"text", w.text}});
    }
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
                 const MissingFiles& missing, const preflight::Findings& findings,
                 std::optional<std::int64_t> document_from, std::ostream& out, std::ostream& err) {
    if (!options.report) {
        return true;
    }
    if (!imported) {
        err << "simhost: no report written: nothing was imported\n";
        return false;
    }
    ReportSource source{options.file, simhost::AbsoluteUtf8(options.file), module, missing, {}, {}};
    source.warnings = findings.warnings;
    source.document_from = document_from;
    std::string why;
    if (!WriteHtmlReport(host, *imported, source, *options.report, &why)) {
        err << "simhost: cannot write the report to " << Printable(*options.report) << ": "
            << Printable(why) << "\n";
        return false;
    }
    out << "Report written to " << Printable(*options.report) << "\n";
    return true;
}

// A result code with what it means to the host and to this plug-in.
std::string CodeText(A_Err code) {
    const char* meaning = nullptr;
    switch (code) {
        case A_Err_NONE:
            meaning = "no error";
            break;
        case A_Err_GENERIC:
            meaning = "a general failure";
            break;
        case A_Err_STRUCT:
            meaning = "a record of the wrong size or kind";
            break;
        case A_Err_PARAMETER:
            meaning =
                "the plug-in cannot read the file: it cannot be opened, is empty, or is "
                "not a document it reads";
            break;
        case A_Err_ALLOC:
            meaning = "out of memory";
            break;
        case A_Err_WRONG_THREAD:
            meaning = "called on the wrong thread";
            break;
        case A_Err_CONST_PROJECT_MODIFICATION:
            meaning = "the project cannot be changed now";
            break;
        case A_Err_MISSING_SUITE:
            meaning = "a suite the host does not have";
            break;
        case PF_Err_BAD_CALLBACK_PARAM:
            meaning = "a host suite the plug-in needs is missing";
            break;
        default:
            meaning = "an error the host passed on";
            break;
    }
    return std::to_string(code) + " (" + meaning + ")";
}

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

// The host reports of a refusal, on err.
std::size_t SayRefusals(std::ostream& err, const simhost::Host& host) {
    std::size_t count = 0;
    for (const simhost::HostReport& r : host.HostReports()) {
        if (r.kind == simhost::HostReport::Kind::kRefusal) {
            ++count;
            err << "simhost: the host refused " << r.op << ": " << Printable(r.text) << "\n";
        }
    }
    return count;
}

// One run of the command, step by step: the host made and told its faults, the module loaded
// and started, the file imported, the outcome judged and shown, the files asked for written.
class ImportRun {
  public:
    ImportRun(const CliOptions& options, const std::string& default_module, std::ostream& out,
              std::ostream& err)
        : options_(options),
          out_(out),
          err_(err),
          quiet_sink_(nullptr),
          // Start-up and progress lines; --quiet keeps only the result.
          progress_(options.quiet ? quiet_sink_ : out),
          host_(HostOptionsFrom(options)),
          modules_(options.plugins.empty() ? std::vector<std::string>{default_module}
                                           : options.plugins),
          module_(modules_.front()) {}

    int Run() {
        if (!ApplyFaults()) {
            return kExitUsage;
        }
        if (!OpenCallLog()) {
            return kExitUsage;
        }
        for (const std::string& module : modules_) {
            if (!StartModule(module)) {
                return Finish(kExitUsage);
            }
        }
        // A name that is not there is said so, not left to the importer's verdict.
        std::error_code ec;
        if (!std::filesystem::exists(simhost::PathFromUtf8(options_.file), ec)) {
            err_ << "simhost: cannot import " << Printable(options_.file) << ": no such file\n";
            return Finish(kExitUsage);
        }
        const simhost::ImportReport report = Import();
        int code = kExitOk;
        switch (report.via) {
            case simhost::ImportReport::Via::kNone:
                err_ << "simhost: cannot import " << Printable(options_.file) << ": "
                     << Printable(report.problem) << "\n";
                return Finish(kExitUsage);
            case simhost::ImportReport::Via::kFlavor:
                code = JudgeFlavorImport(report);
                break;
            case simhost::ImportReport::Via::kAeio:
                code = JudgeTextureImport(report);
                break;
        }
        code = RunCommands(code);
        code = ShowResult(report, code);
        code = WriteThumbnail(report, code);
        code = WriteFrame(report, code);
        return Finish(code);
    }

  private:
    static simhost::HostOptions HostOptionsFrom(const CliOptions& options) {
        simhost::HostOptions host_options;
        host_options.major_version = options.major_version;
        host_options.minor_version = options.minor_version;
        host_options.preference = !options.no_pref;
        host_options.call_log = options.calls;
        host_options.report_injected = options.report_host_errors;
        host_options.policy = options.policy;
        return host_options;
    }

    // False (said on err) when the host refuses a fault the command line asked for.
    bool ApplyFaults() {
        try {
            for (const OpFault& f : options_.fails) {
                host_.FailCall(f.op, f.code, f.nth);
            }
            for (const OpFault& f : options_.nulls) {
                host_.NullHandle(f.op, f.nth);
            }
            for (const SuiteFault& f : options_.no_suites) {
                host_.SuiteUnavailable(f.name, f.version, f.code);
            }
            for (std::uint64_t nth : options_.invalid_layers) {
                host_.InvalidLayer(nth);
            }
        } catch (const std::invalid_argument& e) {
            std::string what = e.what();
            if (what.compare(0, 9, "simhost: ") == 0) {
                what = what.substr(9);
            }
            err_ << "simhost: " << what << "\n" << Usage() << "\n";
            return false;
        }
        return true;
    }

    // --calls FILE: each call written and flushed as it ends, so that the log survives a
    // module that crashes the host. False (said on err) when the file cannot be made.
    bool OpenCallLog() {
        if (!options_.calls_file) {
            return true;
        }
        call_log_.open(simhost::PathFromUtf8(*options_.calls_file),
                       std::ios::binary | std::ios::trunc);
        if (!call_log_) {
            err_ << "simhost: cannot write the call log " << Printable(*options_.calls_file)
                 << "\n";
            return false;
        }
        host_.SetCallSink([this](const simhost::CallRecord& call) {
            call_log_ << CallLine(call) << "\n";
            call_log_.flush();
        });
        return true;
    }

    // Loads a module and calls its entry point; false (said on err) when the module cannot be
    // loaded or its entry point returns an error. One that throws is reported by the host (a
    // host report) and the run goes on without it, as the application goes on.
    bool StartModule(const std::string& module) {
        progress_ << "simhost " << host_.VersionText() << ": loading " << Printable(module) << "\n";
        std::string why;
        // A name without a folder is a file in the working folder, as for every other file
        // named on the command line, never a library looked up on the system's search path.
        if (!host_.LoadModule(simhost::AbsoluteUtf8(module), &why)) {
            err_ << "simhost: " << Printable(why) << "\n";
            return false;
        }
        const A_Err entry = host_.RunEntry();
        progress_ << host_.EntryName() << " returned " << entry << "\n";
        if (&module == &modules_.back()) {
            PrintRegistrations(progress_, host_);  // what all of them registered
        }
        if (host_.LastEntryThrew()) {
            err_ << "simhost: the entry point of " << Printable(module)
                 << " threw an exception (see \"Host reports\"); going on without it\n";
            return true;
        }
        if (entry != A_Err_NONE) {
            err_ << "simhost: the module's entry point returned the error " << CodeText(entry)
                 << "\n";
            return false;
        }
        return true;
    }

    // The menu commands asked for, in order; a command that cannot be chosen or whose hook
    // fails makes the run fail (exit 1), and the next one still runs.
    int RunCommands(int code) {
        for (const std::string& name : options_.commands) {
            const simhost::CommandRun run = host_.RunCommand(name);
            if (!run.found) {
                err_ << "simhost: no plug-in inserted a menu command \"" << Printable(name)
                     << "\"\n";
                code = code == kExitOk ? kExitImportFailed : code;
                continue;
            }
            if (!run.enabled) {
                err_ << "simhost: the menu command \"" << Printable(name) << "\" is disabled\n";
                code = code == kExitOk ? kExitImportFailed : code;
                continue;
            }
            progress_ << "Command \"" << Printable(name) << "\" (" << run.command
                      << "): " << run.hooks_called << " hook(s), "
                      << (run.handled ? "handled" : "not handled") << ", result " << run.result
                      << "\n";
            if (run.result != A_Err_NONE) {
                err_ << "simhost: the menu command \"" << Printable(name)
                     << "\" failed with the error " << CodeText(run.result) << "\n";
                code = code == kExitOk ? kExitImportFailed : code;
            } else if (!run.handled) {
                err_ << "simhost: no hook handled the menu command \"" << Printable(name) << "\"\n";
                code = code == kExitOk ? kExitImportFailed : code;
            }
        }
        return code;
    }

    simhost::ImportReport Import() {
        // The application hands its importers absolute paths in the system's form (on Windows
        // with a drive letter and '\\').
        simhost::FootageOptions footage;
        footage.scale_num = options_.scale_num;
        footage.scale_den = options_.scale_den;
        footage.region = options_.region;
        footage.save_reopen = options_.save_reopen;
        footage.collect = options_.collect;
        const simhost::ImportReport report =
            host_.ImportFile(simhost::AbsoluteUtf8(options_.file), footage);
        if (report.via != simhost::ImportReport::Via::kNone) {
            imported_ = report;
        }
        missing_ = FindMissingFiles(host_, report);
        if (report.via != simhost::ImportReport::Via::kNone) {
            document_from_ = preflight::DocumentFrom(simhost::AbsoluteUtf8(options_.file));
            findings_ = preflight::Check(host_, report, document_from_);
        }
        return report;
    }

    int JudgeFlavorImport(const simhost::ImportReport& report) {
        progress_ << "Importing " << Printable(options_.file) << " with the import flavor \""
                  << report.importer << "\"\n";
        if (report.verify_result.value_or(A_Err_NONE) != A_Err_NONE) {
            progress_ << "  verify callback returned the error " << CodeText(*report.verify_result)
                      << "\n";
            err_ << "simhost: the verify callback returned the error "
                 << CodeText(*report.verify_result) << "\n";
            return kExitImportFailed;
        }
        if (!report.importable.value_or(false)) {
            progress_ << "  verify callback: not importable\n";
            err_ << "simhost: the file is not importable\n";
            return kExitImportFailed;
        }
        progress_ << "  import callback returned " << CodeText(*report.result) << "\n";
        if (*report.result != A_Err_NONE) {
            err_ << "simhost: the import failed with the error " << CodeText(*report.result)
                 << "\n";
            return kExitImportFailed;
        }
        return kExitOk;
    }

    int JudgeTextureImport(const simhost::ImportReport& report) {
        progress_ << "Importing " << Printable(options_.file) << " with the AEIO module \""
                  << report.importer << "\"\n";
        PrintFootageLife(progress_, report);
        for (const std::string& failure : report.host_failures) {
            err_ << "simhost: host failure: " << Printable(failure) << "\n";
        }
        int code = JudgeTextureLife(report);
        for (const simhost::DrawRecord& draw : report.draws) {
            if (draw.purpose != "frame" && draw.result.value_or(A_Err_NONE) != A_Err_NONE) {
                err_ << "simhost: the " << draw.purpose << " draw failed with the error "
                     << CodeText(*draw.result) << "\n";
                code = kExitImportFailed;
            }
        }
        return report.host_failures.empty() ? code : kExitImportFailed;
    }

    // The first step of a texture's life that went wrong, said on err.
    int JudgeTextureLife(const simhost::ImportReport& report) {
        if (report.verify_result.value_or(A_Err_NONE) != A_Err_NONE) {
            err_ << "simhost: AEIO_VerifyFileImportable returned the error "
                 << CodeText(*report.verify_result) << "\n";
            return kExitImportFailed;
        }
        if (!report.importable.value_or(false)) {
            if (report.host_failures.empty()) {
                err_ << "simhost: the file is not importable\n";
            }
            return kExitImportFailed;
        }
        if (!report.result) {
            return kExitImportFailed;
        }
        if (*report.result != A_Err_NONE) {
            err_ << "simhost: the in-spec callback failed with the error "
                 << CodeText(*report.result) << "\n";
            return kExitImportFailed;
        }
        if (report.draw_result.value_or(A_Err_NONE) != A_Err_NONE) {
            err_ << "simhost: drawing the frame failed with the error "
                 << CodeText(*report.draw_result) << "\n";
            return kExitImportFailed;
        }
        if (!report.draw_result) {
            err_ << "simhost: no frame was drawn: "
                 << (report.problem.empty() ? "the module has no AEIO_DrawSparseFrame"
                                            : report.problem)
                 << "\n";
            return kExitImportFailed;
        }
        return kExitOk;
    }

    // The project (for a texture, its footage) and, with --strict, the missing footage.
    int ShowResult(const simhost::ImportReport& report, int code) {
        // A texture adds footage, not project items: its output shows the footage alone.
        if (report.via != simhost::ImportReport::Via::kAeio || !host_.GetItem(0).children.empty()) {
            SequenceNotes sequences;
            for (const auto& [id, frames] : findings_.sequences) {
                sequences.emplace(id, frames.Summary());
            }
            PrintProject(out_, host_, missing_, sequences);
        }
        PrintWarnings();
        if (options_.strict && SayMissing(err_, host_, missing_) != 0 && code == kExitOk) {
            err_ << "simhost: footage is missing (--strict)\n";
            code = kExitImportFailed;
        }
        if (options_.strict && SayRefusals(err_, host_) != 0 && code == kExitOk) {
            err_ << "simhost: the host refused what the import asked it to create (--strict)\n";
            code = kExitImportFailed;
        }
        if (options_.strict && !findings_.warnings.empty() && code == kExitOk) {
            err_ << "simhost: the preflight found " << findings_.warnings.size()
                 << (findings_.warnings.size() == 1 ? " problem" : " problems") << " (--strict)\n";
            code = kExitImportFailed;
        }
        if (report.in_spec) {
            PrintFootage(out_, host_.InSpecs()[*report.in_spec]);
        }
        return code;
    }

    // What the preflight found, after the project: one line a warning, its kind first.
    void PrintWarnings() {
        if (findings_.warnings.empty()) {
            return;
        }
        out_ << "Warnings\n";
        for (const preflight::Warning& w : findings_.warnings) {
            out_ << "  " << w.kind << ": " << Printable(w.item) << ": " << Printable(w.text)
                 << "\n";
        }
    }

    int WriteThumbnail(const simhost::ImportReport& report, int code) {
        if (!options_.thumbnail) {
            return code;
        }
        std::string why;
        if (report.via != simhost::ImportReport::Via::kAeio || host_.LastThumbnail() == nullptr ||
            report.draws.empty() || report.draws.front().result != A_Err_NONE) {
            err_ << "simhost: no thumbnail was drawn; no PNG written\n";
        } else if (!WriteFramePng(*host_.LastThumbnail(), *options_.thumbnail, &why)) {
            err_ << "simhost: " << Printable(why) << "\n";
            return code == kExitOk ? kExitUsage : code;
        } else {
            progress_ << "Thumbnail written to " << Printable(*options_.thumbnail) << "\n";
        }
        return code;
    }

    int WriteFrame(const simhost::ImportReport& report, int code) {
        if (!options_.frame) {
            return code;
        }
        std::string why;
        if (report.via != simhost::ImportReport::Via::kAeio) {
            err_ << "simhost: --frame applies to texture imports only; no PNG written\n";
        } else if (report.draw_result != A_Err_NONE || host_.LastFrame() == nullptr ||
                   report.draws.back().result != A_Err_NONE) {
            err_ << "simhost: no frame was drawn; no PNG written\n";
        } else if (!WriteFramePng(*host_.LastFrame(), *options_.frame, &why)) {
            err_ << "simhost: " << Printable(why) << "\n";
            // Asked-for output that could not be written, as for --json and --report.
            return code == kExitOk ? kExitUsage : code;
        } else {
            progress_ << "Frame written to " << Printable(*options_.frame) << "\n";
        }
        return code;
    }

    // What the user sees at the end whatever happened: messages, calls, problems, JSON, report.
    int Finish(int code) {
        PrintMessages(out_, host_);
        PrintHostReports(out_, host_);
        // An import that succeeded while the host failed it (out of memory halfway) is no
        // success: what it built is not all the document asked for.
        const std::size_t own = OwnHostErrors(host_);
        if (own != 0) {
            err_ << "simhost: the host failed " << own << " call(s) of the module with an error "
                 << "of its own (see \"Host reports\")\n";
            if (code == kExitOk) {
                code = kExitImportFailed;
            }
        }
        if (options_.calls && !options_.calls_file) {
            PrintCalls(out_, host_);
        }
        PrintHostProblems(err_, host_);
        if (!WriteJson(options_, host_, missing_, findings_, err_) && code == kExitOk) {
            code = kExitUsage;
        }
        if (!WriteReport(options_, host_, imported_, module_, missing_, findings_, document_from_,
                         progress_, err_) &&
            code == kExitOk) {
            code = kExitUsage;
        }
        return code;
    }

    const CliOptions& options_;
    std::ostream& out_;
    std::ostream& err_;
    std::ostream quiet_sink_;
    std::ostream& progress_;
    std::ofstream call_log_;  // --calls FILE; closed after the host is gone
    simhost::Host host_;
    const std::vector<std::string> modules_;
    const std::string module_;  // the first, the one the report names
    // Set once an importer has run: from then on there is a project to report.
    std::optional<simhost::ImportReport> imported_;
    MissingFiles missing_;
    // What the preflight found once something was imported, and the document's first frame.
    preflight::Findings findings_;
    std::optional<std::int64_t> document_from_;
};

}  // namespace

int RunImport(const CliOptions& options, const std::string& default_module, std::ostream& out,
              std::ostream& err) {
    return ImportRun(options, default_module, out, err).Run();
}

}  // namespace simhost_cli
