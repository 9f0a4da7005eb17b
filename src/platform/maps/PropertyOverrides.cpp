/*
 * Regroups a flat list of custom properties into a two-level JSON object, keyed by child path and
 * then by field. PropertiesToOverrides splits each name at its first colon, checks the field part
 * and stores the value converted by ToJson.
 */
#include "platform/maps/PropertyOverrides.hpp"

#include "platform/maps/JsonFields.hpp"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace platform {

namespace {
std::string ColourText(const Color& colour) {
    // Room for the hash sign, eight hex digits and the terminating zero.
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", colour.R8(), colour.G8(), colour.B8(), colour.A8());
    return text;
}

nlohmann::json ToJson(const PropertyValue& value) {
    // std::visit must find a call for each type PropertyValue can hold, so a type added there
    // needs an overload here.
    struct Visitor {
        nlohmann::json operator()(bool v) const { return v; }
        nlohmann::json operator()(int v) const { return v; }
        nlohmann::json operator()(double v) const { return v; }
        nlohmann::json operator()(const std::string& v) const { return v; }
        nlohmann::json operator()(const Color& v) const { return ColourText(v); }
        nlohmann::json operator()(const FileRef& v) const { return v.resolved.generic_string(); }
        nlohmann::json operator()(const ObjectRef& v) const { return v.id; }
    };
    return std::visit(Visitor{}, value);
}

// "Type.field": a non-empty type, a dot, a non-empty field.
bool IsFieldKey(std::string_view key) {
    // Only the first dot is looked at: "A.b" and "A.b.c" pass, ".b" and "A." do not.
    const auto dot = key.find('.');
    return dot != std::string_view::npos && dot > 0 && dot + 1 < key.size();
}
} // namespace

nlohmann::json PropertiesToOverrides(const std::vector<Property>& properties, std::string_view where) {
    // Starts as an object so that an empty property list gives {} and not null.
    nlohmann::json overrides = nlohmann::json::object();
    for (const Property& property : properties) {
        const std::string_view name = property.name;
        // "Arm/Hand:Sprite.color" splits into path "Arm/Hand" and field "Sprite.color".
        const auto colon = name.find(':');
        const std::string_view path =
            colon == std::string_view::npos ? std::string_view{} : name.substr(0, colon);
        const std::string_view field = colon == std::string_view::npos ? name : name.substr(colon + 1);
        // A leading colon, as in ":Type.field", is refused even though a name without a colon also
        // ends up under the empty path.
        if ((colon != std::string_view::npos && path.empty()) || !IsFieldKey(field)) {
            const std::string place = where.empty()
                                          ? "property '" + property.name + "'"
                                          : std::string(where) + ": property '" + property.name + "'";
            mapload::Fail(place, "", "expected a name \"Type.field\" or \"Child/Path:Type.field\"");
        }
        // Indexing creates the inner object on first use. When two properties have the same name,
        // the later one wins.
        overrides[std::string(path)][std::string(field)] = ToJson(property.value);
    }
    return overrides;
}

} // namespace platform
