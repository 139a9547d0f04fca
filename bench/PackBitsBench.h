// PackBits: the plug-in's PackBitsDecode and PackBitsEncode against libtiff's PackBits codec on
// the same planes (photographic rows, flat rows, noise), with libtiff's uncompressed strip and
// memcpy of the plane bytes beside them.
#pragma once

#include "Results.h"

namespace bench {

// Builds the planes and their TIFF strips and checks that every codec gives the planes back;
// false, with the reason printed, when one does not. Then registers the benchmarks.
bool RegisterPackBitsBenchmarks();
void ReportPackBits(const Results& results, Table* table);

}  // namespace bench
