#pragma once
// The drawing side of a backend. The SDL backend implements it on SDL_Renderer (window or
// off-screen software surface); the null backend records what it is asked, for tests.
#include "platform/render/DrawList.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// RGBA8 pixels, rows top to bottom.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // Size of the output in pixels (window drawable, or the off-screen target).
    virtual Vec2 OutputSize() const = 0;

    // Art by path under assets/ (SVG or PNG), rasterised at this pixel size and cached. A missing
    // or broken file is reported once by name and gives a visible placeholder texture, never 0.
    virtual TextureId ArtTexture(const std::string& assetPath, int pixelWidth, int pixelHeight) = 0;
    // The pixels a piece of art rasterises to (for CPU recolouring); empty if it cannot be read.
    virtual PixelImage ArtPixels(const std::string& assetPath, int pixelWidth, int pixelHeight) = 0;

    // Run-time textures with pixel access: created, then re-uploaded whole when changed.
    virtual TextureId CreateTexture(const PixelImage& image, bool pointFiltering) = 0;
    virtual void UpdateTexture(TextureId texture, const PixelImage& image) = 0;
    virtual void ReleaseTexture(TextureId texture) = 0;

    // Advance width in pixels of a UTF-8 run in the game's font.
    virtual float MeasureText(std::string_view utf8, float pixelSize, bool bold) = 0;
    virtual float LineHeight(float pixelSize) = 0;

    // Draws and shows one frame.
    virtual void Present(const DrawList& list) = 0;
    // The last presented frame.
    virtual PixelImage ReadPixels() = 0;
};

} // namespace platform
