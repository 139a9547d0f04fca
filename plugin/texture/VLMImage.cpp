#include "texture/VLMImage.h"

int VLMImage::Init(long, long, long) { return 1; }
int VLMImage::InitAlphaChannel(long, long, long) { return 1; }
int VLMImage::SetPixelCount(long, long, long, unsigned char*, long) { return 1; }
int VLMImage::SetAlphaPixel(long, long, long, long, unsigned char*) { return 1; }
long VLMImage::GetBw() { return 0; }
long VLMImage::GetBh() { return 0; }
long VLMImage::GetColorMode() { return 0; }
void VLMImage::GetPixelCount(long, long, long, unsigned char*) {}
long VLMImage::GetAlphaCount() { return 0; }
void VLMImage::GetAlphaPixel(long, long, long, long, unsigned char*) {}
