#pragma once
// A reference to a piece of art to draw: a whole SVG or PNG, a rectangle of it, or a cell of a sheet
// (SpriteSheet.hpp). Scene data writes one as a path, "art/hero/head.svg", a sheet cell,
// "art/fx/sparks.svg#2", or in full:
//
//   {"art": "art/hero/head.svg", "cell": "blink", "size": [1.5, 1], "pivot": [0.5, 0],
//    "rect": [0, 0, 48, 32], "pixelsPerUnit": 32}
//
// Without a size, a sprite is as big as its art: pixels / pixelsPerUnit (1 world unit = 32 art pixels).
#include "platform/base/Math.hpp"
#include "platform/render/SpriteSheet.hpp"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace platform {

class Resources;

inline constexpr float kArtPixelsPerUnit = 32;

struct Sprite {
    std::string art;        // path under assets/; empty draws nothing
    std::string cell;       // the sheet cell it came from, if any
    Vec2 artSize{0, 0};     // pixel size of the whole art file; zero when it could not be read
    PixelRect rect;         // the part of the art drawn; empty = all of it
    Vec2 size{1, 1};        // world units
    Vec2 pivot{0.5f, 0.5f}; // fraction of the size from the bottom-left; the object's origin sits there
    float pixelsPerUnit = kArtPixelsPerUnit;

    bool Empty() const { return art.empty(); }
    // The drawn rectangle in art pixels (the whole art when no rectangle is set).
    PixelRect Source() const;
    // Texture coordinates of Source() over the whole art (0..1, v down).
    Vec2 UvMin() const;
    Vec2 UvMax() const;
    // The whole art's size in world units at this sprite's scale (textures are made for the whole file).
    Vec2 ArtWorldSize() const;

    bool operator==(const Sprite&) const = default;
};

// Reads a sprite as scene data writes it; null or "" is no sprite. Throws LoadError (without a file
// name: the caller adds it) for malformed data or an unknown sheet cell. Missing art is not an error
// here: it draws as a placeholder and is logged once when drawn.
Sprite ReadSprite(const nlohmann::json& value, Resources& assets);

// A sprite by frame name, as animation sprite tracks and game code switch them: "art/x.svg",
// "art/sheet.svg#cell", or "#cell" for another cell of `current`'s sheet. Throws LoadError.
Sprite ReadSpriteFrame(std::string_view frame, const Sprite& current, Resources& assets);

} // namespace platform
