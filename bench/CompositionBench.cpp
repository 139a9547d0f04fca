/*
 * Writes one document per size, proves that each reads and imports completely, and only then
 * registers its timed runs. The documents stay in one static list: the registered lambdas hold
 * pointers into it, and the report walks it again to rebuild the benchmark names and look up their
 * medians. Registration therefore comes first, then the run, then the report. Each import runs
 * against a host object that points the plug-in's globals at itself for as long as it lives.
 */
#include "CompositionBench.h"

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "BlankSplitPass.h"
#include "DocumentGenerator.h"
#include "FreshMemory.h"
#include "NullHost.h"
#include "compimport/ImportDriver.h"
#include "compimport/tagProjectSettings.h"
#include "document/ASCIIParser.h"
#include "files/Filename.h"
#include "host/PluginGlobals.h"
#include "simhost/SimHost.h"
#include "simhost/TextCodec.h"

namespace bench {

namespace {

// Each size has to be a multiple of kKeysPerCycle, since WriteDocument writes whole cycles: 15000
// would give 20000 KEY lines and fail the count check at registration. The order matters as well,
// because the growth rows take the first entry as the smallest and the last as the largest.
const int64_t kSizes[] = {10000, 100000, 1000000};

// One generated file with what the checks and the report need to know about it.
struct Document {
    int64_t keyLines = 0;
    std::filesystem::path path;
    // The same path in the form FBIO_ImportFile takes, converted once at registration so that no
    // timed import pays for it.
    std::u16string path16;
    int64_t bytes = 0;
    // Filled in by WriteDocument; its Layers() is the number of layers an import is checked
    // against.
    DocumentShape shape;
};

// Static, because the benchmarks run long after registration has returned and still point at the
// elements.
std::vector<Document>& Documents() {
    static std::vector<Document> documents;
    return documents;
}

// For example "composition/10000/read". Registration and report both build their names here, so a
// changed pattern stays in step on both sides.
std::string Name(const Document& d, const char* what) {
    return "composition/" + std::to_string(d.keyLines) + "/" + what;
}

// Reads the document into a model; the KEY lines the model holds, or -1 when reading failed.
int64_t Read(const Document& d) {
    // Parser and model are locals, so a timed read includes building and destroying both, not just
    // the parsing.
    ASCIIParser parser;
    if (parser.Init(Filename(d.path.c_str()), nullptr, 1, 0) != 0) {
        return -1;
    }
    tagProjectSettings model;
    if (model.Read(parser) != 1) {
        return -1;
    }
    int64_t keys = 0;
    // The list closes with a node whose next is null. The loop stops at that node without casting
    // it, as it is the end mark and not a scene object.
    for (CListItem* node = model.sceneObjects.head.next; node->next != nullptr; node = node->next) {
        keys += static_cast<int64_t>(static_cast<CSceneObject*>(node)->keyCount);
    }
    return keys;
}

// A simulated host with the plug-in's globals pointing at it, as the entry point leaves them.
class ImportHost {
  public:
    // The member host is already constructed when this body runs, so the globals receive pointers
    // to a finished host.
    ImportHost() {
        g_pBasicSuite = const_cast<SPBasicSuite*>(host.BasicSuite());
        g_PluginID = host.Options().plugin_id;
        version55 = 1;
    }
    // Runs before the member host is destroyed, so the global does not go on pointing at a dead
    // host.
    ~ImportHost() { g_pBasicSuite = nullptr; }
    // A copy's destructor would clear the global while the first object still needs it.
    ImportHost(const ImportHost&) = delete;
    ImportHost& operator=(const ImportHost&) = delete;

    A_Err Import(const Document& d) {
        return FBIO_ImportFile(reinterpret_cast<const A_UTF16Char*>(d.path16.c_str()), nullptr, 0,
                               host.RootFolderHandle(), nullptr);
    }

    simhost::Host host;
};

// The same plug-in globals pointing at the host that keeps nothing.
class NullImportHost {
  public:
    NullImportHost() {
        g_pBasicSuite = const_cast<SPBasicSuite*>(host.BasicSuite());
        g_PluginID = host.PluginId();
        version55 = 1;
    }
    ~NullImportHost() { g_pBasicSuite = nullptr; }
    NullImportHost(const NullImportHost&) = delete;
    NullImportHost& operator=(const NullImportHost&) = delete;

    A_Err Import(const Document& d) {
        return FBIO_ImportFile(reinterpret_cast<const A_UTF16Char*>(d.path16.c_str()), nullptr, 0,
                               host.RootFolder(), nullptr);
    }

    NullHost host;
};

// Why the import of the document did not build what it describes, or empty.
// *keyframes: the keyframes the import asked the host for, in batches and one by one.
std::string CheckImport(const Document& d, int64_t* keyframes) {
    // The checks go from the general to the particular: error code, reported messages, layer
    // count, then open resources. The first that fails supplies the text, and *keyframes is
    // written only when all of them pass.
    ImportHost bench;
    const A_Err err = bench.Import(d);
    if (err != A_Err_NONE) {
        return "the import returned " + std::to_string(err);
    }
    if (!bench.host.Messages().empty()) {
        return "the import reported \"" + bench.host.MessageTexts().front() + "\"";
    }
    // One cycle describes 2 cameras of 3 segments, a light and 2 nulls or solids, which is 9
    // layers; the document of 1000000 KEY lines has 100 cycles and so 900 layers.
    if (static_cast<int64_t>(bench.host.Layers().size()) != d.shape.Layers()) {
        return "the import made " + std::to_string(bench.host.Layers().size()) +
               " layers instead of " + std::to_string(d.shape.Layers());
    }
    if (!bench.host.AccountingClean()) {
        return "the import left suites, streams or batches open";
    }
    *keyframes = static_cast<int64_t>(bench.host.CallCount("AEGP_AddKeyframes") +
                                      bench.host.CallCount("AEGP_InsertKeyframe"));
    return "";
}

// The same against the host that keeps nothing: the layers and keyframes it was asked for are
// those the simulated host stored (keyframes), everything acquired was given back.
std::string CheckNullImport(const Document& d, int64_t keyframes) {
    NullImportHost bench;
    const A_Err err = bench.Import(d);
    const NullHostCounts& counts = bench.host.Counts();
    if (err != A_Err_NONE) {
        return "the import against the host that keeps nothing returned " + std::to_string(err);
    }
    // Equal counts show that both hosts were asked for the same work; without that, the report's
    // ratio between the two imports would compare different jobs.
    if (counts.layers != d.shape.Layers() || counts.keyframes != keyframes) {
        return "the import against the host that keeps nothing made " +
               std::to_string(counts.layers) + " layers and " + std::to_string(counts.keyframes) +
               " keyframes instead of " + std::to_string(d.shape.Layers()) + " and " +
               std::to_string(keyframes);
    }
    if (counts.suitesHeld != 0 || counts.streamsHeld != 0 || counts.batchesOpen != 0) {
        return "the import against the host that keeps nothing left suites, streams or batches "
               "open";
    }
    return "";
}

// Opening and closing the file are part of what is timed. The result may be short or, when the
// buffer has room to spare, longer than expected, so the caller compares it with the known size.
int64_t ReadBytes(const Document& d, std::vector<char>* buffer) {
    std::FILE* file = std::fopen(d.path.c_str(), "rb");
    if (file == nullptr) {
        return -1;
    }
    const int64_t n = static_cast<int64_t>(std::fread(buffer->data(), 1, buffer->size(), file));
    std::fclose(file);
    return n;
}

// The document imported into a fresh Host each time, its making and destruction untimed.
template <class Host>
void RegisterImport(const Document* d, const char* what) {
    benchmark::RegisterBenchmark(Name(*d, what).c_str(), [d](benchmark::State& state) {
        for (auto _ : state) {
            ReturnFreedMemory(state);
            state.PauseTiming();
            // Held by pointer so that reset() can destroy the host while the clock is stopped. As
            // a plain local it would be destroyed at the end of the loop body, with the clock
            // running.
            auto bench = std::make_unique<Host>();
            state.ResumeTiming();
            const A_Err err = bench->Import(*d);
            state.PauseTiming();
            bench.reset();
            state.ResumeTiming();
            // Looked at only after the host is gone and timing has resumed, so a failed import
            // takes the same path through the timer calls as a good one. SkipWithError does not
            // leave the loop by itself, hence the break.
            if (err != A_Err_NONE) {
                state.SkipWithError("the import failed");
                break;
            }
        }
    })->Unit(benchmark::kMillisecond);
}

// The pointer is captured by value in each lambda, so *d has to stay at its address until the
// benchmarks have run.
void Register(const Document* d) {
    benchmark::RegisterBenchmark(Name(*d, "read").c_str(), [d](benchmark::State& state) {
        for (auto _ : state) {
            ReturnFreedMemory(state);
            // Counting the keys on every pass makes a partial read an error instead of a
            // flatteringly short time.
            if (Read(*d) != d->keyLines) {
                state.SkipWithError("the document did not read whole");
                break;
            }
        }
    })->Unit(benchmark::kMillisecond);
    RegisterImport<ImportHost>(d, "import");
    RegisterImport<NullImportHost>(d, "import-null");
    benchmark::RegisterBenchmark(Name(*d, "blank-split").c_str(), [d](benchmark::State& state) {
        for (auto _ : state) {
            ReturnFreedMemory(state);
            BlankSplit split;
            // A lower bound is enough here: every KEY line holds several numbers, so fewer numbers
            // than KEY lines means that the text was not split properly.
            if (!SplitOnBlanks(d->path, &split) || split.numbers < d->keyLines) {
                state.SkipWithError("the document could not be split");
                break;
            }
            benchmark::DoNotOptimize(split.sum);
        }
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(Name(*d, "file-bytes").c_str(), [d](benchmark::State& state) {
        // Allocated and zeroed before the loop, so the passes time the file read and not the first
        // touch of new memory. The extra byte lets a file that has grown show up as a count above
        // d->bytes.
        std::vector<char> buffer(d->bytes + 1);
        for (auto _ : state) {
            if (ReadBytes(*d, &buffer) != d->bytes) {
                state.SkipWithError("the document could not be read");
                break;
            }
            benchmark::ClobberMemory();
        }
    })->Unit(benchmark::kMillisecond);
}

}  // namespace

// Meant to be called once: a second call would append beyond the reserved space, and the elements
// that registered lambdas point to could move.
bool RegisterCompositionBenchmarks(const std::filesystem::path& dir) {
    std::vector<Document>& documents = Documents();
    documents.reserve(std::size(kSizes));
    for (int64_t size : kSizes) {
        Document d;
        d.keyLines = size;
        d.path = dir / ("keys" + std::to_string(size) + ".aec");
        if (!WriteDocument(d.path, size, &d.shape)) {
            std::cerr << "could not write " << d.path << "\n";
            return false;
        }
        d.path16 = simhost::Utf8ToUtf16(d.path.string());
        d.bytes = static_cast<int64_t>(std::filesystem::file_size(d.path));
        // Read comes before the imports, so a document that the parser cannot take is reported as
        // such and not as a failed import.
        if (Read(d) != size) {
            std::cerr << d.path << " does not read whole\n";
            return false;
        }
        int64_t keyframes = 0;
        std::string problem = CheckImport(d, &keyframes);
        if (problem.empty()) {
            // Needs the keyframe count from the first check, so it runs only when that one found
            // no problem.
            problem = CheckNullImport(d, keyframes);
        }
        if (!problem.empty()) {
            std::cerr << d.path << ": " << problem << "\n";
            return false;
        }
        documents.push_back(std::move(d));
    }
    // Pointers are handed out only once the list is complete, so no later push_back can move the
    // elements.
    for (const Document& d : documents) {
        Register(&d);
    }
    return true;
}

void ReportComposition(const Results& r, Table* table) {
    const std::vector<Document>& documents = Documents();
    // Also guards front() and back() below, which are undefined on an empty list.
    if (documents.empty()) {
        return;
    }
    table->Section(
        "Composition documents: cameras (3 segments), lights, nulls and solids of 2000 KEY "
        "lines each");
    for (const Document& d : documents) {
        const std::string label = std::to_string(d.keyLines) + " KEY lines (" +
                                  Fixed(d.bytes / 1e6, 1) + " MB, " +
                                  std::to_string(d.shape.Layers()) + " layers)";
        const std::string read = Name(d, "read");
        const std::string import = Name(d, "import");
        const std::string bytes = Name(d, "file-bytes");
        if (!r.Has(read) || !r.Has(import)) {
            table->Row({label, r.Missing({read, import})});
            continue;
        }
        const double keys = static_cast<double>(d.keyLines);
        table->Row(
            {"read " + label,
             Millis(r.Median(read)) + ", " + NanosPer(r.Median(read), keys) + "/key",
             Rate(d.bytes, r.Median(read)) + "; file bytes alone " + Rate(d.bytes, r.Median(bytes)),
             Fixed(r.Median(read) / r.Median(bytes), 1) + "x the file read's time"});
        table->Row({"import " + label,
                    Millis(r.Median(import)) + ", " + NanosPer(r.Median(import), keys) + "/key",
                    "reading is " + Fixed(100 * r.Median(read) / r.Median(import), 0) + "% of it"});
        // A filter may have left this run out; the rows above do not depend on it.
        const std::string null = Name(d, "import-null");
        if (r.Has(null)) {
            table->Row(
                {"import " + label + ", host keeping nothing",
                 Millis(r.Median(null)) + ", " + NanosPer(r.Median(null), keys) + "/key",
                 Fixed(100 * r.Median(null) / r.Median(import), 0) +
                     "% of the import into the simulated host",
                 "reading is " + Fixed(100 * r.Median(read) / r.Median(null), 0) + "% of it"});
        }
    }
    // The reader against the floor of splitting the same text on blanks, and its goal per key.
    constexpr double kGoalNanosPerKey = 300;
    // A loop of its own, because these rows need only the read and the blank split and so still
    // appear when the imports were filtered out.
    for (const Document& d : documents) {
        const std::string read = Name(d, "read");
        const std::string split = Name(d, "blank-split");
        if (!r.Has(read) || !r.Has(split)) {
            continue;
        }
        const double keys = static_cast<double>(d.keyLines);
        // Medians are in seconds: 0.25 s for 1000000 KEY lines is 250 ns per key, within the goal
        // of 300.
        const double perKey = r.Median(read) / keys * 1e9;
        table->Row({"read per KEY line, " + std::to_string(d.keyLines) + " KEY lines",
                    NanosPer(r.Median(read), keys),
                    "split on blanks, numbers converted: " + NanosPer(r.Median(split), keys),
                    Fixed(r.Median(read) / r.Median(split), 2) + "x",
                    "<= " + Fixed(kGoalNanosPerKey, 0) + " ns/key",
                    Verdict(perKey <= kGoalNanosPerKey)});
    }
    const Document& small = documents.front();
    const Document& large = documents.back();
    // The last part of the benchmark's name, and the wording the table shows for it.
    struct Growth {
        const char* what;
        const char* label;
    };
    for (const Growth& g : {Growth{"read", "read"}, Growth{"import", "import"},
                            Growth{"import-null", "import, host keeping nothing"}}) {
        const std::string a = Name(small, g.what);
        const std::string b = Name(large, g.what);
        if (!r.Has(a) || !r.Has(b)) {
            continue;
        }
        // Near 1 when the cost is linear. With 3 ms for 10000 KEY lines (300 ns each) and 330 ms
        // for 1000000 (330 ns each) the growth is 1.10x, within the limit of 1.20x.
        const double growth = (r.Median(b) / large.keyLines) / (r.Median(a) / small.keyLines);
        table->Row({std::string(g.label) + ": cost per KEY line, " +
                        std::to_string(large.keyLines) + " against " +
                        std::to_string(small.keyLines),
                    NanosPer(r.Median(b), large.keyLines), NanosPer(r.Median(a), small.keyLines),
                    Fixed(growth, 2) + "x", "<= 1.20x", Verdict(growth <= 1.2)});
    }
}

}  // namespace bench
