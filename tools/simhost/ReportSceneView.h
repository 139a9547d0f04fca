// Two views of a composition's 3D scene as inline SVG, with a legend: from above (x across, z up
// the page) and from the side (z across, y down the page, as the host's y runs). Each camera's
// path with its position and view direction at every keyframe, lights by kind, nulls and solids
// as markers, the composition's frame at z = 0, axes in the composition's pixels.
//
// Every keyframe marker is a group of class "key" placed by transform="translate(x y)" and
// carrying its scene values (data-time, data-frame, data-x, data-y, data-z); every axis tick is a
// group of class "tick" with data-axis and data-value, so that what is drawn can be read back.
#pragma once

#include <ostream>
#include <vector>

#include "SceneObjects.h"

namespace simhost_cli {

void WriteSceneViews(std::ostream& out, const std::vector<SceneObject>& objects,
                     const simhost::CompSettings& comp);

}  // namespace simhost_cli
