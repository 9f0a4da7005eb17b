/*
 * Measures and draws UTF-8 text with SDL2_ttf. Both paths round the asked size to whole pixels and
 * take the face from a map filled on first use, so layout widths and drawn runs come from the same
 * font. Drawing then goes through a bounded texture cache. Without a font, measuring falls back on
 * estimates and drawing gives an empty run, so layout still gets sizes.
 */
#include "platform/backend/sdl/SdlText.hpp"

#include "platform/base/Log.hpp"
#include "platform/text/Utf8.hpp"

#include <cmath>
#include <system_error>

namespace platform {

namespace {

// "DejaVuSans.ttf" becomes "DejaVuSans-Bold.ttf" in the same folder. The error_code overload keeps
// a failed check from throwing; it then counts as no bold face.
std::filesystem::path BoldSibling(const std::filesystem::path& regular) {
    auto bold = regular;
    bold.replace_filename(regular.stem().string() + "-Bold" + regular.extension().string());
    std::error_code ec;
    return std::filesystem::is_regular_file(bold, ec) ? bold : std::filesystem::path();
}

std::string RunKey(std::string_view text, int size, bool bold) {
    std::string key(text);
    // The NUL keeps text and size apart: without it "A1" at size 2 and "A" at size 12 would both
    // give "A12r".
    key += '\0';
    key += std::to_string(size);
    key += bold ? 'b' : 'r';
    return key;
}

} // namespace

SdlText::SdlText(SDL_Renderer* renderer, std::filesystem::path fontPath, Log& log, std::size_t cacheCapacity)
    : renderer(renderer), regularPath(std::move(fontPath)), boldPath(BoldSibling(regularPath)), log(log),
      runs(cacheCapacity) {}

int SdlText::PixelSize(float size) {
    // Rounds to nearest and never below 1, so 17.6 gives 18 and 0.3 gives 1.
    return std::max(1, static_cast<int>(std::lround(size)));
}

TTF_Font* SdlText::Font(int size, bool bold) {
    const auto key = std::make_pair(size, bold);
    if (const auto it = fonts.find(key); it != fonts.end()) {
        return it->second.get();
    }
    const bool ownBoldFace = bold && !boldPath.empty();
    FontHandle font(TTF_OpenFont((ownBoldFace ? boldPath : regularPath).string().c_str(), size));
    if (!font) {
        // A failed open is not stored, so later calls try again; the flag keeps them from
        // repeating this line.
        if (!fontWarned) {
            fontWarned = true;
            log.Error("font " + regularPath.string() + " cannot be opened (" + TTF_GetError() +
                      "); text is not drawn");
        }
        return nullptr;
    }
    if (bold && !ownBoldFace) {
        // The style stays on this font object, which is stored under the bold key, so the regular
        // font of the same size is unaffected.
        TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    }
    return fonts.emplace(key, std::move(font)).first->second.get();
}

float SdlText::Measure(std::string_view utf8, float pixelSize, bool bold) {
    if (utf8.empty()) {
        return 0;
    }
    TTF_Font* font = Font(PixelSize(pixelSize), bold);
    int w = 0;
    int h = 0;
    if (!font || TTF_SizeUTF8(font, std::string(utf8).c_str(), &w, &h) != 0) {
        // Without the font the layout still needs widths: roughly half an em per character.
        return 0.55f * pixelSize * static_cast<float>(CountCodePoints(utf8));
    }
    return static_cast<float>(w);
}

float SdlText::LineHeight(float pixelSize) {
    TTF_Font* font = Font(PixelSize(pixelSize), false);
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : 1.2f * pixelSize;
}

SdlText::Run SdlText::Render(std::string_view utf8, float pixelSize, bool bold) {
    if (utf8.empty()) {
        return {};
    }
    const int size = PixelSize(pixelSize);
    const std::string key = RunKey(utf8, size, bold);
    if (CachedRun* hit = runs.Find(key)) {
        return {hit->texture.get(), hit->width, hit->height};
    }
    TTF_Font* font = Font(size, bold);
    if (!font) {
        return {};
    }
    SurfaceHandle surface(
        TTF_RenderUTF8_Blended(font, std::string(utf8).c_str(), SDL_Color{255, 255, 255, 255}));
    if (!surface) {
        log.WarningOnce("text-render:" + key,
                        "text run cannot be drawn (" + std::string(TTF_GetError()) + ")");
        return {};
    }
    TextureHandle texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (!texture) {
        return {};
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    ++rendered;
    // The cache now owns the texture and the caller only borrows it: a later Put may evict this
    // run.
    CachedRun& run = runs.Put(key, CachedRun{std::move(texture), surface->w, surface->h});
    return {run.texture.get(), run.width, run.height};
}

} // namespace platform
