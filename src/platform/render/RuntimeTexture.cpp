/*
 * Keeps two pixel buffers of equal size: SetPixel and GetPixel work on one, and Apply copies it
 * whole over the other and raises the version.
 */
#include "platform/render/RuntimeTexture.hpp"

#include <algorithm>

namespace platform {

RuntimeTexture::RuntimeTexture(int width, int height) {
    // Sizes below 1 are raised to 1, so asking for 0 x 5 makes a 1 x 5 texture of 20 bytes.
    working.width = std::max(width, 1);
    working.height = std::max(height, 1);
    working.rgba.assign(
        static_cast<std::size_t>(working.width) * static_cast<std::size_t>(working.height) * 4, 0);
    applied = working;
}

void RuntimeTexture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= working.width || y >= working.height) {
        return;
    }
    // Rows follow one another at four bytes a pixel: in a texture 10 wide, pixel (3, 2) starts at
    // (2 * 10 + 3) * 4 = 92.
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(working.width) +
                            static_cast<std::size_t>(x)) *
                           4;
    working.rgba[at] = color.R8();
    working.rgba[at + 1] = color.G8();
    working.rgba[at + 2] = color.B8();
    working.rgba[at + 3] = color.A8();
}

Color RuntimeTexture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= working.width || y >= working.height) {
        return Color{0, 0, 0, 0};
    }
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(working.width) +
                            static_cast<std::size_t>(x)) *
                           4;
    return Color::FromBytes(working.rgba[at], working.rgba[at + 1], working.rgba[at + 2],
                            working.rgba[at + 3]);
}

void RuntimeTexture::Apply() {
    applied = working;
    ++version;
}

} // namespace platform
