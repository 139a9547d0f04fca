// Composition documents of a given number of KEY lines for the benchmarks: the settings, one
// empty composition, then the scene objects in cycles of 10 000 KEY lines: a camera in three
// segments, a spot light, a null, a solid (NULL2) and another camera, 2 000 KEY lines each,
// and a marker. Every object has the same size whatever the document's, so a document ten
// times as large has ten times as many objects of the same kind.
#pragma once

#include <cstdint>
#include <filesystem>

namespace bench {

constexpr int64_t kKeysPerObject = 2000;
constexpr int64_t kKeysPerCycle = 5 * kKeysPerObject;

struct DocumentShape {
    int64_t keyLines = 0;
    int64_t cameras = 0;
    int64_t lights = 0;
    int64_t nulls = 0;  // null layers and solids
    int64_t markers = 0;
    // Layers an import makes: one per camera segment, light, null and solid.
    int64_t Layers() const { return 3 * cameras + lights + nulls; }
};

// Writes a document of keyLines KEY lines (a multiple of kKeysPerCycle) to path; false when
// the file could not be written.
bool WriteDocument(const std::filesystem::path& path, int64_t keyLines, DocumentShape* shape);

// Writes a document of one camera of keyLines KEY lines in one segment, one a frame, to path;
// false when the file could not be written.
bool WriteCameraDocument(const std::filesystem::path& path, int64_t keyLines);

}  // namespace bench
