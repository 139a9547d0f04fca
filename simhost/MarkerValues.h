// A marker keyframe as the newer value record hands it out (a Marker suite object) and back:
// the older record's texts (8-bit, cut to their fields) and the newer one's, which also holds
// flags, a duration, a label and a cue point name.
#pragma once

#include "simhost/Model.h"

namespace simhost {

// What the keyframe holds as a Marker suite object.
MarkerObject MarkerOfKey(const Keyframe& key);
// Stores the marker in the keyframe: whole, and its texts in the older record's fields.
void StoreMarkerInKey(const MarkerObject& marker, Keyframe* key);

}  // namespace simhost
