// The texture format's identify, load and save entry points for the bitmap. Nothing in the
// plug-in calls them: the footage importer decodes through the texture reader itself.
#pragma once

#include <cstdint>

#include "aeio/BaseBitmap.h"
#include "files/Filename.h"

// 1 when the first eight bytes of probe, a little-endian 64-bit value, are 0x42464600; 0 for
// anything else and for a probe shorter than eight bytes. The name is not used.
int64_t VLMIdentify(Filename* name, unsigned char* probe, int64_t size);

// Do nothing and return 1.
int64_t VLMLoad(const Filename& name, BaseBitmap* bitmap, int64_t);
int64_t VLMSave(const Filename& name, BaseBitmap* bitmap, int);
