#pragma once
// A texture made at run time with pixel access: RGBA, 8 bits a channel, point filtering, no mipmaps.
// SetPixel changes the working copy only; Apply() publishes it, and draws see it from then on. A
// change that is never applied stays invisible.
#include "platform/base/Color.hpp"
#include "platform/render/RenderDevice.hpp"

#include <cstdint>

namespace platform {

class RuntimeTexture {
public:
    // Starts fully transparent (and applied as such).
    RuntimeTexture(int width, int height);

    int Width() const { return working.width; }
    int Height() const { return working.height; }

    // Outside the texture: ignored / transparent.
    void SetPixel(int x, int y, Color color);
    Color GetPixel(int x, int y) const;
    void Apply();

    // What draws use: the pixels as of the last Apply, and a number that changes with each Apply.
    const PixelImage& Applied() const { return applied; }
    std::uint64_t Version() const { return version; }

private:
    PixelImage working;
    PixelImage applied;
    std::uint64_t version = 0;
};

} // namespace platform
