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
          module_(options.plugin.value_or(default_module)) {}

    int Run() {
        if (!ApplyFaults()) {
            return kExitUsage;
        }
        if (!StartModule()) {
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

    // Loads the module and calls its entry point; false (said on err) when either fails.
    bool StartModule() {
        progress_ << "simhost " << host_.VersionText() << ": loading " << Printable(module_)
                  << "\n";
        std::string why;
        // A name without a folder is a file in the working folder, as for every other file
        // named on the command line, never a library looked up on the system's search path.
        if (!host_.LoadModule(simhost::AbsoluteUtf8(module_), &why)) {
            err_ << "simhost: " << Printable(why) << "\n";
            return false;
        }
        const A_Err entry = host_.RunEntry();
        progress_ << host_.EntryName() << " returned " << entry << "\n";
        PrintRegistrations(progress_, host_);
        if (entry != A_Err_NONE) {
            err_ << "simhost: the module's entry point returned the error " << CodeText(entry)
                 << "\n";
            return false;
        }
        return true;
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
        return report;
    }

    int JudgeFlavorImport(const simhost::ImportReport& report) {
        progress_ << "Importing " << Printable(options_.file) << " with the import flavor \""
                  << report.importer << "\"\n";
        if (report.verify_result.value_or(A_Err_NONE) != A_Err_NONE) {
            progress_ << "  verify callback returned the error " << *report.verify_result << "\n";
            err_ << "simhost: the verify callback returned the error "
                 << CodeText(*report.verify_result) << "\n";
            return kExitImportFailed;
        }
        if (!report.importable.value_or(false)) {
            progress_ << "  verify callback: not importable\n";
            err_ << "simhost: the file is not importable\n";
            return kExitImportFailed;
        }
        progress_ << "  import callback returned " << *report.result << "\n";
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
            PrintProject(out_, host_, missing_);
        }
        if (options_.strict && SayMissing(err_, host_, missing_) != 0 && code == kExitOk) {
            err_ << "simhost: footage is missing (--strict)\n";
            code = kExitImportFailed;
        }
        if (options_.strict && SayRefusals(err_, host_) != 0 && code == kExitOk) {
            err_ << "simhost: the host refused what the import asked it to create (--strict)\n";
            code = kExitImportFailed;
        }
        if (report.in_spec) {
            PrintFootage(out_, host_.InSpecs()[*report.in_spec]);
        }
        return code;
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
        if (options_.calls) {
            PrintCalls(out_, host_);
        }
        PrintHostProblems(err_, host_);
        if (!WriteJson(options_, host_, missing_, err_) && code == kExitOk) {
            code = kExitUsage;
        }
        if (!WriteReport(options_, host_, imported_, module_, missing_, progress_, err_) &&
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
    simhost::Host host_;
    const std::string module_;
    // Set once an importer has run: from then on there is a project to report.
    std::optional<simhost::ImportReport> imported_;
    MissingFiles missing_;
};

}  // namespace

int RunImport(const CliOptions& options, const std::string& default_module, std::ostream& out,
              std::ostream& err) {
    return ImportRun(options, default_module, out, err).Run();
}

}  // namespace simhost_cli
