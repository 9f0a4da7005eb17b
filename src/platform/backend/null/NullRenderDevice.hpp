#pragma once
// The render device of headless logic tests and benchmarks: no window, no rasteriser. It keeps the
// last presented draw list, counts presents, hands out texture ids and keeps created textures' pixels,
// records which art was asked for at which size, and measures text with a fixed advance (half the pixel
// size per code point) so layouts are testable. Missing art gets a placeholder texture and one log line.
//
// Defined inline: the render module makes it the default device, and the render library does not link
// the backends.
#include "platform/base/Log.hpp"
#include "platform/render/RenderDevice.hpp"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace platform {

struct ArtRequest {
    std::string path;
    int width = 0;
    int height = 0;
    TextureId texture = 0;
};

class NullRenderDevice final : public RenderDevice {
public:
    explicit NullRenderDevice(std::filesystem::path assetRoot = {}, Log* log = nullptr)
        : root(std::move(assetRoot)), log(log) {}

    void SetAssetRoot(std::filesystem::path assetRoot) { root = std::move(assetRoot); }
    void SetLog(Log* target) { log = target; }
    void SetOutputSize(Vec2 pixels) { output = pixels; }
    // What ArtPixels gives for this art (resampled to the size asked). Without it, art that exists
    // reads as opaque white.
    void SetArtPixels(const std::string& path, PixelImage image) { artPixels[path] = std::move(image); }

    Vec2 OutputSize() const override { return output; }

    TextureId ArtTexture(const std::string& assetPath, int pixelWidth, int pixelHeight) override {
        for (const ArtRequest& r : requests) {
            if (r.path == assetPath && r.width == pixelWidth && r.height == pixelHeight) {
                return r.texture;
            }
        }
        TextureId id = 0;
        if (ArtExists(assetPath)) {
            id = NewTexture(StandIn(assetPath, pixelWidth, pixelHeight));
        } else {
            if (log) {
                log->WarningOnce("missing art " + assetPath, "art not found: " + assetPath);
            }
            id = Placeholder();
        }
        requests.push_back(ArtRequest{assetPath, pixelWidth, pixelHeight, id});
        return id;
    }

    PixelImage ArtPixels(const std::string& assetPath, int pixelWidth, int pixelHeight) override {
        if (!ArtExists(assetPath)) {
            return {};
        }
        return StandIn(assetPath, pixelWidth, pixelHeight);
    }

    TextureId CreateTexture(const PixelImage& image, bool pointFiltering) override {
        const TextureId id = NewTexture(image);
        if (pointFiltering) {
            pointFiltered.push_back(id);
        }
        return id;
    }
    void UpdateTexture(TextureId texture, const PixelImage& image) override {
        auto it = textures.find(texture);
        if (it != textures.end()) {
            it->second = image;
            ++updates;
        }
    }
    void ReleaseTexture(TextureId texture) override {
        if (texture != placeholder) {
            textures.erase(texture);
        }
    }

    float MeasureText(std::string_view utf8, float pixelSize, bool /*bold*/) override {
        const auto codePoints = std::count_if(
            utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
        return 0.5f * pixelSize * static_cast<float>(codePoints);
    }
    float LineHeight(float pixelSize) override { return 1.25f * pixelSize; }

    void Present(const DrawList& list) override {
        last = list;
        ++presents;
    }
    // Nothing is rasterised: the output size in the last frame's clear colour.
    PixelImage ReadPixels() override {
        PixelImage image;
        image.width = static_cast<int>(output.x);
        image.height = static_cast<int>(output.y);
        const Color c = last.clearColor;
        image.rgba.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
        for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
            image.rgba[i] = c.R8();
            image.rgba[i + 1] = c.G8();
            image.rgba[i + 2] = c.B8();
            image.rgba[i + 3] = c.A8();
        }
        return image;
    }

    // --- what tests read ---
    const DrawList& LastFrame() const { return last; }
    int PresentCount() const { return presents; }
    // Each distinct (art, size) once, in the order first asked.
    const std::vector<ArtRequest>& ArtRequests() const { return requests; }
    TextureId PlaceholderTexture() const { return placeholder; }
    // Pixels of a live texture (created, art stand-in or placeholder); null once released.
    const PixelImage* TexturePixels(TextureId texture) const {
        auto it = textures.find(texture);
        return it == textures.end() ? nullptr : &it->second;
    }
    std::size_t LiveTextureCount() const { return textures.size(); }
    int UpdateCount() const { return updates; }
    bool IsPointFiltered(TextureId texture) const {
        return std::find(pointFiltered.begin(), pointFiltered.end(), texture) != pointFiltered.end();
    }

private:
    bool ArtExists(const std::string& assetPath) const {
        std::error_code error;
        return !assetPath.empty() && std::filesystem::is_regular_file(root / assetPath, error);
    }

    TextureId NewTexture(PixelImage image) {
        const TextureId id = nextId++;
        textures[id] = std::move(image);
        return id;
    }

    // Magenta and black squares, so missing art shows on screen.
    TextureId Placeholder() {
        if (placeholder == 0) {
            PixelImage image;
            image.width = 8;
            image.height = 8;
            image.rgba.resize(8 * 8 * 4);
            for (int y = 0; y < 8; ++y) {
                for (int x = 0; x < 8; ++x) {
                    const bool lit = ((x / 4) + (y / 4)) % 2 == 0;
                    std::uint8_t* p = &image.rgba[static_cast<std::size_t>((y * 8 + x) * 4)];
                    p[0] = lit ? 255 : 0;
                    p[1] = 0;
                    p[2] = lit ? 255 : 0;
                    p[3] = 255;
                }
            }
            placeholder = NewTexture(std::move(image));
        }
        return placeholder;
    }

    // Nearest-neighbour resample of the pixels a test gave, or opaque white.
    PixelImage StandIn(const std::string& assetPath, int width, int height) const {
        PixelImage out;
        out.width = std::max(width, 1);
        out.height = std::max(height, 1);
        out.rgba.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4, 255);
        auto given = artPixels.find(assetPath);
        if (given == artPixels.end() || given->second.width <= 0 || given->second.height <= 0) {
            return out;
        }
        const PixelImage& src = given->second;
        for (int y = 0; y < out.height; ++y) {
            for (int x = 0; x < out.width; ++x) {
                const int sx = x * src.width / out.width;
                const int sy = y * src.height / out.height;
                const std::size_t from = static_cast<std::size_t>((sy * src.width + sx) * 4);
                const std::size_t to = static_cast<std::size_t>((y * out.width + x) * 4);
                std::copy_n(&src.rgba[from], 4, &out.rgba[to]);
            }
        }
        return out;
    }

    std::filesystem::path root;
    Log* log = nullptr;
    Vec2 output{1920, 1080};
    std::map<std::string, PixelImage> artPixels;
    std::map<TextureId, PixelImage> textures;
    std::vector<ArtRequest> requests;
    std::vector<TextureId> pointFiltered;
    DrawList last;
    TextureId nextId = 1;
    TextureId placeholder = 0;
    int presents = 0;
    int updates = 0;
};

} // namespace platform
