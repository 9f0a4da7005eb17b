/*
 * Recolours a copy of a sprite from the first row of a swap image; a swap without one full row of
 * pixels gives the sprite back unchanged.
 */
#include "platform/render/PaletteSwap.hpp"

namespace platform {

PixelImage ApplyPaletteSwap(const PixelImage& sprite, const PixelImage& swap) {
    PixelImage out = sprite;
    if (swap.width <= 0 || swap.rgba.size() < static_cast<std::size_t>(swap.width) * 4) {
        return out;
    }
    const std::size_t width = static_cast<std::size_t>(swap.width);
    for (std::size_t at = 0; at + 3 < out.rgba.size(); at += 4) {
        // Dividing by 256 keeps the column below the width: red 255 over 16 columns gives 255 * 16
        // / 256 = 15.
        const std::size_t column = static_cast<std::size_t>(out.rgba[at]) * width / 256;
        const std::uint8_t* entry = &swap.rgba[column * 4];
        if (entry[3] == 0) {
            continue;
        }
        out.rgba[at] = entry[0];
        out.rgba[at + 1] = entry[1];
        out.rgba[at + 2] = entry[2];
    }
    return out;
}

} // namespace platform
