/*
 * Reads sprite references from JSON or frame names and works out their rectangles, texture
 * coordinates and sizes. Both readers split the reference, let Start load the art's size and any
 * sheet cell, and then derive the world size from the result. For the object form, explicit fields
 * are laid over what the sheet gave before the size is settled. Malformed input leaves through
 * LoadError.
 */
#include "platform/render/Sprite.hpp"

#include "platform/core/LoadContext.hpp"
#include "platform/core/Resources.hpp"
#include "platform/render/ArtSize.hpp"

#include <nlohmann/json.hpp>

namespace platform {

namespace {
[[noreturn]] void Fail(const std::string& what) {
    throw LoadError(what);
}

Vec2 ReadPair(const nlohmann::json& v, const char* field) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
        Fail(std::string("sprite ") + field + ": expected [x, y]");
    }
    return {v[0].get<float>(), v[1].get<float>()};
}

// Art path and cell of "path#cell".
void SplitReference(std::string_view ref, std::string& art, std::string& cell) {
    // The first '#' splits, so "art/a.svg#2" gives "art/a.svg" and "2". Without one, substr takes
    // the whole text as the art and the cell stays empty.
    const std::size_t hash = ref.find('#');
    art = std::string(ref.substr(0, hash));
    cell = hash == std::string_view::npos ? std::string() : std::string(ref.substr(hash + 1));
}

// The art and, for a cell, the sheet's rectangle, pivot and scale. Size is set by Finish.
Sprite Start(const std::string& art, const std::string& cell, Resources& assets) {
    if (art.empty()) {
        Fail("sprite: expected an art path");
    }
    Sprite s;
    s.art = art;
    // An unreadable file leaves artSize at zero, which the coordinate and size methods check
    // before dividing by it.
    if (auto size = ReadArtSize(assets.Resolve(art))) {
        s.artSize = *size;
    }
    if (!cell.empty()) {
        const std::string sheetPath = SheetPathFor(art);
        const SpriteSheet sheet = ParseSpriteSheet(*assets.ReadJson(sheetPath), sheetPath);
        const SheetCell* found = sheet.Find(cell);
        if (!found) {
            Fail("sprite \"" + art + "#" + cell + "\": " + sheetPath + " has no cell \"" + cell + "\"");
        }
        s.cell = found->name;
        s.rect = found->rect;
        // A cell's own pivot wins over the one the sheet sets for all its cells.
        s.pivot = found->pivot.value_or(sheet.pivot);
        s.pixelsPerUnit = sheet.pixelsPerUnit;
    }
    return s;
}

void SizeFromArt(Sprite& s) {
    const PixelRect source = s.Source();
    // A 48 x 32 source at 32 pixels per unit is 1.5 x 1 units; with no known source the sprite
    // gets 1 x 1.
    s.size = source.Empty() ? Vec2(1, 1) : Vec2(source.width, source.height) / s.pixelsPerUnit;
}
} // namespace

PixelRect Sprite::Source() const {
    if (!rect.Empty()) {
        return rect;
    }
    return {0, 0, artSize.x, artSize.y};
}

Vec2 Sprite::UvMin() const {
    if (rect.Empty() || !(artSize.x > 0) || !(artSize.y > 0)) {
        return {0, 0};
    }
    // In art 128 pixels wide, a rectangle at x = 32 with width 32 runs from u = 0.25 here to 0.5
    // in UvMax.
    return {rect.x / artSize.x, rect.y / artSize.y};
}

Vec2 Sprite::UvMax() const {
    if (rect.Empty() || !(artSize.x > 0) || !(artSize.y > 0)) {
        return {1, 1};
    }
    return {(rect.x + rect.width) / artSize.x, (rect.y + rect.height) / artSize.y};
}

Vec2 Sprite::ArtWorldSize() const {
    const PixelRect source = Source();
    if (source.Empty() || !(artSize.x > 0) || !(artSize.y > 0)) {
        return size;
    }
    // World units per art pixel of this sprite, applied to the whole file.
    return {artSize.x * size.x / source.width, artSize.y * size.y / source.height};
}

Sprite ReadSprite(const nlohmann::json& value, Resources& assets) {
    if (value.is_null() || (value.is_string() && value.get<std::string>().empty())) {
        return Sprite{};
    }
    std::string art;
    std::string cell;
    if (value.is_string()) {
        SplitReference(value.get<std::string>(), art, cell);
        Sprite s = Start(art, cell, assets);
        SizeFromArt(s);
        return s;
    }
    if (!value.is_object()) {
        Fail("sprite: expected an art path or {\"art\": ...}");
    }
    // Unknown keys are refused, so a misspelt field is an error and not silently ignored.
    for (const auto& [key, v] : value.items()) {
        if (key != "art" && key != "cell" && key != "size" && key != "pivot" && key != "rect" &&
            key != "pixelsPerUnit") {
            Fail("sprite: unknown field \"" + key + "\"");
        }
    }
    if (!value.contains("art") || !value["art"].is_string()) {
        Fail("sprite: expected \"art\": a path");
    }
    SplitReference(value["art"].get<std::string>(), art, cell);
    // A "cell" field overrides one written after '#' in "art". An index becomes text, so 2 looks
    // up the same cell as "#2".
    if (value.contains("cell")) {
        const auto& c = value["cell"];
        if (c.is_string()) {
            cell = c.get<std::string>();
        } else if (c.is_number_integer()) {
            cell = std::to_string(c.get<int>());
        } else {
            Fail("sprite cell: expected a name or an index");
        }
    }
    Sprite s = Start(art, cell, assets);
    if (value.contains("pixelsPerUnit")) {
        // Zero must be refused because SizeFromArt divides by this value.
        if (!value["pixelsPerUnit"].is_number() || !(value["pixelsPerUnit"].get<float>() > 0)) {
            Fail("sprite pixelsPerUnit: expected a positive number");
        }
        s.pixelsPerUnit = value["pixelsPerUnit"].get<float>();
    }
    // An explicit rectangle replaces the sheet cell's, while the cell's name and pivot stay.
    if (value.contains("rect")) {
        const auto& r = value["rect"];
        if (!r.is_array() || r.size() != 4 || !r[0].is_number() || !r[1].is_number() || !r[2].is_number() ||
            !r[3].is_number() || !(r[2].get<float>() > 0) || !(r[3].get<float>() > 0)) {
            Fail("sprite rect: expected [x, y, width, height] with a positive size");
        }
        s.rect = {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
    }
    if (value.contains("pivot")) {
        s.pivot = ReadPair(value["pivot"], "pivot");
    }
    // This comes after the rectangle and scale because the derived size depends on both: a 48 x 32
    // rectangle at 16 pixels per unit gives 3 x 2.
    if (value.contains("size")) {
        s.size = ReadPair(value["size"], "size");
    } else {
        SizeFromArt(s);
    }
    return s;
}

// Only the art path is taken over from the current sprite; size, pivot and scale are read afresh,
// so values set by hand on it do not carry over. If neither has a path, Start throws.
Sprite ReadSpriteFrame(std::string_view frame, const Sprite& current, Resources& assets) {
    std::string art;
    std::string cell;
    SplitReference(frame, art, cell);
    if (art.empty()) {
        art = current.art;
    }
    Sprite s = Start(art, cell, assets);
    SizeFromArt(s);
    return s;
}

} // namespace platform
