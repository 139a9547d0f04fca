// The host times and ratios an import derives from the document's settings. The host's records
// are 32-bit: a document frame n becomes n × 100 over the scale (int32_t)(fps × 100), ratios are
// value × 100 over 100.
#pragma once

#include "HostSDK.h"

struct tagProjectSettings;

// aspect × 100 in single precision, truncated, over 100.
A_Ratio PixelAspectRatio(const tagProjectSettings& model);
// range × 100 over the integer part of fps times 100: the scale deliberately drops the
// fraction of fps, so 29.97 fps gives a scale of 2900.
A_Time CompositionDuration(const tagProjectSettings& model);
// fps × 100 in single precision, truncated, over 100.
A_Ratio CompositionFrameRate(const tagProjectSettings& model);
// The scale of every footage and layer time: fps × 100 in single precision, truncated.
A_u_long TimeScale(const tagProjectSettings& model);
// (to − from + 1) frames: (to − from) × 100 + 100 over the time scale.
A_Time FootageDuration(const tagProjectSettings& model);
// from × 100 with LOCAL, else 0, over the time scale.
A_Time LayerOffset(const tagProjectSettings& model);
// 0 over the time scale.
A_Time LayerInPoint(const tagProjectSettings& model);

// 1 when every time the import derives from the model fits the host's 32-bit records: FPS,
// FROM, TO, RANGE and every scene object's SHOWFROM, SHOWTO, keyframe frame and marker frame
// times 100, and the footage duration. 0 when one does not.
int HostTimesFit(const tagProjectSettings& model);
