#pragma once
// RenderDevice on SDL_Renderer: an accelerated, vsynced renderer on a window, or (headless) the
// software renderer on an off-screen RGBA surface. Draws in output pixels (the window's drawable
// size, so art stays crisp on any window and pixel density). Art is rasterised at the size asked
// and kept by (path, width, height), one size of a file unless a frame draws several; a missing
// or broken file gives a checker placeholder and one log line naming it.
#include "platform/backend/sdl/ArtRasterizer.hpp"
#include "platform/backend/sdl/SdlHandles.hpp"
#include "platform/backend/sdl/SdlText.hpp"
#include "platform/render/RenderDevice.hpp"

#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace platform {

class Log;

struct SdlRenderDeviceOptions {
    std::filesystem::path assetRoot;   // art paths are under it
    std::filesystem::path artCacheDir; // rasterised SVGs on disk; empty: no disk cache
    std::filesystem::path fontPath;    // the game's regular face
    std::size_t textCacheCapacity = 512;
};

struct ArtCacheStats {
    int memoryHits = 0;   // ArtTexture answered from textures already made
    int placeholders = 0; // art that could not be loaded
    ArtLoadStats loads;   // what reached the files
};

class SdlRenderDevice final : public RenderDevice {
public:
    // The software renderer on an off-screen surface of this size. Throws std::runtime_error.
    static std::unique_ptr<SdlRenderDevice> CreateOffscreen(int width, int height,
                                                            SdlRenderDeviceOptions options, Log& log);
    // A renderer on the window (accelerated with vsync, else software); the window must outlive
    // the device. Throws std::runtime_error.
    static std::unique_ptr<SdlRenderDevice> CreateForWindow(SDL_Window* window,
                                                            SdlRenderDeviceOptions options, Log& log);
    ~SdlRenderDevice() override;

    // The size the frames are drawn at: the renderer's, or the one fixed below.
    Vec2 OutputSize() const override;
    // Draws at this size whatever the renderer's (a replay keeps the recorded window's size), scaled
    // to fit and letterboxed; the renderer's own size clears it.
    void FixOutputSize(Vec2 size);
    TextureId ArtTexture(const std::string& assetPath, int pixelWidth, int pixelHeight) override;
    PixelImage ArtPixels(const std::string& assetPath, int pixelWidth, int pixelHeight) override;
    TextureId CreateTexture(const PixelImage& image, bool pointFiltering) override;
    void UpdateTexture(TextureId texture, const PixelImage& image) override;
    void ReleaseTexture(TextureId texture) override;
    float MeasureText(std::string_view utf8, float pixelSize, bool bold) override;
    float LineHeight(float pixelSize) override;
    void Present(const DrawList& list) override;
    PixelImage ReadPixels() override;

    // On a window the back buffer is gone after presenting; with capture on, every frame is read
    // back before it is shown so ReadPixels has it (screenshot runs only: it costs a copy a frame).
    void SetCaptureFrames(bool capture) { captureFrames = capture; }
    int PresentCount() const { return presents; }
    ArtCacheStats ArtStats() const;
    bool IsPlaceholder(TextureId texture) const;
    Vec2 TextureSize(TextureId texture) const;
    const SdlText& Text() const { return text; }
    std::string RendererName() const;

private:
    struct Texture {
        TextureHandle handle;
        int width = 0;
        int height = 0;
        bool pointFiltering = false;
        bool placeholder = false;
        std::optional<std::tuple<std::string, int, int>> artKey;
        int lastAsked = 0; // art: the frame (presents so far) that last asked for it
    };

    SdlRenderDevice(SurfaceHandle target, RendererHandle renderer, SdlRenderDeviceOptions options, Log& log);

    TextureId Add(Texture texture);
    // Art wanted at a new size (its density changed) lets go of the sizes of the same file that
    // the frame being built has not asked for: a level does not keep its menu's or intro's copy.
    void ReleaseSizesNotDrawn(const std::string& assetPath);
    TextureHandle Upload(SDL_Surface* surface, bool pointFiltering);
    TextureHandle Upload(const PixelImage& image, bool pointFiltering);
    // An RGBA32 texture of that size whose pixels are still to be given.
    TextureHandle Upload(int width, int height, bool pointFiltering);
    SDL_Texture* Find(TextureId id);
    void DrawTriangles(const platform::DrawGeometry& geometry);
    // Draws an upright quad (mirrored or not) as a copy or a fill; false when it is not one.
    bool DrawUprightQuad(const platform::DrawGeometry& geometry, SDL_Texture* texture);
    void DrawTextRun(const DrawText& run);
    void PushClip(Vec2 min, Vec2 max);
    void PopClip();
    void ApplyClip();
    PixelImage ReadBackBuffer();
    Vec2 RendererSize() const;

    Log& log;
    SurfaceHandle target; // the off-screen surface (headless), else null
    RendererHandle renderer;
    SdlRenderDeviceOptions options;
    ArtRasterizer rasterizer;
    std::map<TextureId, Texture> textures;
    std::map<std::tuple<std::string, int, int>, TextureId> artTextures;
    TextureId nextId = 1;
    SdlText text;
    std::vector<SDL_Rect> clips;
    std::vector<SDL_Vertex> vertexScratch;
    std::optional<PixelImage> lastFrame;
    std::optional<Vec2> fixedSize;
    bool captureFrames = false;
    int presents = 0;
    int memoryHits = 0;
    int placeholders = 0;
};

} // namespace platform
