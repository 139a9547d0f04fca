/*
 * Neutral defaults: reading calls accept and discard their data, and size, colour mode and alpha
 * count are 0.
 */
#include "texture/VLMImage.h"

int VLMImage::Init(int64_t, int64_t, int64_t) { return 1; }
int VLMImage::InitAlphaChannel(int64_t, int64_t, int64_t) { return 1; }
int VLMImage::SetPixelCount(int64_t, int64_t, int64_t, unsigned char*, int64_t) { return 1; }
int VLMImage::SetAlphaPixel(int64_t, int64_t, int64_t, int64_t, unsigned char*) { return 1; }
int64_t VLMImage::GetBw() { return 0; }
int64_t VLMImage::GetBh() { return 0; }
int64_t VLMImage::GetColorMode() { return 0; }
// Leaves the buffer as it was, so an image that reports a size needs its own version.
void VLMImage::GetPixelCount(int64_t, int64_t, int64_t, unsigned char*) {}
int64_t VLMImage::GetAlphaCount() { return 0; }
void VLMImage::GetAlphaPixel(int64_t, int64_t, int64_t, int64_t, unsigned char*) {}
