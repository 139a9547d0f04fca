/*
 * Prints composition text straight to a file, with values computed from the key's index and the
 * object's number alone, so nothing random enters and a given size describes the same scene on
 * every run. The object writers each print a header, a fixed number of KEY lines and the closing
 * brace; WriteDocument strings them together in cycles and tallies what it wrote for later checks.
 * WriteCameraDocument prints its one camera itself, as its length varies.
 */
#include "DocumentGenerator.h"

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace bench {

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// A smooth path with a little jitter, written with the few decimals an exporter writes.
double Wave(int64_t i, double scale, double speed, double phase) {
    const double t = static_cast<double>(i);
    // The jitter runs from 0 to 0.12 and is not multiplied by scale: i = 3 gives 21.93, cut to 21,
    // 21 % 13 = 8, so 0.08 is added. A scale of 0.1 therefore yields values from about -0.1 to
    // 0.22.
    return scale * std::sin(t * speed + phase) + (static_cast<int64_t>(t * 7.31) % 13) * 0.01;
}

// n serves as the name's number and as the phase of the waves, so two cameras differ in their
// values as well as in their names.
void Camera(std::FILE* f, int64_t n) {
    std::fprintf(f, "CAMERA \"camera%" PRId64 "\" {\n  SHOWFROM 0\n  SHOWTO %" PRId64 "\n", n,
                 kKeysPerObject - 1);
    for (int64_t i = 0; i < kKeysPerObject; ++i) {
        // Integer division splits the 2000 keys into nearly equal thirds: 666 * 3 / 2000 is 0, 667
        // gives 1 and 1334 gives 2, so the segments hold 667, 667 and 666 keys.
        const int64_t segment = i * 3 / kKeysPerObject;
        std::fprintf(f, "  KEY %" PRId64 " %.3f %.3f %.3f %.4f %.4f %.4f %.2f %.1f %" PRId64 "\n",
                     i, 960 + Wave(i, 400, 0.010, n), 540 + Wave(i, 120, 0.013, n),
                     -2000 + Wave(i, 600, 0.007, n), Wave(i, 25, 0.004, n), Wave(i, 8, 0.006, n),
                     Wave(i, 3, 0.009, n), 45 + Wave(i, 10, 0.002, n),
                     1500 + Wave(i, 300, 0.003, n), segment);
    }
    std::fputs("}\n", f);
}

void Light(std::FILE* f, int64_t n) {
    std::fprintf(f,
                 "LIGHT \"light%" PRId64
                 "\" {\n  TYPE SPOT\n  SHADOW SOFT\n  SHOWFROM 0\n  SHOWTO %" PRId64
                 "\n"
                 "  COLOR 1 0.92 0.8\n  INTENSITY 1.2\n  ANGLE 35\n",
                 n, kKeysPerObject - 1);
    for (int64_t i = 0; i < kKeysPerObject; ++i) {
        // An index and twelve values; the seventh value is held at 0 while the others move.
        std::fprintf(
            f, "  KEY %" PRId64 " %.3f %.3f %.3f %.4f %.4f %.4f %.3f %.2f %.3f %.3f %.3f %.3f\n", i,
            1400 + Wave(i, 200, 0.011, n), -200 + Wave(i, 90, 0.017, n),
            -900 + Wave(i, 150, 0.005, n), -35 + Wave(i, 10, 0.004, n), -30 + Wave(i, 5, 0.006, n),
            0.0, 0.6 + Wave(i, 0.2, 0.01, n), 35 + Wave(i, 10, 0.003, n), 1 + Wave(i, 0.3, 0.02, n),
            0.9 + Wave(i, 0.1, 0.01, n), 0.85 + Wave(i, 0.1, 0.012, n),
            0.8 + Wave(i, 0.1, 0.014, n));
    }
    std::fputs("}\n", f);
}

// Both kinds share the index and the first six values of a KEY line. A solid differs in its
// header, which adds size and colour, and in three more values on every line.
void Null(std::FILE* f, int64_t n, bool solid) {
    if (solid) {
        std::fprintf(f,
                     "NULL2 \"solid%" PRId64
                     "\" {\n  NULLTYPE 0\n  SIZEX 640\n  SIZEY 480\n"
                     "  COLOR 0.5 0.25 1\n  ANCHOR 3\n  SHOWFROM 0\n  SHOWTO %" PRId64 "\n",
                     n, kKeysPerObject - 1);
    } else {
        std::fprintf(f,
                     "NULL \"null%" PRId64
                     "\" {\n  NULLTYPE 1\n  ANCHOR 3\n  SHOWFROM 0\n  SHOWTO %" PRId64 "\n",
                     n, kKeysPerObject - 1);
    }
    for (int64_t i = 0; i < kKeysPerObject; ++i) {
        std::fprintf(f, "  KEY %" PRId64 " %.3f %.3f %.3f %.4f %.4f %.4f", i,
                     200 + Wave(i, 500, 0.009, n), 610 + Wave(i, 40, 0.021, n),
                     Wave(i, 80, 0.004, n), Wave(i, 20, 0.008, n), Wave(i, 30, 0.005, n),
                     Wave(i, 5, 0.012, n));
        if (solid) {
            std::fprintf(f, " %.2f %.2f %.2f", 1.0, 1.0, Wave(i, 1, 0.01, n));
        }
        // Written apart from the values, since the solid's extra columns have to come before the
        // line ends.
        std::fputc('\n', f);
    }
    std::fputs("}\n", f);
}

}  // namespace

// Rounds up to whole cycles: 25000 would write three cycles and 30000 KEY lines, and
// shape->keyLines holds the number really written. Zero writes the settings and the empty
// composition only.
bool WriteDocument(const std::filesystem::path& path, int64_t keyLines, DocumentShape* shape) {
    File f(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!f) {
        return false;
    }
    *shape = DocumentShape();
    // TO and RANGE are the same for every size, because each object starts again at frame 0:
    // larger documents gain objects, not frames.
    std::fprintf(f.get(),
                 "KARVOS 9X COMPOSITION\n"
                 "// generated for the benchmarks: %" PRId64
                 " KEY lines\n"
                 "RESOLUTION 1920 1080\nFROM 0\nTO %" PRId64 "\nRANGE %" PRId64
                 "\nFPS 25\nASPECT 1\n"
                 "FIELDS NONE\nVERSION 6\n\n"
                 "COMPOSITION NRM \"bench\" {\n  STEREONUM 0\n}\n\n",
                 keyLines, kKeysPerObject - 1, kKeysPerObject);
    for (int64_t cycle = 0; cycle * kKeysPerCycle < keyLines; ++cycle) {
        // Five numbers per cycle keep the object names unique; cycle 2 uses 10 to 14.
        const int64_t n = cycle * 5;
        Camera(f.get(), n);
        Light(f.get(), n + 1);
        Null(f.get(), n + 2, false);
        Null(f.get(), n + 3, true);
        Camera(f.get(), n + 4);
        // The modulo keeps the marker within frames 0 to 1999 however many cycles there are.
        std::fprintf(f.get(), "MARKER \"cycle %" PRId64 "\" %" PRId64 "\n", cycle,
                     cycle % kKeysPerObject);
        shape->cameras += 2;
        shape->lights += 1;
        shape->nulls += 2;
        shape->markers += 1;
        shape->keyLines += kKeysPerCycle;
    }
    // The deleter discards what fclose returns, so buffered data is flushed here, where a full
    // disk can still be reported; ferror catches failures of earlier writes.
    return std::fflush(f.get()) == 0 && !std::ferror(f.get());
}

bool WriteCameraDocument(const std::filesystem::path& path, int64_t keyLines) {
    File f(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!f) {
        return false;
    }
    // Here the frame range follows keyLines: 1000 gives TO 999, RANGE 1000 and SHOWTO 999.
    std::fprintf(f.get(),
                 "KARVOS 9X COMPOSITION\n"
                 "RESOLUTION 1920 1080\nFROM 0\nTO %" PRId64 "\nRANGE %" PRId64
                 "\nFPS 25\nASPECT 1\n"
                 "FIELDS NONE\nVERSION 6\n\n"
                 "COMPOSITION NRM \"bench\" {\n  STEREONUM 0\n}\n\n"
                 "CAMERA \"camera\" {\n  SHOWFROM 0\n  SHOWTO %" PRId64 "\n",
                 keyLines - 1, keyLines, keyLines - 1);
    for (int64_t i = 0; i < keyLines; ++i) {
        // The last column is a literal 0, which keeps all keys in one segment.
        std::fprintf(f.get(), "  KEY %" PRId64 " %.3f %.3f %.3f %.4f %.4f %.4f %.2f %.1f 0\n", i,
                     960 + Wave(i, 400, 0.010, 0), 540 + Wave(i, 120, 0.013, 0),
                     -2000 + Wave(i, 600, 0.007, 0), Wave(i, 25, 0.004, 0), Wave(i, 8, 0.006, 0),
                     Wave(i, 3, 0.009, 0), 45 + Wave(i, 10, 0.002, 0),
                     1500 + Wave(i, 300, 0.003, 0));
    }
    std::fputs("}\n", f.get());
    return std::fflush(f.get()) == 0 && !std::ferror(f.get());
}

}  // namespace bench
