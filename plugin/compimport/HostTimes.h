// The host times and ratios an import derives from the document's settings. The host's records
// are 32-bit: a document frame n becomes n × factor over the scale (int32_t)(fps × factor), the
// factor 100, or 1000 for a rate whose hundredfold is not whole (see HostTimeBaseOf); ratios are
// value × 100 over 100, the frame rate fps × factor over factor.
#pragma once

#include "HostSDK.h"

struct tagProjectSettings;

// aspect × 100 in single precision, truncated, over 100.
A_Ratio PixelAspectRatio(const tagProjectSettings& model);
// range frames: range × factor over the time scale, so that the composition lasts exactly
// range frames at its own frame rate.
A_Time CompositionDuration(const tagProjectSettings& model);
// The time scale over the factor: 29.97 fps is 2997 / 100, 23.976 fps 23976 / 1000.
A_Ratio CompositionFrameRate(const tagProjectSettings& model);
// The scale of every time of the import: fps × factor in single precision, truncated.
A_u_long TimeScale(const tagProjectSettings& model);
// (to − from + 1) frames over the time scale.
A_Time FootageDuration(const tagProjectSettings& model);
// from frames with LOCAL, else 0, over the time scale.
A_Time LayerOffset(const tagProjectSettings& model);
// 0 over the time scale.
A_Time LayerInPoint(const tagProjectSettings& model);

// 1 when every time the import derives from the model fits the host's 32-bit records: the
// time scale, FROM, TO, RANGE and every scene object's SHOWFROM, SHOWTO, keyframe frame and
// marker frame times the factor, and the footage duration. 0 when one does not.
int HostTimesFit(const tagProjectSettings& model);
