#pragma once
// Custom properties as Tiled stores them on maps, layers, tilesets, tiles and objects.
#include "platform/base/Color.hpp"

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// A "file" property: the path as written in Tiled (relative to the file that holds it) and the same
// path resolved; relative to the assets root when the loader was given one.
struct FileRef {
    std::string written;
    std::filesystem::path resolved;

    bool operator==(const FileRef&) const = default;
};

// An "object" property: the id of another object of the same map, 0 when unset.
struct ObjectRef {
    int id = 0;

    bool operator==(const ObjectRef&) const = default;
};

using PropertyValue = std::variant<bool, int, double, std::string, Color, FileRef, ObjectRef>;

struct Property {
    std::string name;
    PropertyValue value;
    std::string propertyType; // Tiled's custom type name (enums), empty for plain values
};

// The property of that name, or nullptr.
const Property* FindProperty(const std::vector<Property>& properties, std::string_view name);

} // namespace platform
