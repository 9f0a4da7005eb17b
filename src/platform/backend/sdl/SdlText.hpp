#pragma once
// The game's font through SDL2_ttf: measuring runs for the layout, and drawing them. Each run is
// rendered once in white and tinted when drawn; the textures are kept by (text, size, bold) with a
// bound on their number, the least recently drawn going first.
#include "platform/backend/sdl/LruCache.hpp"
#include "platform/backend/sdl/SdlHandles.hpp"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class Log;

class SdlText {
public:
    struct Run {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    // `fontPath` is the regular face; a bold face beside it ("DejaVuSans-Bold.ttf") is used when
    // present, otherwise bold is synthesised. `log` must outlive this object.
    SdlText(SDL_Renderer* renderer, std::filesystem::path fontPath, Log& log,
            std::size_t cacheCapacity = 512);

    float Measure(std::string_view utf8, float pixelSize, bool bold);
    float LineHeight(float pixelSize);
    // The run's white texture, owned by the cache; an empty Run for empty text or a missing font.
    Run Render(std::string_view utf8, float pixelSize, bool bold);

    std::size_t CachedRuns() const { return runs.Size(); }
    int RunsRendered() const { return rendered; }

private:
    struct CachedRun {
        TextureHandle texture;
        int width = 0;
        int height = 0;
    };

    static int PixelSize(float size);
    TTF_Font* Font(int size, bool bold);

    SDL_Renderer* renderer;
    std::filesystem::path regularPath;
    std::filesystem::path boldPath; // empty: synthesise bold
    Log& log;
    std::map<std::pair<int, bool>, FontHandle> fonts;
    LruCache<std::string, CachedRun> runs;
    int rendered = 0;
    bool fontWarned = false;
};

} // namespace platform
