#pragma once
// The sidecar of a sprite sheet: "art/fx/sparks.svg" is described by "art/fx/sparks.sheet.json":
//
//   {"format": 1, "pixelsPerUnit": 32, "pivot": [0.5, 0.5],
//    "grid": {"cell": [64, 64], "columns": 4, "count": 6, "names": ["a", "b", ...]},
//    "cells": [{"name": "big", "rect": [0, 128, 128, 64], "pivot": [0.5, 0]}]}
//
// Rectangles are art pixels from the top-left; pivots are fractions of the cell from its bottom-left.
// Grid cells are named by "names" or by their index ("0", "1", ...); explicit cells follow them.
#include "platform/base/Math.hpp"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A rectangle of art pixels, y down from the top-left.
struct PixelRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool Empty() const { return !(width > 0) || !(height > 0); }
    bool operator==(const PixelRect&) const = default;
};

struct SheetCell {
    std::string name;
    PixelRect rect;
    std::optional<Vec2> pivot;
};

struct SpriteSheet {
    float pixelsPerUnit = 32;
    Vec2 pivot{0.5f, 0.5f};
    std::vector<SheetCell> cells;

    // By name, or by index written as a number.
    const SheetCell* Find(std::string_view cell) const;
};

// "art/fx/sparks.svg" -> "art/fx/sparks.sheet.json".
std::string SheetPathFor(std::string_view artPath);

// Throws LoadError naming `source` and the field.
SpriteSheet ParseSpriteSheet(const nlohmann::json& json, const std::string& source);

} // namespace platform
