/*
 * Times the rendering of the HTML report for imported compositions that hold one camera with many
 * keyframes. RegisterReportBenchmarks writes one document per key count, checks that it imports,
 * and registers a benchmark that imports it again outside the timer before rendering the page. The
 * documents stay in Documents(), which both the benchmark bodies and ReportReport read, so
 * registration must precede the run and the run must precede the report. ImportedHost sets
 * process-wide plug-in globals, so its lifetimes must not overlap.
 */
#include "ReportBench.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "DocumentGenerator.h"
#include "FreshMemory.h"
#include "HtmlReport.h"
#include "compimport/ImportDriver.h"
#include "host/PluginGlobals.h"
#include "simhost/SimHost.h"
#include "simhost/TextCodec.h"

namespace bench {

namespace {

// Must stay in ascending order: ReportReport takes the first document as the small one and the
// last as the large one when it compares cost per key.
const int64_t kKeys[] = {100000, 1000000};

// One generated file. The path is kept in UTF-16 as well because the import call takes it in that
// form.
struct CameraDocument {
    int64_t keys = 0;
    std::filesystem::path path;
    std::u16string path16;
};

// Benchmark bodies hold pointers to elements of this vector, so nothing may be added once the
// first of them is registered.
std::vector<CameraDocument>& Documents() {
    static std::vector<CameraDocument> documents;
    return documents;
}

std::string Name(const CameraDocument& d) { return "report/" + std::to_string(d.keys) + "/page"; }

// The document imported into a simulated host of its own (one may live at a time), with the
// plug-in's globals pointing at it as the entry point leaves them.
class ImportedHost {
  public:
    // The host member is already constructed when this body runs, and the globals must be set
    // before the import call. The constructor doesn't judge the outcome; it leaves the result in
    // report for the caller to check.
    explicit ImportedHost(const CameraDocument& d) {
        g_pBasicSuite = const_cast<SPBasicSuite*>(host.BasicSuite());
        g_PluginID = host.Options().plugin_id;
        version55 = 1;
        report.via = simhost::ImportReport::Via::kFlavor;
        report.importer = "KARVOS 9X Composition";
        report.importable = true;
        report.result = FBIO_ImportFile(reinterpret_cast<const A_UTF16Char*>(d.path16.c_str()),
                                        nullptr, 0, host.RootFolderHandle(), nullptr);
        source = {d.path.string(), d.path.string(), "karvos_import", {}};
    }
    // Runs before the host member is destroyed, so the global never points at the suites of a host
    // that is gone.
    ~ImportedHost() { g_pBasicSuite = nullptr; }
    ImportedHost(const ImportedHost&) = delete;
    ImportedHost& operator=(const ImportedHost&) = delete;

    simhost::Host host;
    simhost::ImportReport report;
    simhost_cli::ReportSource source;
};

}  // namespace

bool RegisterReportBenchmarks(const std::filesystem::path& dir) {
    std::vector<CameraDocument>& documents = Documents();
    for (int64_t keys : kKeys) {
        CameraDocument d;
        d.keys = keys;
        d.path = dir / ("camera" + std::to_string(keys) + ".aec");
        if (!WriteCameraDocument(d.path, keys)) {
            std::cerr << "could not write " << d.path << "\n";
            return false;
        }
        d.path16 = simhost::Utf8ToUtf16(d.path.string());
        {
            // The inner scope destroys this trial host before the next document's is built.
            // Checking here means a document that fails to import stops registration instead of
            // yielding a time for an empty page.
            ImportedHost imported(d);
            if (*imported.report.result != A_Err_NONE || imported.host.Layers().size() != 1) {
                std::cerr << d.path << " does not import as one camera\n";
                return false;
            }
        }
        documents.push_back(std::move(d));
    }
    // A second loop, because push_back in the first may move the elements; only now are their
    // addresses stable enough to capture.
    for (const CameraDocument& d : documents) {
        const CameraDocument* p = &d;
        benchmark::RegisterBenchmark(Name(d).c_str(),
                                     [p](benchmark::State& state) {
                                         for (auto _ : state) {
                                             ReturnFreedMemory(state);
                                             state.PauseTiming();
                                             // Held by pointer so that teardown can happen at
                                             // reset() below, while the timer is paused, and not
                                             // at the end of the loop body.
                                             auto imported = std::make_unique<ImportedHost>(*p);
                                             state.ResumeTiming();
                                             const std::string page = simhost_cli::RenderHtmlReport(
                                                 imported->host, imported->report,
                                                 imported->source);
                                             benchmark::DoNotOptimize(page.data());
                                             state.PauseTiming();
                                             imported.reset();
                                             state.ResumeTiming();
                                         }
                                     })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    return true;
}

void ReportReport(const Results& r, Table* table) {
    const std::vector<CameraDocument>& documents = Documents();
    // Without registered documents there is no section at all, and front() and back() below would
    // have no element to return.
    if (documents.empty()) {
        return;
    }
    table->Section("simhost --report of one camera of many keyframes (one a frame)");
    for (const CameraDocument& d : documents) {
        const std::string name = Name(d);
        const std::string label = "page of " + std::to_string(d.keys) + " keys";
        if (!r.Has(name)) {
            table->Row({label, r.Missing({name})});
            continue;
        }
        table->Row({label, Millis(r.Median(name)) + ", " +
                               NanosPer(r.Median(name), static_cast<double>(d.keys)) + "/key"});
    }
    const CameraDocument& small = documents.front();
    const CameraDocument& large = documents.back();
    const std::string a = Name(small);
    const std::string b = Name(large);
    if (r.Has(a) && r.Has(b)) {
        // Ratio of the two costs per key. If 100000 keys take 100 ms and 1000000 take 1200 ms,
        // that is 1.0 against 1.2 microseconds a key, a growth of 1.20x, which passes; 2000 ms
        // would give 2.00x and fail.
        const double growth = (r.Median(b) / large.keys) / (r.Median(a) / small.keys);
        // n log n from 1e5 to 1e6 keys is 1.2x a key; n * n would be 10x.
        table->Row({"cost per key, " + std::to_string(large.keys) + " against " +
                        std::to_string(small.keys),
                    NanosPer(r.Median(b), large.keys), NanosPer(r.Median(a), small.keys),
                    Fixed(growth, 2) + "x", "<= 1.50x", Verdict(growth <= 1.5)});
    }
}

}  // namespace bench
