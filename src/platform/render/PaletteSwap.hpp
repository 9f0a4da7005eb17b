#pragma once
// The palette swap, on the CPU (SDL's 2D renderer has no shaders). For each sprite pixel, the swap
// texture's column is the pixel's red channel (0-255, spread over the texture's width when it is not
// 256 wide), row 0. An entry with any alpha replaces the pixel's colour and keeps the pixel's alpha;
// a fully transparent entry leaves the pixel as it is.
#include "platform/render/RenderDevice.hpp"

namespace platform {

PixelImage ApplyPaletteSwap(const PixelImage& sprite, const PixelImage& swap);

} // namespace platform
