// A frame of the busiest level on the software renderer, against the same drawing done on bare SDL.
//
// The scene: 400 sprites of the showcase art spread over the camera's view (with turned:1, every fifth
// rotated and every seventh mirrored by a negative scale; turned:0 keeps them all upright), two
// repeating parallax backdrops, and a screen canvas with a panel, three images, a radial fill and two
// labels, drawn off-screen at 1920x1080 by the SDL device.
// Each iteration times, back to back:
//   engine:  one Engine::Frame(1/60): scene walk, draw list, Present;
//   present: the device presenting that frame's draw list once more (the drawing alone);
//   bare:    the same picture straight on SDL: its own software renderer on a 1920x1080 surface, one
//            SDL_RenderCopy per textured item of the engine's frame (textures made from the same art
//            at the same pixel sizes, drawn at the same screen sizes; SDL_RenderCopyEx with the same
//            angle and flip for turned and mirrored ones), the same text runs, SDL_RenderFillRect for
//            the flat panel.
//
//   ratio = engine / bare
//
// turned:0 keeps every quad upright, where both sides take SDL's fast copy path; turned:1 adds the
// software renderer's slow paths for rotation on both sides.
#include "platform/backend/sdl/ArtRasterizer.hpp"
#include "platform/backend/sdl/SdlLibraries.hpp"
#include "platform/backend/sdl/SdlRenderDevice.hpp"
#include "platform/base/Log.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/render/RenderModule.hpp"

#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

using nlohmann::json;
using platform::TextureId;
using platform::Vec2;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kSprites = 400;
constexpr int kColumns = 25; // 25 x 16 over the 19.6 x 11 units the camera sees
constexpr float kFrame = 1.0f / 60;
constexpr const char* kFont = ELLOR_FONT_PATH;

struct Prop {
    const char* art;
    float width, height; // world units
};
constexpr Prop kProps[] = {{"art/showcase/crate.svg", 1, 1},
                           {"art/showcase/orb.svg", 0.9f, 0.9f},
                           {"art/showcase/crystal_cluster.svg", 1.5f, 1.5f},
                           {"art/showcase/mushroom_glow.svg", 1.5f, 1.5f},
                           {"art/showcase/stalagmite.svg", 0.75f, 1.5f},
                           {"art/showcase/figure/head.svg", 0.75f, 0.94f},
                           {"art/showcase/figure/body.svg", 0.88f, 0.75f},
                           {"art/showcase/figure/arm.svg", 0.31f, 0.56f},
                           {"art/showcase/figure/leg.svg", 0.31f, 0.69f}};

json SpriteObject(int i, bool turned) {
    const Prop& prop = kProps[i % std::size(kProps)];
    json object = {{"name", "Sprite" + std::to_string(i)},
                   {"position", {-9.36 + 0.78 * (i % kColumns), -5.1 + 0.68 * (i / kColumns)}},
                   {"components",
                    {{{"type", "SpriteRenderer"},
                      {"sprite", {{"art", prop.art}, {"size", {prop.width, prop.height}}}},
                      {"orderInLayer", i % 5}}}}};
    if (turned && i % 5 == 0) {
        object["rotation"] = (i * 37) % 360;
    }
    if (turned && i % 7 == 0) {
        object["scale"] = {-1, 1};
    }
    return object;
}

json Backdrop(const char* art, float factor, const char* layer) {
    return {{"name", art},
            {"components",
             {{{"type", "ParallaxLayer"}, {"factor", {factor, factor}}, {"repeatX", true}},
              {{"type", "SpriteRenderer"}, {"sprite", art}, {"sortingLayer", layer}}}}};
}

// A canvas element anchored to the top-right corner.
json Element(const char* name, json position, json size, json graphic) {
    return {{"name", name},
            {"components",
             {{{"type", "RectTransform"},
               {"anchorMin", {1, 1}},
               {"anchorMax", {1, 1}},
               {"anchoredPosition", position},
               {"sizeDelta", size}},
              graphic}}};
}

json BusyLevel(bool turned) {
    json objects = json::array();
    objects.push_back(
        {{"name", "Main Camera"},
         {"tag", "MainCamera"},
         {"position", {0, 0, -10}},
         {"components", {{{"type", "Camera"}, {"size", 5.5}, {"backgroundColor", "#15102CFF"}}}}});
    objects.push_back(Backdrop("art/showcase/backdrop_far.svg", 0.9f, "Background"));
    objects.push_back(Backdrop("art/showcase/backdrop_mid.svg", 0.6f, "Far"));
    for (int i = 0; i < kSprites; ++i) {
        objects.push_back(SpriteObject(i, turned));
    }
    auto image = [](const char* art) { return json{{"type", "Image"}, {"sprite", art}}; };
    auto label = [](const char* text, int size) {
        return json{{"type", "Text"}, {"text", text}, {"fontSize", size}, {"color", "#F4ECD8FF"}};
    };
    json canvas = json::array(
        {Element("Panel", {-300, -390}, {520, 700},
                 {{"type", "Image"}, {"imageType", "Rounded"}, {"color", "#2A1D14D9"}, {"cornerRadius", 22}}),
         Element("Title", {-300, -90}, {440, 56}, label("Crystal Cave", 44)),
         Element("Crate", {-440, -200}, {96, 96}, image("art/showcase/crate.svg")),
         Element("Mushroom", {-300, -200}, {96, 96}, image("art/showcase/mushroom_glow.svg")),
         Element("Crystals", {-160, -200}, {96, 96}, image("art/showcase/crystal_cluster.svg")),
         Element("Cooldown", {-300, -360}, {120, 120},
                 {{"type", "Image"},
                  {"imageType", "Filled"},
                  {"fillMethod", "Radial360"},
                  {"fillOrigin", 2},
                  {"fillAmount", 0.65},
                  {"sprite", "art/showcase/orb.svg"}}),
         Element("Score", {-300, -500}, {440, 40}, label("Score 12 480 · 3 keys", 28))});
    objects.push_back({{"name", "Canvas"},
                       {"components", {{{"type", "Canvas"}, {"referenceResolution", {kWidth, kHeight}}}}},
                       {"children", canvas}});
    return {{"format", 1}, {"objects", objects}};
}

// Passes everything to the SDL device and notes the art each texture was made from.
class RecordingDevice final : public platform::RenderDevice {
public:
    using Art = std::tuple<std::string, int, int>;
    explicit RecordingDevice(platform::RenderDevice& inner) : inner(inner) {}
    const std::map<TextureId, Art>& Arts() const { return arts; }

    Vec2 OutputSize() const override { return inner.OutputSize(); }
    TextureId ArtTexture(const std::string& path, int w, int h) override {
        const TextureId id = inner.ArtTexture(path, w, h);
        arts.try_emplace(id, path, w, h);
        return id;
    }
    platform::PixelImage ArtPixels(const std::string& path, int w, int h) override {
        return inner.ArtPixels(path, w, h);
    }
    TextureId CreateTexture(const platform::PixelImage& image, bool point) override {
        return inner.CreateTexture(image, point);
    }
    void UpdateTexture(TextureId id, const platform::PixelImage& image) override {
        inner.UpdateTexture(id, image);
    }
    void ReleaseTexture(TextureId id) override { inner.ReleaseTexture(id); }
    float MeasureText(std::string_view text, float size, bool bold) override {
        return inner.MeasureText(text, size, bold);
    }
    float LineHeight(float size) override { return inner.LineHeight(size); }
    void Present(const platform::DrawList& list) override { inner.Present(list); }
    platform::PixelImage ReadPixels() override { return inner.ReadPixels(); }

private:
    platform::RenderDevice& inner;
    std::map<TextureId, Art> arts;
};

// The engine's frame redrawn as a plain SDL program would: a list of copies and fills.
class BareFrame {
public:
    BareFrame(const platform::DrawList& frame, const std::map<TextureId, RecordingDevice::Art>& arts,
              const std::filesystem::path& assets, platform::Log& log)
        : target(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(SDL_CreateSoftwareRenderer(target.get())), text(renderer.get(), kFont, log) {
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
        clear = Bytes(frame.clearColor);
        for (const platform::DrawItem& item : frame.Items()) {
            if (item.kind == platform::DrawItem::Kind::Text) {
                AddText(item.text);
            } else if (item.kind == platform::DrawItem::Kind::Geometry) {
                const TextureId id = item.geometry.texture;
                if (id != 0 && !arts.contains(id)) {
                    throw std::runtime_error("texture " + std::to_string(id) + " is not from art");
                }
                AddGeometry(item.geometry, id == 0 ? nullptr : Texture(arts.at(id), assets));
            }
        }
    }

    int Draws() const { return static_cast<int>(copies.size()); }

    void Draw() {
        SDL_SetRenderDrawColor(renderer.get(), clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(renderer.get());
        for (const Copy& c : copies) {
            if (c.texture && (c.flip != SDL_FLIP_NONE || std::abs(c.angle) > 0.01)) {
                SDL_RenderCopyEx(renderer.get(), c.texture, &c.source, &c.screen, c.angle, nullptr, c.flip);
            } else if (c.texture) {
                SDL_RenderCopy(renderer.get(), c.texture, &c.source, &c.screen);
            } else {
                SDL_SetRenderDrawColor(renderer.get(), c.fill.r, c.fill.g, c.fill.b, c.fill.a);
                SDL_RenderFillRect(renderer.get(), &c.screen);
            }
        }
        SDL_RenderPresent(renderer.get());
    }

private:
    struct Copy {
        SDL_Texture* texture = nullptr; // null: a flat fill
        SDL_Rect source{};
        SDL_Rect screen{};
        SDL_Color fill{};
        double angle = 0;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
    };

    static SDL_Color Bytes(const platform::Color& c) { return {c.R8(), c.G8(), c.B8(), c.A8()}; }

    SDL_Texture* Texture(const RecordingDevice::Art& art, const std::filesystem::path& assets) {
        auto& texture = textures[art];
        if (!texture) {
            const auto& [path, w, h] = art;
            SDL_RWops* file = SDL_RWFromFile((assets / path).string().c_str(), "rb");
            platform::SurfaceHandle raw(file ? IMG_LoadSizedSVG_RW(file, w, h) : nullptr);
            if (file) {
                SDL_RWclose(file);
            }
            const platform::SurfaceHandle sized = platform::ResizedCopy(raw.get(), w, h);
            texture.reset(sized ? SDL_CreateTextureFromSurface(renderer.get(), sized.get()) : nullptr);
            if (!texture) {
                throw std::runtime_error("art " + path + " cannot be loaded for the bare frame");
            }
            SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        }
        return texture.get();
    }

    // A sprite quad keeps its edge lengths about its centre; other shapes take their bounding box.
    void AddGeometry(const platform::DrawGeometry& g, SDL_Texture* texture) {
        Vec2 lo = g.vertices[0].position, hi = lo, uvLo = g.vertices[0].uv, uvHi = uvLo, centre{0, 0};
        for (const platform::DrawVertex& v : g.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
            uvLo = glm::min(uvLo, v.uv);
            uvHi = glm::max(uvHi, v.uv);
            centre += v.position / static_cast<float>(g.vertices.size());
        }
        Vec2 size = hi - lo;
        if (g.vertices.size() == 4) {
            size = {glm::distance(g.vertices[0].position, g.vertices[1].position),
                    glm::distance(g.vertices[0].position, g.vertices[3].position)};
        } else {
            centre = (lo + hi) * 0.5f;
        }
        Copy copy{texture, {}, Rect(centre - size * 0.5f, size), Bytes(g.vertices[0].color)};
        if (g.vertices.size() == 4) {
            // The same turn and mirror as the engine's quad, as a plain program would ask SDL for them.
            const Vec2 across = g.vertices[1].position - g.vertices[0].position;
            const Vec2 down = g.vertices[3].position - g.vertices[0].position;
            const bool mirrored = across.x * down.y - across.y * down.x < 0;
            const Vec2 right = mirrored ? -across : across;
            copy.angle = glm::degrees(std::atan2(right.y, right.x));
            copy.flip = mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
        }
        if (texture) {
            int w = 0, h = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
            const Vec2 pixels(static_cast<float>(w), static_cast<float>(h));
            copy.source = Rect(uvLo * pixels, (uvHi - uvLo) * pixels);
        }
        copies.push_back(copy);
    }

    void AddText(const platform::DrawText& run) {
        const platform::SdlText::Run drawn = text.Render(run.text, run.pixelSize, run.bold);
        const SDL_Color c = Bytes(run.color);
        SDL_SetTextureColorMod(drawn.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(drawn.texture, c.a);
        const SDL_Rect whole{0, 0, drawn.width, drawn.height};
        copies.push_back({drawn.texture,
                          whole,
                          {static_cast<int>(run.position.x), static_cast<int>(run.position.y), drawn.width,
                           drawn.height}});
    }

    static SDL_Rect Rect(Vec2 min, Vec2 size) {
        return {static_cast<int>(std::lround(min.x)), static_cast<int>(std::lround(min.y)),
                static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))};
    }

    platform::SurfaceHandle target;
    platform::RendererHandle renderer;
    platform::SdlText text;
    SDL_Color clear{};
    std::map<RecordingDevice::Art, platform::TextureHandle> textures;
    std::vector<Copy> copies;
};

void RenderFrame(benchmark::State& state) {
    platform::SdlLibraries libraries(0);
    const auto sink = std::make_shared<platform::MemoryLogSink>();
    platform::Log log(sink);
    const std::filesystem::path assets = ELLOR_DEFAULT_ASSET_DIR;
    // Made before the engine, so it outlives the render module that points at it.
    auto device = platform::SdlRenderDevice::CreateOffscreen(kWidth, kHeight, {assets, {}, kFont}, log);
    RecordingDevice recorder(*device);
    platform::EngineConfig config;
    config.assets = assets;
    config.logSink = sink;
    platform::Engine engine(config);
    platform::RenderModule& render = *platform::RenderModule::Of(engine.Context());
    if (!engine.Scenes().SwitchNow(BusyLevel(state.range(0) != 0), "BusyLevel")) {
        state.SkipWithError("the benchmark scene was refused");
        return;
    }

    // One frame through the recorder learns the art behind each texture; then the device alone.
    render.SetDevice(&recorder);
    engine.Frame(kFrame);
    render.SetDevice(device.get());
    engine.Frame(kFrame);
    if (device->ArtStats().placeholders > 0) {
        state.SkipWithError("some art could not be loaded");
        return;
    }
    BareFrame bare(render.LastFrame(), recorder.Arts(), assets, log);
    bare.Draw();

    using Clock = std::chrono::steady_clock;
    double engineSeconds = 0, presentSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        engine.Frame(kFrame);
        const auto t1 = Clock::now();
        device->Present(render.LastFrame());
        const auto t2 = Clock::now();
        bare.Draw();
        const auto t3 = Clock::now();
        const double e = std::chrono::duration<double>(t1 - t0).count();
        engineSeconds += e;
        presentSeconds += std::chrono::duration<double>(t2 - t1).count();
        bareSeconds += std::chrono::duration<double>(t3 - t2).count();
        state.SetIterationTime(e);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = engineSeconds / n * 1e3;
    state.counters["present_ms"] = presentSeconds / n * 1e3;
    state.counters["bare_ms"] = bareSeconds / n * 1e3;
    state.counters["ratio"] = engineSeconds / bareSeconds;
    state.counters["draws"] = bare.Draws();
    state.SetLabel("ratio = engine / bare");
}

BENCHMARK(RenderFrame)->ArgName("turned")->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
