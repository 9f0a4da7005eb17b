#pragma once
// Typed reads of one JSON object of a map or tileset; every failure is a MapError that says where.
#include "platform/base/Color.hpp"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform::mapload {

// "<where>: field '<field>': <problem>".
[[noreturn]] void Fail(std::string_view where, std::string_view field, std::string_view problem);

// Tiled's colours: "#AARRGGBB", or "#RRGGBB" for opaque ones.
std::optional<Color> ParseTiledColor(std::string_view text);

class Fields {
public:
    // where: the file and the place in it, e.g. "level1.tmj: layer 'Ground'".
    Fields(const nlohmann::json& object, std::string where);

    const std::string& Where() const { return where; }
    const nlohmann::json& Json() const { return object; }
    [[noreturn]] void Fail(std::string_view field, std::string_view problem) const;

    bool Has(std::string_view field) const;
    // Required when no fallback is given.
    const nlohmann::json& Get(std::string_view field) const;
    int Int(std::string_view field) const;
    int Int(std::string_view field, int fallback) const;
    double Number(std::string_view field) const;
    double Number(std::string_view field, double fallback) const;
    // A number that fits a float (positions, sizes, factors); refuses anything beyond its range.
    float Float(std::string_view field) const;
    float Float(std::string_view field, float fallback) const;
    bool Bool(std::string_view field, bool fallback) const;
    std::string String(std::string_view field) const;
    std::string String(std::string_view field, std::string_view fallback) const;
    // nullptr when absent; refuses anything but an array.
    const nlohmann::json* Array(std::string_view field) const;
    std::optional<Color> Colour(std::string_view field) const;
    // Object and tile classes: "type" in Tiled 1.8, "class" in later versions.
    std::string TypeOrClass() const;

private:
    int AsInt(std::string_view field, const nlohmann::json& value) const;
    double AsNumber(std::string_view field, const nlohmann::json& value) const;
    float AsFloat(std::string_view field, const nlohmann::json& value) const;

    const nlohmann::json& object;
    std::string where;
};

} // namespace platform::mapload
