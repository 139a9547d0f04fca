/*
 * Measures PackBits encoding and decoding on prepared plane sets and tables the speeds.
 * RegisterPackBitsBenchmarks takes one PlaneSet per kind through Prepare, which packs the planes,
 * wraps them in in-memory TIFFs and verifies the codecs, and then through Register, which hands
 * the set's address to the benchmark bodies. The sets then live in Sets(), which ReportPackBits
 * walks after the run, finding each result by the name that Name built at registration.
 * Preparation must therefore come first, then the benchmark run, then the report.
 */
#include "PackBitsBench.h"

#include <cstdint>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "MemoryTiff.h"
#include "SyntheticPicture.h"
#include "texture/VLMImageFilter.h"

namespace bench {

namespace {

// The rows of a 4096-pixel texture, 256 planes: 1 MiB of plane bytes per kind.
constexpr int64_t kPlaneWidth = 4096;
constexpr int64_t kPlaneCount = 256;
constexpr int64_t kPlaneBytes = kPlaneWidth * kPlaneCount;

// The order here is the order in which the sets are prepared and in which their rows appear in the
// table.
const PlaneKind kKinds[] = {PlaneKind::kPhotographic, PlaneKind::kFlat, PlaneKind::kNoise};

// Everything the benchmarks of one kind read. Prepare fills it once and the timed bodies only read
// the planes and packed bytes, so results of different benchmarks refer to the same data. It can't
// be copied, because the destructor closes the two readers it owns.
struct PlaneSet {
    PlaneKind kind;
    std::vector<std::uint8_t> raw;  // kPlaneCount planes of kPlaneWidth bytes
    // Each plane compressed on its own by the plug-in's encoder, one after the other: a valid
    // TIFF PackBits strip as well, since TIFF packs every row on its own.
    std::vector<std::uint8_t> packed;
    // Plane i occupies packed[offsets[i]] up to packed[offsets[i + 1]]; the extra last entry gives
    // the final plane an end without a special case.
    std::vector<int64_t> offsets;            // kPlaneCount + 1 offsets into packed
    std::unique_ptr<MemoryTiff> packedTiff;  // one strip: the bytes of packed
    std::unique_ptr<MemoryTiff> rawTiff;     // one uncompressed strip of raw
    // Opened by Prepare on the two MemoryTiff objects above and kept open for the whole run, so
    // the decode benchmarks don't time opening a TIFF. Either stays null if Prepare stops early.
    TIFF* packedReader = nullptr;
    TIFF* rawReader = nullptr;

    PlaneSet() = default;
    PlaneSet(const PlaneSet&) = delete;
    PlaneSet& operator=(const PlaneSet&) = delete;
    // The body runs before the members are destroyed, so each reader is closed while the
    // MemoryTiff it reads from still exists.
    ~PlaneSet() {
        for (TIFF* reader : {packedReader, rawReader}) {
            if (reader != nullptr) {
                TIFFClose(reader);
            }
        }
    }
};

// Owns the prepared sets until the process ends. Holding them by pointer keeps each PlaneSet at
// its address when the vector grows, which the registered benchmark bodies depend on.
std::vector<std::unique_ptr<PlaneSet>>& Sets() {
    static std::vector<std::unique_ptr<PlaneSet>> sets;
    return sets;
}

// Registration and report both build their names here, for example with "decode/ours" as the last
// part; a suffix changed on one side only would make the report miss its result.
std::string Name(PlaneKind kind, const char* what) {
    return std::string("packbits/") + PlaneKindName(kind) + "/" + what;
}

// A TIFF of the planes as rows of a grey image in one strip: raw bytes written as they stand.
std::unique_ptr<MemoryTiff> StripTiff(const std::vector<std::uint8_t>& strip, int compression) {
    auto tiff = std::make_unique<MemoryTiff>();
    TIFF* tif = tiff->Open("w");
    if (tif == nullptr) {
        return nullptr;
    }
    SetStripImage(tif, kPlaneWidth, kPlaneCount, 1, compression, kPlaneCount);
    // A raw write bypasses libtiff's encoder, so the bytes must already be in the format that the
    // compression tag announces. A short write or an error both differ from the full size and
    // count as failure.
    const bool written = TIFFWriteRawStrip(tif, 0, const_cast<std::uint8_t*>(strip.data()),
                                           static_cast<tmsize_t>(strip.size())) ==
                         static_cast<tmsize_t>(strip.size());
    // Closing comes before Bytes() is taken, since libtiff writes the directory of a new file at
    // the latest on close; the returned object is built from the finished bytes.
    TIFFClose(tif);
    return written ? std::make_unique<MemoryTiff>(tiff->Bytes()) : nullptr;
}

// libtiff's encoder on the planes: a whole TIFF written into memory with one strip.
bool TiffEncode(MemoryTiff* target, const std::uint8_t* raw, int compression) {
    TIFF* tif = target->Open("w");
    if (tif == nullptr) {
        return false;
    }
    SetStripImage(tif, kPlaneWidth, kPlaneCount, 1, compression, kPlaneCount);
    // Unlike the raw write in StripTiff, this runs the codec chosen by the compression tag. The
    // count returned is of input bytes, so success means kPlaneBytes whatever the packed size.
    const tmsize_t written =
        TIFFWriteEncodedStrip(tif, 0, const_cast<std::uint8_t*>(raw), kPlaneBytes);
    TIFFClose(tif);
    return written == kPlaneBytes;
}

// Reads strip 0, which holds all the planes, in one call. libtiff returns -1 on error and the
// decoded byte count otherwise, so a short strip fails here too.
bool TiffDecode(TIFF* reader, std::uint8_t* out) {
    return TIFFReadEncodedStrip(reader, 0, out, kPlaneBytes) == kPlaneBytes;
}

// Fills the set in dependency order: raw planes, packed bytes with offsets, TIFFs, readers, then
// the round trips. On false the set may be half filled and must not be registered.
bool Prepare(PlaneSet* set) {
    set->raw = MakePlanes(set->kind, kPlaneWidth, kPlaneCount);
    // PackBits can grow its input: 4096 bytes without runs need 32 literal headers of one byte,
    // 4128 bytes in all, so twice the plane width leaves ample room.
    std::vector<std::uint8_t> scratch(2 * kPlaneWidth);
    set->offsets.push_back(0);
    for (int64_t i = 0; i < kPlaneCount; ++i) {
        const int64_t n = VLMImageFilter::PackBitsEncode(
            set->raw.data() + i * kPlaneWidth, kPlaneWidth, scratch.data(), 2 * kPlaneWidth);
        if (n <= 0) {
            std::cerr << "PackBitsEncode gave no output\n";
            return false;
        }
        set->packed.insert(set->packed.end(), scratch.begin(), scratch.begin() + n);
        // The end of this plane is the start of the next: planes packed to 100 and 60 bytes give
        // offsets 0, 100, 160.
        set->offsets.push_back(static_cast<int64_t>(set->packed.size()));
    }
    set->packedTiff = StripTiff(set->packed, COMPRESSION_PACKBITS);
    set->rawTiff = StripTiff(set->raw, COMPRESSION_NONE);
    if (!set->packedTiff || !set->rawTiff) {
        std::cerr << "libtiff could not write the strips\n";
        return false;
    }
    // In libtiff's open mode the "c" turns strip chopping off. Otherwise a large uncompressed
    // strip may be presented as many small ones, and reading strip 0 would return less than
    // kPlaneBytes.
    set->packedReader = set->packedTiff->Open("rc");
    set->rawReader = set->rawTiff->Open("rc");
    if (set->packedReader == nullptr || set->rawReader == nullptr) {
        std::cerr << "libtiff could not read the strips\n";
        return false;
    }

    // Every path must give the planes back before its speed means anything.
    std::vector<std::uint8_t> out(kPlaneBytes);
    for (int64_t i = 0; i < kPlaneCount; ++i) {
        if (!VLMImageFilter::PackBitsDecode(set->packed.data() + set->offsets[i],
                                            set->offsets[i + 1] - set->offsets[i],
                                            out.data() + i * kPlaneWidth, kPlaneWidth)) {
            std::cerr << "PackBitsDecode refused a plane of its own encoder\n";
            return false;
        }
    }
    // Holds the first codec that failed; later checks run only while it is null, so the message
    // names one culprit.
    const char* wrong = nullptr;
    if (out != set->raw) {
        wrong = "PackBitsDecode";
    }
    // Cleared before each decode, so that planes left by the previous check can't pass for the
    // output of a decoder that wrote nothing.
    std::fill(out.begin(), out.end(), 0);
    if (wrong == nullptr && (!TiffDecode(set->packedReader, out.data()) || out != set->raw)) {
        wrong = "libtiff's PackBits decoder";
    }
    std::fill(out.begin(), out.end(), 0);
    if (wrong == nullptr && (!TiffDecode(set->rawReader, out.data()) || out != set->raw)) {
        wrong = "libtiff's uncompressed strip";
    }
    MemoryTiff encoded;
    if (wrong == nullptr && !TiffEncode(&encoded, set->raw.data(), COMPRESSION_PACKBITS)) {
        wrong = "libtiff's PackBits encoder";
    }
    if (wrong == nullptr) {
        MemoryTiff copy(encoded.Bytes());
        TIFF* check = copy.Open("rc");
        std::fill(out.begin(), out.end(), 0);
        if (check == nullptr || !TiffDecode(check, out.data()) || out != set->raw) {
            wrong = "libtiff's PackBits round trip";
        }
        if (check != nullptr) {
            TIFFClose(check);
        }
    }
    if (wrong != nullptr) {
        std::cerr << wrong << " did not give the " << PlaneKindName(set->kind) << " planes back\n";
        return false;
    }
    return true;
}

// The bodies capture the pointer, not the set, so the set must stay alive and in place until the
// benchmarks have run. Output buffers are allocated before each timing loop and stay out of the
// measurement.
void Register(PlaneSet* set) {
    benchmark::RegisterBenchmark(
        Name(set->kind, "decode/ours").c_str(), [set](benchmark::State& state) {
            std::vector<std::uint8_t> out(kPlaneBytes);
            for (auto _ : state) {
                // The &= doesn't short-circuit, so all 256 planes are decoded in each iteration
                // even after a refusal.
                bool ok = true;
                for (int64_t i = 0; i < kPlaneCount; ++i) {
                    ok &= VLMImageFilter::PackBitsDecode(set->packed.data() + set->offsets[i],
                                                         set->offsets[i + 1] - set->offsets[i],
                                                         out.data() + i * kPlaneWidth, kPlaneWidth);
                }
                benchmark::DoNotOptimize(ok);
                benchmark::ClobberMemory();
            }
        });
    benchmark::RegisterBenchmark(
        Name(set->kind, "decode/libtiff").c_str(), [set](benchmark::State& state) {
            std::vector<std::uint8_t> out(kPlaneBytes);
            for (auto _ : state) {
                benchmark::DoNotOptimize(TiffDecode(set->packedReader, out.data()));
                benchmark::ClobberMemory();
            }
        });
    benchmark::RegisterBenchmark(
        Name(set->kind, "decode/libtiff-uncompressed").c_str(), [set](benchmark::State& state) {
            std::vector<std::uint8_t> out(kPlaneBytes);
            for (auto _ : state) {
                benchmark::DoNotOptimize(TiffDecode(set->rawReader, out.data()));
                benchmark::ClobberMemory();
            }
        });
    benchmark::RegisterBenchmark(
        Name(set->kind, "encode/ours").c_str(), [set](benchmark::State& state) {
            // Planes are packed back to back from offset total. Each may take up to 2 *
            // kPlaneWidth, so 256 of them fit in 2 * kPlaneBytes even at that limit.
            std::vector<std::uint8_t> out(2 * kPlaneBytes);
            for (auto _ : state) {
                int64_t total = 0;
                for (int64_t i = 0; i < kPlaneCount; ++i) {
                    total += VLMImageFilter::PackBitsEncode(set->raw.data() + i * kPlaneWidth,
                                                            kPlaneWidth, out.data() + total,
                                                            2 * kPlaneWidth);
                }
                benchmark::DoNotOptimize(total);
                benchmark::ClobberMemory();
            }
        });
    benchmark::RegisterBenchmark(
        Name(set->kind, "encode/libtiff").c_str(), [set](benchmark::State& state) {
            // One target serves all iterations. Each call to TiffEncode also opens the TIFF, sets
            // its tags and closes it, so that work is part of the time.
            MemoryTiff target;
            for (auto _ : state) {
                benchmark::DoNotOptimize(
                    TiffEncode(&target, set->raw.data(), COMPRESSION_PACKBITS));
            }
        });
    benchmark::RegisterBenchmark(
        Name(set->kind, "encode/libtiff-uncompressed").c_str(), [set](benchmark::State& state) {
            MemoryTiff target;
            for (auto _ : state) {
                benchmark::DoNotOptimize(TiffEncode(&target, set->raw.data(), COMPRESSION_NONE));
            }
        });
    benchmark::RegisterBenchmark(Name(set->kind, "memcpy").c_str(), [set](benchmark::State& state) {
        std::vector<std::uint8_t> out(kPlaneBytes);
        for (auto _ : state) {
            std::memcpy(out.data(), set->raw.data(), kPlaneBytes);
            benchmark::ClobberMemory();
        }
    });
}

}  // namespace

bool RegisterPackBitsBenchmarks() {
    for (PlaneKind kind : kKinds) {
        auto set = std::make_unique<PlaneSet>();
        set->kind = kind;
        if (!Prepare(set.get())) {
            return false;
        }
        // Registered by raw pointer before ownership moves into Sets(); moving the unique_ptr
        // leaves the PlaneSet where it is.
        Register(set.get());
        Sets().push_back(std::move(set));
    }
    return true;
}

void ReportPackBits(const Results& r, Table* table) {
    table->Section("PackBits: MB/s of plane bytes, 256 planes of 4096 bytes per kind");
    for (const auto& set : Sets()) {
        const char* kind = PlaneKindName(set->kind);
        const double bytes = static_cast<double>(kPlaneBytes);
        const double copy = r.Median(Name(set->kind, "memcpy"));
        // Packed size as a percentage of the raw size: 524288 packed bytes would show as 50.0%,
        // and noise can exceed 100%.
        const double packedShare = 100.0 * set->packed.size() / bytes;
        for (const char* op : {"decode", "encode"}) {
            const std::string base = std::string(op);
            const std::string ours = Name(set->kind, (base + "/ours").c_str());
            const std::string tiff = Name(set->kind, (base + "/libtiff").c_str());
            const std::string none = Name(set->kind, (base + "/libtiff-uncompressed").c_str());
            if (!r.Has(ours) || !r.Has(tiff)) {
                table->Row({std::string(op) + ", " + kind, r.Missing({ours, tiff})});
                continue;
            }
            // Medians are times, so the other codec's goes on top: 300 against 200 gives 1.50x,
            // meaning the plug-in is faster. The memcpy ratio below works the same way.
            const double speed = r.Median(tiff) / r.Median(ours);
            table->Row(
                {std::string(op) + ", " + kind + " (packed " + Fixed(packedShare, 1) + "%)",
                 Rate(bytes, r.Median(ours)),
                 "libtiff " + Rate(bytes, r.Median(tiff)) + "; uncompressed strip " +
                     Rate(bytes, r.Median(none)) + "; memcpy " + Rate(bytes, copy),
                 Fixed(speed, 2) + "x libtiff, " + Fixed(copy / r.Median(ours), 2) + "x memcpy",
                 ">= 1.00x libtiff", Verdict(speed >= 1.0)});
        }
    }
}

}  // namespace bench
