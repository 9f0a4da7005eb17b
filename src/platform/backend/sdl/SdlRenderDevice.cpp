/*
 * Draws a frame's DrawList with an SDL renderer, into a memory surface or a window. Textures live
 * in one map by id, and a second map leads from an art path and pixel size to such an id, so the
 * two must change together. Present walks the list in order, sending geometry to a quick rectangle
 * copy or to general triangles under a stack of clips. It also advances the counter presents, by
 * which ArtTexture decides which older sizes of an art may go. ReadPixels returns the frame from
 * the surface, a kept copy or the back buffer.
 */
#include "platform/backend/sdl/SdlRenderDevice.hpp"

#include "platform/base/Log.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace platform {

namespace {

// Rows of art uploaded at once: 64 rows of a 2240-pixel backdrop are half a megabyte.
constexpr int kUploadBandRows = 64;

SDL_Color ToSdl(const Color& c) {
    return SDL_Color{c.R8(), c.G8(), c.B8(), c.A8()};
}

// Packs the surface into rows of exactly width * 4 bytes. Copying row by row is needed because SDL
// may pad its rows: at 3 pixels wide with a pitch of 16, each row copies 12 bytes and skips 4. The
// surface must already hold 4-byte RGBA pixels; null gives an empty 0x0 image.
PixelImage CopyPixels(SDL_Surface* rgba) {
    PixelImage image;
    if (!rgba) {
        return image;
    }
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image.rgba.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    return image;
}

// A presented frame is opaque on screen; blending over the off-screen target leaves its alpha
// channel below 255, which must not reach screenshots.
PixelImage Opaque(PixelImage image) {
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
        image.rgba[i] = 255;
    }
    return image;
}

// The byte count must match exactly, so a 2x3 image needs 24 bytes. Uploads read height rows of
// width * 4 bytes, and a shorter buffer would be read past its end.
bool ValidImage(const PixelImage& image) {
    return image.width > 0 && image.height > 0 &&
           image.rgba.size() == static_cast<std::size_t>(image.width) * image.height * 4;
}

} // namespace

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateOffscreen(int width, int height,
                                                                  SdlRenderDeviceOptions options, Log& log) {
    // The renderer draws into this surface without owning it, so the surface has to outlive the
    // renderer.
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        throw std::runtime_error(std::string("off-screen surface cannot be made: ") + SDL_GetError());
    }
    RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) {
        throw std::runtime_error(std::string("software renderer cannot start: ") + SDL_GetError());
    }
    return std::unique_ptr<SdlRenderDevice>(
        new SdlRenderDevice(std::move(surface), std::move(renderer), std::move(options), log));
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateForWindow(SDL_Window* window,
                                                                  SdlRenderDeviceOptions options, Log& log) {
    RendererHandle renderer(
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) {
        log.Warning(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
        renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer) {
        throw std::runtime_error(std::string("renderer cannot start: ") + SDL_GetError());
    }
    // The null target marks a device that draws to a window; Present and ReadPixels test it to
    // decide where a finished frame is read from.
    return std::unique_ptr<SdlRenderDevice>(
        new SdlRenderDevice(nullptr, std::move(renderer), std::move(options), log));
}

// The parameters share the members' names and have been moved from, so this-> is needed to reach
// the live objects. text reads renderer and options while being built, so those must be declared
// before it in the class: members are initialised in declaration order.
SdlRenderDevice::SdlRenderDevice(SurfaceHandle target, RendererHandle renderer,
                                 SdlRenderDeviceOptions options, Log& log)
    : log(log), target(std::move(target)), renderer(std::move(renderer)), options(std::move(options)),
      rasterizer(this->options.assetRoot, this->options.artCacheDir, log),
      text(this->renderer.get(), this->options.fontPath, log, this->options.textCacheCapacity) {
    SDL_SetRenderDrawBlendMode(this->renderer.get(), SDL_BLENDMODE_BLEND);
}

SdlRenderDevice::~SdlRenderDevice() = default;

std::string SdlRenderDevice::RendererName() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    return info.name ? info.name : "";
}

Vec2 SdlRenderDevice::RendererSize() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer.get(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlRenderDevice::OutputSize() const {
    return fixedSize.value_or(RendererSize());
}

// A fixed size makes SDL scale and letterbox: with 1280x720 fixed on a 1920x1080 output, drawing
// is enlarged 1.5 times. Asking for the output's own size removes the scaling instead.
void SdlRenderDevice::FixOutputSize(Vec2 size) {
    if (size == RendererSize()) {
        fixedSize.reset();
        SDL_RenderSetLogicalSize(renderer.get(), 0, 0);
        return;
    }
    fixedSize = size;
    SDL_RenderSetLogicalSize(renderer.get(), static_cast<int>(size.x), static_cast<int>(size.y));
}

TextureId SdlRenderDevice::Add(Texture texture) {
    const TextureId id = nextId++;
    textures.emplace(id, std::move(texture));
    return id;
}

TextureHandle SdlRenderDevice::Upload(SDL_Surface* surface, bool pointFiltering) {
    TextureHandle texture(SDL_CreateTextureFromSurface(renderer.get(), surface));
    if (texture) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), pointFiltering ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    return texture;
}

TextureHandle SdlRenderDevice::Upload(int width, int height, bool pointFiltering) {
    TextureHandle texture(
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (texture) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), pointFiltering ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    return texture;
}

TextureHandle SdlRenderDevice::Upload(const PixelImage& image, bool pointFiltering) {
    TextureHandle texture = Upload(image.width, image.height, pointFiltering);
    if (texture) {
        SDL_UpdateTexture(texture.get(), nullptr, image.rgba.data(), image.width * 4);
    }
    return texture;
}

// Looks the art up by path and exact pixel size, and rasterises it only on a miss. A failed load
// is stored under the same key as a placeholder, so asking again for that size does not load
// again. The id lasts until ReleaseTexture, or until another size of the art is loaded in a frame
// that has not asked for this one.
TextureId SdlRenderDevice::ArtTexture(const std::string& assetPath, int pixelWidth, int pixelHeight) {
    auto key = std::make_tuple(assetPath, pixelWidth, pixelHeight);
    if (const auto it = artTextures.find(key); it != artTextures.end()) {
        ++memoryHits;
        textures.at(it->second).lastAsked = presents;
        return it->second;
    }
    ReleaseSizesNotDrawn(assetPath);
    Texture texture;
    texture.artKey = key;
    texture.lastAsked = presents;
    // Uploaded a band at a time: a backdrop's whole raster never sits beside its texture.
    std::string error = rasterizer.LoadInBands(
        assetPath, pixelWidth, pixelHeight, kUploadBandRows,
        [&](int width, int height, int y, int rows, const void* pixels, int pitch) {
            // The first band creates the texture, at the size the rasteriser reports; later bands
            // fill in their own rows. The result is false when the texture could not be made or
            // the band not written.
            if (!texture.handle) {
                texture.handle = Upload(width, height, false);
                texture.width = width;
                texture.height = height;
            }
            const SDL_Rect band{0, y, width, rows};
            return texture.handle && SDL_UpdateTexture(texture.handle.get(), &band, pixels, pitch) == 0;
        });
    // An error can come after some bands are in; the half-filled texture is dropped so that the
    // placeholder takes its place.
    if (!error.empty()) {
        texture.handle.reset();
    }
    if (!texture.handle) {
        if (error.empty()) {
            error = "art " + assetPath + " cannot be uploaded (" + SDL_GetError() + ")";
        }
        log.WarningOnce("art:" + assetPath, error + "; showing a placeholder");
        SurfaceHandle checker = MakePlaceholderSurface();
        texture.handle = Upload(checker.get(), true);
        texture.width = checker->w;
        texture.height = checker->h;
        texture.pointFiltering = true;
        texture.placeholder = true;
        ++placeholders;
    }
    const TextureId id = Add(std::move(texture));
    artTextures.emplace(std::move(key), id);
    return id;
}

PixelImage SdlRenderDevice::ArtPixels(const std::string& assetPath, int pixelWidth, int pixelHeight) {
    ArtImage art = rasterizer.Load(assetPath, pixelWidth, pixelHeight);
    if (!art.surface) {
        log.WarningOnce("art:" + assetPath, art.error);
        return {};
    }
    return CopyPixels(art.surface.get());
}

// The caller gets an id even for a bad image, and a later UpdateTexture can give it real contents
// with the same filtering.
TextureId SdlRenderDevice::CreateTexture(const PixelImage& image, bool pointFiltering) {
    Texture texture;
    texture.pointFiltering = pointFiltering;
    if (ValidImage(image)) {
        texture.handle = Upload(image, pointFiltering);
        texture.width = image.width;
        texture.height = image.height;
    } else {
        log.Warning("run-time texture of " + std::to_string(image.width) + "x" +
                    std::to_string(image.height) + " with " + std::to_string(image.rgba.size()) +
                    " bytes refused; made 1x1 transparent");
        PixelImage empty{1, 1, std::vector<std::uint8_t>(4, 0)};
        texture.handle = Upload(empty, pointFiltering);
        texture.width = 1;
        texture.height = 1;
    }
    return Add(std::move(texture));
}

void SdlRenderDevice::UpdateTexture(TextureId id, const PixelImage& image) {
    const auto it = textures.find(id);
    if (it == textures.end() || !ValidImage(image)) {
        log.WarningOnce("texture-update:" + std::to_string(id),
                        "texture " + std::to_string(id) + " cannot be updated (unknown id or bad image)");
        return;
    }
    Texture& texture = it->second;
    // The same size is overwritten in place. Otherwise a new texture takes over the old one's id
    // and filtering, so ids held by callers stay valid.
    if (texture.width == image.width && texture.height == image.height && texture.handle) {
        SDL_UpdateTexture(texture.handle.get(), nullptr, image.rgba.data(), image.width * 4);
        return;
    }
    texture.handle = Upload(image, texture.pointFiltering);
    texture.width = image.width;
    texture.height = image.height;
}

// Drops the sizes of an art that this frame has not asked for. artTextures is ordered by path,
// then size, so the INT_MIN pair lands on the path's first entry. With presents at 10, a 64x64
// raster last asked for at 9 is erased and a 128x128 one asked for at 10 stays, because a draw
// item of this frame may still use its id.
void SdlRenderDevice::ReleaseSizesNotDrawn(const std::string& assetPath) {
    for (auto it = artTextures.lower_bound(std::make_tuple(assetPath, INT_MIN, INT_MIN));
         it != artTextures.end() && std::get<0>(it->first) == assetPath;) {
        const auto texture = textures.find(it->second);
        if (texture != textures.end() && texture->second.lastAsked == presents) {
            ++it; // drawn in this frame at that size too
            continue;
        }
        if (texture != textures.end()) {
            textures.erase(texture);
        }
        it = artTextures.erase(it);
    }
}

void SdlRenderDevice::ReleaseTexture(TextureId id) {
    const auto it = textures.find(id);
    if (it == textures.end()) {
        return;
    }
    // The key lives inside the texture entry, so it is used before that entry is erased. Leaving
    // the artTextures entry behind would make the next ArtTexture hit throw from textures.at.
    if (it->second.artKey) {
        artTextures.erase(*it->second.artKey);
    }
    textures.erase(it);
}

float SdlRenderDevice::MeasureText(std::string_view utf8, float pixelSize, bool bold) {
    return text.Measure(utf8, pixelSize, bold);
}

float SdlRenderDevice::LineHeight(float pixelSize) {
    return text.LineHeight(pixelSize);
}

SDL_Texture* SdlRenderDevice::Find(TextureId id) {
    const auto it = textures.find(id);
    return it == textures.end() ? nullptr : it->second.handle.get();
}

bool SdlRenderDevice::IsPlaceholder(TextureId id) const {
    const auto it = textures.find(id);
    return it != textures.end() && it->second.placeholder;
}

Vec2 SdlRenderDevice::TextureSize(TextureId id) const {
    const auto it = textures.find(id);
    if (it == textures.end()) {
        return {0, 0};
    }
    return {static_cast<float>(it->second.width), static_cast<float>(it->second.height)};
}

ArtCacheStats SdlRenderDevice::ArtStats() const {
    return ArtCacheStats{memoryHits, placeholders, rasterizer.Stats()};
}

void SdlRenderDevice::DrawTriangles(const platform::DrawGeometry& geometry) {
    if (geometry.vertices.empty()) {
        return;
    }
    SDL_Texture* texture = nullptr;
    // Id 0 stands for no texture: the vertex colours alone are drawn.
    if (geometry.texture != 0) {
        texture = Find(geometry.texture);
        if (!texture) {
            log.WarningOnce("draw-texture:" + std::to_string(geometry.texture),
                            "drawing with unknown texture " + std::to_string(geometry.texture) + " skipped");
            return;
        }
    }
    if (DrawUprightQuad(geometry, texture)) {
        return;
    }
    vertexScratch.clear();
    for (const auto& v : geometry.vertices) {
        vertexScratch.push_back(SDL_Vertex{{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    }
    // Without indices SDL takes the vertices three at a time in the order given.
    SDL_RenderGeometry(renderer.get(), texture, vertexScratch.data(), static_cast<int>(vertexScratch.size()),
                       geometry.indices.empty() ? nullptr : geometry.indices.data(),
                       static_cast<int>(geometry.indices.size()));
}

// Returns false before anything is drawn when the geometry does not qualify, so DrawTriangles can
// send the same geometry as triangles without drawing it twice.
bool SdlRenderDevice::DrawUprightQuad(const platform::DrawGeometry& g, SDL_Texture* texture) {
    // SDL's software renderer copies upright rectangles quickly but fills any other triangles,
    // mirrored quads included, with a rasteriser several times slower. Sprites and panels are
    // mostly upright, so they go through a copy (with flip flags) or a fill.
    constexpr float kSlack = 0.01f;
    if (g.vertices.size() != 4 || g.indices != std::vector<int>{0, 1, 2, 0, 2, 3}) {
        return false;
    }
    const auto& v = g.vertices;
    // Corners must run round the rectangle: 0 and 1 share one horizontal edge, 2 and 3 the other,
    // 0 and 3 a vertical edge, 1 and 2 the other. A rotated or skewed quad fails here.
    auto same = [&](float a, float b) { return std::abs(a - b) <= kSlack; };
    if (!same(v[0].position.y, v[1].position.y) || !same(v[2].position.y, v[3].position.y) ||
        !same(v[0].position.x, v[3].position.x) || !same(v[1].position.x, v[2].position.x) ||
        !same(v[0].uv.y, v[1].uv.y) || !same(v[2].uv.y, v[3].uv.y) || !same(v[0].uv.x, v[3].uv.x) ||
        !same(v[1].uv.x, v[2].uv.x)) {
        return false;
    }
    // A copy or fill takes a single colour, so a gradient is left to the triangles.
    for (const auto& vertex : v) {
        if (!(vertex.color == v[0].color)) {
            return false;
        }
    }
    const float x0 = std::min(v[0].position.x, v[1].position.x);
    const float x1 = std::max(v[0].position.x, v[1].position.x);
    const float y0 = std::min(v[0].position.y, v[3].position.y);
    const float y1 = std::max(v[0].position.y, v[3].position.y);
    const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
    const SDL_Color c = ToSdl(v[0].color);
    if (!texture) {
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer.get(), c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer.get(), &dst);
        return true;
    }
    int w = 0;
    int h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    // Texture coordinates must land on whole texels for a copy to show the same pixels.
    const float u0 = std::min(v[0].uv.x, v[1].uv.x) * static_cast<float>(w);
    const float u1 = std::max(v[0].uv.x, v[1].uv.x) * static_cast<float>(w);
    const float t0 = std::min(v[0].uv.y, v[3].uv.y) * static_cast<float>(h);
    const float t1 = std::max(v[0].uv.y, v[3].uv.y) * static_cast<float>(h);
    // In a 64-pixel-wide texture, u from 0.25 to 0.5 gives 16 to 32 and qualifies; a u of 0.255
    // gives 16.32, which is 0.32 off a whole texel, and goes to the triangles.
    for (float edge : {u0, u1, t0, t1}) {
        if (std::abs(edge - std::round(edge)) > 0.01f) {
            return false;
        }
    }
    const SDL_Rect src{static_cast<int>(std::lround(u0)), static_cast<int>(std::lround(t0)),
                       static_cast<int>(std::lround(u1 - u0)), static_cast<int>(std::lround(t1 - t0))};
    // Equal texture coordinates at both ends, as when one texel is stretched over an area, leave
    // no source to copy.
    if (src.w <= 0 || src.h <= 0) {
        return false;
    }
    // Positions and texture coordinates running opposite ways on an axis mirror the copy.
    const bool flipX = (v[1].position.x < v[0].position.x) != (v[1].uv.x < v[0].uv.x);
    // With y running from 10 to 50 and v from 1 to 0, false differs from true and the copy is
    // flipped; if both run backwards, the two cancel out and it is not.
    const bool flipY = (v[3].position.y < v[0].position.y) != (v[3].uv.y < v[0].uv.y);
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    if (flip == 0) {
        SDL_RenderCopyF(renderer.get(), texture, &src, &dst);
    } else {
        SDL_RenderCopyExF(renderer.get(), texture, &src, &dst, 0.0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
    // The tint is stored in the texture rather than in the copy, so it is set back to neutral for
    // whatever draws with it next.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

// Text is tinted at draw time, so the colour is not part of what text.Render is asked for. The
// tint is set before each copy and needs no reset.
void SdlRenderDevice::DrawTextRun(const DrawText& run) {
    const SdlText::Run drawn = text.Render(run.text, run.pixelSize, run.bold);
    if (!drawn.texture) {
        return;
    }
    const SDL_Color c = ToSdl(run.color);
    SDL_SetTextureColorMod(drawn.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(drawn.texture, c.a);
    const SDL_FRect dst{run.position.x, run.position.y, static_cast<float>(drawn.width),
                        static_cast<float>(drawn.height)};
    SDL_RenderCopyF(renderer.get(), drawn.texture, nullptr, &dst);
}

// SDL holds a single clip rectangle. The top of the stack is enough because PushClip has already
// cut it to those below.
void SdlRenderDevice::ApplyClip() {
    if (clips.empty()) {
        SDL_RenderSetClipRect(renderer.get(), nullptr);
    } else {
        SDL_RenderSetClipRect(renderer.get(), &clips.back());
    }
}

// Accepts the corners in either order and rounds outwards, so partly covered pixels stay visible:
// 10.4 to 20.2 becomes 10 to 21, a width of 11.
void SdlRenderDevice::PushClip(Vec2 min, Vec2 max) {
    const int x0 = static_cast<int>(std::floor(std::min(min.x, max.x)));
    const int y0 = static_cast<int>(std::floor(std::min(min.y, max.y)));
    const int x1 = static_cast<int>(std::ceil(std::max(min.x, max.x)));
    const int y1 = static_cast<int>(std::ceil(std::max(min.y, max.y)));
    SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
    if (!clips.empty()) {
        SDL_Rect inside{};
        if (!SDL_IntersectRect(&clips.back(), &rect, &inside)) {
            // A clip outside its parent is pushed as an empty rectangle, not left out, so the
            // matching pop removes the right entry.
            inside = SDL_Rect{clips.back().x, clips.back().y, 0, 0};
        }
        rect = inside;
    }
    clips.push_back(rect);
    ApplyClip();
}

void SdlRenderDevice::PopClip() {
    if (!clips.empty()) {
        clips.pop_back();
    }
    ApplyClip();
}

void SdlRenderDevice::Present(const DrawList& list) {
    clips.clear();
    ApplyClip();
    const SDL_Color clear = ToSdl(list.clearColor);
    SDL_SetRenderDrawColor(renderer.get(), clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer.get());
    for (const auto& item : list.Items()) {
        // An empty clip skips the drawing, but pushes and pops are still followed to keep the
        // stack in step with the list.
        const bool clippedAway = !clips.empty() && (clips.back().w <= 0 || clips.back().h <= 0);
        switch (item.kind) {
        case DrawItem::Kind::Geometry:
            if (!clippedAway) {
                DrawTriangles(item.geometry);
            }
            break;
        case DrawItem::Kind::Text:
            if (!clippedAway) {
                DrawTextRun(item.text);
            }
            break;
        case DrawItem::Kind::ClipPush:
            PushClip(item.clipMin, item.clipMax);
            break;
        case DrawItem::Kind::ClipPop:
            PopClip();
            break;
        }
    }
    if (!clips.empty()) {
        clips.clear();
        ApplyClip();
    }
    // Read before SDL_RenderPresent, after which the back buffer's contents are no longer defined.
    // An off-screen device skips this, as ReadPixels copies its surface directly.
    if (!target && captureFrames) {
        lastFrame = ReadBackBuffer();
    }
    SDL_RenderPresent(renderer.get());
    // Starts a new frame for the art cache: lastAsked values set until now no longer protect a
    // size in ReleaseSizesNotDrawn.
    ++presents;
}

PixelImage SdlRenderDevice::ReadBackBuffer() {
    // The whole buffer in its own pixels: a fixed size would narrow the read to its letterboxed view.
    if (fixedSize) {
        SDL_RenderSetLogicalSize(renderer.get(), 0, 0);
    }
    const Vec2 size = RendererSize();
    PixelImage image;
    image.width = static_cast<int>(size.x);
    image.height = static_cast<int>(size.y);
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    const bool read = SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                                           image.width * 4) == 0;
    // The fixed size goes back on before the result is tested, so a failed read leaves the scaling
    // intact too.
    if (fixedSize) {
        SDL_RenderSetLogicalSize(renderer.get(), static_cast<int>(fixedSize->x),
                                 static_cast<int>(fixedSize->y));
    }
    if (!read) {
        log.WarningOnce("read-pixels", std::string("frame cannot be read back: ") + SDL_GetError());
        return {};
    }
    return image;
}

PixelImage SdlRenderDevice::ReadPixels() {
    if (target) {
        // The software renderer has drawn into the surface by the time Present returns.
        return Opaque(CopyPixels(target.get()));
    }
    // Opaque works on a copy, so the kept frame itself stays as it was read.
    if (lastFrame) {
        return Opaque(*lastFrame);
    }
    return Opaque(ReadBackBuffer());
}

} // namespace platform
