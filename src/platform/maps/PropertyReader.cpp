/*
 * Reads the custom properties of a map, layer, object or other owner into typed values.
 * ReadProperties walks the "properties" array and hands each entry to ReadValue, which picks the
 * C++ type from the entry's "type" text.
 */
#include "platform/maps/PropertyReader.hpp"

#include <nlohmann/json.hpp>

namespace platform::mapload {

namespace {
// Relies on Fail never returning: the colour is dereferenced after a failed check, and the
// function ends in a Fail instead of a return. A missing value falls back to an empty, false or
// zero default, which the colour branch then refuses.
PropertyValue ReadValue(const Fields& property, const std::string& type, const AssetPaths& paths,
                        const std::filesystem::path& baseDir) {
    if (type == "string") {
        return property.String("value", "");
    }
    if (type == "bool") {
        return property.Bool("value", false);
    }
    if (type == "int") {
        return property.Int("value", 0);
    }
    if (type == "float") {
        return property.Number("value", 0.0);
    }
    if (type == "color") {
        // An unset colour is saved as ""; refusing it beats silently overriding with transparent black.
        const std::string text = property.String("value", "");
        const auto colour = ParseTiledColor(text);
        if (!colour) {
            property.Fail("value", "expected a colour \"#AARRGGBB\", got \"" + text + "\"");
        }
        return *colour;
    }
    if (type == "file") {
        return paths.Keep(baseDir, property.String("value", ""), property.Where(), "value");
    }
    if (type == "object") {
        const int id = property.Int("value", 0);
        // Zero passes, as it stands for no object.
        if (id < 0) {
            property.Fail("value", "an object id cannot be negative");
        }
        return ObjectRef{id};
    }
    if (type == "class") {
        property.Fail("type", "class-typed properties are not supported; use one property per field");
    }
    property.Fail("type", "unknown property type \"" + type + "\"");
}
} // namespace

std::vector<Property> ReadProperties(const Fields& owner, const AssetPaths& paths,
                                     const std::filesystem::path& baseDir) {
    std::vector<Property> result;
    const auto* list = owner.Array("properties");
    // An owner without properties is normal and gives an empty list.
    if (list == nullptr) {
        return result;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        // Until the name has been read, an error can point only to the entry's index, counted from
        // 0; after that the messages use the name.
        const Fields entry((*list)[i], owner.Where() + ": property #" + std::to_string(i));
        const std::string name = entry.String("name");
        const Fields property((*list)[i], owner.Where() + ": property '" + name + "'");
        // Maps older than Tiled 1.2 left "type" out of plain strings.
        const std::string type = property.String("type", "string");
        // File order and repeated names are kept, and PropertiesToOverrides depends on that order
        // when a name occurs twice.
        result.push_back(
            {name, ReadValue(property, type, paths, baseDir), property.String("propertytype", "")});
    }
    return result;
}

} // namespace platform::mapload
