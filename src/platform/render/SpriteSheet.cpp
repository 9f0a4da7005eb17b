/*
 * Turns a sheet's JSON into a list of named cells, finds cells in it and works out the sidecar's
 * path. Parsing takes the sheet-wide values first, then appends the grid's cells and after them
 * the explicit ones, so a cell's place in the list is the index that lookup accepts. The checks
 * throw LoadError as soon as one fails, so a caller never gets a half-filled sheet.
 */
#include "platform/render/SpriteSheet.hpp"

#include "platform/base/Format.hpp"
#include "platform/base/JsonText.hpp"
#include "platform/core/LoadContext.hpp"

#include <nlohmann/json.hpp>

namespace platform {

namespace {
[[noreturn]] void Fail(const std::string& source, const std::string& field, const std::string& what) {
    throw LoadError(source + ": field " + field + ": " + what);
}

Vec2 ReadPair(const nlohmann::json& v, const std::string& source, const std::string& field) {
    // The types are tested before get, which would otherwise throw the JSON library's own
    // exception, without the source and field.
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
        Fail(source, field, "expected [x, y]");
    }
    return {v[0].get<float>(), v[1].get<float>()};
}

PixelRect ReadRect(const nlohmann::json& v, const std::string& source, const std::string& field) {
    if (!v.is_array() || v.size() != 4) {
        Fail(source, field, "expected [x, y, width, height]");
    }
    for (const auto& n : v) {
        if (!n.is_number()) {
            Fail(source, field, "expected [x, y, width, height]");
        }
    }
    PixelRect r{v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
    // Zero and negative sizes both end here, since Empty() asks for each side to be above zero.
    if (r.Empty()) {
        Fail(source, field, "a cell needs a positive width and height");
    }
    return r;
}

int ReadCount(const nlohmann::json& grid, const char* key, const std::string& source) {
    // The order of the tests matters: the key must exist before operator[] reads it from a const
    // object, and the value must be an integer before get<int>. A value written as 4.0 is refused,
    // because the library holds it as a float.
    if (!grid.contains(key) || !grid[key].is_number_integer() || grid[key].get<int>() <= 0) {
        Fail(source, std::string("grid.") + key, "expected a positive whole number");
    }
    return grid[key].get<int>();
}

void ReadGrid(const nlohmann::json& grid, const std::string& source, SpriteSheet& sheet) {
    if (!grid.is_object()) {
        Fail(source, "grid", "expected an object");
    }
    if (!grid.contains("cell")) {
        Fail(source, "grid.cell", "missing");
    }
    const Vec2 cell = ReadPair(grid["cell"], source, "grid.cell");
    if (!(cell.x > 0) || !(cell.y > 0)) {
        Fail(source, "grid.cell", "a cell needs a positive width and height");
    }
    const int columns = ReadCount(grid, "columns", source);
    const int count = ReadCount(grid, "count", source);
    const nlohmann::json* names = grid.contains("names") ? &grid["names"] : nullptr;
    // A shorter list is fine: with a count of 6 and two names, the remaining cells are called "2"
    // to "5".
    if (names && (!names->is_array() || names->size() > static_cast<std::size_t>(count))) {
        Fail(source, "grid.names", "expected a list of at most \"count\" names");
    }
    for (int i = 0; i < count; ++i) {
        SheetCell c;
        if (names && static_cast<std::size_t>(i) < names->size()) {
            if (!(*names)[static_cast<std::size_t>(i)].is_string()) {
                Fail(source, "grid.names", "expected names");
            }
            c.name = (*names)[static_cast<std::size_t>(i)].get<std::string>();
        } else {
            c.name = ToText(i);
        }
        // Cells run left to right, then down. With 64 by 64 cells in 4 columns, cell 5 is in
        // column 1 of row 1, so its rectangle starts at 64, 64. ReadCount has made sure that
        // columns is at least 1, so the division is defined.
        c.rect = {static_cast<float>(i % columns) * cell.x, static_cast<float>(i / columns) * cell.y, cell.x,
                  cell.y};
        sheet.cells.push_back(std::move(c));
    }
}
} // namespace

// Names win over indices, and the first of several equal names is taken. An index counts through
// grid and explicit cells alike: after a grid of 6, "6" is the first explicit cell unless some
// cell has that name. The pointer leads into `cells` and is invalid once that vector reallocates
// or is destroyed.
const SheetCell* SpriteSheet::Find(std::string_view cell) const {
    for (const SheetCell& c : cells) {
        if (c.name == cell) {
            return &c;
        }
    }
    int index = 0;
    if (ParseInt(cell, index) && index >= 0 && static_cast<std::size_t>(index) < cells.size()) {
        return &cells[static_cast<std::size_t>(index)];
    }
    return nullptr;
}

std::string SheetPathFor(std::string_view artPath) {
    const std::size_t slash = artPath.find_last_of('/');
    const std::size_t dot = artPath.find_last_of('.');
    // Only a dot after the last slash starts an extension: "art/v1.2/spark" has none and becomes
    // "art/v1.2/spark.sheet.json".
    const bool hasExtension =
        dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    return std::string(hasExtension ? artPath.substr(0, dot) : artPath) + ".sheet.json";
}

SpriteSheet ParseSpriteSheet(const nlohmann::json& json, const std::string& source) {
    if (!json.is_object()) {
        throw LoadError(source + ": a sprite sheet is a JSON object");
    }
    if (!HasFormat(json, 1)) {
        Fail(source, "format", "expected 1");
    }
    SpriteSheet sheet;
    // Left out, this and the pivot keep the defaults of SpriteSheet.
    if (json.contains("pixelsPerUnit")) {
        if (!json["pixelsPerUnit"].is_number() || !(json["pixelsPerUnit"].get<float>() > 0)) {
            Fail(source, "pixelsPerUnit", "expected a positive number");
        }
        sheet.pixelsPerUnit = json["pixelsPerUnit"].get<float>();
    }
    if (json.contains("pivot")) {
        sheet.pivot = ReadPair(json["pivot"], source, "pivot");
    }
    if (json.contains("grid")) {
        ReadGrid(json["grid"], source, sheet);
    }
    if (json.contains("cells")) {
        if (!json["cells"].is_array()) {
            Fail(source, "cells", "expected a list");
        }
        for (std::size_t i = 0; i < json["cells"].size(); ++i) {
            const auto& entry = json["cells"][i];
            const std::string field = "cells[" + ToText(static_cast<int>(i)) + "]";
            if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
                !entry.contains("rect")) {
                Fail(source, field, "a cell needs a \"name\" and a \"rect\"");
            }
            SheetCell c;
            c.name = entry["name"].get<std::string>();
            c.rect = ReadRect(entry["rect"], source, field + ".rect");
            // Without its own pivot a cell's stays unset; the sheet's is not copied in, so readers
            // can tell the two cases apart.
            if (entry.contains("pivot")) {
                c.pivot = ReadPair(entry["pivot"], source, field + ".pivot");
            }
            sheet.cells.push_back(std::move(c));
        }
    }
    // An empty "cells" list without a grid also ends here; a grid has at least one cell.
    if (sheet.cells.empty()) {
        throw LoadError(source + ": a sprite sheet needs a \"grid\" or \"cells\"");
    }
    return sheet;
}

} // namespace platform
